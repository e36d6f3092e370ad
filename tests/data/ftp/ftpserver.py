"""A real FTP server on 127.0.0.1 for the FTP client tests.

Prints the port it listens on, then serves until killed. Every command it receives is appended to the log
file (passwords masked), so tests can see what the client asked for.
"""
import argparse
import logging
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer

parser = argparse.ArgumentParser()
parser.add_argument("--root", required=True)
parser.add_argument("--user", default="ana")
parser.add_argument("--password", default="secret")
parser.add_argument("--login-folder", default="/")
parser.add_argument("--log", required=True)
parser.add_argument("--no-mlsd", action="store_true")
parser.add_argument("--bytes-per-second", type=int, default=0)
parser.add_argument("--tls-certificate", help="PEM with key and certificate: explicit TLS (AUTH TLS)")
args = parser.parse_args()

logging.basicConfig(level=logging.CRITICAL)


Base = TLS_FTPHandler if args.tls_certificate else FTPHandler


class Handler(Base):
    def on_login(self, username):
        self.fs.cwd = args.login_folder

    def pre_process_command(self, line, cmd, arg):
        with open(args.log, "a", encoding="utf-8") as log:
            log.write(("PASS ****" if cmd == "PASS" else line) + "\n")
        super().pre_process_command(line, cmd, arg)


authorizer = DummyAuthorizer()
authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")
Handler.authorizer = authorizer
if args.tls_certificate:
    Handler.certfile = args.tls_certificate
    # A client that would log in without TLS is turned away, so the tests see it never does.
    Handler.tls_control_required = True
    Handler.tls_data_required = True
Handler.permit_foreign_addresses = False
# A refused login answers at once instead of after the usual pause against password guessing.
Handler.auth_failed_timeout = 0
if args.no_mlsd:
    Handler.proto_cmds = {k: v for k, v in Base.proto_cmds.items() if k not in ("MLSD", "MLST")}
if args.bytes_per_second:
    dtp = ThrottledDTPHandler
    dtp.read_limit = args.bytes_per_second
    dtp.write_limit = args.bytes_per_second
    Handler.dtp_handler = dtp

server = FTPServer(("127.0.0.1", 0), Handler)
print(server.address[1], flush=True)
sys.stdout.close()
server.serve_forever()

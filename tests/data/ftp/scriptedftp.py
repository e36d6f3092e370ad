"""A tiny FTP server that misbehaves on purpose, for what a real server won't do.

--listing FILE   MLSD and LIST answer with the bytes of FILE, whatever names they hold.
--retr truncate  RETR sends the first half of --payload, closes the data connection and replies 426.
--retr stall     RETR sends the first half of --payload and then goes silent.
Prints the port it listens on, serves one client after another until killed. Passive mode only.
"""
import argparse
import socket
import sys
import threading

parser = argparse.ArgumentParser()
parser.add_argument("--listing")
parser.add_argument("--retr", choices=["truncate", "stall"], default="truncate")
parser.add_argument("--payload-size", type=int, default=64 * 1024)
args = parser.parse_args()

payload = bytes(i % 251 for i in range(args.payload_size))
listing = open(args.listing, "rb").read() if args.listing else b""


def serve(control):
    reader = control.makefile("rb")
    data_server = None

    def reply(text):
        control.sendall(text.encode() + b"\r\n")

    def data_connection():
        connection, _ = data_server.accept()
        return connection

    reply("220 scripted")
    for raw in reader:
        line = raw.decode("latin-1").rstrip("\r\n")
        cmd, _, arg = line.partition(" ")
        cmd = cmd.upper()
        if cmd == "USER":
            reply("331 password")
        elif cmd == "PASS":
            reply("230 in")
        elif cmd == "PWD":
            reply('257 "/" is current')
        elif cmd in ("CWD", "TYPE"):
            reply("250 ok" if cmd == "CWD" else "200 ok")
        elif cmd == "EPSV":
            data_server = socket.create_server(("127.0.0.1", 0))
            reply("229 Entering Extended Passive Mode (|||%d|)" % data_server.getsockname()[1])
        elif cmd == "SIZE":
            reply("213 %d" % len(payload))
        elif cmd in ("MLSD", "LIST"):
            reply("150 here")
            connection = data_connection()
            connection.sendall(listing)
            connection.close()
            reply("226 done")
        elif cmd == "RETR":
            reply("150 sending")
            connection = data_connection()
            connection.sendall(payload[: len(payload) // 2])
            if args.retr == "stall":
                threading.Event().wait()
            connection.close()
            reply("426 Connection closed; transfer aborted")
        elif cmd == "QUIT":
            reply("221 bye")
            break
        else:
            reply("502 not here")
    control.close()


server = socket.create_server(("127.0.0.1", 0))
print(server.getsockname()[1], flush=True)
sys.stdout.close()
while True:
    client, _ = server.accept()
    threading.Thread(target=serve, args=(client,), daemon=True).start()

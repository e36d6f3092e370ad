#!/usr/bin/env bash
# Installs the Debian packages Velora needs (when missing), then configures and builds into build/.
# Shared by run.sh and test.sh so both commands use the same tree: without options only the program and
# its data are built (what run.sh needs), with --with-tests also every test and benchmark; --fuzz-tools
# only installs what the fuzzing script needs, --test-packages only what the tests need (the sanitizer
# script builds its own tree).
set -euo pipefail
cd "$(dirname "$0")/.."

# fonts-dejavu-core: the build draws the splash's title, and the editor's default font is DejaVu Sans Mono.
# libxcb1-dev (which qt6-base-dev brings anyway): the tests talk to an X server of their own.
BUILD_PACKAGES="cmake ninja-build g++ qt6-base-dev qt6-svg-dev qt6-image-formats-plugins
qtkeychain-qt6-dev libcurl4-openssl-dev fonts-dejavu-core libxcb1-dev"
# xvfb, libxtst-dev: the keyboard-focus tests run on a bare X server and type through its test extension.
# chromium: a headless browser loads the test pages and shows that they run the function.
TEST_PACKAGES="python3-pyftpdlib python3-openssl poppler-utils fonts-dejavu-core fonts-liberation dbus gnome-keyring
libsecret-tools xvfb xauth libxtst-dev hyperfine time libbenchmark-dev chromium curl"

# clang and its sanitizer runtimes: only tools/fuzz.sh builds with them (tools/sanitize.sh uses gcc's, which
# g++ brings).
FUZZ_PACKAGES="clang libclang-rt-14-dev"

wanted="$BUILD_PACKAGES"
[ "${1:-}" = "--with-tests" ] || [ "${1:-}" = "--test-packages" ] && wanted="$wanted $TEST_PACKAGES"
[ "${1:-}" = "--fuzz-tools" ] && wanted="$wanted $FUZZ_PACKAGES"
# Only whoever regenerates the shipped language data (tools/make_language_data.js) needs Node.js and npm;
# a Node.js that is already there, from any source, is left alone.
if [ "${1:-}" = "--with-data-tools" ]; then
    command -v node >/dev/null || wanted="$wanted nodejs"
    command -v npm >/dev/null || wanted="$wanted npm"
fi

missing=""
for p in $wanted; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
fi

[ "${1:-}" = "--fuzz-tools" ] || [ "${1:-}" = "--test-packages" ] && exit 0

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${VELORA_BUILD_TYPE:-RelWithDebInfo}" >/dev/null
if [ "${1:-}" = "--with-tests" ]; then
    cmake --build build -j "$(nproc)"
else
    cmake --build build -j "$(nproc)" --target velora
fi

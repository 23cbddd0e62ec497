#!/bin/sh
# Installs, with apt-get, the Debian packages the build needs that are not there yet.
# Idempotent and quiet when everything is installed. clang-format is among them because
# `make test` checks the layout of every file; `--fuzz` adds clang and its sanitizer and
# libFuzzer runtimes, which only `make fuzz` needs; `--bench` adds Box2D, the baseline of the
# rigid-body world's benchmark, which only `make bench` needs and no library links (`--format`
# is accepted and adds nothing).
set -eu

EXTRA=""
[ "${1:-}" = "--fuzz" ] && EXTRA="clang libclang-rt-14-dev"
[ "${1:-}" = "--bench" ] && EXTRA="libbox2d-dev"

PACKAGES="$EXTRA g++ make cmake ninja-build pkg-config ccache lld \
libsimdjson-dev rapidjson-dev libssl-dev zlib1g-dev libminizip-dev libpng-dev libjpeg62-turbo-dev \
libboost-dev libprotobuf-dev protobuf-compiler libicu-dev \
libgtest-dev libgmock-dev libbenchmark-dev clang-format ca-certificates tzdata"

missing=""
for p in $PACKAGES; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    case "$status" in
        *"install ok installed"*) ;;
        *) missing="$missing $p" ;;
    esac
done

[ -z "$missing" ] && exit 0

echo "install-deps: installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
elif command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
else
    echo "install-deps: missing packages:$missing; run this script as root or install sudo" >&2
    exit 1
fi

export DEBIAN_FRONTEND=noninteractive
# A fresh system has empty package lists; refresh them once before installing.
$SUDO apt-get update -q >/dev/null
# shellcheck disable=SC2086
$SUDO apt-get install -y -q --no-install-recommends $missing >/dev/null
echo "install-deps: done"

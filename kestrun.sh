#!/usr/bin/env bash
# Builds Kestrun (quietly) and runs it: ./kestrun.sh <romdir> [options]
# Installs the Debian packages it needs when they are missing.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

source "$root/tools/packages.sh"
ks_install_missing

log="$(mktemp)"
trap 'rm -f "$log"' EXIT
if ! { cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKS_BENCH=ON -DCMAKE_CXX_COMPILER=g++ &&
       cmake --build "$root/build" -j"$(nproc)" --target kestrun; } >"$log" 2>&1; then
    cat "$log" >&2
    echo "[setup] the build failed" >&2
    exit 1
fi
rm -f "$log"
trap - EXIT
exec "$root/build/kestrun" "$@"

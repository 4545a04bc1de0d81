#!/usr/bin/env bash
# Builds Kestrun (quietly) and runs it: ./kestrun.sh <romdir> [options]
# Installs the Debian packages it needs when they are missing.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

ks_install_missing() {
    local p missing=()
    for p in cmake g++ make libgtest-dev libbenchmark-dev; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if ! command -v apt-get >/dev/null; then
        echo "[setup] missing packages (${missing[*]}) and no apt-get to install them" >&2
        return 1
    fi
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
    echo "[setup] installing ${missing[*]}" >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
}
ks_install_missing

log="$(mktemp)"
trap 'rm -f "$log"' EXIT
if ! { cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKS_BENCH=ON &&
       cmake --build "$root/build" -j"$(nproc)" --target kestrun; } >"$log" 2>&1; then
    cat "$log" >&2
    echo "[setup] the build failed" >&2
    exit 1
fi
rm -f "$log"
trap - EXIT
exec "$root/build/kestrun" "$@"

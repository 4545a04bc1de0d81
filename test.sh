#!/usr/bin/env bash
# Builds Kestrun twice (optimised with benchmarks in build/, with the address
# and undefined-behaviour sanitizers in build-asan/) and runs every test in both.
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

jobs="$(nproc)"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKS_BENCH=ON
cmake --build "$root/build" -j"$jobs"
cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DKS_SANITIZE=ON -DKS_BENCH=OFF
cmake --build "$root/build-asan" -j"$jobs"

failed=0
echo "== tests: build/"
(cd "$root/build" && ctest --output-on-failure) || failed=1
echo "== tests: build-asan/"
# The 68000 programs run as coroutines on their own stacks; fake stacks for
# use-after-return checks do not follow those switches, so they stay off.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:detect_stack_use_after_return=0:check_initialization_order=1:halt_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
(cd "$root/build-asan" && ctest --output-on-failure) || failed=1

if [ "$failed" -ne 0 ]; then
    echo "== some tests failed" >&2
    exit 1
fi
echo "== all tests passed"

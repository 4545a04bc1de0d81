#!/usr/bin/env bash
# Builds Kestrun twice (optimised with benchmarks in build/ by g++, with the
# address and undefined-behaviour sanitizers in build-asan/ by clang++, so that
# both compilers take every file), checks in build/ that every header compiles
# on its own, and runs every test in both.
# Installs the Debian packages it needs when they are missing.
set -euo pipefail
# The folder of this script, whatever its name ends with (a command's output
# loses its last line feeds: the "." keeps them).
case ${BASH_SOURCE[0]} in */*) root=${BASH_SOURCE[0]%/*}; root=${root:-/} ;; *) root=. ;; esac
root="$(CDPATH='' cd -- "$root" && pwd && echo .)"
root=${root%$'\n.'}

source "$root/tools/build_folder.sh"
ks_check_folder "$root" || exit 1
source "$root/tools/packages.sh"
ks_install_missing

jobs="$(nproc)"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKS_BENCH=ON \
    -DCMAKE_CXX_COMPILER=g++
cmake --build "$root/build" -j"$jobs" --target all ks_headers_alone
cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DKS_SANITIZE=ON -DKS_BENCH=OFF \
    -DCMAKE_CXX_COMPILER=clang++
cmake --build "$root/build-asan" -j"$jobs"

failed=0
echo "== tests: build/"
(cd "$root/build" && ctest --output-on-failure -j"$jobs") || failed=1
echo "== tests: build-asan/"
# The 68000 programs run as coroutines on their own stacks; fake stacks for
# use-after-return checks do not follow those switches, so they stay off.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:detect_stack_use_after_return=0:check_initialization_order=1:halt_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
(cd "$root/build-asan" && ctest --output-on-failure -j"$jobs") || failed=1

if [ "$failed" -ne 0 ]; then
    echo "== some tests failed" >&2
    exit 1
fi
echo "== all tests passed"

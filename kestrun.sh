#!/usr/bin/env bash
# Builds Kestrun when something changed and runs it: ./kestrun.sh ROMDIR [options]
# Installs the Debian packages it needs when they are missing.
#
# Its own messages go to standard error, "[setup] ..." lines: while the build
# compiles, that it is building and how far it is (one line that moves on a
# terminal, a line every tenth of the way otherwise). A run with nothing to
# build says nothing; the compilers' own output is shown only when the build
# fails.
set -euo pipefail
# The folder of this script, whatever its name ends with (a command's output
# loses its last line feeds: the "." keeps them).
case ${BASH_SOURCE[0]} in */*) root=${BASH_SOURCE[0]%/*}; root=${root:-/} ;; *) root=. ;; esac
root="$(CDPATH='' cd -- "$root" && pwd && echo .)"
root=${root%$'\n.'}
build="$root/build"

source "$root/tools/build_folder.sh"
ks_check_folder "$root" || exit 1

shown_build="$(ks_printable "$build")"

source "$root/tools/packages.sh"
ks_install_missing

log="$(mktemp)"
trap 'rm -f "$log"' EXIT

ks_build_failed() {
    cat "$log" >&2
    echo "[setup] $1 (its output is above)" >&2
    exit 1
}

# Reads the build's output and shows its progress: the lines of make
# ("[ 45%] Building CXX object ...") or ninja ("[12/345] Building ...").
ks_progress() {
    local line pct what shown=-1 started=0 tty=0
    [ -t 2 ] && tty=1
    while IFS= read -r line; do
        if [[ $line =~ ^\[\ *([0-9]+)%\]\ (Building|Linking)\ (.*)$ ]]; then
            pct=${BASH_REMATCH[1]}
            what=${BASH_REMATCH[3]}
        elif [[ $line =~ ^\[([0-9]+)/([0-9]+)\]\ (Building|Linking)\ (.*)$ ]]; then
            pct=$((100 * BASH_REMATCH[1] / BASH_REMATCH[2]))
            what=${BASH_REMATCH[4]}
        else
            continue
        fi
        if [ "$started" -eq 0 ]; then
            started=1
            if [ "$fresh" -eq 1 ]; then
                echo "[setup] building Kestrun in $shown_build (the first build takes several minutes)" >&2
            else
                echo "[setup] building Kestrun in $shown_build" >&2
            fi
        fi
        what=${what##* }     # the object file or the target
        what=${what#*.dir/}  # the source's path in the tree
        what=${what%.o}
        if [ "$tty" -eq 1 ]; then
            printf '\r\033[K[setup] %3d%% %s' "$pct" "${what:0:60}" >&2
        elif [ $((pct / 10)) -ne "$shown" ]; then
            shown=$((pct / 10))
            echo "[setup] building: $pct%" >&2
        fi
    done
    if [ "$started" -eq 1 ] && [ "$tty" -eq 1 ]; then
        printf '\r\033[K' >&2
    fi
    return 0
}

# Configured once (until a configuration is whole); a later build
# re-configures by itself only when the project's build files changed.
fresh=0
if [ ! -f "$build/CMakeCache.txt" ] || { [ ! -f "$build/Makefile" ] && [ ! -f "$build/build.ninja" ]; }; then
    fresh=1
    echo "[setup] configuring the build in $shown_build" >&2
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKS_BENCH=ON -DCMAKE_CXX_COMPILER=g++ \
        >"$log" 2>&1 || ks_build_failed "the build could not be configured"
fi
if ! cmake --build "$build" -j"$(nproc)" --target kestrun 2>&1 | tee "$log" | ks_progress; then
    ks_build_failed "the build failed"
fi
if grep -qE '^\[[ 0-9/%]+\] (Building|Linking) ' "$log"; then
    echo "[setup] built" >&2
fi
rm -f "$log"
trap - EXIT
exec "$build/kestrun" "$@"

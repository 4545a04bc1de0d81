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
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$root/build"

# A path as the program's own messages show it, so that each line stays one
# line and reads as written: control characters, the line separators and the
# bidirectional controls escaped ("\t", "\x1B", "\u202E"), bytes that are no
# UTF-8 as "\xNN", a backslash doubled.
ks_printable() {
    local LC_ALL=C
    local s=$1 out="" i=0 n=${#1} c b len cp k nb ok
    while [ "$i" -lt "$n" ]; do
        c=${s:i:1}
        printf -v b '%d' "'$c"
        [ "$b" -lt 0 ] && b=$((b + 256))
        if [ "$b" -ge 32 ] && [ "$b" -lt 127 ] && [ "$c" != '\' ]; then
            out+=$c; i=$((i + 1)); continue
        fi
        case $b in
            92) out+='\\'; i=$((i + 1)); continue ;;
            10) out+='\n'; i=$((i + 1)); continue ;;
            9) out+='\t'; i=$((i + 1)); continue ;;
            13) out+='\r'; i=$((i + 1)); continue ;;
        esac
        # A UTF-8 sequence: its length from the first byte, then its code point.
        len=0
        if [ "$b" -ge 240 ] && [ "$b" -le 244 ]; then len=4; cp=$((b & 7))
        elif [ "$b" -ge 224 ]; then len=3; cp=$((b & 15))
        elif [ "$b" -ge 192 ]; then len=2; cp=$((b & 31)); fi
        [ "$b" -gt 244 ] && len=0
        ok=0
        if [ "$len" -gt 0 ] && [ $((i + len)) -le "$n" ]; then
            ok=1
            for ((k = 1; k < len; k++)); do
                printf -v nb '%d' "'${s:i+k:1}"
                [ "$nb" -lt 0 ] && nb=$((nb + 256))
                if [ $((nb & 192)) -ne 128 ]; then ok=0; break; fi
                cp=$(((cp << 6) | (nb & 63)))
            done
            if [ "$ok" -eq 1 ]; then
                case $len in 2) [ "$cp" -lt 128 ] && ok=0 ;; 3) [ "$cp" -lt 2048 ] && ok=0 ;; 4) [ "$cp" -lt 65536 ] && ok=0 ;; esac
                if [ "$cp" -gt 1114111 ] || { [ "$cp" -ge 55296 ] && [ "$cp" -le 57343 ]; }; then ok=0; fi
            fi
        fi
        if [ "$ok" -eq 0 ]; then
            printf -v c '\\x%02X' "$b"; out+=$c; i=$((i + 1)); continue
        fi
        if [ "$cp" -lt 160 ] || [ "$cp" -eq 1564 ] || [ "$cp" -eq 8206 ] || [ "$cp" -eq 8207 ] ||
            { [ "$cp" -ge 8232 ] && [ "$cp" -le 8238 ]; } || { [ "$cp" -ge 8294 ] && [ "$cp" -le 8297 ]; }; then
            printf -v c '\\u%04X' "$cp"; out+=$c
        else
            out+=${s:i:len}
        fi
        i=$((i + len))
    done
    printf '%s' "$out"
}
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

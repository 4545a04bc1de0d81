# Sourced by kestrun.sh and test.sh: a path as the program's messages show
# it, and the check that CMake and make can build in the folder.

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

# Refuses (one "[setup]" line, status 1) a source folder whose path holds a
# character that CMake or make cannot carry in the path of a folder they
# build in (the build folders are in it): CMake turns "\" into "/", splits a
# path at ";", and cannot write a quote, a line feed or a carriage return
# into its own files; a "[" or "]" without its partner leaves its lists
# unsplit (brackets in pairs are fine). make reads "#" as a comment, ":" as
# the end of a target, "|" and a tab as the end of a name. CMake also reads
# the paths it writes into its own files as its own text: "${", and "$" with
# a name of letters, digits and "/_.+-" before "{" ("$ENV{", "$x{"), as a
# variable; "$<" as a generator expression, which any ">" after it closes,
# in the path or in the text CMake joins to it (a list of sources puts the
# next path after it). And it writes "$(", letters or "_", ")" unescaped
# where make then reads a variable. Said before anything is installed,
# configured or made.
ks_check_folder() {
    local LC_ALL=C
    local path=$1 i c why="" open=0 close=0
    local cmake_var='^\$[A-Za-z0-9/_.+-]*\{' make_var='^\$\([A-Za-z_]*\)'
    for ((i = 0; i < ${#path}; i++)); do
        c=${path:i:1}
        case $c in
            '"' | '\' | ';' | $'\n' | $'\r') why="CMake cannot carry" ;;
            '#' | ':' | '|' | $'\t') why="make cannot carry" ;;
            '$')
                if [[ ${path:i} =~ $cmake_var ]]; then why="CMake cannot carry"; c=${BASH_REMATCH[0]}
                elif [ "${path:i:2}" = '$<' ]; then why="CMake cannot carry"; c='$<'
                elif [[ ${path:i} =~ $make_var ]]; then why="make cannot carry"; c=${BASH_REMATCH[0]}
                else continue; fi ;;
            '[') open=$((open + 1)); continue ;;
            ']') close=$((close + 1)); continue ;;
            *) continue ;;
        esac
        c=$(ks_printable "$c")
        why+=" \"${c//\"/\\\"}\""
        break
    done
    if [ -z "$why" ] && [ "$open" -gt "$close" ]; then
        why='CMake cannot carry a "[" without its "]"'
    elif [ -z "$why" ] && [ "$close" -gt "$open" ]; then
        why='CMake cannot carry a "]" without its "["'
    fi
    [ -z "$why" ] && return 0
    echo "[setup] Kestrun cannot be built in $(ks_printable "$path"): $why in a folder's path" >&2
    return 1
}

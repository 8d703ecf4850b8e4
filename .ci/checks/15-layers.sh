#!/usr/bin/env bash
# Fails on an include that points up or sideways between the folders listed
# in .ci/layers, and on a folder list (.clang-tidy, the top CMakeLists.txt)
# that does not follow it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

declare -A level
order=()
n=0
while read -r line; do
    line=${line%%#*}
    [ -n "${line// /}" ] || continue
    for folder in $line; do
        level[$folder]=$n
        order+=("$folder")
    done
    n=$((n + 1))
done <.ci/layers

status=0
fail() {
    echo "15-layers.sh: $*" >&2
    status=1
}

# Every include of a folder's file names a folder on a lower line, or its own.
includes() {
    local pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]+/'
    git grep -n -E "$pattern" -- '*.cpp' '*.h' 2>/dev/null ||
        grep -rn -E "$pattern" --include='*.cpp' --include='*.h' --exclude-dir='build*' . | sed 's|^\./||'
}
checked=0
while IFS=: read -r file number target; do
    folder=${file%%/*}
    [ -n "${level[$folder]+set}" ] || continue
    checked=$((checked + 1))
    to=${target%%/*}
    [ "$to" = "$folder" ] && continue
    if [ -z "${level[$to]+set}" ]; then
        fail "$file:$number includes \"$target\" from $to/, which is no layer"
    elif [ "${level[$to]}" -ge "${level[$folder]}" ]; then
        fail "$file:$number includes \"$target\": $to/ does not stand below $folder/"
    fi
done < <(includes | sed 's/^\([^:]*\):\([0-9]*\):[^"]*"\([^"]*\)".*/\1:\2:\3/')

# clang-tidy's header filter names the layers in this order, then tests, tools, bench.
expected="$(IFS='|'; echo "${order[*]}")|tests|tools|bench"
listed=$(sed -n "s/^HeaderFilterRegex: '\/(\([^)]*\)).*/\1/p" .clang-tidy)
[ "$listed" = "$expected" ] || fail ".clang-tidy's HeaderFilterRegex lists ($listed), not ($expected)"

# CMake adds the folders bottom up, so a library links only what is built before it.
added=$(sed -n 's/^add_subdirectory(\([^)]*\)).*/\1/p' CMakeLists.txt | while read -r d; do
    if [ -n "${level[$d]+set}" ]; then echo "$d"; fi
done | paste -sd' ')
[ "$added" = "${order[*]}" ] || fail "CMakeLists.txt adds ($added), not (${order[*]})"

[ "$status" != 0 ] || echo "layers: $checked includes, none pointing up (${order[*]})"
exit "$status"

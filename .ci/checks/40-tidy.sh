#!/usr/bin/env bash
# Runs clang-tidy with the checked-in .clang-tidy over every C++ source file of
# the project, using a clang build's compile_commands.json. Any finding fails.
#
# TARNOVEL_TIDY_BUILD  build folder (default build-tidy)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${TARNOVEL_TIDY_BUILD:-$root/build-tidy}
start=$SECONDS

if ! command -v clang-tidy >/dev/null || ! command -v clang++ >/dev/null; then
    sudo=""
    [ "$(id -u)" = 0 ] || sudo=sudo
    $sudo apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends clang clang-tidy >/dev/null
fi

# clang-tidy parses with clang, so the compile commands come from a clang
# configuration. Only the generated moc files are built, not the program.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang' "$build/CMakeCache.txt"; then
    build=$(mktemp -d /tmp/tarnovel-tidy-build.XXXXXX)
fi
CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_AUTOGEN_ORIGIN_DEPENDS=OFF >/dev/null
mapfile -t autogen < <(ninja -C "$build" -t targets all | sed -n 's/^\([^/:]*_autogen\): phony$/\1/p' | sort -u)
cmake --build "$build" -j2 --target "${autogen[@]}" >/dev/null

# Our own sources, as far as the build compiles them.
mapfile -t sources < <(cd "$root" && git ls-files '*.cpp' 2>/dev/null || find . -name '*.cpp' -not -path './build*')
files=()
for f in "${sources[@]}"; do
    path=$root/${f#./}
    grep -qF "\"file\": \"$path\"" "$build/compile_commands.json" && files+=("$path")
done
echo "clang-tidy $(clang-tidy --version | sed -n 's/.*version \([0-9.]*\).*/\1/p') over ${#files[@]} files" \
    "($(ls "$build/tidy-passed" 2>/dev/null | wc -l) passed before)"

log=$(mktemp /tmp/tarnovel-tidy.XXXXXX)
trap 'rm -f "$log"' EXIT

# A file that passed is not checked again until it, its compile command, any
# of our headers, the configuration or the tools change.
cache=$build/tidy-passed
mkdir -p "$cache"
config_key=$({
    clang-tidy --version
    dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true
    cat "$root/.clang-tidy"
    (cd "$root" && git ls-files -z '*.h' 2>/dev/null | xargs -0 cat 2>/dev/null) ||
        find "$root" -name '*.h' -not -path "$root/build*" -exec cat {} +
} | sha256sum | cut -c1-64)

# The analyzer's path checks cost as much as all the others together; they
# run on the program itself, not on tests, tools and benchmarks.
program_folders=$(sed -n "s/^HeaderFilterRegex: '\/(\([^)]*\)).*/\1/p" "$root/.clang-tidy" | sed 's/|tests|.*//')
[ -n "$program_folders" ] || { echo "40-tidy.sh: no folder list in .clang-tidy" >&2; exit 1; }
tidy_one() {
    local file=$1 checks=() folder
    folder=${file#"$root"/}
    folder=${folder%%/*}
    [[ "|$program_folders|" == *"|$folder|"* ]] || checks=(--checks=-clang-analyzer-*)
    local key
    key=$({
        echo "$config_key ${checks[*]}"
        grep -F -B2 "\"file\": \"$file\"" "$build/compile_commands.json"
        cat "$file"
    } | sha256sum | cut -c1-64)
    [ -e "$cache/$key" ] && return 0
    local out rc=0
    out=$(clang-tidy -p "$build" --quiet "${checks[@]}" "$file" 2>&1) || rc=$?
    printf '%s\n' "$out"
    if [ "$rc" = 0 ] && ! grep -qE ': (warning|error):' <<<"$out"; then
        touch "$cache/$key"
    fi
    return "$rc"
}
export -f tidy_one
export root build cache config_key program_folders
status=0
printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P 2 bash -c 'tidy_one "$0"' >"$log" 2>&1 || status=$?
# clang-tidy reports on stderr how many findings in Qt's headers it left out;
# only findings in our own code matter.
grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter|^$' "$log" || true
findings=$(grep -c -E ': (warning|error):' "$log" || true)
echo "clang-tidy: $findings findings, $((SECONDS - start)) s"
[ "$status" = 0 ] && [ "$findings" = 0 ]

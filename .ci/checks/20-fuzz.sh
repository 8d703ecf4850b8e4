#!/usr/bin/env bash
# Fuzzes the measurement reading, the general number format and the calendar
# file's text, about a minute each, starting from a copy of the stored corpus. Any fault fails the
# check; the input that caused it is printed in hex so it can be stored under
# tests/fuzz/regressions/<fuzzer>/ and replayed by test_fuzz_replay.
#
# TARNOVEL_FUZZ_SECONDS  time per fuzzer (default 60)
# TARNOVEL_FUZZ_BUILD    clang build folder (default build-fuzz)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
seconds=${TARNOVEL_FUZZ_SECONDS:-60}
build=${TARNOVEL_FUZZ_BUILD:-$root/build-fuzz}
start=$SECONDS

# libFuzzer and the sanitizer runtimes come with clang's runtime package; the
# compiler says where it looks for them and for which processor.
have_runtime() {
    local arch
    arch=$(clang++ -print-target-triple | cut -d- -f1)
    [ -f "$(clang++ -print-runtime-dir)/libclang_rt.fuzzer-$arch.a" ]
}
if ! command -v clang++ >/dev/null || ! have_runtime; then
    sudo=""
    [ "$(id -u)" = 0 ] || sudo=sudo
    $sudo apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends clang libclang-rt-dev >/dev/null
fi

# A build folder configured for another compiler cannot be reused.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang' "$build/CMakeCache.txt"; then
    build=$(mktemp -d /tmp/tarnovel-fuzz-build.XXXXXX)
fi
CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target fuzz_reading fuzz_format fuzz_calendar
echo "fuzz build: $((SECONDS - start)) s"

work=$(mktemp -d /tmp/tarnovel-fuzz.XXXXXX)
trap 'rm -rf "$work"' EXIT
failed=0
for fuzzer in fuzz_reading fuzz_format fuzz_calendar; do
    mkdir -p "$work/$fuzzer/corpus" "$work/$fuzzer/found"
    cp "$root/tests/fuzz/corpus/$fuzzer/"* "$work/$fuzzer/corpus/"
    options=(-max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -print_final_stats=1
             -artifact_prefix="$work/$fuzzer/found/")
    [ -f "$root/tests/fuzz/${fuzzer#fuzz_}.dict" ] && options+=(-dict="$root/tests/fuzz/${fuzzer#fuzz_}.dict")
    echo "== $fuzzer: ${seconds} s"
    status=0
    "$build/tests/fuzz/$fuzzer" "${options[@]}" "$work/$fuzzer/corpus" >"$work/$fuzzer/log" 2>&1 || status=$?
    grep -E '^#[0-9]+[[:space:]]+DONE|^stat::(number_of_executed_units|average_exec_per_sec|new_units_added|peak_rss_mb)' \
        "$work/$fuzzer/log" || true
    found=("$work/$fuzzer/found/"*)
    if [ "$status" != 0 ] || [ -e "${found[0]}" ]; then
        failed=1
        echo "$fuzzer FAILED (exit $status); end of its log:"
        tail -n 60 "$work/$fuzzer/log"
        for input in "${found[@]}"; do
            [ -e "$input" ] || continue
            echo "-- input $(basename "$input") ($(stat -c %s "$input") bytes), store it as" \
                 "tests/fuzz/regressions/$fuzzer/<name>:"
            od -An -tx1 -v "$input" | head -n 200
        done
    fi
done
echo "fuzz total: $((SECONDS - start)) s"
exit "$failed"

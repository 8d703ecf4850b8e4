#!/usr/bin/env bash
# Builds the benchmarks in a Release tree and runs them all; every window
# figure is printed beside a bare Qt baseline measured in the same run.
#
#   bench/run.sh [--quick] [--no-xvfb] [--no-instructions]
#
# --quick            fewer repetitions (a smoke run, not for figures)
# --no-xvfb          only the offscreen platform, even when xvfb-run exists
# --no-instructions  skip the instruction counts under valgrind
# BUILD_DIR          build tree (default: build-bench beside this folder)
# XVFB_SERVERNUM     first X display number to try (default 99)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$here")
build_dir=${BUILD_DIR:-$source_dir/build-bench}
quick=0 xvfb=1 instructions=1
for arg in "$@"; do
    case $arg in
    --quick) quick=1 ;;
    --no-xvfb) xvfb=0 ;;
    --no-instructions) instructions=0 ;;
    *) echo "unknown option $arg" >&2; exit 2 ;;
    esac
done

if [[ ! -f $build_dir/CMakeCache.txt ]]; then
    cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build_dir" -j2 --target bench >/dev/null
bin=$build_dir/bench

# The same environment as the tests: headless, one scale, a UTF-8 locale.
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 LANG=C.UTF-8 QT_SCALE_FACTOR=1
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"

if ((quick)); then
    start_runs=5 switches=60 presses=200
else
    start_runs=41 switches=1000 presses=5000
fi

echo "# Tarnovel benchmarks"
echo
echo "$(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)," \
    "Qt $(qtpaths6 --qt-version 2>/dev/null || echo 6)."

"$bin/tarnovel-bench-startup" --runs "$start_runs"
"$bin/tarnovel-bench-switch" --switches "$switches" --presses "$presses"
"$bin/tarnovel-bench-plan" --runs "$start_runs"
"$bin/tarnovel-bench-log"

if ((xvfb)) && command -v xvfb-run >/dev/null; then
    echo
    echo "# The same on an X server (Xvfb, xcb platform)"
    # As on a desktop: the X server keeps running between programs (Xvfb
    # would otherwise reset itself when its last client leaves, about 45 ms
    # that the next start waits for) and a session bus is there (without one
    # Qt has libdbus start a bus through dbus-launch at every start).
    on_x=(xvfb-run -a -n "${XVFB_SERVERNUM:-99}" -s "-noreset -screen 0 1280x1024x24")
    if command -v dbus-run-session >/dev/null; then
        on_x+=(dbus-run-session --)
    fi
    QT_QPA_PLATFORM=xcb "${on_x[@]}" "$bin/tarnovel-bench-startup" --runs "$start_runs"
    QT_QPA_PLATFORM=xcb "${on_x[@]}" \
        "$bin/tarnovel-bench-switch" --switches "$((switches / 2))" --presses "$((presses / 5))"
fi

# Instructions executed to the first paint: free of the machine's load, so
# they show a change that timings on a busy machine would hide.
if ((instructions)) && command -v valgrind >/dev/null; then
    count() {
        valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
            sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
    }
    home=$(count "$bin/tarnovel-bench-start-home")
    floor=$(count "$bin/tarnovel-bench-start-floor")
    bare=$(count "$bin/tarnovel-bench-start-bare")
    thai=$(count "$bin/tarnovel-bench-start-bare" --thai)
    # The program as it starts with libthai's full dictionary, for reference.
    full=$(LIBTHAI_DICTDIR=/nonexistent count "$bin/tarnovel-bench-start-home")
    echo
    echo "## Instructions from exec to first paint (callgrind, offscreen)"
    echo
    echo "| program | instructions | ratio to floor | ratio to bare Qt |"
    echo "|---|---:|---:|---:|"
    awk -v h="$home" -v f="$floor" -v b="$bare" -v t="$thai" -v u="$full" 'BEGIN {
        printf "| tarnovel | %.1f M | %.2fx (goal <= 0.7x: %s) | %.2fx |\n", h / 1e6, h / f,
            h / f <= 0.7 ? "met" : "NOT MET", h / b
        printf "| tarnovel with libthai'"'"'s full dictionary | %.1f M | %.2fx | %.2fx |\n", u / 1e6, u / f, u / b
        printf "| floor: the home menu as a plain Qt program | %.1f M | 1.00x | %.2fx |\n", f / 1e6, f / b
        printf "| bare Qt | %.1f M | %.2fx | 1.00x |\n", b / 1e6, b / f
        printf "| bare Qt + one Thai caption | %.1f M | %.2fx | %.2fx |\n", t / 1e6, t / f, t / b
    }'
fi

if [[ -x $bin/tarnovel-bench-core ]]; then
    echo
    echo "## Numeric core (Google Benchmark, absolute)"
    echo
    echo '```'
    "$bin/tarnovel-bench-core" --benchmark_min_time=$( ((quick)) && echo 0.05 || echo 0.5) \
        --benchmark_repetitions=$( ((quick)) && echo 1 || echo 5) \
        --benchmark_report_aggregates_only=true 2>&1 | grep -Ev '_(mean|stddev|cv) '
    echo '```'
else
    echo
    echo "(numeric core benchmark not built: install libbenchmark-dev and reconfigure)"
fi

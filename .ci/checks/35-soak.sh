#!/usr/bin/env bash
# A short soak run: every screen visited a few times through the home menu,
# checking that no window is left behind and memory stays flat. Uses the
# sanitizer build when there is one (leaks then fail at exit), else the
# normal build.
#
# TARNOVEL_SOAK_TRIPS  round trips (default 200)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
trips=${TARNOVEL_SOAK_TRIPS:-200}
start=$SECONDS

build=""
for dir in "${TARNOVEL_ASAN_BUILD:-$root/build-asan}" "$root/build"; do
    if [ -f "$dir/CMakeCache.txt" ]; then
        build=$dir
        break
    fi
done
if [ -z "$build" ]; then
    build=$root/build
    cmake -S "$root" -B "$build" -G Ninja >/dev/null
fi
cmake --build "$build" -j2 --target tarnovel-soak

export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 LANG=C.UTF-8
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d /tmp/tarnovel-soak-runtime.XXXXXX)
    export XDG_RUNTIME_DIR
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/.ci/checks/30-sanitizers.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
"$build/tarnovel-soak" "$trips" --warmup 50
echo "soak: $((SECONDS - start)) s in $build"

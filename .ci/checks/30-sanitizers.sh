#!/usr/bin/env bash
# Builds the whole project with AddressSanitizer and UndefinedBehaviorSanitizer
# (undefined behaviour stops the program), warnings as errors, and runs the
# whole test suite with leak detection on.
#
# TARNOVEL_ASAN_BUILD  build folder (default build-asan)
# CXX                  compiler (default: the system c++)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${TARNOVEL_ASAN_BUILD:-$root/build-asan}
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
start=$SECONDS

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNOVEL_WERROR=ON \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" -j2
echo "sanitizer build: $((SECONDS - start)) s"

# Faults and leaks inside system libraries are listed, each with its reason,
# in the suppressions files next to this script.
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:suppressions=$root/.ci/checks/30-sanitizers-asan.supp
export LSAN_OPTIONS=suppressions=$root/.ci/checks/30-sanitizers.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
tests_start=$SECONDS
ctest --test-dir "$build" --output-on-failure -j2
echo "sanitizer tests: $((SECONDS - tests_start)) s, total $((SECONDS - start)) s"

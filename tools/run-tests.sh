#!/usr/bin/env bash
# Builds Tarnovel into ./build and runs the whole test suite.
#   tools/run-tests.sh [extra ctest arguments]
set -euo pipefail
cd "$(dirname "$0")/.."

# An existing build folder keeps the generator it was made with.
if [ -f build/CMakeCache.txt ]; then
    cmake -S . -B build
else
    cmake -S . -B build -G Ninja
fi
cmake --build build -j2
cd build
ctest --output-on-failure -j2 "$@"

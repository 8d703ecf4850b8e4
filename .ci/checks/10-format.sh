#!/usr/bin/env bash
# Fails on any C++ file that clang-format, with the checked-in .clang-format,
# would change. Fix with: git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

if ! command -v clang-format >/dev/null; then
    sudo=""
    [ "$(id -u)" = 0 ] || sudo=sudo
    $sudo apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends clang-format >/dev/null
fi

mapfile -t files < <(git ls-files '*.cpp' '*.h')
status=0
clang-format --dry-run --Werror "${files[@]}" || status=$?
echo "clang-format $(clang-format --version | sed -n 's/.*version \([0-9.]*\).*/\1/p'): ${#files[@]} files," \
    "$([ "$status" = 0 ] && echo clean || echo 'some need formatting')"
exit "$status"

#!/bin/sh
# An option the program does not know: a short error and the usage on
# standard error, nothing on standard output, status 2, no window.
#   unknown-option.sh PROGRAM ARGUMENT... (the last one is the unknown one)
program=$1
shift
eval "last=\${$#}"
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
"$program" "$@" >"$out" 2>"$err"
status=$?
cat "$err"
[ $status -eq 2 ] || { echo "status $status, not 2"; exit 1; }
[ ! -s "$out" ] || { echo "standard output is not empty"; exit 1; }
grep -q "unknown option \"$last\"" "$err" || { echo "no error naming $last"; exit 1; }
grep -q '^Usage: tarnovel \[--help\] \[--version\]$' "$err" || { echo "no usage"; exit 1; }

#!/usr/bin/env bash
# Starts a private desktop for the AT-SPI check and stops it again:
#   run-atspi.sh PYTHON CHECK_SCRIPT PROGRAM
# Xvfb on a free display, a session bus of its own, the accessibility bus
# launcher and registry on it. Each is stopped by its own process id.
# Exit 77: a package is missing, the check is skipped.
set -uo pipefail
python=$1
check=$2
program=$3

missing=()
command -v Xvfb >/dev/null || missing+=("Xvfb (xvfb)")
command -v dbus-daemon >/dev/null || missing+=("dbus-daemon (dbus)")
launcher=/usr/libexec/at-spi-bus-launcher
registryd=/usr/libexec/at-spi2-registryd
[ -x "$launcher" ] && [ -x "$registryd" ] || missing+=("AT-SPI bus and registry (at-spi2-core)")
"$python" -c 'import pyatspi' 2>/dev/null || missing+=("pyatspi (python3-pyatspi)")
if [ ${#missing[@]} -gt 0 ]; then
    echo "SKIP: missing ${missing[*]}"
    exit 77
fi

dir=$(mktemp -d /tmp/tarnovel-atspi.XXXXXX)
pids=()
stop() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill -TERM "${pids[i]}" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        for _ in $(seq 30); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$pid" 2>/dev/null || true
    done
    rm -rf "$dir"
}
trap stop EXIT

# A display no one else holds, from a range of our own.
display=
for n in $(seq 170 199); do
    [ -e /tmp/.X$n-lock ] || [ -e /tmp/.X11-unix/X$n ] && continue
    Xvfb :$n -screen 0 1920x1080x24 -nolisten tcp >"$dir/xvfb.log" 2>&1 &
    pid=$!
    for _ in $(seq 50); do
        [ -e /tmp/.X11-unix/X$n ] && break
        kill -0 $pid 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 $pid 2>/dev/null && [ -e /tmp/.X11-unix/X$n ]; then
        pids+=($pid)
        display=:$n
        break
    fi
done
[ -n "$display" ] || { echo "no free display for Xvfb"; cat "$dir/xvfb.log"; exit 1; }
export DISPLAY=$display

dbus-daemon --session --nofork --print-address=3 --print-pid=4 3>"$dir/bus" 4>"$dir/bus.pid" &
pids+=($!)
for _ in $(seq 50); do
    [ -s "$dir/bus" ] && break
    sleep 0.1
done
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$dir/bus")
[ -n "$DBUS_SESSION_BUS_ADDRESS" ] || { echo "the session bus did not start"; exit 1; }
export DBUS_SESSION_BUS_ADDRESS
unset AT_SPI_BUS_ADDRESS

# The launcher runs the accessibility bus as its own child and ends it when
# it is itself ended.
"$launcher" --launch-immediately >"$dir/launcher.log" 2>&1 &
pids+=($!)
sleep 0.5
"$registryd" >"$dir/registryd.log" 2>&1 &
pids+=($!)
sleep 0.5

"$python" "$check" "$program"
status=$?
[ $status -eq 0 ] || { cat "$dir"/*.log 2>/dev/null | tail -n 30; }
exit $status

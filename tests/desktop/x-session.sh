#!/usr/bin/env bash
# A private X session for the window-manager tests: Xvfb with openbox on it.
#   x-session.sh start STATEFILE   writes KEY=VALUE lines into STATEFILE
#   x-session.sh stop STATEFILE    stops both by process id
# Xvfb picks a free display itself unless TARNOVEL_X_DISPLAY names one.
# Without Xvfb, openbox or xdotool the state file says why, and the tests
# report themselves skipped.
set -euo pipefail

action=${1:-}
state=${2:-}
[ -n "$action" ] && [ -n "$state" ] || {
    echo "usage: $0 start|stop STATEFILE" >&2
    exit 2
}

value() { sed -n "s/^$1=//p" "$state" 2>/dev/null | head -n 1; }

end() {
    local pid=$1
    [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null || return 0
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
}

stop() {
    [ -f "$state" ] || return 0
    local dir
    dir=$(value dir)
    end "$(value wm_pid)"
    end "$(value x_pid)"
    case "$dir" in
    /tmp/tarnovel-x.*) rm -rf "$dir" ;;
    esac
    rm -f "$state"
}

start() {
    stop
    mkdir -p "$(dirname "$state")"
    local missing=()
    command -v Xvfb >/dev/null || missing+=("Xvfb (package xvfb)")
    command -v openbox >/dev/null || missing+=("openbox (package openbox)")
    command -v xdotool >/dev/null || missing+=("xdotool (package xdotool)")
    command -v xprop >/dev/null || missing+=("xprop (package x11-utils)")
    command -v xwininfo >/dev/null || missing+=("xwininfo (package x11-utils)")
    if [ ${#missing[@]} -gt 0 ]; then
        echo "skip=missing ${missing[*]}; run tools/install-deps.sh" >"$state"
        printf 'missing: %s\n' "${missing[@]}"
        echo "window-manager tests will be skipped"
        return 0
    fi

    local dir display
    dir=$(mktemp -d /tmp/tarnovel-x.XXXXXX)
    echo "dir=$dir" >"$state"
    # No inherited descriptors: ctest waits for every holder of its pipes.
    if [ -n "${TARNOVEL_X_DISPLAY:-}" ]; then
        display=${TARNOVEL_X_DISPLAY#:}
        setsid Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$dir/xvfb.log" 2>&1 </dev/null &
        echo "x_pid=$!" >>"$state"
    else
        setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" \
            >"$dir/xvfb.log" 2>&1 </dev/null &
        echo "x_pid=$!" >>"$state"
        for _ in $(seq 100); do
            [ -s "$dir/display" ] && break
            sleep 0.1
        done
        display=$(head -n 1 "$dir/display" 2>/dev/null || true)
    fi
    if [ -z "$display" ] || ! (for _ in $(seq 100); do
        DISPLAY=":$display" xprop -root >/dev/null 2>&1 && exit 0
        sleep 0.1
    done && exit 1); then
        echo "Xvfb did not start:" >&2
        cat "$dir/xvfb.log" >&2 || true
        stop
        return 1
    fi
    echo "display=:$display" >>"$state"

    # openbox's own defaults, not the user's configuration. A server that has
    # just started may still turn a client away: a second try then.
    mkdir -p "$dir/config" "$dir/cache"
    for _ in 1 2 3; do
        XDG_CONFIG_HOME="$dir/config" XDG_CACHE_HOME="$dir/cache" DISPLAY=":$display" \
            setsid openbox --sm-disable >"$dir/openbox.log" 2>&1 </dev/null &
        sed -i '/^wm_pid=/d' "$state"
        echo "wm_pid=$!" >>"$state"
        # A window manager announces itself on the root window.
        for _ in $(seq 100); do
            if DISPLAY=":$display" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
                echo "X server :$display with openbox"
                return 0
            fi
            kill -0 "$(value wm_pid)" 2>/dev/null || break
            sleep 0.1
        done
        kill -0 "$(value wm_pid)" 2>/dev/null && break
        sleep 0.5
    done
    echo "openbox did not start:" >&2
    cat "$dir/openbox.log" >&2 || true
    stop
    return 1
}

case "$action" in
start) start ;;
stop) stop ;;
*)
    echo "usage: $0 start|stop STATEFILE" >&2
    exit 2
    ;;
esac

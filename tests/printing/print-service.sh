#!/usr/bin/env bash
# A private print service for the printing tests: its own cupsd in a
# temporary folder, listening on its own domain socket, with a cups-pdf queue
# as the default printer, a queue that refuses jobs and a stopped queue that
# holds them.
#   print-service.sh start STATEFILE   writes KEY=VALUE lines into STATEFILE
#   print-service.sh stop STATEFILE    stops the service and removes its files
# The system's own print service and printers are never touched; the one file
# written outside the temporary folder is the queue's cups-pdf settings, which
# cups-pdf only looks for in /etc/cups, and it is removed again on stop.
set -euo pipefail

action=${1:-}
state=${2:-}
[ -n "$action" ] && [ -n "$state" ] || {
    echo "usage: $0 start|stop STATEFILE" >&2
    exit 2
}

cupsd=$(command -v cupsd || echo /usr/sbin/cupsd)
backend=/usr/lib/cups/backend/cups-pdf
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd
pdfconf_dir=/etc/cups

value() { sed -n "s/^$1=//p" "$state" 2>/dev/null | head -n 1; }

stop() {
    [ -f "$state" ] || return 0
    local dir pid queue
    dir=$(value dir)
    pid=$(value pid)
    queue=$(value queue)
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill -TERM "$pid" 2>/dev/null || true
        for _ in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$pid" 2>/dev/null || true
    fi
    [ -n "$queue" ] && rm -f "$pdfconf_dir/cups-pdf-$queue.conf"
    case "$dir" in
    /tmp/tarnovel-print.*) [ -n "${TARNOVEL_KEEP_PRINT_SERVICE:-}" ] || rm -rf "$dir" ;;
    esac
    rm -f "$state"
}

start() {
    stop
    mkdir -p "$(dirname "$state")"
    # cups-pdf refuses to run unless cupsd runs it as root.
    if [ "$(id -u)" -ne 0 ]; then
        echo "skip=the cups-pdf printer only works when the tests run as root" >"$state"
        echo "not root: printing tests will be skipped"
        return 0
    fi
    local missing=()
    [ -x "$cupsd" ] || missing+=("cupsd (package cups-daemon)")
    [ -x "$backend" ] || missing+=("cups-pdf (package printer-driver-cups-pdf)")
    [ -f "$ppd" ] || missing+=("$ppd (package printer-driver-cups-pdf)")
    command -v lpstat >/dev/null || missing+=("lpstat (package cups-client)")
    command -v pdfinfo >/dev/null || missing+=("pdfinfo (package poppler-utils)")
    if [ ${#missing[@]} -gt 0 ]; then
        printf 'missing: %s\n' "${missing[@]}" >&2
        echo "run tools/install-deps.sh first" >&2
        return 1
    fi

    local dir queue
    dir=$(mktemp -d /tmp/tarnovel-print.XXXXXX)
    # Filters run as the lp user and must reach the folder.
    chmod 755 "$dir"
    queue="tarnovel_${dir##*.}"
    mkdir -p "$dir/etc/ppd" "$dir/spool" "$dir/cache" "$dir/state" "$dir/log" "$dir/out" "$dir/pdfspool"
    install -d -m 1777 "$dir/tmp"

    cat >"$dir/etc/cupsd.conf" <<EOF
Listen $dir/cups.sock
LogLevel debug
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
EOF
    cat >"$dir/etc/cups-files.conf" <<EOF
ServerRoot $dir/etc
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
TempDir $dir/tmp
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
EOF
    cp "$ppd" "$dir/etc/ppd/$queue.ppd"
    cp "$ppd" "$dir/etc/ppd/${queue}_closed.ppd"
    cp "$ppd" "$dir/etc/ppd/${queue}_stopped.ppd"
    cat >"$dir/etc/printers.conf" <<EOF
<DefaultPrinter $queue>
Info Tarnovel test PDF printer
DeviceURI cups-pdf:/$queue
State Idle
Accepting Yes
Shared No
</DefaultPrinter>
<Printer ${queue}_closed>
Info Tarnovel test printer that refuses jobs
DeviceURI cups-pdf:/$queue
State Idle
Accepting No
Shared No
</Printer>
<Printer ${queue}_stopped>
Info Tarnovel test printer that is stopped
DeviceURI cups-pdf:/$queue
State Stopped
StateMessage Paused for the printing tests
Accepting Yes
Shared No
</Printer>
EOF
    cat >"$pdfconf_dir/cups-pdf-$queue.conf" <<EOF
Out $dir/out
AnonDirName $dir/out
Spool $dir/pdfspool
Log $dir/log
LogType 3
GSTmp $dir/tmp
Grp root
EOF

    # Record what stop needs before anything can fail half-way.
    {
        echo "dir=$dir"
        echo "queue=$queue"
        echo "closed=${queue}_closed"
        echo "stopped=${queue}_stopped"
        echo "ppd=$ppd"
        echo "server=$dir/cups.sock"
        echo "out=$dir/out"
        echo "log=$dir/log/error_log"
    } >"$state"

    # No inherited descriptors: ctest waits for every holder of its pipes.
    setsid "$cupsd" -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" \
        >"$dir/log/cupsd.out" 2>&1 </dev/null &
    echo "pid=$!" >>"$state"

    for _ in $(seq 100); do
        if CUPS_SERVER="$dir/cups.sock" lpstat -d 2>/dev/null | grep -q "$queue"; then
            echo "print service on $dir/cups.sock, default printer $queue"
            return 0
        fi
        kill -0 "$(value pid)" 2>/dev/null || break
        sleep 0.2
    done
    echo "the print service did not start:" >&2
    cat "$dir/log/cupsd.out" >&2 || true
    tail -n 20 "$dir/log/error_log" >&2 || true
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

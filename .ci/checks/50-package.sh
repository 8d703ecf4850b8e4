#!/usr/bin/env bash
# The program as users get it: build the Debian package in a Release build,
# check what it carries, install it with apt, validate the installed desktop
# entry and AppStream metainfo, start the installed program, remove it again.
set -euo pipefail

start=$SECONDS
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work=$(mktemp -d /tmp/tarnovel-package.XXXXXX)
installed=0
pids=()

cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    if ((installed)); then
        apt-get remove -y tarnovel >/dev/null 2>&1 || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "50-package: $*" >&2
    exit 1
}

export DEBIAN_FRONTEND=noninteractive
apt_install() {
    apt-get install -y --no-install-recommends "$@" || { apt-get update && apt-get install -y --no-install-recommends "$@"; }
}

# Tools: the validators, dpkg-shlibdeps for the library dependencies, and an
# X server with xwininfo to see the installed program's window.
need=()
command -v desktop-file-validate >/dev/null || need+=(desktop-file-utils)
command -v appstreamcli >/dev/null || need+=(appstream)
command -v dpkg-shlibdeps >/dev/null || need+=(dpkg-dev)
command -v lintian >/dev/null || need+=(lintian)
command -v Xvfb >/dev/null || need+=(xvfb)
command -v xwininfo >/dev/null || need+=(x11-utils)
if ((${#need[@]})); then
    apt_install "${need[@]}"
fi

echo "== building the package"
# Only the program and its icons are built; install rules need nothing else.
cmake -S "$root" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >"$work/configure.log" || { cat "$work/configure.log"; fail "configure failed"; }
cmake --build "$work/build" --target tarnovel tarnovel-icons -j2
(cd "$work/build" && cpack -G DEB >"$work/cpack.log") || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/build/tarnovel_*.deb)
echo "package: $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6sql6 libqt6sql6-sqlite fonts-thai-tlwg libthai0 libcups2; do
    grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "the package does not depend on $package"
done

sizes=(16 24 32 48 64 128 256)
expected=(./usr/bin/tarnovel ./usr/share/applications/org.example.tarnovel.desktop ./usr/share/metainfo/org.example.tarnovel.metainfo.xml
    ./usr/share/icons/hicolor/scalable/apps/tarnovel.svg ./usr/share/tarnovel/thbrk.tri
    ./usr/share/doc/tarnovel/copyright ./usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/tarnovel/tarnovel-store.so)
for size in "${sizes[@]}"; do
    expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/tarnovel.png")
done
contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for file in "${expected[@]}"; do
    grep -qxF "$file" <<<"$contents" || fail "the package lacks $file"
done

# Debian's own checks: any error fails; warnings are shown.
echo "== lintian"
lintian --fail-on error --tag-display-limit 0 "$deb" 2>&1 | tee "$work/lintian.log" ||
    fail "lintian found errors in the package"
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/tarnovel/copyright >"$work/copyright"
head -n 1 "$work/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not in the machine-readable format"
grep -q '^License: Expat$' "$work/copyright" || fail "the copyright file lists no licence for the vendored icons"

echo "== installing"
installed=1
apt_install "$deb"
[ -x /usr/bin/tarnovel ] || fail "/usr/bin/tarnovel was not installed"
# The tanks and the log are kept by a module the program loads at first use,
# from a place relative to its own (a UTF-16 string in the program): it must
# be there.
module=$(strings -el /usr/bin/tarnovel | grep '^\.\./.*tarnovel-store\.so$') || fail "the program names no database module"
module=${module%%$'\n'*}
[ -f "/usr/bin/$module" ] || fail "the program looks for its database module at /usr/bin/$module, which is not there"

echo "== validating the installed desktop entry and metainfo"
desktop-file-validate /usr/share/applications/org.example.tarnovel.desktop
# Both must pass as they stand, with no rule overridden.
appstreamcli validate --no-net /usr/share/metainfo/org.example.tarnovel.metainfo.xml

# A PNG's width and height stand at bytes 16-23 of the file.
for size in "${sizes[@]}"; do
    png=/usr/share/icons/hicolor/${size}x${size}/apps/tarnovel.png
    read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "$png is ${w}x${h}"
done

# Answers on the command line need no display and open no window.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/tarnovel --version) || fail "tarnovel --version failed"
[ "$version" = "Tarnovel $(dpkg-deb -f "$deb" Version)" ] || fail "tarnovel --version says \"$version\""
env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/tarnovel --help | grep -q '^Usage: tarnovel' || fail "tarnovel --help gives no usage"
grep -qx 'StartupWMClass=Tarnovel' /usr/share/applications/org.example.tarnovel.desktop ||
    fail "the desktop entry does not name the window class"

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Headless on Qt's offscreen platform: the program must come up and keep
# running until it is told to stop.
echo "== starting the installed program headless"
QT_QPA_PLATFORM=offscreen /usr/bin/tarnovel >"$work/offscreen.log" 2>&1 &
pid=$!
pids+=("$pid")
sleep 3
kill -0 "$pid" 2>/dev/null || { cat "$work/offscreen.log"; fail "tarnovel ended by itself"; }
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" = 143 ] || { cat "$work/offscreen.log"; fail "tarnovel ended with status $status on SIGTERM"; }

# On a real X server, through the xcb platform a desktop uses: the home
# menu's window appears with its caption.
echo "== starting the installed program on an X server"
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=("$!")
exec 3>&-
for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
export DISPLAY=":$(head -n1 "$work/display")"
QT_QPA_PLATFORM=xcb /usr/bin/tarnovel >"$work/xcb.log" 2>&1 &
pid=$!
pids+=("$pid")
window=""
for _ in $(seq 100); do
    window=$(xwininfo -root -tree 2>/dev/null | grep -F '"Tarnovel V1.2"' || true)
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
[ -n "$window" ] || { cat "$work/xcb.log"; fail "no window captioned \"Tarnovel V1.2\" appeared"; }
# The window can be in the tree before it is sized, placed and mapped; its
# place is read once it is on the screen.
id=$(awk '{print $1}' <<<"$window")
for _ in $(seq 100); do
    xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && break
    sleep 0.1
done
window=$(xwininfo -root -tree 2>/dev/null | grep -F "$id " || true)
echo "window:$window"
# With no window manager the window stands where the program put it: centred
# on the 1280x1024 screen. Its class names the desktop file, for docks and
# task bars to match.
grep -qF '("tarnovel" "Tarnovel")' <<<"$window" || fail "the window's class is not tarnovel"
read -r w h x y < <(grep -oE '[0-9]+x[0-9]+\+-?[0-9]+\+-?[0-9]+' <<<"$window" | head -n1 | tr 'x+' '  ')
((${w:-0} > 0)) || fail "cannot read the window's geometry"
dx=$((x + w / 2 - 640)) dy=$((y + h / 2 - 512))
((dx * dx <= 4 && dy * dy <= 4)) || fail "the home menu is not centred (${w}x${h}+${x}+${y})"
sleep 1
kill -0 "$pid" 2>/dev/null || { cat "$work/xcb.log"; fail "tarnovel ended by itself"; }
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" = 143 ] || { cat "$work/xcb.log"; fail "tarnovel ended with status $status on SIGTERM"; }

for log in "$work/offscreen.log" "$work/xcb.log"; do
    if grep -Ei 'could not|cannot|failed|error' "$log"; then
        fail "the program complained on start ($(basename "$log"))"
    fi
done

echo "== removing"
apt-get remove -y tarnovel >/dev/null
installed=0
[ ! -e /usr/bin/tarnovel ] || fail "/usr/bin/tarnovel is still there after removal"

echo "50-package: passed in $((SECONDS - start)) s"

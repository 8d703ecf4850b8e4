#!/usr/bin/env bash
# Installs everything a fresh Debian 12 (bookworm) machine needs to build,
# run and test Tarnovel. Safe to run again; silent when all is in place.
set -euo pipefail

packages=(
    # build
    build-essential cmake ninja-build
    qt6-base-dev qt6-svg-dev libgl-dev libcups2-dev libpng-dev
    # the program's own Thai break dictionary, and the test that compares it
    libthai-data libdatrie1-bin libthai-dev pkg-config
    # run: Qt's platform plugins, SVG pictures, Thai fonts and line breaking
    libqt6svg6 qt6-qpa-plugins fonts-thai-tlwg libthai0
    # the keeper's tanks and treatment log: SQLite through Qt SQL
    libqt6sql6-sqlite
    # printing, and the PDF printer and tools the printing tests use
    cups cups-client cups-bsd printer-driver-cups-pdf ghostscript poppler-utils
    # the Debian package target: CPack looks at the program with file
    file
    # the window-manager test: an X server, a window manager, real clicks
    xvfb openbox xdotool x11-utils
    # the desktop's text size as GNOME and Xfce hand it to Qt programs
    qt6-gtk-platformtheme
    # the screen-reader test: a private X display, session bus and AT-SPI stack
    dbus at-spi2-core python3-pyatspi
    # two calendar libraries read the calendar files the program writes
    python3-icalendar python3-vobject
)

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    echo "install-deps.sh: run it as root, or install sudo" >&2
    exit 1
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

# A desktop's automatic updates may hold the package manager's lock: wait
# for it instead of failing at once.
wait_for_lock=(-o DPkg::Lock::Timeout=600)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! {
    "${as_root[@]}" apt-get "${wait_for_lock[@]}" update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get "${wait_for_lock[@]}" install -y -qq --no-install-recommends "${missing[@]}"
} >"$log" 2>&1; then
    cat "$log" >&2
    echo "install-deps.sh: could not install: ${missing[*]}" >&2
    exit 1
fi

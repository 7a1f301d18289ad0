#!/usr/bin/env bash
# Runs a command inside a private GNOME desktop: a headless GNOME Shell on Wayland with one
# virtual monitor, PipeWire and WirePlumber for its screen casts, the desktop portals with their
# GNOME backend, and D-Bus session and system buses of its own, so tests can run in parallel and
# leave nothing.
#
#   with-gnome.sh COMMAND [ARGS...]
#
# GNOME_MONITOR: the virtual monitor as WIDTHxHEIGHT, default 1280x720.
#
# The command gets WAYLAND_DISPLAY (the absolute path of the shell's socket),
# XDG_CURRENT_DESKTOP=GNOME, XDG_SESSION_TYPE=wayland, the accessibility bus, GNOME_BACKGROUND
# (the desktop's solid colour as #rrggbb), and its own HOME, XDG_RUNTIME_DIR and
# XDG_DOCUMENTS_DIR. QT_QPA_PLATFORM is unset: each test says which platform it wants. The shell
# runs without animations or hot corner, out of its overview, in unsafe mode, so its Introspect
# and Eval answer (the extension beside this script does that).
#
# The portals start by D-Bus activation with this environment: the Screenshot and ScreenCast
# portals use the GNOME backend and ask the shell.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../e2e/private_session.sh
. "$here/../e2e/private_session.sh"
enter_private_dbus_session "$@"
make_private_folders
# The document portal, which starts with the others, mounts its file system in the runtime
# folder; the folder goes only once that is unmounted.
end_gnome_session() {
    if mountpoint -q "$XDG_RUNTIME_DIR/doc"; then fusermount3 -u -z "$XDG_RUNTIME_DIR/doc"; fi
    end_private_session
}
trap end_gnome_session EXIT

monitor=${GNOME_MONITOR:-1280x720}
background="#3060e0"

fail() { cat "$workdir/gnome-shell.log" >&2; echo "$1" >&2; exit 1; }

# The shell asks logind about the session on the system bus and ends when there is none to ask:
# a bus of its own answers that nobody is there.
DBUS_SYSTEM_BUS_ADDRESS=unix:path=$workdir/system_bus
dbus-daemon --session --address="$DBUS_SYSTEM_BUS_ADDRESS" --nofork \
    >"$workdir/system_bus.log" 2>&1 &
pids+=($!)
export DBUS_SYSTEM_BUS_ADDRESS

# Settings live in a home of our own; dconf and the portals start by D-Bus activation and must
# see it, the runtime folder and the desktop's name.
export HOME="$workdir/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
export XDG_CACHE_HOME="$HOME/.cache"
export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland
export WAYLAND_DISPLAY="$XDG_RUNTIME_DIR/wayland-0"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME/gnome-shell/extensions" "$XDG_CACHE_HOME"
cp -r "$here/tintwise-test@tintwise.invalid" "$XDG_DATA_HOME/gnome-shell/extensions/"
unset DISPLAY QT_QPA_PLATFORM
dbus-update-activation-environment HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME \
    XDG_RUNTIME_DIR XDG_CURRENT_DESKTOP XDG_SESSION_TYPE WAYLAND_DISPLAY DBUS_SYSTEM_BUS_ADDRESS

for _ in $(seq 200); do [ -S "$workdir/system_bus" ] && break; sleep 0.05; done
[ -S "$workdir/system_bus" ] ||
    { cat "$workdir/system_bus.log" >&2; echo "the system bus did not start" >&2; exit 1; }

# The hot corner opens the overview under a pointer that passes the top-left corner; animations
# make the screen lag what a test did; a banner would cover the top of the screen (the shell
# tells of its unsafe mode in one); the desktop is one known colour, and never blanks.
gsettings set org.gnome.desktop.interface enable-hot-corners false
gsettings set org.gnome.desktop.interface enable-animations false
gsettings set org.gnome.desktop.notifications show-banners false
gsettings set org.gnome.desktop.background picture-options none
gsettings set org.gnome.desktop.background color-shading-type solid
gsettings set org.gnome.desktop.background primary-color "$background"
gsettings set org.gnome.desktop.session idle-delay 0
gsettings set org.gnome.desktop.screensaver lock-enabled false
gsettings set org.gnome.shell enabled-extensions "['tintwise-test@tintwise.invalid']"

start_pipewire

gnome-shell --headless --wayland --no-x11 --virtual-monitor "$monitor" \
    >"$workdir/gnome-shell.log" 2>&1 &
shell_pid=$!
pids+=("$shell_pid")

owns() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}
# Ready once the extension has put the shell in unsafe mode and the shell has started and left
# the overview its start-up ends in. Polled for up to 90 s: the shell takes several seconds to
# start on a busy machine.
ready() {
    gdbus call --session -d org.gnome.Shell -o /org/gnome/Shell \
        -m org.gnome.Shell.Eval \
        '!Main.layoutManager._startingUp && !Main.overview.visible' 2>/dev/null |
        grep -q "(true, 'true')"
}
for _ in $(seq 900); do
    ready && break
    kill -0 "$shell_pid" 2>/dev/null || fail "GNOME Shell ended"
    sleep 0.1
done
ready || fail "GNOME Shell did not start"
for name in org.gnome.Mutter.ScreenCast org.gnome.Mutter.RemoteDesktop \
    org.gnome.Shell.Introspect org.gnome.Shell.Screenshot; do
    owns "$name" || fail "GNOME Shell does not own $name"
done

start_accessibility_bus WAYLAND_DISPLAY

export GNOME_BACKGROUND="$background"
"$@"

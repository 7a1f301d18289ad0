#!/usr/bin/env bash
# Runs a command inside a private desktop: its own Xvfb server, the openbox window manager and
# a D-Bus session with the accessibility bus, so tests can run in parallel and leave nothing.
# XDG_RUNTIME_DIR and XDG_DOCUMENTS_DIR point into the session's own temporary folder.
#
#   with-desktop.sh COMMAND [ARGS...]
#
# XVFB_SCREENS: space-separated screen sizes, default "1280x1024x24"; with more than one the
# screens stand side by side, left to right, top edges aligned.
set -euo pipefail

# shellcheck source=private_session.sh
. "$(dirname "$0")/private_session.sh"
enter_private_dbus_session "$@"
make_private_folders

read -r -a screens <<<"${XVFB_SCREENS:-1280x1024x24}"
# Xvfb puts all its own screens at the same origin, so several screens are one framebuffer
# split into RandR monitors, which is how Qt and the desktop see several monitors.
width=0
height=0
for screen in "${screens[@]}"; do
    IFS=x read -r w h depth <<<"$screen"
    width=$((width + w))
    [ "$h" -gt "$height" ] && height=$h
done
xvfb_args=(-screen 0 "${width}x${height}x${depth}")

exec 3>"$workdir/display"
Xvfb -displayfd 3 -nolisten tcp "${xvfb_args[@]}" >"$workdir/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do [ -s "$workdir/display" ] && break; sleep 0.05; done
[ -s "$workdir/display" ] || { cat "$workdir/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$workdir/display")"

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# While other desktops start alongside, the window manager now and then fails to connect; it
# gets a second and a third chance before the run gives up.
for _ in 1 2 3; do
    openbox --sm-disable >"$workdir/openbox.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        wm_running && break
        kill -0 "${pids[-1]}" 2>/dev/null || break
        sleep 0.05
    done
    wm_running && break
done
wm_running || { cat "$workdir/openbox.log" >&2; echo "openbox did not start" >&2; exit 1; }

if [ ${#screens[@]} -gt 1 ]; then
    output=$(xrandr | awk '/ connected/ { print $1; exit }')
    left=0
    for i in "${!screens[@]}"; do
        IFS=x read -r w h _ <<<"${screens[$i]}"
        # The first monitor takes over the output's own; sizes in millimetres at 96 dpi. The
        # window manager's connection keeps the server from resetting, which would drop them.
        [ "$i" -eq 0 ] && owner=$output || owner=none
        xrandr --setmonitor "monitor$i" "$w/$((w * 254 / 960))x$h/$((h * 254 / 960))+$left+0" "$owner" >/dev/null
        left=$((left + w))
    done
fi

start_accessibility_bus DISPLAY
export QT_QPA_PLATFORM=xcb

"$@"

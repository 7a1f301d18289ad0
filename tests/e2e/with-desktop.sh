#!/usr/bin/env bash
# Runs a command inside a private desktop: its own Xvfb server, the openbox window manager and
# a D-Bus session with the accessibility bus, so tests can run in parallel and leave nothing.
# XDG_RUNTIME_DIR and XDG_DOCUMENTS_DIR point into the session's own temporary folder.
#
#   with-desktop.sh COMMAND [ARGS...]
#
# XVFB_SCREENS: space-separated screen sizes, default "1280x1024x24"; with more than one the
# screens are joined side by side with Xinerama.
set -euo pipefail

if [ -z "${DBUS_SESSION_BUS_ADDRESS_PRIVATE:-}" ]; then
    export DBUS_SESSION_BUS_ADDRESS_PRIVATE=1
    exec dbus-run-session -- "$0" "$@"
fi

workdir=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$workdir"
}
trap cleanup EXIT

# Private to this session: the runtime folder holds the program's single-instance lock, so
# parallel sessions never meet, and the documents folder keeps TWS.ini away from the user's own.
export XDG_RUNTIME_DIR="$workdir/runtime"
export XDG_DOCUMENTS_DIR="$workdir/Documents"
mkdir -m 700 "$XDG_RUNTIME_DIR"

read -r -a screens <<<"${XVFB_SCREENS:-1280x1024x24}"
xvfb_args=()
for i in "${!screens[@]}"; do xvfb_args+=(-screen "$i" "${screens[$i]}"); done
[ ${#screens[@]} -gt 1 ] && xvfb_args+=(+xinerama)

exec 3>"$workdir/display"
Xvfb -displayfd 3 -nolisten tcp "${xvfb_args[@]}" >"$workdir/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do [ -s "$workdir/display" ] && break; sleep 0.05; done
[ -s "$workdir/display" ] || { cat "$workdir/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$workdir/display")"

openbox --sm-disable >"$workdir/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done

# The accessibility bus is started by D-Bus activation, with the session bus's environment: give
# it this display and runtime folder, so its socket is private to this session, then start it
# and its registry now and wait until both answer.
dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR
a11y_address=
for _ in $(seq 100); do
    a11y_address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ') && [ -n "$a11y_address" ] && break
    sleep 0.05
done
[ -n "$a11y_address" ] || { echo "the accessibility bus did not start" >&2; exit 1; }
for _ in $(seq 100); do
    dbus-send --bus="$a11y_address" --print-reply --dest=org.a11y.atspi.Registry \
        /org/a11y/atspi/accessible/root org.freedesktop.DBus.Peer.Ping >/dev/null 2>&1 && break
    sleep 0.05
done

# Qt exposes its accessibility tree over AT-SPI when asked to.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_QPA_PLATFORM=xcb
export NO_AT_BRIDGE=0

"$@"

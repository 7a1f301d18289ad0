#!/usr/bin/env bash
# Runs a command inside a private Wayland desktop: a headless sway with XWayland, its outputs
# in solid colours, and a D-Bus session with the accessibility bus, so tests can run in
# parallel and leave nothing.
#
#   with-sway.sh COMMAND [ARGS...]
#
# SWAY_OUTPUTS: space-separated outputs as WIDTHxHEIGHT@SCALE in device pixels, default
# "1280x720@1 1280x720@1.5 1280x720@2"; sway places them side by side, left to right, top
# edges aligned, in logical pixels.
# VIRTUAL_POINTER: the virtual_pointer test program; the seat holds one of its pointers from
# the start, so every client has its pointer before a test's own pointer moves and clicks.
#
# The command gets WAYLAND_DISPLAY (the absolute path of sway's socket), SWAYSOCK, DISPLAY
# (XWayland, which lets the command's user in), SWAY_BACKGROUNDS ("NAME=#rrggbb ..." per output),
# the transparent cursor theme in XCURSOR_PATH/XCURSOR_THEME/XCURSOR_SIZE, and its own
# XDG_RUNTIME_DIR and XDG_DOCUMENTS_DIR. QT_QPA_PLATFORM and XDG_SESSION_TYPE are unset: each
# test says which platform it wants.
#
# sway refuses to run as root, so as root it runs as nobody in a runtime folder of its own; the
# command stays root with a runtime folder that is its own (Qt ignores one owned by another
# user) and reaches sway's sockets by their absolute paths.
set -euo pipefail

here=$(dirname "$0")
# shellcheck source=../e2e/private_session.sh
. "$here/../e2e/private_session.sh"
enter_private_dbus_session "$@"
make_private_folders

read -r -a outputs <<<"${SWAY_OUTPUTS:-1280x720@1 1280x720@1.5 1280x720@2}"
colours=("#d04010" "#10a050" "#3060e0" "#e0c020" "#a020c0" "#20c0c0")
[ ${#outputs[@]} -le ${#colours[@]} ] || { echo "at most ${#colours[@]} outputs" >&2; exit 1; }

# sway's own folder: its sockets, its config and what it tells back.
sway_dir="$workdir/sway"
mkdir -m 700 "$sway_dir"
as_sway=()
if [ "$(id -u)" -eq 0 ]; then
    chmod 711 "$workdir"
    chown 65534:65534 "$sway_dir"
    as_sway=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi

cursor_theme=transparent
mkdir "$workdir/cursors"
python3 "$here/transparent_cursor.py" "$workdir/cursors" "$cursor_theme"
chmod -R a+rX "$workdir/cursors"

# Seat settings belong in the config: changing the seat at run time drops the virtual pointer.
# The pointer stays where a test puts it (no warp to a newly focused output).
config="$sway_dir/config"
backgrounds=()
{
    echo "xwayland enable"
    echo "mouse_warping none"
    echo "seat * xcursor_theme $cursor_theme 24"
    for i in "${!outputs[@]}"; do
        IFS='x@' read -r w h scale <<<"${outputs[$i]}"
        echo "output HEADLESS-$((i + 1)) mode ${w}x${h} scale $scale bg ${colours[$i]} solid_color"
        backgrounds+=("HEADLESS-$((i + 1))=${colours[$i]}")
    done
    # XWayland lets only sway's user in: let the command's user in too, then tell the display.
    echo "exec xhost +si:localuser:$(id -un) >/dev/null &&" \
        "printenv DISPLAY >$sway_dir/display.part && mv $sway_dir/display.part $sway_dir/display"
} >"$config"
[ ${#as_sway[@]} -eq 0 ] || chown 65534:65534 "$config"

env -i PATH="$PATH" HOME="$sway_dir" XDG_RUNTIME_DIR="$sway_dir" \
    WLR_BACKENDS=headless WLR_HEADLESS_OUTPUTS=0 WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    XCURSOR_PATH="$workdir/cursors" XCURSOR_THEME="$cursor_theme" XCURSOR_SIZE=24 \
    "${as_sway[@]}" sway -c "$config" >"$workdir/sway.log" 2>&1 &
pids+=($!)

fail() { cat "$workdir/sway.log" >&2; echo "$1" >&2; exit 1; }
first() { compgen -G "$1" | head -n1; }
# Polled for up to 20 s: on a machine busy with other tests sway has taken over 5 s to answer.
for _ in $(seq 400); do
    SWAYSOCK=$(first "$sway_dir/sway-ipc.*.sock") &&
        WAYLAND_DISPLAY=$(first "$sway_dir/wayland-[0-9]") &&
        swaymsg -s "$SWAYSOCK" -t get_version >/dev/null 2>&1 && break
    kill -0 "${pids[-1]}" 2>/dev/null || fail "sway ended"
    sleep 0.05
done
swaymsg -s "$SWAYSOCK" -t get_version >/dev/null 2>&1 || fail "sway did not start"
export SWAYSOCK WAYLAND_DISPLAY

for _ in "${outputs[@]}"; do swaymsg create_output >/dev/null; done

# The seat keeps a keyboard and a pointer, as a real one does. Each wtype is a keyboard that goes
# when it ends, and when the last one goes Qt takes the focus from its window. A client asks for
# its pointer only once the seat has one, and misses the events sent before it has.
wtype -s 1000000000 >/dev/null 2>&1 &
pids+=($!)
if [ -n "${VIRTUAL_POINTER:-}" ]; then
    # Its input stays open and silent: a pipe of our own that nobody writes to.
    mkfifo "$workdir/pointer"
    exec 4<>"$workdir/pointer"
    "$VIRTUAL_POINTER" 0 0 1 1 <&4 >/dev/null &
    pids+=($!)
    exec 4>&-
fi

# Ready once every output shows its background: swaybg draws it a moment after the output comes.
shows() { grim -t ppm -o "$1" - 2>/dev/null | tail -c 3 | od -An -tx1 | tr -d ' \n'; }
for background in "${backgrounds[@]}"; do
    name=${background%=*}
    colour=${background#*=#}
    for _ in $(seq 200); do [ "$(shows "$name")" = "$colour" ] && break; sleep 0.05; done
    [ "$(shows "$name")" = "$colour" ] || fail "$name does not show $colour"
done
for _ in $(seq 100); do [ -s "$sway_dir/display" ] && break; sleep 0.05; done
[ -s "$sway_dir/display" ] || fail "sway did not tell its X display"
DISPLAY=$(cat "$sway_dir/display")
export DISPLAY
export SWAY_BACKGROUNDS="${backgrounds[*]}"
export XCURSOR_PATH="$workdir/cursors" XCURSOR_THEME="$cursor_theme" XCURSOR_SIZE=24
unset QT_QPA_PLATFORM XDG_SESSION_TYPE

start_accessibility_bus WAYLAND_DISPLAY

"$@"

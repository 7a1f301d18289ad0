#!/usr/bin/env bash
# The real program on a real desktop: a later start brings the running main window to the front
# and ends at once, without a window of its own and without touching the settings file; starts at
# the same moment leave exactly one running; a crashed instance does not block the next start;
# a copy under another file name runs beside the first; closing writes the options as UTF-16 LE;
# the same user's start on another X display runs its own; without a usable private folder the
# start says so in a message and runs on.
#
#   with-desktop.sh single_instance_e2e.sh PATH/TO/tintwise
set -euo pipefail

tintwise=$1
settings="$XDG_DOCUMENTS_DIR/TWS.ini"
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Polls a command for up to ten seconds.
eventually() {
    for _ in $(seq 100); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

main_windows() { xdotool search --onlyvisible --name '^Tintwise$' 2>/dev/null || true; }
active_window() { printf '%d\n' "$(xprop -root _NET_ACTIVE_WINDOW | awk '{print $NF}')"; }
is_active() { [ "$(active_window)" = "$1" ]; }
window_count_is() { [ "$(main_windows | wc -l)" -eq "$1" ]; }
settings_text() { iconv -f UTF-16 -t UTF-8 "$settings" | tr -d '\r'; }

alive() { ps -o stat= -p "$1" | grep -qv Z; }

# Starts the program in the background and waits for its one main window.
start_first() {
    "$tintwise" &
    first_pid=$!
    eventually window_count_is 1 || fail "the main window did not appear"
    first=$(main_windows)
}

# Closes the window through the window manager, as the user would, and waits for the process.
close_window() {
    local window=$1 pid=$2
    xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
    eventually eval "! alive $pid" || fail "the program did not end on close"
}

# Another program's window takes the focus.
start_other_window() {
    LC_ALL=C xmessage -name other 'another program' &
    local other
    other=$(xdotool search --sync --onlyvisible --name '^other$' | head -n1)
    # On a busy machine the window manager now and then drops an activation request: ask again.
    for _ in 1 2 3; do
        xdotool windowactivate "$other"
        for _ in $(seq 30); do is_active "$other" && return 0; sleep 0.1; done
    done
    fail "the other window did not become active"
}

# A later start must end by itself, leave one main window and make it the active window.
second_start_brings_forward() {
    local first=$1 before after
    before=$(sha256sum "$settings")
    timeout 20 "$tintwise" || fail "the second start did not end by itself (status $?)"
    eventually is_active "$first" || fail "the first main window did not become active"
    window_count_is 1 || fail "the second start opened a window"
    after=$(sha256sum "$settings")
    [ "$before" = "$after" ] || fail "the second start changed the settings file"
}

# A settings file in UTF-8, as an editor might leave it, with a key the program does not know.
mkdir -p "$XDG_DOCUMENTS_DIR"
printf '[Window]\nLeft=40\nTop=30\n[Kept]\nNote=über\n' >"$settings"

start_first
[ "$(head -c2 "$settings" | od -An -tx1 | tr -d ' ')" = "fffe" ] ||
    fail "the settings file was not rewritten as UTF-16 LE with byte-order mark"
settings_text | grep -qx 'Note=über' || fail "the repair lost a key"

echo "A later start while another program has the focus"
start_other_window
second_start_brings_forward "$first"

echo "A later start while the main window is minimised"
xdotool windowminimize --sync "$first"
second_start_brings_forward "$first"
xprop -id "$first" WM_STATE | grep -q 'Normal' || fail "the minimised window was not restored"

echo "A later start while the screen lens is open brings the lens, not the main window"
xdotool windowactivate --sync "$first" key --delay 100 --clearmodifiers alt+i c
lens_window() { xdotool search --onlyvisible --name '^Screen convert$' 2>/dev/null || true; }
eventually eval '[ -n "$(lens_window)" ]' || fail "the lens did not open"
lens=$(lens_window)
eventually window_count_is 0 || fail "the main window did not step out of the lens's way"
start_other_window
timeout 20 "$tintwise" || fail "the start during the lens did not end by itself (status $?)"
eventually is_active "$lens" || fail "the lens did not come to the front"
window_count_is 0 || fail "the main window came over the lens"
xdotool windowactivate --sync "$lens" key --clearmodifiers Escape
eventually window_count_is 1 || fail "the main window did not come back after the lens"

echo "A copy under another file name runs beside the first"
cp "$tintwise" "$scratch/tintwise-copy"
"$scratch/tintwise-copy" &
copy=$!
eventually window_count_is 2 || fail "the copy did not open its own window"
kill "$copy"

echo "Closing writes the options and keeps the rest"
close_window "$first" "$first_pid"
text=$(settings_text)
for line in 'Stayontop=0' 'HSVSlider=0' 'RGBSlider=0' 'Note=über'; do
    grep -qx "$line" <<<"$text" || fail "the settings file lacks $line: $text"
done
grep -qx 'Left=-\?[0-9]\+' <<<"$text" || fail "the settings file lacks Window/Left: $text"

echo "Three starts at the same moment leave exactly one running"
pids=()
for _ in 1 2 3; do
    "$tintwise" &
    pids+=($!)
done
running() {
    local count=0
    for p in "${pids[@]}"; do alive "$p" && count=$((count + 1)); done
    echo "$count"
}
eventually window_count_is 1 || fail "no main window appeared"
eventually eval '[ "$(running)" -eq 1 ]' || fail "$(running) instances kept running"
window_count_is 1 || fail "more than one main window opened"
for p in "${pids[@]}"; do alive "$p" && survivor=$p; done

echo "A crashed instance does not block the next start"
kill -KILL "$survivor"
wait "$survivor" 2>/dev/null || true
eventually window_count_is 0 || fail "the killed window stayed"
start_first

echo "A start on another display of the same user runs its own"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
eventually test -s "$scratch/display" || fail "the second X server did not start"
other_display=":$(cat "$scratch/display")"
DISPLAY=$other_display "$tintwise" &
remote=$!
other_windows() { DISPLAY=$other_display xdotool search --name '^Tintwise$' 2>/dev/null || true; }
eventually eval '[ -n "$(other_windows)" ]' || fail "no main window on the other display"
alive "$remote" || fail "the start on the other display ended"
window_count_is 1 || fail "the start on the other display touched the first display"
kill "$remote"
close_window "$first" "$first_pid"

echo "An unusable private folder is reported in a message, and the program runs"
mkdir -m 0755 "$scratch/runtime" "$scratch/tmp" "$scratch/tmp/tintwise-$(id -u)"
XDG_RUNTIME_DIR=$scratch/runtime TMPDIR=$scratch/tmp "$tintwise" &
lonely=$!
dialogs() {
    for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q DIALOG && echo "$w"
    done
}
eventually eval '[ -n "$(dialogs)" ]' || fail "no message about the private folder"
box=$(dialogs | head -n1)
xdotool windowactivate --sync "$box" key --clearmodifiers Return
eventually window_count_is 1 || fail "the main window did not follow the message"
alive "$lonely" || fail "the program ended after the message"
kill "$lonely"

echo "PASS"

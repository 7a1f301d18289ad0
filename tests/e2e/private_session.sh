# shellcheck shell=bash
# What with-desktop.sh and with-sway.sh share: a D-Bus session of their own with the
# accessibility bus, and private folders that go when the script ends. Sourced, not run.

# Runs the calling script again inside its own D-Bus session; call it first, with "$@".
enter_private_dbus_session() {
    if [ -z "${DBUS_SESSION_BUS_ADDRESS_PRIVATE:-}" ]; then
        export DBUS_SESSION_BUS_ADDRESS_PRIVATE=1
        exec dbus-run-session -- "$0" "$@"
    fi
}

# Makes $workdir, ended with the script along with every process in $pids. The runtime folder
# holds the program's single-instance lock, so parallel sessions never meet, and the documents
# folder keeps TWS.ini away from the user's own.
make_private_folders() {
    workdir=$(mktemp -d)
    pids=()
    trap end_private_session EXIT
    export XDG_RUNTIME_DIR="$workdir/runtime"
    export XDG_DOCUMENTS_DIR="$workdir/Documents"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
}

end_private_session() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$workdir"
}

# The accessibility bus is started by D-Bus activation, with the session bus's environment: give
# it the runtime folder, so its socket is private to this session, and the named variables of
# the display, then start it and its registry now and wait until both answer. Qt exposes its
# accessibility tree over it when asked to.
start_accessibility_bus() {
    dbus-update-activation-environment XDG_RUNTIME_DIR "$@"
    local address=
    for _ in $(seq 100); do
        address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ') && [ -n "$address" ] && break
        sleep 0.05
    done
    [ -n "$address" ] || { echo "the accessibility bus did not start" >&2; exit 1; }
    for _ in $(seq 100); do
        dbus-send --bus="$address" --print-reply --dest=org.a11y.atspi.Registry \
            /org/a11y/atspi/accessible/root org.freedesktop.DBus.Peer.Ping >/dev/null 2>&1 && break
        sleep 0.05
    done
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    export NO_AT_BRIDGE=0
}

# PipeWire and its session manager in the private runtime folder, ended with the session; waits
# until WirePlumber has joined, since streams are linked only once it has. The daemon's process
# is in PIPEWIRE_PID, for tests of what happens when it goes.
start_pipewire() {
    pipewire >"$workdir/pipewire.log" 2>&1 &
    pids+=($!)
    export PIPEWIRE_PID=$!
    for _ in $(seq 200); do
        [ -S "$XDG_RUNTIME_DIR/pipewire-0" ] && break
        sleep 0.05
    done
    if [ ! -S "$XDG_RUNTIME_DIR/pipewire-0" ]; then
        cat "$workdir/pipewire.log" >&2
        echo "PipeWire did not start" >&2
        exit 1
    fi
    wireplumber >"$workdir/wireplumber.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 200); do
        pw-cli ls Client 2>/dev/null | grep -q "application.name = \"WirePlumber\"" && return 0
        sleep 0.05
    done
    cat "$workdir/wireplumber.log" >&2
    echo "WirePlumber did not join PipeWire" >&2
    exit 1
}

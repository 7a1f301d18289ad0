#!/usr/bin/env bash
# Runs a command beside a PipeWire and WirePlumber of its own, in a private D-Bus session and
# runtime folder, so tests can run in parallel and leave nothing.
#
#   with-pipewire.sh COMMAND [ARGS...]
#
# The command finds the daemon through XDG_RUNTIME_DIR, and its process in PIPEWIRE_PID.
set -euo pipefail

here=$(dirname "$0")
# shellcheck source=../e2e/private_session.sh
. "$here/../e2e/private_session.sh"
enter_private_dbus_session "$@"
make_private_folders
start_pipewire

"$@"

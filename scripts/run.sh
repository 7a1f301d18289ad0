#!/usr/bin/env bash
# Sets everything up, builds and starts Tintwise. Without a display it runs the program on a
# virtual one, saves a screenshot of it to build/tintwise-screenshot.png and closes it again.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DTINTWISE_BUILD_TESTS=OFF -DTINTWISE_BUILD_BENCH=OFF
cmake --build build --target tintwise
program="$PWD/build/src/app/tintwise"

if [ -n "${DISPLAY:-}" ]; then
    exec "$program" "$@"
fi

screenshot="$PWD/build/tintwise-screenshot.png"
# The virtual desktop brings a scratch documents folder for tests; a real run keeps the user's.
if [ -n "${XDG_DOCUMENTS_DIR:-}" ]; then
    documents=("XDG_DOCUMENTS_DIR=$XDG_DOCUMENTS_DIR")
else
    documents=(-u XDG_DOCUMENTS_DIR)
fi
bash tests/e2e/with-desktop.sh env "${documents[@]}" bash -c '
    set -euo pipefail
    "$1" &
    pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Tintwise$" | head -n1)
    sleep 1 # let it paint
    import -window root "$2"
    xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
    wait "$pid"
' run "$program" "$screenshot"
echo "No display here: Tintwise ran on a virtual one. Screenshot: $screenshot"

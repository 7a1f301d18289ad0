#!/usr/bin/env bash
# Retakes the screenshots of the user guide (docs/images/), which the README shows too, from the
# real program on a private virtual desktop. With --every-window FOLDER it takes every window in
# every language at 1x, 2x and 16 points into FOLDER instead, for a review of the layouts.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja
cmake --build build --target tintwise
# Room for the main window at twice its size.
output="$PWD/docs/images"
mode=()
if [[ "${1:-}" == "--every-window" ]]; then
    output="$(realpath -m "${2:?--every-window needs a folder}")"
    mode=(--every-window)
fi
XVFB_SCREENS="1600x1200x24" bash tests/e2e/with-desktop.sh /usr/bin/python3 scripts/screenshots.py \
    "$PWD/build/src/app/tintwise" "$output" "${mode[@]}"

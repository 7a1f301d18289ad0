#!/usr/bin/env bash
# Sets everything up, builds and starts Tintwise.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DTINTWISE_BUILD_TESTS=OFF -DTINTWISE_BUILD_BENCH=OFF
cmake --build build

# Until the main window exists, show the colour core at work on an example pair.
./build/src/cli/tintwise-cli contrast '#777777' '#FFFFFF' --cvd

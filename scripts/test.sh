#!/usr/bin/env bash
# Sets everything up, builds and runs every test tier; prints ctest's summary. Then runs the
# unit and widget tiers once more, built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/check-format.sh

build=${TINTWISE_TEST_BUILD:-build-test}
cmake -S . -B "$build" -G Ninja -DTINTWISE_WERROR=ON
cmake --build "$build"
(cd "$build" && ctest --output-on-failure --parallel 2 --timeout 600)

bash scripts/test-sanitized.sh

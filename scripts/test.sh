#!/usr/bin/env bash
# Sets everything up, builds and runs every test tier, then prints how long each phase took.
#
#   bash scripts/test.sh           everything, as CI runs it
#   bash scripts/test.sh --quick   the unit and widget tiers of the existing sanitized build,
#                                  rebuilt as far as the sources changed: the inner loop
#
# Each source is compiled once per build tree, and a test program only once:
#   build-test/       warnings as errors: the program, tintwise-cli, the end-to-end helpers, the
#                     benchmarks and the fuzz targets; runs every tier but unit and widget
#   build-sanitized/  AddressSanitizer and UndefinedBehaviorSanitizer, warnings as errors: the
#                     test programs (test_*); runs the unit and widget tiers
set -euo pipefail
cd "$(dirname "$0")/.."

plain=${TINTWISE_TEST_BUILD:-build-test}
times=$(mktemp -d)
started=$SECONDS
background=()

# phase NAME COMMAND...: runs the command and notes its time for the summary.
phase() {
    local name=$1 start=$SECONDS
    shift
    echo "== $name"
    "$@"
    echo "$((SECONDS - start))" >"$times/$name"
}
summary() {
    for pid in "${background[@]}"; do kill -- "-$pid" 2>/dev/null || true; done
    echo "== Time per phase (seconds)"
    ls -tr "$times" | while IFS= read -r name; do
        printf '%-36s %5d\n' "$name" "$(cat "$times/$name")"
    done
    printf '%-36s %5d\n' "whole command" $((SECONDS - started))
    rm -rf "$times"
}
trap summary EXIT

if [ "${1:-}" = "--quick" ]; then
    phase "sanitized build, unit and widget" bash scripts/test-sanitized.sh
    exit
fi

phase "install packages" bash scripts/install-deps.sh
phase "format check" bash scripts/check-format.sh
# Line tables are all a test build's backtraces need; full debugging information costs a third
# of the compile time.
phase "configure" cmake -S . -B "$plain" -G Ninja -DTINTWISE_WERROR=ON \
    -DTINTWISE_BUILD_TEST_PROGRAMS=OFF -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
phase "build" cmake --build "$plain"

# The end-to-end tests spend much of their time waiting for windows and the accessibility bus,
# so the sanitized tree is built and tested meanwhile, at a lower priority: it takes the idle
# processor time and leaves the desktops theirs. Its output follows when both are done.
sanitized_log=$plain/sanitized.log
set -m
phase "sanitized build, unit and widget" nice -n 10 bash scripts/test-sanitized.sh \
    >"$sanitized_log" 2>&1 &
background+=($!)
set +m

phase "e2e and fuzz tiers" bash -c "cd '$plain' && ctest --output-on-failure --parallel 2 \
    --timeout 600 --label-regex '^(e2e|fuzz)$'"

echo "== sanitized build, unit and widget (output of $sanitized_log)"
status=0
wait "${background[0]}" || status=$?
background=()
cat "$sanitized_log"
exit $status

#!/usr/bin/env bash
# The unit and widget tiers built with AddressSanitizer and UndefinedBehaviorSanitizer, in a
# build tree of their own that holds only the test programs and what they run; the test command
# compiles the test programs here and nowhere else. Any error, and any leak of the
# project's own, fails the run; leaks inside Qt and fontconfig are suppressed by
# tests/sanitizers/lsan.supp.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${TINTWISE_SANITIZED_BUILD:-build-sanitized}
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
# The test programs are compiled here only, so warnings are errors here too. -O1 and line
# tables only: the sanitizers make -O2 with full debugging information cost three times the
# compile time of a plain build, and their reports need no more than file and line.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINTWISE_WERROR=ON \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
    -DTINTWISE_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"

# Full stacks for every allocation: the suppressions match frames a fast unwind would miss.
export ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0:strict_string_checks=1:detect_stack_use_after_return=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The test programs (test_*), and what they run; the build runs each to list its tests.
mapfile -t targets < <(ninja -C "$build" -t targets all |
    sed -n 's/^\(test_[A-Za-z0-9_]*\): phony$/\1/p' | grep -v '_autogen' | sort -u)
# The program and its man pages: tests read the files laid out beside them.
cmake --build "$build" --target tintwise tintwise_man_pages "${targets[@]}"
cd "$build"
ctest --output-on-failure --parallel 2 --timeout 900 -L '^(unit|widget)$'

#!/bin/bash
# Text over a picture as a person waits for it: the whole `tintwise-cli contrast TEXT --over
# PICTURE` process on a 3840 x 2160 picture (BMP, JPEG and PNG), with and without --cvd, and
# for scale `tintwise-cli simulate invert` of the same file (reading, one pass, writing). Each
# runs RUNS times; the fastest wall time is shown (the least disturbed by other work on the
# machine), with the peak memory of one more run.
#
#   bench/over_picture.sh [BUILD_DIR] [RUNS]      (defaults: build-bench 5)
#
# Needs ImageMagick's convert for the pictures and /usr/bin/time for the peak memory.
set -euo pipefail

build=${1:-build-bench}
runs=${2:-5}
cli=$build/src/cli/tintwise-cli
[[ -x $cli ]] || { echo "missing $cli: build it first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

convert -size 3840x2160 -seed 1 plasma:fractal BMP3:"$work/4k.bmp"
convert "$work/4k.bmp" -quality 90 "$work/4k.jpg"
convert "$work/4k.bmp" "$work/4k.png"

milliseconds() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null || [[ $? == 1 ]] # a failing gate is a result, not an error
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}

peak_mib() {
    /usr/bin/time -f %M -o "$work/peak" "$@" >/dev/null || true
    echo $(($(cat "$work/peak") / 1024))
}

min() { printf '%s\n' "$@" | sort -n | head -1; }

echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "| Command | BMP ms | JPEG ms | PNG ms | peak MiB (JPEG) |"
echo "|---|---|---|---|---|"
row() {
    local name=$1
    shift
    local cells=()
    for format in bmp jpg png; do
        local times=()
        for ((i = 0; i < runs; i++)); do
            times+=("$(milliseconds "$cli" "${@//PICTURE/$work/4k.$format}")")
        done
        cells+=("$(min "${times[@]}")")
    done
    echo "| $name | ${cells[0]} | ${cells[1]} | ${cells[2]} | $(peak_mib "$cli" "${@//PICTURE/$work/4k.jpg}") |"
}
row '`contrast white --over`' contrast white --over PICTURE
row '`contrast "rgb(0 0 0 / 60%)" --over`' contrast 'rgb(0 0 0 / 60%)' --over PICTURE
row '`contrast white --over --cvd`' contrast white --over PICTURE --cvd
row '`contrast white --over --cvd --severity 0.6`' contrast white --over PICTURE --cvd --severity 0.6
row '`contrast white --over --format json`' contrast white --over PICTURE --format json
row '`simulate invert` (for scale)' simulate invert PICTURE "$work/out.bmp"

#!/bin/bash
# Whole-file conversions as a person waits for them: `tintwise-cli simulate` reading, converting
# and writing a 3840 x 2160 picture (24-bit BMP, and JPEG), beside the plain per-pixel program
# (bench/per_pixel_convert.cpp: fread, the per-pixel routines, fwrite) and `cp` of the same
# file. The three run in turn, RUNS times each; the fastest wall time of each is shown (the
# least disturbed by other work on the machine), with the peak memory of one more run.
#
#   bench/whole_file.sh [BUILD_DIR] [RUNS]      (defaults: build-bench 5)
#
# Needs ImageMagick's convert for the pictures and /usr/bin/time for the peak memory. Files go
# to a temporary folder under TMPDIR (default /tmp), removed at the end.
set -euo pipefail

build=${1:-build-bench}
runs=${2:-5}
cli=$build/src/cli/tintwise-cli
plain=$build/bench/per_pixel_convert
for program in "$cli" "$plain"; do
    [[ -x $program ]] || { echo "missing $program: build it first" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A photograph-like picture: smooth areas and fine detail, no two rows alike.
convert -size 3840x2160 -seed 1 plasma:fractal BMP3:"$work/4k.bmp"
convert "$work/4k.bmp" -quality 90 "$work/4k.jpg"
picture_bytes=$(stat -c %s "$work/4k.bmp")

# Milliseconds of wall time of one run of the command.
milliseconds() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}

# Peak resident memory of one run, in KiB.
peak_kib() {
    /usr/bin/time -f %M -o "$work/peak" "$@" >/dev/null
    cat "$work/peak"
}

min() { printf '%s\n' "$@" | sort -n | head -1; }

baseline_kib=$(peak_kib "$cli" contrast 000000 ffffff)
echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "picture: 3840 x 2160, $picture_bytes bytes as 24-bit BMP, $(stat -c %s "$work/4k.jpg") as JPEG"
echo "program baseline: $((baseline_kib / 1024)) MiB peak"
echo
echo "| Mode | tintwise-cli ms | per-pixel program ms | cp ms | per-pixel / tintwise-cli | tintwise-cli / cp | peak MiB | (peak - baseline) / picture |"
echo "|---|---|---|---|---|---|---|---|"
for mode in protanopia deuteranopia tritanopia grayscale invert cataracts; do
    cli_ms=() plain_ms=() cp_ms=()
    for ((i = 0; i < runs; i++)); do
        cli_ms+=("$(milliseconds "$cli" simulate "$mode" "$work/4k.bmp" "$work/out.bmp")")
        plain_ms+=("$(milliseconds "$plain" "$mode" "$work/4k.bmp" "$work/plain.bmp")")
        cp_ms+=("$(milliseconds cp "$work/4k.bmp" "$work/copy.bmp")")
    done
    peak=$(peak_kib "$cli" simulate "$mode" "$work/4k.bmp" "$work/out.bmp")
    c=$(min "${cli_ms[@]}") p=$(min "${plain_ms[@]}") k=$(min "${cp_ms[@]}")
    awk -v m="$mode" -v c="$c" -v p="$p" -v k="$k" -v peak="$peak" -v base="$baseline_kib" \
        -v bytes="$picture_bytes" 'BEGIN {
        printf "| %s | %d | %d | %d | %.1f | %.1f | %.0f | %.2f |\n", m, c, p, k, p / c,
               c / (k > 0 ? k : 1), peak / 1024, (peak - base) * 1024 / bytes }'
done

echo
echo "| JPEG (quality 75 out) | tintwise-cli ms | cp ms | tintwise-cli / cp | peak MiB |"
echo "|---|---|---|---|---|"
for mode in protanopia grayscale cataracts; do
    cli_ms=() cp_ms=()
    for ((i = 0; i < runs; i++)); do
        cli_ms+=("$(milliseconds "$cli" simulate "$mode" "$work/4k.jpg" "$work/out.jpg")")
        cp_ms+=("$(milliseconds cp "$work/4k.jpg" "$work/copy.jpg")")
    done
    peak=$(peak_kib "$cli" simulate "$mode" "$work/4k.jpg" "$work/out.jpg")
    c=$(min "${cli_ms[@]}") k=$(min "${cp_ms[@]}")
    awk -v m="$mode" -v c="$c" -v k="$k" -v peak="$peak" 'BEGIN {
        printf "| %s | %d | %d | %.1f | %.0f |\n", m, c, k, c / (k > 0 ? k : 1), peak / 1024 }'
done

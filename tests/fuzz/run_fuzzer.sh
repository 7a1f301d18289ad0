#!/usr/bin/env bash
# Runs one fuzz target briefly: a fixed number of inputs grown from a few seed files that
# ImageMagick writes.
#
#   run_fuzzer.sh FUZZER bmp|jpeg|ini_readback
set -euo pipefail
fuzzer=$1
format=$2

if [ ! -x "$fuzzer" ]; then
    echo "No fuzz target $fuzzer (no clang with libFuzzer): skipped"
    exit 77
fi

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
case "$format" in
bmp)
    convert -size 7x5 gradient:red-blue BMP3:"$corpus/24.bmp"
    convert -size 7x5 gradient:red-blue -colors 16 BMP3:"$corpus/4.bmp"
    convert -size 7x5 gradient:red-blue -colors 100 -compress RLE BMP3:"$corpus/rle8.bmp"
    convert -size 7x5 gradient:red-blue -define bmp:subtype=RGB565 BMP:"$corpus/16.bmp"
    ;;
jpeg)
    convert -size 16x9 gradient:red-blue "$corpus/baseline.jpg"
    convert -size 16x9 gradient:red-blue -interlace Plane "$corpus/progressive.jpg"
    convert -size 16x9 gradient:red-blue -colorspace Gray "$corpus/grey.jpg"
    convert -size 16x9 gradient:red-blue -colorspace CMYK "$corpus/cmyk.jpg"
    ;;
ini_readback)
    printf '[Window]\r\nLeft=5\r\nTop=7\r\n\r\n[Options]\r\nStayontop=1\r\n' >"$corpus/crlf.ini"
    printf '; note\n[font]\nNAME = Arial \n[Settings]\nLangFile=German.ini\n[A]\nkey=1\nkey=2\n' \
        >"$corpus/lf.ini"
    printf '\xff\xfe[\0A\0]\0\r\0\n\0k\0e\0y\0=\0\x00\xd8\r\0\n\0' >"$corpus/utf16.ini"
    printf '\xef\xbb\xbf[Settings]\rLangFile=\xc3\xa4.ini\r' >"$corpus/utf8-cr.ini"
    ;;
esac

# Inputs up to 64 KiB; decoded images may take up to the readers' 1 GiB limit.
# Every settings input is saved twice; fewer of them fit in the same time.
runs=${FUZZ_RUNS:-100000}
[ "$format" = ini_readback ] && runs=${FUZZ_INI_RUNS:-10000}
ASAN_OPTIONS=detect_leaks=1 "$fuzzer" -runs="$runs" -max_len=65536 \
    -rss_limit_mb=3072 -timeout=30 -print_final_stats=1 "$corpus"

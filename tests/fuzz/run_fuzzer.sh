#!/usr/bin/env bash
# Runs one fuzz target briefly: a fixed number of inputs grown from a few seed files (images
# that ImageMagick writes, INI files in the encodings the program meets).
#
#   run_fuzzer.sh FUZZER bmp|jpeg|ini|ini_readback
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
ini)
    # The settings file (UTF-16 LE with a byte-order mark, CR LF), a translation file (UTF-8
    # with a byte-order mark) and a single-byte file with comments and a stray line.
    printf '[Font]\r\nSize=9\r\n[Settings]\r\nLangFile=Default.ini\r\n' |
        iconv -t UTF-16LE | { printf '\xff\xfe'; cat; } >"$corpus/settings.ini"
    printf '\xef\xbb\xbf[Translations]\nCaption=Farbkontrast\nhex=Hex:\n' >"$corpus/lang.ini"
    printf '; comment\nstray\n[Options]\nStayontop=1\n[Window]\nLeft=-20\nTop=caf\xe9\n' \
        >"$corpus/latin1.ini"
    ;;
ini_readback)
    printf '[Window]\r\nLeft=5\r\nTop=7\r\n\r\n[Options]\r\nStayontop=1\r\n' >"$corpus/crlf.ini"
    printf '; note\n[font]\nNAME = Arial \n[Settings]\nLangFile=German.ini\n[A]\nkey=1\nkey=2\n' \
        >"$corpus/lf.ini"
    printf '\xff\xfe[\0A\0]\0\r\0\n\0k\0e\0y\0=\0\x00\xd8\r\0\n\0' >"$corpus/utf16.ini"
    printf '\xef\xbb\xbf[Settings]\rLangFile=\xc3\xa4.ini\r' >"$corpus/utf8-cr.ini"
    ;;
esac

# Every INI input goes through a real file, so fewer of them fit in the same time.
runs=100000
[ "$format" = ini ] && runs=20000
# Every settings input is saved twice; fewer of them fit in the same time.
[ "$format" = ini_readback ] && runs=10000

# Inputs up to 64 KiB; decoded images may take up to the readers' 1 GiB limit.
ASAN_OPTIONS=detect_leaks=1 "$fuzzer" -runs="${FUZZ_RUNS:-$runs}" -max_len=65536 \
    -rss_limit_mb=3072 -timeout=30 -print_final_stats=1 "$corpus"

#!/usr/bin/env bash
# The man page of tintwise-cli documents every command, option and mode its --help names.
#
#   man_page_test.sh PATH/TO/tintwise-cli PATH/TO/tintwise-cli.1.gz
set -euo pipefail
cli=$1
page=$(zcat "$2" | sed -e 's/\\-/-/g' -e 's/\\f[BIR]//g')
help=$("$cli" --help)
missing=()
words=$(grep -o -- '--[a-z][a-z-]*' <<<"$help"; grep -o -E '^  tintwise-cli [a-z]+' <<<"$help" |
  awk '{print $2}'; grep -o -E '\b(protanopia|deuteranopia|tritanopia|grayscale|invert|cataracts)\b' \
  <<<"$help")
for word in $(sort -u <<<"$words"); do
  grep -q -- "$word" <<<"$page" || missing+=("$word")
done
# Every exit status the help lists ("  0  success...") has its entry under EXIT STATUS.
statuses=$(sed -n '/^\.SH EXIT STATUS/,/^\.SH [A-DF-Z]/p' <<<"$page")
for status in $(grep -A20 '^Exit status:' <<<"$help" | grep -o -E '^  [0-9]+ ' | tr -d ' '); do
  grep -q -E "^$status\$" <<<"$statuses" || missing+=("exit status $status")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "not in the man page: ${missing[*]}" >&2
  exit 1
fi
echo "the man page covers: $(sort -u <<<"$words" | tr '\n' ' ')"

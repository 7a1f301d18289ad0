#!/usr/bin/env bash
# Renders data/icons/tintwise.svg to the hicolor PNG sizes the program embeds and installs.
# Run after changing the drawing and commit the PNGs.
set -euo pipefail
cd "$(dirname "$0")/../data/icons"
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "hicolor/${size}x${size}/apps"
  rsvg-convert -w "$size" -h "$size" tintwise.svg -o "hicolor/${size}x${size}/apps/tintwise.png"
done

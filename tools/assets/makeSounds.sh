#!/usr/bin/env bash
# Synthesises the app's sound effects into bundle/sound/ as the MP3 files the
# app asks for. The build does not run this; run it by hand after changing a
# sound and commit the file. Needs sox and lame (apt-get install sox lame).
set -euo pipefail

for tool in sox lame; do
    if ! command -v "$tool" >/dev/null; then
        echo "makeSounds.sh: $tool is not installed (apt-get install sox lame)" >&2
        exit 1
    fi
done

out="$(cd "$(dirname "$0")/../.." && pwd)/bundle/sound"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# btn: the side menu's tap, a soft click of 60 ms. Two falling tones, an
# octave apart, rise in 1.5 ms (which takes the edge off) and die away on a
# logarithmic fade; quiet, normalised to -12 dBFS. -R and -D (repeatable, no
# dither) keep the output the same from run to run.
sox -R -D -n -r 44100 -c 1 -b 16 "$work/btn.wav" \
    synth 0.06 sine 1300-650 synth 0.06 sine mix 2600-1300 \
    fade l 0.0015 0.06 0.0585 lowpass 5000 gain -n -12
lame --quiet --noreplaygain -m m -b 64 "$work/btn.wav" "$work/btn.mp3"

# Moved into place only once made, so a failure leaves the old file.
mv "$work/btn.mp3" "$out/btn.mp3"

#!/bin/sh
# Remakes the sample story's short video clip with ffmpeg's own test generators: a moving
# colour pattern with a soft tone, two seconds at 160x90 and 10 frames a second, in MPEG-4
# with AAC sound, so it stays a few dozen kilobytes and every FFmpeg build decodes it.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/../../data/resources/Movies/opening.mp4}
mkdir -p "$(dirname "$out")"
ffmpeg -hide_banner -loglevel error -y \
  -f lavfi -i "testsrc2=size=160x90:rate=10:duration=2" \
  -f lavfi -i "sine=frequency=523:sample_rate=22050:duration=2" \
  -c:v mpeg4 -q:v 6 -pix_fmt yuv420p -c:a aac -b:a 32k -ac 1 \
  -map_metadata -1 -fflags +bitexact -flags:v +bitexact -flags:a +bitexact \
  "$out"
echo "wrote $out"

#!/usr/bin/env bash
# Runs the game headless through walkthrough.txt in each language and window proportion and writes
# one contact sheet per pair: OUT/storyboard-LANG-RATIO.png.
#   tools/storyboard/storyboard.sh BUILD_DIR [OUT_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:?usage: storyboard.sh BUILD_DIR [OUT_DIR]}"
out="${2:-$build/storyboard}"
pupcare="$build/pupcare"
sheet="$build/tools/storyboard/contact-sheet"
mkdir -p "$out"

# Window sizes of the four proportions: 4:3, 16:10, 16:9 and a phone's 19.5:9.
ratios=("4x3 1024 768" "16x10 1152 720" "16x9 1280 720" "19.5x9 1560 720")
languages=("1 cn" "2 tw" "3 en")

for ratio in "${ratios[@]}"; do
  read -r name width height <<<"$ratio"
  # Every layer is scaled by width / 1024: x scales alone; y is counted from the bottom bar, the
  # middle or the top bar, whichever the line's points belong to.
  script="$out/walkthrough-$name.txt"
  awk -v w="$width" -v h="$height" '
    function place(y, anchor) {
      if (anchor == "top") return h - (768 - y) * s
      if (anchor == "bottom") return y * s
      return h / 2 + (y - 384) * s
    }
    BEGIN { s = w / 1024 }
    /^[ \t]*(#|$)/ { next }
    {
      anchor = "mid"
      if ($1 ~ /^@/) { anchor = substr($1, 2); $1 = ""; $0 = substr($0, 2) }
      n = split($0, f, " ")
      if (f[1] == "tap" || f[1] == "down" || f[1] == "move" || f[1] == "up" || f[1] == "hold" || f[1] == "drag") {
        last = (f[1] == "drag") ? 4 : 2
        if (f[1] == "hold") last = 2
        for (i = 2; i <= last + 1; i += 2) { f[i] = sprintf("%.0f", f[i] * s); f[i + 1] = sprintf("%.0f", place(f[i + 1], anchor)) }
      }
      line = f[1]; for (i = 2; i <= n; i++) line = line " " f[i]
      print line
    }' "$here/walkthrough.txt" >"$script"
  for language in "${languages[@]}"; do
    read -r code tag <<<"$language"
    # STORYBOARD_ONLY="en-16x9" (a pattern) makes only the sheets whose names match.
    [[ "$tag-$name" =~ ${STORYBOARD_ONLY:-.} ]] || continue
    shots="$out/shots-$tag-$name"
    rm -rf "$shots" && mkdir -p "$shots"
    "$pupcare" --script "$script" --shots "$shots" --width "$width" --height "$height" --language "$code" \
      --seed 1 --no-ads >"$shots/run.log" 2>&1 || { echo "storyboard: the run for $tag $name failed:"; tail -5 "$shots/run.log"; exit 1; }
    "$sheet" --out "$out/storyboard-$tag-$name.png" --title "$tag $name ($width x $height)" "$shots"/*.png
  done
done
echo "storyboard: sheets in $out"

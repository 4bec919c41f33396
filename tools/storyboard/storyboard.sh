#!/usr/bin/env bash
# Runs the game headless through its walks (walkthrough.txt, night.txt, android.txt) in each language and
# window proportion and writes one contact sheet per pair: OUT/storyboard-LANG-RATIO.png, and the
# AppStream screenshots: OUT/screenshots/.
#   tools/storyboard/storyboard.sh BUILD_DIR [OUT_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:?usage: storyboard.sh BUILD_DIR [OUT_DIR]}"
out="${2:-$build/storyboard}"
pupcare="$build/pupcare"
sheet="$build/tools/storyboard/contact-sheet"
mkdir -p "$out"

# Window sizes of the five landscape proportions: 4:3, 16:10, 16:9, a phone's 19.5:9 and 21:9, and a
# phone held upright (which has a walk of its own).
ratios=("4x3 1024 768" "16x10 1152 720" "16x9 1280 720" "19.5x9 1560 720" "21x9 1680 720" "upright 390 844")
languages=("1 cn" "2 tw" "3 en")

# The walks, each with the flags it needs: the main one through every screen, the night screen of
# the play-time limit (a minute of the limit lasting a second) and Android's exit confirmation.
walks=("walkthrough.txt" "night.txt --minute-seconds 1" "android.txt --platform android")

# Writes the walk $1 with its design points placed in a window of $2 x $3. Most layers are scaled by
# width / 1024, no more than at 16:9 (a wider window shows the 16:9 layout centred, with room at the
# sides): x counts from the centre, or from the left or right edge for what stands against it (`-left`,
# `-right`); y is counted from the bottom bar, the middle or the top bar, whichever the line's points
# belong to (`@top`, `@bottom`, none; so `@top-left`, `@right`); a drag from an edge ends in the
# centred scene. Screens fitted whole into the window
# (`@fit-top`, `@fit-mid`, `@fit-right` for points against the right edge) scale by the smaller axis
# factor and are at most 16:9 wide; points of window corners (`@win-right`) move with the right edge
# unscaled.
place_walk() {
  awk -v w="$2" -v h="$3" '
    function px(x, anchor) {
      if (anchor == "fit-right") return w / 2 + (aw / 2 - (1024 - x)) * f
      if (anchor ~ /^fit-/) return w / 2 + (x - aw / 2) * f
      if (anchor == "win-right") return w - (1024 - x)
      if (anchor ~ /left$/) return x * s
      if (anchor ~ /right$/) return w - (1024 - x) * s
      return w / 2 + (x - 512) * s
    }
    function py(y, anchor) {
      if (anchor ~ /^top/) return h - (768 - y) * s
      if (anchor ~ /^bottom/) return y * s
      if (anchor == "fit-top") return h - (768 - y) * f
      if (anchor ~ /^fit-/) return h / 2 + (y - 384) * f
      if (anchor == "win-right") return y
      return h / 2 + (y - 384) * s
    }
    BEGIN {
      s = w / 1024; if (h * 16 / 9 / 1024 < s) s = h * 16 / 9 / 1024
      f = (h / 768 < w / 1024) ? h / 768 : w / 1024
      aw = w / f; if (aw > 768 * 16 / 9) aw = 768 * 16 / 9
    }
    /^[ \t]*(#|$)/ { next }
    {
      anchor = "mid"
      if ($1 ~ /^@/) { anchor = substr($1, 2); $1 = ""; $0 = substr($0, 2) }
      n = split($0, p, " ")
      if (p[1] == "tap" || p[1] == "down" || p[1] == "move" || p[1] == "up" || p[1] == "hold" || p[1] == "drag") {
        last = (p[1] == "drag") ? 4 : 2
        for (i = 2; i <= last + 1; i += 2) {
          # A drag from an edge ends in the scene: its second point is centred.
          along = anchor; if (i > 2) sub(/-?(left|right)$/, "", along)
          x = p[i]; p[i] = sprintf("%.0f", px(x, along)); p[i + 1] = sprintf("%.0f", py(p[i + 1], along))
        }
      }
      line = p[1]; for (i = 2; i <= n; i++) line = line " " p[i]
      print line
    }' "$here/$1"
}

for ratio in "${ratios[@]}"; do
  read -r name width height <<<"$ratio"
  for language in "${languages[@]}"; do
    read -r code tag <<<"$language"
    # STORYBOARD_ONLY="en-16x9" (a pattern) makes only the sheets whose names match.
    [[ "$tag-$name" =~ ${STORYBOARD_ONLY:-.} ]] || continue
    shots="$out/shots-$tag-$name"
    rm -rf "$shots" && mkdir -p "$shots"
    sheetWalks=("${walks[@]}")
    [[ "$name" == upright ]] && sheetWalks=("upright.txt")
    for walk in "${sheetWalks[@]}"; do
      read -r file flags <<<"$walk"
      script="$shots/${file%.txt}.script"
      place_walk "$file" "$width" "$height" >"$script"
      # Each walk on a fresh data folder, so every one starts from a first launch.
      data="$shots/data-${file%.txt}"
      # shellcheck disable=SC2086
      "$pupcare" --script "$script" --shots "$shots" --width "$width" --height "$height" --language "$code" \
        --seed 1 --no-ads --data-dir "$data" $flags >"$shots/${file%.txt}.log" 2>&1 ||
        { echo "storyboard: the $file run for $tag $name failed:"; tail -5 "$shots/${file%.txt}.log"; exit 1; }
    done
    "$sheet" --out "$out/storyboard-$tag-$name.png" --title "$tag $name ($width x $height)" "$shots"/*.png
  done
done
# The AppStream screenshots (packaging/org.pupcare.Pupcare.metainfo.xml), from the English 16:9 walk.
english="$out/shots-en-16x9"
if [[ -d "$english" ]]; then
  mkdir -p "$out/screenshots"
  for pair in "04-home home" "07-food parlour" "14-soap bath" "03-parents-area parents"; do
    read -r shot name <<<"$pair"
    cp "$english/$shot.png" "$out/screenshots/$name.png"
  done
fi
echo "storyboard: sheets in $out"

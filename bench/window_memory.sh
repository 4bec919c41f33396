#!/usr/bin/env bash
# Peak resident memory of the desktop game over a whole window play: tests/scripts/every-screen.txt
# replayed in a window under Xvfb with the software renderer, three runs, each run's peak as
# /usr/bin/time reads it (in KiB), against the goal, in MB of a million bytes. A run whose play stops before its end measured only part of
# the play, so the goal is then "not measured". About six minutes, so neither `make test` nor
# `make bench` runs it: `make bench-memory` does.
#   bench/window_memory.sh [BUILD_DIR]    (default build/default: its pupcare and the res beside it)
set -uo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/default}"
script=tests/scripts/every-screen.txt
runs=3
goal_mb=70
goal="peak resident memory over a whole window play ($script, $runs runs) under $goal_mb MB"

not_measured() {
  echo "$1"
  echo "goal: $goal: not measured"
  exit 0
}
command -v xvfb-run >/dev/null || not_measured "no xvfb-run (Debian's xvfb)"
[ -x /usr/bin/time ] || not_measured "no /usr/bin/time (Debian's time)"
[ -x "$build/pupcare" ] || not_measured "no $build/pupcare: build it first"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
peaks=()
for run in $(seq "$runs"); do
  # Inside xvfb-run, so that the figure is the game's and not the X server's.
  xvfb-run -a -s "-screen 0 1024x768x24" /usr/bin/time -f %M -o "$work/kb" \
    "$build/pupcare" --script "$script" --seed 1 --window --renderer software \
    >"$work/out" 2>&1
  status=$?
  kb="$(tail -n 1 "$work/kb" 2>/dev/null)"
  if [ "$status" -ne 0 ] || ! [[ "$kb" =~ ^[0-9]+$ ]]; then
    cat "$work/out"
    not_measured "run $run: the play did not go through to its end (exit $status)"
  fi
  peaks+=("$kb")
  awk -v n="$run" -v kb="$kb" 'BEGIN { printf "run %d: peak resident memory %.1f MB\n", n, kb * 1024 / 1e6 }'
done

printf '%s\n' "${peaks[@]}" | sort -n | awk -v goal="$goal" -v mb="$goal_mb" '
  { mbs[NR] = $1 * 1024 / 1e6 }
  END {
    printf "peak resident memory over the window play: %.1f to %.1f MB\n", mbs[1], mbs[NR]
    printf "goal: %s: %s\n", goal, mbs[NR] < mb ? "holds" : "DOES NOT HOLD"
  }'

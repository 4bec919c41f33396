#!/bin/sh
# Launches at once on one data folder each count: after one launch, eight more side by side, the
# stored count is nine.
#   launches-at-once.sh PUPCARE
set -eu
pupcare=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf 'wait 6\nexpect-top MainLayer\n' > "$dir/launch.txt"
"$pupcare" --script "$dir/launch.txt" --data-dir "$dir/data" > "$dir/first.log" 2>&1
pids=""
for i in 1 2 3 4 5 6 7 8; do
  "$pupcare" --script "$dir/launch.txt" --data-dir "$dir/data" > "$dir/launch-$i.log" 2>&1 &
  pids="$pids $!"
done
for pid in $pids; do wait "$pid"; done
count=$(python3 -c 'import sqlite3, sys
rows = sqlite3.connect(sys.argv[1]).execute("SELECT content FROM user_data WHERE key = ?", ("enterGameTimes",))
print(rows.fetchall()[-1][0])' "$dir/data/Wagmoor_DataBase.sqlite3")
if [ "$count" != 9 ]; then
  echo "launches-at-once: nine launches counted $count" >&2
  grep -h "not saved" "$dir"/launch-*.log >&2 || true
  exit 1
fi

#!/usr/bin/env bash
# Runs a fuzz target's replay program on two inputs and checks that what each logged shows after its
# own name: each input was read, not served from what the one before left behind.
#   check-afresh.sh PROGRAM INPUT1 TEXT1 INPUT2 TEXT2
set -euo pipefail
program=$1
out=$("$program" "$2" "$4")
status=0
for pair in "$2|$3" "$4|$5"; do
  input=${pair%%|*} text=${pair#*|}
  if ! awk -v name="== $input" -v text="$text" '
      $0 == name { inside = 1; next }
      /^== / { inside = 0 }
      inside && index($0, text) { found = 1 }
      END { exit !found }' <<<"$out"; then
    echo "check-afresh: $input did not log \"$text\"" >&2
    status=1
  fi
done
[ $status -eq 0 ] || printf '%s\n' "$out" >&2
exit $status

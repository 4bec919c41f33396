#!/usr/bin/env bash
# Runs the fuzz targets built by the fuzz preset (fuzz/README.md).
#   run.sh replay        every input of every corpus once
#   run.sh fuzz SECONDS  each target for SECONDS, FUZZ_JOBS (default 2) at a time
# Corpora live in build/fuzz/corpus/TARGET: the seeds (made afresh each time from the generated
# resources, the tests' fixtures and fuzz/seeds) and whatever fuzzing added. A crash or sanitizer report
# leaves its input in build/fuzz/crashes and makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:?usage: run.sh replay | fuzz SECONDS}
seconds=${2:-60}
jobs=${FUZZ_JOBS:-2}
build=build/fuzz
res=$build/res
# One target per fuzz/NAME_fuzz.cpp, as fuzz/CMakeLists.txt builds them.
targets=()
for src in fuzz/*_fuzz.cpp; do
  name=${src#fuzz/}
  targets+=("${name%_fuzz.cpp}")
done

corpus() { echo "$build/corpus/$1"; }

# A seed named after where it comes from, so that making the seeds again replaces rather than adds.
seed() {
  local target=$1 name=${2//\//_}
  cat > "$(corpus "$target")/seed-$name"
}

make_seeds() {
  for t in "${targets[@]}"; do mkdir -p "$(corpus "$t")"; done
  mkdir -p "$build/crashes"
  local f
  # Small skeletons only, as with pictures: the game's largest are 115 KB of JSON, read a few hundred
  # times a second; from the six under 16 KiB the fuzzer runs five times as fast and passes, within a
  # minute, the coverage all of them start from.
  while IFS= read -r f; do
    [ -n "$(find "${f%.atlas}.json" -size -16k 2>/dev/null)" ] &&
      { cat "$f"; printf '\0'; cat "${f%.atlas}.json"; } | seed skeleton "$f"
  done < <(find "$res" tests/data -name '*.atlas')
  while IFS= read -r f; do seed armature "$f" < "$f"; done < <(find "$res" tests/data -name '*.ExportJson')
  while IFS= read -r f; do
    if grep -q '<key>frames</key>' "$f"; then seed sprite_sheet "$f" < "$f"; else seed particles "$f" < "$f"; fi
  done < <(find "$res" tests/data -name '*.plist')
  # Small pictures only: a seed's size bounds what the fuzzer tries.
  while IFS= read -r f; do seed png "$f" < "$f"; done < <(find "$res" tests/data -name '*.png' -size -16k)
  while IFS= read -r f; do seed script "$f" < "$f"; done < <(find tests/scripts -name '*.txt')
  for t in settings native http; do
    while IFS= read -r f; do seed "$t" "$f" < "$f"; done < <(find "fuzz/seeds/$t" -type f)
  done
  # A record whose icon the server then sends.
  local icon=tests/data/particles/star.png
  { cat fuzz/seeds/http/record-and-rate
    printf 'HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: %d\r\nConnection: close\r\n\r\n' \
      "$(stat -c %s "$icon")"
    cat "$icon"; } | seed http record-rate-and-icon
}

# One target's run; its output goes to build/fuzz/logs/TARGET.log.
run_one() {
  local t=$1 log=$build/logs/$1.log own=()
  shift
  # The download threads leave the heap's counts uneven after each input, and libFuzzer then scans the
  # whole booted game for leaks every time; leaks are still looked for when the run ends.
  [ "$t" = http ] && own=(-detect_leaks=0)
  if "$build/fuzz/${t}_fuzz" -timeout=10 -rss_limit_mb=2560 -print_final_stats=1 \
       -artifact_prefix="$build/crashes/$t-" "${own[@]}" "$@" "$(corpus "$t")" > "$log" 2>&1; then
    echo "ok"
  else
    echo "FAILED"
  fi
}
export -f run_one corpus
export build
# The same third-party leaks as the asan preset's tests are let through (fontconfig's own, among them).
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

make_seeds
mkdir -p "$build/logs"
case $mode in
  replay) args=(-runs=0) ;;
  fuzz) args=(-max_total_time="$seconds") ;;
  *) echo "run.sh: unknown mode $mode" >&2; exit 2 ;;
esac

printf '%s\n' "${targets[@]}" |
  xargs -P "$jobs" -I{} bash -c 'echo "{} $(run_one {} "$@")"' _ "${args[@]}" > "$build/logs/results"

failed=0
printf '%-14s %8s %12s %10s  %s\n' target inputs executions "exec/s" result
for t in "${targets[@]}"; do
  log=$build/logs/$t.log
  result=$(awk -v t="$t" '$1 == t { print $2 }' "$build/logs/results")
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  printf '%-14s %8s %12s %10s  %s\n' "$t" "$(find "$(corpus "$t")" -type f | wc -l)" "${execs:-?}" "${rate:-?}" "$result"
  if [ "$result" != ok ]; then
    failed=1
    tail -40 "$log" | sed "s/^/  $t: /"
  fi
done
exit $failed

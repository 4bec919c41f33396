#!/bin/sh
# Runs a command with the promotion-service stub on a free port of 127.0.0.1 and its address added
# as --promo-url:  with-promo-stub.sh STUB [--silent] -- COMMAND ARGS...
stub=$1
shift
stub_flags=
while [ "$1" != "--" ]; do
    stub_flags="$stub_flags $1"
    shift
done
shift

log=$(mktemp)
python3 "$stub" --port 0 $stub_flags 2>"$log" &
stub_pid=$!
trap 'kill $stub_pid 2>/dev/null; rm -f "$log"' EXIT
url=
for _ in $(seq 50); do
    url=$(sed -n 's/^promo-stub on \(http:[^ ]*\).*/\1/p' "$log")
    [ -n "$url" ] && break
    sleep 0.1
done
if [ -z "$url" ]; then
    echo "with-promo-stub: the stub did not start" >&2
    cat "$log" >&2
    exit 1
fi
"$@" --promo-url "$url"

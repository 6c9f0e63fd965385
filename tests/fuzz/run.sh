#!/usr/bin/env bash
# Runs every fuzz target for a bounded time and reports what it found.
#   tests/fuzz/run.sh BIN_DIR SECONDS [PARALLEL]
# Each target starts from its seeds in tests/fuzz/corpus/<target>/ and keeps what it learns in
# build/fuzz/corpus/<target>/; a crash, sanitizer report, leak or time-out is written to
# build/fuzz/findings/ and makes the run fail.
set -uo pipefail
bin="$1"
seconds="$2"
parallel="${3:-1}"
here="$(cd "$(dirname "$0")" && pwd)"
out="$(dirname "$bin")"
mkdir -p "$out/corpus" "$out/findings" "$out/logs"

run_one() {
  local target="$1" bin="$2" seconds="$3" here="$4" out="$5"
  local name="${target#fuzz_}"
  mkdir -p "$out/corpus/$name"
  "$bin/$target" "$out/corpus/$name" "$here/corpus/$name" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=262144 \
      -artifact_prefix="$out/findings/$name-" -print_final_stats=1 >"$out/logs/$name.log" 2>&1
  local status=$?
  local runs
  runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/logs/$name.log" | grep -o '[0-9]*$')"
  if [ "$status" -eq 0 ]; then
    echo "$name: no findings in ${seconds}s (${runs:-?} inputs)"
  else
    echo "$name: FINDING (exit $status), see $out/logs/$name.log and $out/findings/$name-*"
  fi
  return "$status"
}
export -f run_one

targets=$(cd "$bin" && ls fuzz_* 2>/dev/null)
[ -z "$targets" ] && { echo "no fuzz targets in $bin"; exit 1; }
printf '%s\n' $targets | xargs -P "$parallel" -I{} bash -c 'run_one "$@"' _ {} "$bin" "$seconds" "$here" "$out"

#!/usr/bin/env bash
# Builds the fuzz targets of the pure calculations with clang (libFuzzer, address and
# undefined-behaviour sanitizers) and runs each for a bounded time, starting from the corpus kept
# in fuzz/corpus/<target>. Exits non-zero when any target finds a fault; the input that caused it
# is left in build/fuzz/artifacts/.
#
# Usage: ./fuzz.sh [seconds per target, default 25] [target ...]
#        ./fuzz.sh long [target ...]   each target until it has run 1,000,000 inputs
# Inputs the run finds are collected in build/fuzz/corpus/<target>; the repository's corpus is
# only read. To replay one input: build/fuzz/fuzz_<target> <file>.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
ensure_packages cmake ninja-build clang libclang-rt-dev

seconds="${1:-25}"
shift $(( $# > 0 ? 1 : 0 ))
limit="-max_total_time=$seconds"
if [ "$seconds" = long ]; then
  limit="-runs=1000000"
fi
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(parse reflection empirical analytical twosystem system_period story_forces story_functions
    towns sheet tables project)
fi

build=build/fuzz
cmake -S fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -- $(printf 'fuzz_%s ' "${targets[@]}")
mkdir -p "$build/artifacts" "$build/logs"

# One target: its own work corpus first (new inputs go there), the repository's seeds second.
run_one() {
  local target="$1" limit="$2" build="$3"
  local work="$build/corpus/$target" dict=() log="$build/logs/$target.log" runs seconds
  mkdir -p "$work" "fuzz/corpus/$target"
  [ -f "fuzz/$target.dict" ] && dict=("-dict=fuzz/$target.dict")
  if "$build/fuzz_$target" "$work" "fuzz/corpus/$target" "${dict[@]}" \
      "$limit" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
      -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" \
      >"$log" 2>&1; then
    runs=$(grep -m1 '^stat::number_of_executed_units' "$log" | awk '{print $2}')
    seconds=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | head -1)
    echo "fuzz_$target: $runs runs in ${seconds:-?} s, nothing found"
  else
    echo "fuzz_$target: FAULT FOUND (log: $build/logs/$target.log)"
    grep -E 'FUZZ CHECK FAILED|runtime error|ERROR: (Address|libFuzzer|UndefinedBehavior)' -A6 \
      "$build/logs/$target.log" | head -40
    return 1
  fi
}
export -f run_one

# Two targets at a time on a machine with two cores or more.
jobs=$(( $(nproc) >= 2 ? 2 : 1 ))
status=0
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} "$limit" "$build" \
  || status=1
if [ "$status" -ne 0 ]; then
  echo "fuzzing found faults" >&2
  exit 1
fi
echo "fuzzing: all ${#targets[@]} targets clean"

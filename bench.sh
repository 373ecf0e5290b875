#!/usr/bin/env bash
# Builds a Release build with the benchmarks and prints their figures.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZARIB_BUILD_TESTS=OFF \
  -DZARIB_BUILD_BENCH=ON >/dev/null
cmake --build build/bench
for bench in build/bench/bench/*_bench; do
  echo "== $(basename "$bench")"
  "$bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
done

#!/usr/bin/env bash
# Builds a Release build with the benchmarks and prints their figures: start-up against a bare Qt
# window, opening every window, a calculate press of each calculator, the report, and the model.
# ./bench.sh startup prints the start-up figures only.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZARIB_BUILD_TESTS=OFF \
  -DZARIB_BUILD_BENCH=ON >/dev/null
cmake --build build/bench
bin=build/bench/bench
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"

# The windows are measured on a real (virtual) X screen, as a user's would be mapped.
screen() {
  if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s "-screen 0 1366x768x24" "$@"; fi
}

# What a user waits for: the program itself, until the X server has mapped its window.
startup() {
  echo "== start-up, whole process, until the window is mapped (the program itself)"
  screen "$bin/map_bench" "$bin/bare_window" build/bench/app/zarib2800 10
  echo
  echo "== start-up, whole process, until the menu is first painted (main()'s steps, no icon)"
  screen "$bin/startup_bench" "$bin/bare_window" "$bin/menu_probe" 31 2>/dev/null
  echo
}
if [ "${1:-}" = startup ]; then
  startup
  exit 0
fi
startup
echo "== windows"
screen "$bin/windows_bench" 2>/dev/null
echo
for bench in "$bin"/model_bench "$bin"/stories_bench "$bin"/checks_bench; do
  echo "== $(basename "$bench")"
  "$bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null
done

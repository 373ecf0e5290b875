#!/usr/bin/env bash
# Builds a Release build and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZARIB_BUILD_TESTS=OFF >/dev/null
cmake --build build/release --target zarib2800
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: this is a desktop program and needs a screen."
  echo "Built: build/release/app/zarib2800"
  echo "To run it without a screen, install xvfb and start it under a virtual one:"
  echo "  sudo apt-get install xvfb && xvfb-run -a build/release/app/zarib2800"
  exit 0
fi
exec build/release/app/zarib2800

#!/usr/bin/env bash
# Runs every one of the 2^32 float bit patterns through each form the windows write floats in
# (1 to 5 decimals, and the shortest form) and compares each text with the independent reference
# the tests use. Prints how many were checked, how many differ (the first few with their bit
# patterns) and the time taken; exits non-zero when any text differs. Not part of CI: it takes
# about 25 minutes on two cores.
#
# Usage: ./check-display.sh [first last]   a range of bit patterns in hexadecimal, e.g. 3f800000 3fffffff
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}"
cmake -S . -B build/check -G Ninja -DCMAKE_BUILD_TYPE=Release -DZARIB_BUILD_TESTS=OFF >/dev/null
cmake --build build/check --target check_display
build/check/tools/check_display "$@"

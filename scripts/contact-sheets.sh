#!/usr/bin/env bash
# Every window of the program, opened through the navigation map by the smoke walk on a virtual
# screen, at 1366 × 768 with 150 % scaling and at 1920 × 1080 with 200 %, as two contact sheets in
# docs/. Needs the test build (./test.sh) and ImageMagick's montage.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
ensure_packages xvfb xauth imagemagick
smoke=build/test/tools/smoke
[ -x "$smoke" ] || { echo "contact-sheets: build the tests first (./test.sh)" >&2; exit 1; }
for config in "1366x768 1.5" "1920x1080 2"; do
  set -- $config
  out=$(mktemp -d)
  xvfb-run -a -s "-screen 0 ${1}x24" env QT_SCALE_FACTOR="$2" "$smoke" "$out" >"$out/walk.log"
  montage "$out"/*.png -tile 4x -geometry 480x270+6+6 -background '#dddddd' -depth 8 \
    "PNG8:docs/screens-$1-at-$2.png"
  rm -rf "$out"
  echo "docs/screens-$1-at-$2.png"
done

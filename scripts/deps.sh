# Sourced by run.sh, test.sh and bench.sh: installs the Debian packages that are missing.
# Usage: ensure_packages pkg...
ensure_packages() {
  local missing=()
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then sudo="sudo"; else
      echo "Need root (or sudo) to install: ${missing[*]}" >&2
      return 1
    fi
  fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What building needs, and the fonts the windows and the report ask for.
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev zlib1g-dev fonts-farsiweb fonts-liberation2)
TEST_PACKAGES=(googletest libgtest-dev locales poppler-utils)
BENCH_PACKAGES=(libbenchmark-dev xvfb xauth libx11-dev)

#!/usr/bin/env bash
# Makes the Windows files of the program on Debian 12, from Debian packages only:
#   1. a static Qt for x86_64-w64-mingw32, built from Debian's own qt6-base source of the host's
#      exact Qt version (the host's moc/rcc/uic serve it), cached outside the work tree;
#   2. the program and its test suite, cross-built with that Qt;
#   3. the whole test suite run under Wine;
#   4. the real program started under Wine on Xvfb: every window opened, the worked example
#      computed, the report saved as PDF, a screenshot taken;
#   5. dist/zarib2800-<version>-win64.zip (one .exe) and dist/zarib2800-<version>-setup.exe (NSIS).
#
# Usage: packaging/windows/build.sh [qt|program|test|smoke|package|all]   (default: all)
# The Qt build takes most of an hour on two cores, the first time only; the rest a few minutes.
# Cache: $ZARIB_WIN_CACHE (default ~/.cache/zarib2800-win). Any failing step stops the script with
# one line that names it, and a non-zero exit.
# -E: the ERR trap below also fires inside the functions, where every step runs.
set -Eeuo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
here="$root/packaging/windows"
cache="${ZARIB_WIN_CACHE:-$HOME/.cache/zarib2800-win}"
build="$root/build/windows"
dist="$root/dist"
jobs="$(nproc)"

step="start"
trap 'echo "windows build FAILED at step: $step (see the lines above)" >&2' ERR

. "$root/scripts/deps.sh"
WINDOWS_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-translations-l10n
  g++-mingw-w64-x86-64-posix mingw-w64-tools nsis wine wine64 xvfb xauth x11-utils
  imagemagick googletest dpkg-dev xz-utils zip poppler-utils fonts-farsiweb fonts-liberation2)

qt_version() { dpkg-query -W -f='${Version}' qt6-base-dev | sed 's/[+~-].*//'; }

# Debian has no deb-src entry by default: add one that mirrors the deb entries apt already uses.
ensure_deb_src() {
  if grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    return 0
  fi
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
    | $sudo tee /etc/apt/sources.list.d/zarib2800-deb-src.sources >/dev/null
  $sudo apt-get update -qq
}

build_qt() {
  local version qt src
  version="$(qt_version)"
  qt="$cache/qt-$version-mingw64-static"
  if [ -f "$qt/lib/cmake/Qt6/Qt6Config.cmake" ]; then
    echo "Qt $version for Windows: cached in $qt"
    return 0
  fi
  step="Qt source (apt-get source qt6-base)"
  ensure_deb_src
  mkdir -p "$cache/src"
  (cd "$cache/src" && ls qt6-base_"$version"*.orig.tar.xz >/dev/null 2>&1 \
    || apt-get source --download-only "qt6-base=$(dpkg-query -W -f='${Version}' qt6-base-dev)")
  src="$cache/src/qtbase-$version"
  if [ ! -d "$src" ]; then
    mkdir -p "$src"
    tar -xf "$cache"/src/qt6-base_"$version"*.orig.tar.xz -C "$src" --strip-components=1
  fi

  step="Qt configure"
  # Only what the program uses. testlib stays on: the test suite runs under Wine too.
  # Debian's +dfsg source has no wintab header (no tablet events); the Windows platform plugin of
  # 6.4 needs OpenGL on (the dynamic kind, which needs no library at build time).
  cmake -S "$src" -B "$cache/qt-build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64.cmake" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -print-multiarch)/cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$qt" -DBUILD_SHARED_LIBS=OFF \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_testlib=ON \
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_tabletevent=OFF \
    -DFEATURE_directwrite=ON -DFEATURE_directwrite3=ON \
    -DINPUT_freetype=qt -DINPUT_harfbuzz=qt -DINPUT_libpng=qt -DINPUT_libjpeg=qt \
    -DINPUT_pcre=qt -DINPUT_doubleconversion=qt -DINPUT_zlib=qt >"$cache/qt-configure.log" 2>&1 \
    || { tail -30 "$cache/qt-configure.log"; false; }
  step="Qt build (most of an hour the first time)"
  cmake --build "$cache/qt-build" --parallel "$jobs"
  step="Qt install"
  cmake --install "$cache/qt-build" >/dev/null
  echo "Qt $version for Windows: built into $qt"
}

qt_prefix() { echo "$cache/qt-$(qt_version)-mingw64-static"; }

# The C++ compiler a configured build folder uses (a toolchain file's is not in the cache), and
# the machine it makes programs for.
configured_compiler() {
  sed -n 's/^set(CMAKE_CXX_COMPILER "\(.*\)")$/\1/p' "$1"/CMakeFiles/*/CMakeCXXCompiler.cmake \
    2>/dev/null | head -1 || true
}
target_of() {
  [ -n "$1" ] && "$1" -dumpmachine 2>/dev/null || true
}

# The program and its test suite, cross-built with the static Qt; ctest runs the tests under Wine.
build_program() {
  step="program configure"
  mkdir -p "$(dirname "$build")"
  local cxx target
  # A build folder once configured with another compiler keeps it: it is configured afresh.
  cxx="$(configured_compiler "$build")"
  if [ -n "$cxx" ] && [ "$(target_of "$cxx")" != x86_64-w64-mingw32 ]; then
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
  fi
  # The cached Qt's own toolchain file chain-loads the MinGW toolchain file of the checkout that
  # built Qt, by its absolute path, and quietly falls back to the host's compiler once that
  # checkout is gone: this checkout's toolchain file is named here instead.
  "$(qt_prefix)/bin/qt-cmake" -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$here/mingw-w64.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -print-multiarch)/cmake" \
    -DZARIB_BUILD_TESTS=ON -DZARIB_GTEST_SOURCE=/usr/src/googletest \
    -DCMAKE_CROSSCOMPILING_EMULATOR=wine >"$build.configure.log" 2>&1 \
    || { tail -30 "$build.configure.log"; false; }
  cxx="$(configured_compiler "$build")"
  target="$(target_of "$cxx")"
  if [ "$target" != x86_64-w64-mingw32 ]; then
    step="program configure: the compiler is ${cxx:-unknown} (${target:-no target}), not MinGW-w64's x86_64-w64-mingw32"
    false
  fi
  step="program build"
  cmake --build "$build" --parallel "$jobs"
  x86_64-w64-mingw32-strip "$build/app/zarib2800.exe" "$build/app/zarib2800-cli.exe"
}

# A Wine prefix of our own, made once, and Wine's messages kept out of the output.
wine_env() {
  export WINEPREFIX="$cache/wine"
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot -i >/dev/null 2>&1 || true
    wineserver -w
  fi
}

run_tests() {
  step="the test suite under Wine"
  wine_env
  ctest --test-dir "$build" --output-on-failure --timeout 600
}

# The real program under Wine on a virtual screen: the smoke walk opens every window through the
# navigation map, computes the worked example and writes its report as a PDF; then the program
# itself is started and its menu photographed for the README.
smoke() {
  step="the program under Wine"
  wine_env
  local out="$build/smoke"
  rm -rf "$out"
  mkdir -p "$out"
  xvfb-run -a -s "-screen 0 1366x768x24" bash -c '
    set -e
    out="$1"; build="$2"; docs="$3"
    wine "$build/tools/smoke.exe" "$(winepath -w "$out")" | tee "$out/smoke.log"
    wine "$build/app/zarib2800.exe" &
    program=$!
    for _ in $(seq 1 60); do
      sleep 0.5
      xwininfo -root -tree | grep -q "2800 ويرايش 4" && break
    done
    sleep 2
    xwininfo -root -tree | grep "2800 ويرايش 4" | head -1
    import -window root "$docs/windows-menu.png"
    kill "$program" 2>/dev/null || true
    wineserver -k || true
  ' _ "$out" "$build" "$root/docs"
  grep -q "smoke: every step passed" "$out/smoke.log"
  head -c 4 "$out/report.pdf" | grep -q "%PDF"
  pdftotext "$out/report.pdf" - | grep -q "0.1042"
  echo "smoke under Wine: every window opened, the worked example's numbers, the report as PDF"
}

# One self-contained .exe in a zip, and the NSIS installer.
package() {
  step="packages"
  local version exe
  version="$(sed -n 's/^project(Zarib2800 VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
  exe="$build/app/zarib2800.exe"
  mkdir -p "$dist"
  rm -f "$dist/zarib2800-$version-win64.zip"
  local stage="$build/zip/zarib2800-$version-win64"
  rm -rf "$build/zip"
  mkdir -p "$stage"
  cp "$exe" "$stage/zarib2800.exe"
  cp "$build/app/zarib2800-cli.exe" "$stage/zarib2800-cli.exe"
  cp "$root/LICENSE" "$stage/LICENSE.txt"
  cp "$root/THIRD-PARTY-NOTICES.txt" "$stage/"
  (cd "$build/zip" && zip -q -r "$dist/zarib2800-$version-win64.zip" "zarib2800-$version-win64")
  makensis -V2 -DVERSION="$version" -DEXE="$exe" -DCLI="$build/app/zarib2800-cli.exe" -DROOT="$root" \
    -DOUT="$dist/zarib2800-$version-setup.exe" "$here/installer.nsi"
  ls -l "$dist"
}

# The installer, tried under Wine in a prefix of its own: a per-user install without
# administrator rights (program, Start-menu entry, desktop shortcut), then its uninstaller.
check_installer() {
  step="the installer under Wine"
  local version prefix local_programs
  version="$(sed -n 's/^project(Zarib2800 VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
  prefix="$cache/wine-installer"
  rm -rf "$prefix"
  (
    export WINEPREFIX="$prefix" WINEDEBUG=-all
    wineboot -i >/dev/null 2>&1 || true
    wine "$dist/zarib2800-$version-setup.exe" /S /CurrentUser
    sleep 2
    local_programs="$(find "$prefix/drive_c/users" -maxdepth 5 -type d -name Zarib2800 | head -1)"
    test -f "$local_programs/zarib2800.exe"
    test -f "$local_programs/zarib2800-cli.exe"
    find "$prefix/drive_c/users" -name "ضرايب زلزله 2800.lnk" | grep -q "Start Menu"
    wine "$local_programs/uninstall.exe" /S /CurrentUser
    sleep 3
    test ! -e "$local_programs/zarib2800.exe"
    wineserver -k || true
  )
  rm -rf "$prefix" "$HOME/ضرايب زلزله 2800.lnk"
  echo "installer under Wine: installed for the current user without rights, and uninstalled"
}

main() {
  local what="${1:-all}"
  step="installing packages"
  ensure_packages "${WINDOWS_PACKAGES[@]}"
  case "$what" in
    qt) build_qt ;;
    program) build_qt; build_program ;;
    test) run_tests ;;
    smoke) smoke ;;
    package) package; check_installer ;;
    all) build_qt; build_program; run_tests; smoke; package; check_installer ;;
    *) echo "unknown step: $what" >&2; exit 2 ;;
  esac
}

main "$@"

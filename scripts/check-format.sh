#!/usr/bin/env bash
# Fails when a C++ file of the project is not formatted as .clang-format says; lists the files.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
ensure_packages clang-format git
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run -Werror "${files[@]}" 2>/dev/null; then
  echo "Not formatted as .clang-format says (clang-format -i fixes them):" >&2
  for file in "${files[@]}"; do
    clang-format --dry-run -Werror "$file" >/dev/null 2>&1 || echo "  $file" >&2
  done
  exit 1
fi
echo "format: every C++ file as .clang-format says"

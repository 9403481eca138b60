#!/usr/bin/env bash
# Fails when a C++ file differs from .clang-format. With no argument it checks
# every tracked source of the project; otherwise the files given.
set -euo pipefail
cd "$(dirname "$0")/.."

if (($#)); then
  files=("$@")
else
  mapfile -t files < <(git ls-files '*.cpp' '*.h' | grep -v '^tests/data/')
fi

# Files added but not yet tracked are checked too when run from a work tree.
if ((!$#)); then
  mapfile -t -O "${#files[@]}" files < <(git ls-files --others --exclude-standard '*.cpp' '*.h' | grep -v '^tests/data/' || true)
fi

if ! clang-format --dry-run --Werror --style=file:"$PWD/.clang-format" "${files[@]}" 2>/tmp/tavorix-format.$$; then
  grep -o '^[^:]*:[0-9]*:[0-9]*: error' /tmp/tavorix-format.$$ | cut -d: -f1 | sort -u | sed 's/^/format: differs from .clang-format: /'
  echo "format: run  clang-format -i FILE...  on these files" >&2
  rm -f /tmp/tavorix-format.$$
  exit 1
fi
rm -f /tmp/tavorix-format.$$

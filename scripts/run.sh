#!/usr/bin/env bash
# Installs what is missing, builds, and starts the workbench on the bundled
# example (extra arguments are opened instead).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)"
if [[ $# -eq 0 ]]; then set -- examples/pPCP1.edi; fi
if [[ -x build/bin/tavorix ]]; then
  exec build/bin/tavorix "$@"
fi
exec build/bin/tavorix-cli info "$@"

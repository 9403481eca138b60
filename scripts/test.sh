#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in the optimised
# build, once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
bash scripts/check-format.sh
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-10G}"
# Compilations are shared between build folders and clones of the project.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
jobs="$(nproc)"

cmake --preset dev >/dev/null
cmake --build --preset dev -j "$jobs"
ctest --preset dev

cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan

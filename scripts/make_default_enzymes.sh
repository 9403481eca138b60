#!/usr/bin/env bash
# Regenerates the shipped default enzyme list data/ER_defaut.tvr from the
# REBASE list of commercially available Type II enzymes, through the
# program's own REBASE reader and own-format writer:
#
#   tavorix-cli enzymes data/sources/rebase_commercial.txt -o data/ER_defaut.tvr
#
# Usage: scripts/make_default_enzymes.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
cmake --build "$build" --target tavorix-cli
"$build/bin/tavorix-cli" enzymes data/sources/rebase_commercial.txt -o data/ER_defaut.tvr
echo "data/ER_defaut.tvr: $("$build/bin/tavorix-cli" enzymes data/ER_defaut.tvr | tail -n +2 | wc -l) enzymes"

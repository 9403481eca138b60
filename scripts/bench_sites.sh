#!/usr/bin/env bash
# Site search speed: Tavorix against Biopython's restriction analysis, every
# enzyme of the default list, both strands, on the same two molecules (a
# 10 kb circular plasmid and a 5 Mb linear genome made by the LCG described
# in bench/bench_sites.cpp). Prints wall times and peak memory.
#
# Usage: scripts/bench_sites.sh [BUILD_DIR]   (default: build; run as root or
# with sudo the first time, to install python3-biopython and GNU time)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"

need=()
for p in python3-biopython time; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if ((${#need[@]})); then
  SUDO=""
  [[ $(id -u) -ne 0 ]] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${need[@]}" >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [[ "${BENCH_NO_BUILD:-0}" != 1 ]] && ! cmake --build "$build" --target tavorix-bench tavorix-cli >"$work/build.log" 2>&1; then
  tail -n 30 "$work/build.log" >&2
  exit 1
fi
"$build/bin/tavorix-cli" enzymes data/ER_defaut.tvr | tail -n +2 | cut -f1 | sort -u >"$work/names.txt"

peak() { # command... -> "seconds peak_MiB" of the whole process
  /usr/bin/time -f "%e %M" -o "$work/time.txt" "$@" >"$work/out.txt" 2>"$work/err.txt" || { cat "$work/err.txt" >&2; exit 1; }
  awk '{ printf "%s s, peak %.1f MiB", $1, $2 / 1024 }' "$work/time.txt"
}

cat >"$work/biopython_sites.py" <<'PY'
import sys, time
from Bio.Seq import Seq
from Bio.Restriction import Analysis, RestrictionBatch
from Bio.Restriction.Restriction_Dictionary import rest_dict

length, seed, circular = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3] == "circular"
names = [n.strip() for n in open(sys.argv[4]) if n.strip() in rest_dict]
mask = (1 << 64) - 1
x, bases = seed, []
for _ in range(length):
    x = (x * 6364136223846793005 + 1442695040888963407) & mask
    bases.append("ACGT"[x >> 62])
sequence = Seq("".join(bases))
batch = RestrictionBatch(names)
start = time.perf_counter()
cuts = Analysis(batch, sequence, linear=not circular).full()
elapsed = time.perf_counter() - start
print(f"{len(names)} enzymes, {sum(len(c) for c in cuts.values())} cuts, analysis {elapsed:.2f} s")
PY

echo "Enzymes of the default list: $(wc -l <"$work/names.txt")"
echo
echo "== Tavorix (tavorix-bench, AddEnzymes of every enzyme) =="
for filter in Plasmid10kbCircular Genome5MbLinear; do
  summary=$(peak "$build/bin/tavorix-bench" --benchmark_filter="SitesAllEnzymes_$filter")
  grep "BM_SitesAllEnzymes_$filter" "$work/out.txt" | awk '{ print $1 ": " $2 " " $3 " per run; " $NF }'
  echo "  whole process: $summary"
done
echo
echo "== Biopython $(/usr/bin/python3 -c 'import Bio; print(Bio.__version__)') (Bio.Restriction Analysis.full) =="
for input in "10000 1 circular Plasmid10kbCircular" "5000000 2 linear Genome5MbLinear"; do
  set -- $input
  summary=$(peak /usr/bin/python3 "$work/biopython_sites.py" "$1" "$2" "$3" "$work/names.txt")
  echo "$4: $(cat "$work/out.txt")"
  echo "  whole process (including generating the sequence): $summary"
done

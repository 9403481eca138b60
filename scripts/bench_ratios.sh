#!/usr/bin/env bash
# Genome-scale speed in one run, as processor time (user + system, the fair
# figure on a machine shared with other work) against the tools a user would
# use instead, each command run several times alternately and its fastest run
# kept. Prints one ratio per goal:
#   - the cut-count table of a 5 Mb genome by every enzyme of Biopython's
#     commercial list (`digest --table`) against the bit-parallel measuring
#     stick of ../shared/bench (`batch` mode), and the cut positions checked
#     against Biopython's Bio.Restriction on that genome;
#   - the digestion window's table (its engine, tavorix-bench) against
#     `digest --table` on the same ten 5 Mb molecules and the default list;
#   - `info` on one 50 Mb record and `convert` of 100 MB of FASTA records
#     against EMBOSS `seqret`, with peak memory against the file's size.
# Usage: scripts/bench_ratios.sh [BUILD_DIR [BASELINE_BUILD_DIR]]
#   BUILD_DIR defaults to build (the dev preset); with a baseline (another
#   build of tavorix-cli and tavorix-bench, e.g. of an older commit) its
#   ratios are measured in the same run, alternating with the first.
# Environment: RUNS (default 3) runs of each command; BENCH_NO_BUILD=1 uses
# the binaries as they are.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
baseline="${2:-}"
runs="${RUNS:-3}"
stick_source="../shared/bench"

# The tools compared against are needed here only, not by the build.
missing=()
for p in emboss python3-biopython time; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""; [[ $(id -u) -ne 0 ]] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}" >/dev/null
fi
python=/usr/bin/python3

if [[ "${BENCH_NO_BUILD:-0}" != 1 ]]; then
  if [[ "$build" == build && ! -f build/build.ninja ]]; then
    cmake --preset dev >/dev/null
  fi
  cmake --build "$build" --target tavorix-cli tavorix-bench >/dev/null
fi
work="$(mktemp -d /tmp/tavorix-bench-ratios-XXXXXX)"
trap 'rm -rf "$work"' EXIT

# Inputs ------------------------------------------------------------------
# The molecules come from the 64-bit LCG of bench/bench_sites.cpp and
# bench/bench_enzyme_windows.cpp (base = "ACGT"[top two bits]), so the CLI
# reads what the benchmarks build in memory.
cat >"$work/lcg.c" <<'C'
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
/* lcg LENGTH SEED TITLE: one FASTA record, 60 residues a line */
int main(int argc, char **argv) {
    long n = atol(argv[1]);
    uint64_t x = strtoull(argv[2], 0, 10);
    printf(">%s\n", argv[3]);
    for (long i = 0; i < n; i++) {
        x = x * 6364136223846793005ULL + 1442695040888963407ULL;
        putchar("ACGT"[x >> 62]);
        if (i % 60 == 59 || i == n - 1) putchar('\n');
    }
    return 0;
}
C
cc -O2 -o "$work/lcg" "$work/lcg.c"
"$work/lcg" 5000000 2 genome5mb >"$work/genome.fa"
for i in $(seq 0 9); do
  circular=""; ((i % 2 == 0)) && circular=" <Circ>"
  "$work/lcg" 5000000 $((10 + i)) "molecule$i$circular"
done >"$work/ten.fa"
"$python" - "$work" <<'PY'
import random, sys
folder = sys.argv[1]
to_bases = bytes(b"ACGT"[i & 3] for i in range(256))
def write(path, records, length, seed):
    rng = random.Random(seed)
    with open(path, "wb") as out:
        for r in range(records):
            out.write(b">seq%d generated record\n" % r)
            bases = rng.randbytes(length).translate(to_bases)
            out.write(b"\n".join(bases[i:i + 60] for i in range(0, length, 60)) + b"\n")
write(folder + "/multi.fasta", 20000, 5000, 1)
write(folder + "/single.fasta", 1, 50_000_000, 2)
PY

# Biopython's commercial enzymes: the stick's table, and the same enzymes as
# a REBASE list for tavorix-cli.
have_stick=0
if [[ -f "$stick_source/sites_limit.c" ]]; then
  have_stick=1
  cc -O3 -Wall -Wno-psabi -o "$work/sites_limit" "$stick_source/sites_limit.c"
  "$python" "$stick_source/make_enzymes.py" "$work/enz" >/dev/null
else
  echo "($stick_source/sites_limit.c not found: no measuring stick)"
  mkdir -p "$work/enz"
  "$python" - "$work/enz/enzymes.tsv" <<'PY'
import sys
from Bio.Restriction import CommOnly
from Bio.Restriction import Restriction_Dictionary as RD
with open(sys.argv[1], "w") as f:
    for n in sorted((e.__name__ for e in CommOnly if RD.rest_dict[e.__name__]["size"] >= 2), key=str.lower):
        d = RD.rest_dict[n]
        f.write("\t".join(str(x) for x in (n, d["site"], d["size"], d["fst5"], d["fst3"],
            "NA" if d["scd5"] is None else d["scd5"], "NA" if d["scd3"] is None else d["scd3"])) + "\n")
PY
fi
"$python" - "$work/enz/enzymes.tsv" "$work/enzymes.txt" <<'PY'
import sys
COMP = str.maketrans("ACGTRYMKSWHBVDN", "TGCAYRKMSWDVBHN")
def revcomp(s): return s.translate(COMP)[::-1]
lines = ["REBASE list made from Biopython's data", "", "Type II ENZYMES", ""]
for row in open(sys.argv[1]):
    name, site, size, fst5, fst3, scd5, scd3 = row.split()
    size, fst5, fst3 = int(size), int(fst5), int(fst3)
    if scd5 != "NA":
        text = "(%d/%d)%s(%d/%d)" % (-fst5, -(fst3 + size), site, int(scd5) - size, int(scd3))
    elif site == revcomp(site) and 0 <= fst5 <= size and fst3 == -fst5:
        text = site[:fst5] + "^" + site[fst5:]
    else:
        text = "%s(%d/%d)" % (site, fst5 - size, fst3)
    lines.append("%s %s" % (name, text))
open(sys.argv[2], "w", newline="\r\n").write("\n".join(lines) + "\n")
PY

# Measuring ---------------------------------------------------------------
# cpu LABEL COMMAND...: runs it, keeps the fastest processor time and the
# peak memory of that run in $work/best/LABEL.
mkdir -p "$work/best"
cpu() {
  local label="$1"; shift
  /usr/bin/time -f "%U %S %M" -o "$work/time.txt" "$@" >"$work/out.txt" 2>"$work/err.txt" ||
    { echo "$label failed: $(tail -1 "$work/err.txt")" >&2; exit 1; }
  read -r user system kilobytes <"$work/time.txt"
  local seconds; seconds=$(awk -v u="$user" -v s="$system" 'BEGIN { print u + s }')
  if [[ ! -f "$work/best/$label" ]] || awk -v a="$seconds" -v b="$(cut -d' ' -f1 "$work/best/$label")" 'BEGIN { exit !(a < b) }'; then
    echo "$seconds $kilobytes" >"$work/best/$label"
  fi
}
# The window's table: the engine's own report of the process's processor time.
window_cpu() {
  local label="$1" bench="$2"
  "$bench" --benchmark_filter=CutCountTable_Ten5Mb --benchmark_format=csv 2>/dev/null >"$work/window.csv"
  local seconds; seconds=$(awk -F, '/CutCountTable/ { print $(NF) }' "$work/window.csv" | tr -d '"')
  [[ -n "$seconds" ]] || { echo "$label: no figure from tavorix-bench" >&2; exit 1; }
  if [[ ! -f "$work/best/$label" ]] || awk -v a="$seconds" -v b="$(cut -d' ' -f1 "$work/best/$label")" 'BEGIN { exit !(a < b) }'; then
    echo "$seconds 0" >"$work/best/$label"
  fi
}

builds=("$build")
[[ -n "$baseline" ]] && builds+=("$baseline")
for ((run = 0; run < runs; run++)); do
  ((have_stick)) && cpu stick "$work/sites_limit" "$work/enz/enzymes.tsv" "$work/genome.fa" --linear --mode batch
  cpu seqret_single seqret -sequence "$work/single.fasta" -outseq "$work/seqret.fasta" -auto
  cpu seqret_multi seqret -sequence "$work/multi.fasta" -outseq "$work/seqret.fasta" -auto
  for b in "${!builds[@]}"; do
    dir="${builds[$b]}"
    cpu "table$b" "$dir/bin/tavorix-cli" digest --table "$work/genome.fa" --enzymes "$work/enzymes.txt" -o "$work/table$b.txt"
    cpu "ten$b" "$dir/bin/tavorix-cli" digest --table "$work/ten.fa" -o "$work/ten$b.txt"
    window_cpu "window$b" "$dir/bin/tavorix-bench"
    cpu "info$b" "$dir/bin/tavorix-cli" info "$work/single.fasta" -o "$work/info$b.txt"
    cpu "convert$b" "$dir/bin/tavorix-cli" convert "$work/multi.fasta" -o "$work/convert$b.fasta"
  done
done

# Outputs -----------------------------------------------------------------
"$build/bin/tavorix-cli" sites "$work/genome.fa" --enzymes "$work/enzymes.txt" -o "$work/sites.tsv"
"$python" - "$work/genome.fa" "$work/sites.tsv" "$work/enz/enzymes.tsv" <<'PY' >"$work/biopython.txt"
import sys
from Bio import SeqIO
from Bio.Restriction import Analysis, RestrictionBatch
sequence = next(SeqIO.parse(sys.argv[1], "fasta")).seq
length = len(sequence)
ours = {}
for line in open(sys.argv[2], encoding="cp1252").read().splitlines()[1:]:
    _, name, _, cuts = line.split("\t")
    # A cut c lies between residues c and c + 1; Biopython names residue
    # c + 1, and keeps the cuts inside the linear molecule.
    ours[name] = sorted({int(c) + 1 for c in cuts.split(",") if c and 1 <= int(c) < length})
names = [row.split("\t")[0] for row in open(sys.argv[3])]
theirs = Analysis(RestrictionBatch(names), sequence, linear=True).full()
differ = sorted(str(e) for e, cuts in theirs.items() if sorted(set(cuts)) != ours.get(str(e), []))
print(len(theirs), len(differ), " ".join(differ[:10]))
PY
read -r compared differing names <"$work/biopython.txt" || true
identical=yes
if [[ -n "$baseline" ]]; then
  for f in table ten info; do cmp -s "$work/${f}0.txt" "$work/${f}1.txt" || identical="no ($f)"; done
  cmp -s "$work/convert0.fasta" "$work/convert1.fasta" || identical="no (convert)"
fi

best() { cut -d' ' -f1 "$work/best/$1"; }
peak_mb() { awk '{ printf "%.0f", $2 / 1024 }' "$work/best/$1"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
size_mb() { awk -v s="$(stat -c %s "$1")" 'BEGIN { printf "%.0f", s / 1e6 }'; }

echo "Processor time, fastest of $runs runs (seconds), and ratios"
((have_stick)) && echo "  measuring stick (batch), 5 Mb x $(wc -l <"$work/enz/enzymes.tsv") enzymes: $(best stick)"
echo "  seqret, one 50 Mb record: $(best seqret_single); 100 MB of records: $(best seqret_multi)"
for b in "${!builds[@]}"; do
  echo
  echo "== ${builds[$b]}"
  table=$(best "table$b")
  echo "  digest --table, 5 Mb:                   $table s$( ((have_stick)) && echo ", $(ratio "$table" "$(best stick)") x the stick (goal 0.15)")"
  echo "  window table, 10 x 5 Mb x default list: $(best "window$b") s, $(ratio "$(best "window$b")" "$(best "ten$b")") x digest --table's $(best "ten$b") s (goal 1.1)"
  echo "  info, 50 Mb record:                     $(best "info$b") s, $(ratio "$(best "info$b")" "$(best seqret_single)") x seqret (goal 0.7), peak $(peak_mb "info$b") MB"
  echo "  convert, 100 MB of records:             $(best "convert$b") s, $(ratio "$(best "convert$b")" "$(best seqret_multi)") x seqret (goal 1.1), peak $(peak_mb "convert$b") MB = $(ratio "$(peak_mb "convert$b")" "$(size_mb "$work/multi.fasta")") x the file (goal 1.5)"
done
echo
echo "Cut positions against Biopython on the 5 Mb genome: $compared enzymes, ${differing:-?} differ${names:+ ($names)}"
[[ -n "$baseline" ]] && echo "Outputs of the two builds byte-identical: $identical"
exit 0

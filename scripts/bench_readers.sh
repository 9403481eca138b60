#!/usr/bin/env bash
# Reads two big FASTA files with tavorix-cli, EMBOSS and Biopython in the same
# run and prints the time and the peak memory of each:
#   - 20,000 records of 5 kb (about 100 MB), and one record of 50 MB,
#     generated with a fixed seed into a temporary folder;
#   - reading: `tavorix-cli info` against EMBOSS `infoseq` and Biopython
#     `SeqIO.parse`; reading and writing: `tavorix-cli convert` against EMBOSS
#     `seqret` and Biopython `SeqIO.convert`.
# Usage: scripts/bench_readers.sh [BUILD_DIR]   (default: build, the dev preset)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"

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

if [[ "$build" == build ]]; then
  cmake --preset dev >/dev/null
fi
cmake --build "$build" --target tavorix-cli >/dev/null
cli="$build/bin/tavorix-cli"
# Debian's own Python, where python3-biopython is installed (not one of a
# version manager earlier in PATH).
python=/usr/bin/python3

work="$(mktemp -d /tmp/tavorix-bench-readers-XXXXXX)"
trap 'rm -rf "$work"' EXIT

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

biopython_read='import sys
from Bio import SeqIO
print(sum(len(r.seq) for r in SeqIO.parse(sys.argv[1], "fasta")))'
biopython_convert='import sys
from Bio import SeqIO
SeqIO.convert(sys.argv[1], "fasta", sys.argv[2], "fasta")'

# One line: what, wall-clock seconds, processor seconds (user + system: the
# fairer figure on a busy machine), peak resident memory in MB.
measure() {
  local label="$1"; shift
  local stats="$work/time.txt"
  if ! /usr/bin/time -f "%e %U %S %M" -o "$stats" "$@" >/dev/null 2>"$work/err.txt"; then
    printf '%-38s failed: %s\n' "$label" "$(tail -1 "$work/err.txt")"
    return
  fi
  read -r wall user system kilobytes <"$stats"
  printf '%-38s %7.2f s wall %7.2f s cpu %6d MB\n' "$label" "$wall" "$(awk -v u="$user" -v s="$system" 'BEGIN { print u + s }')" \
    "$((kilobytes / 1024))"
}

for name in multi single; do
  file="$work/$name.fasta"
  size_mb=$(( $(stat -c %s "$file") / 1000000 ))
  echo "== $name.fasta ($size_mb MB)"
  measure "read: tavorix-cli info" "$cli" info "$file"
  measure "read: EMBOSS infoseq" infoseq -sequence "$file" -auto -outfile "$work/infoseq.txt"
  measure "read: Biopython SeqIO.parse" "$python" -c "$biopython_read" "$file"
  measure "read+write: tavorix-cli convert" "$cli" convert "$file" -o "$work/out_tavorix.fasta"
  measure "read+write: EMBOSS seqret" seqret -sequence "$file" -outseq "$work/out_seqret.fasta" -auto
  measure "read+write: Biopython SeqIO.convert" "$python" -c "$biopython_convert" "$file" "$work/out_bio.fasta"
  rm -f "$work"/out_*.fasta "$work/infoseq.txt"
done

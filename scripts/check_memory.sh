#!/usr/bin/env bash
# Feeds tavorix-cli inputs of about 1 GB under an address-space limit of 2 GB
# and checks that each is read or refused with a message: never a crash (a
# signal) and never more than one error line. Too slow for the test suite;
# run it by hand after changing a reader:
#   scripts/check_memory.sh [BUILD_FOLDER]      (default: build)
# Needs about 1 GB of free disk in the temporary folder; skips otherwise.
set -uo pipefail
cd "$(dirname "$0")/.."
cli="${1:-build}/bin/tavorix-cli"
[[ -x "$cli" ]] || { echo "check_memory: $cli not found (build it first)"; exit 2; }
command -v prlimit >/dev/null || { echo "check_memory: prlimit is missing"; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
free_kb="$(df -Pk "$work" | awk 'NR==2 {print $4}')"
if ((free_kb < 1200000)); then echo "check_memory: less than 1.2 GB free in $work, skipped"; exit 0; fi

size=$((1024 * 1024 * 1024))
failures=0

# One input at a time: generated, run, removed.
check() {
  local label="$1" file="$2"; shift 2
  local started=$SECONDS status lines
  prlimit --as=$((2 * size)) "$cli" "$@" >"$work/out" 2>"$work/err"
  status=$?
  lines=$(wc -l <"$work/err")
  if ((status > 1)) || { ((status == 1)) && ((lines != 1)); }; then
    echo "FAIL  $label: exit $status, $(head -c 200 "$work/err")"
    failures=$((failures + 1))
  else
    echo "ok    $label: exit $status in $((SECONDS - started)) s $( ((status == 1)) && head -c 200 "$work/err")"
  fi
  rm -f "$file"
}

residue_line="$(printf 'ACGT%.0s' {1..15})"
{ echo ">grande"; yes "$residue_line" | head -c "$size"; } >"$work/grande.fasta"
check "FASTA, one record of 1 GB" "$work/grande.fasta" info "$work/grande.fasta"

yes "$residue_line" | tr -d '\n' | head -c "$size" | sed '1s/^/>/' >"$work/ligne.fasta"
check "FASTA, one title line of 1 GB" "$work/ligne.fasta" info "$work/ligne.fasta"

{ printf '\x0b\x01Tavorix E\xff\xff'; head -c "$size" /dev/zero; } >"$work/enzymes.tvr"
check "enzyme list of 1 GB announcing 65535 records" "$work/enzymes.tvr" enzymes "$work/enzymes.tvr"

{ echo "TYPE II ENZYMES"; head -c "$size" /dev/zero | tr '\0' '7'; echo; echo "EcoRI      G^AATTC"; } >"$work/rebase.txt"
check "REBASE list, one line of 1 GB" "$work/rebase.txt" enzymes "$work/rebase.txt"

atom="ATOM      1  CA  ALA A   1       1.000   2.000   3.000  1.00 20.00           C"
yes "$atom" | head -c "$size" >"$work/grande.pdb"
check "PDB entry of 1 GB" "$work/grande.pdb" pdb "$work/grande.pdb"

((failures == 0)) && echo "check_memory: every input read or refused within 2 GB" || echo "check_memory: $failures failure(s)"
exit $((failures > 0))

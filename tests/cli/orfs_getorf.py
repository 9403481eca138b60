"""`tavorix-cli orfs` against EMBOSS getorf -find 1 (regions between a START
and a STOP codon, standard code with ATG as the only start): a circular
cloning vector, a whole circular chloroplast genome and a linear gene, on
both strands, at two minimum lengths.

getorf gives the ORF without its stop codon (on the reverse strand its end
is 3 bases further right) and, across the origin of a ring, coordinates past
the length; both are brought back to the command's convention. Across the
origin getorf also lists the shorter ORF that the linear text holds before
the breakpoint, ending at the same stop: only the longest ORF of each stop
is kept, as the command keeps it.

Usage: orfs_getorf.py TAVORIX_CLI FIXTURE_FOLDER EXAMPLES_FOLDER
"""
import os
import re
import subprocess
import sys

from Bio import SeqIO

cli_program, fixtures, examples = sys.argv[1:4]
CASES = [  # file, getorf sequence specifier, circular, minimum codons before the stop
    (os.path.join(fixtures, "pcr", "pMG103.embl"), "embl::", True, 1),
    (os.path.join(fixtures, "orfs", "NC_000932.fasta"), "", True, 1),
    (os.path.join(fixtures, "orfs", "NC_000932.fasta"), "", True, 50),
    (os.path.join(examples, "pax6.fasta"), "", False, 1),
]
HEADER = re.compile(r"\[(-?\d+) - (-?\d+)\]( \(REVERSE SENSE\))?")
failures = []


def tavorix(path, min_aa):
    run = subprocess.run([cli_program, "orfs", path, "--min-aa", str(min_aa)], capture_output=True, text=True)
    if run.returncode != 0:
        failures.append(f"orfs {path}: status {run.returncode}: {run.stderr}")
        return set()
    lines = run.stdout.splitlines()
    if lines[0] != "sequence\tstrand\tframe\tstart\tend\tnt\taa":
        failures.append(f"header {lines[0]!r}")
    found = set()
    for line in lines[1:]:
        _, strand, frame, start, end, nt, aa = line.split("\t")
        start, end, nt, aa = int(start), int(end), int(nt), int(aa)
        if nt != 3 * (aa + 1) or frame not in ("1", "2", "3"):
            failures.append(f"{path}: inconsistent row {line!r}")
        found.add((strand, start, end))
    return found


def getorf(path, specifier, circular, min_aa, length):
    arguments = ["getorf", "-sequence", specifier + path, "-find", "1", "-table", "0", "-minsize", str(3 * min_aa),
                 "-outseq", "stdout", "-auto"]
    if circular:
        arguments += ["-circular", "Y"]
    run = subprocess.run(arguments, capture_output=True, text=True, check=True)
    longest = {}  # (strand, stop's last base) -> ORF
    for line in run.stdout.splitlines():
        if not line.startswith(">"):
            continue
        match = HEADER.search(line)
        first, last, reverse = int(match.group(1)), int(match.group(2)), bool(match.group(3))
        strand = "-" if reverse else "+"
        end = last - 3 if reverse else last + 3
        nt = abs(last - first) + 1 + 3
        if length:
            first, end = (first - 1) % length + 1, (end - 1) % length + 1
        key = (strand, end)
        if key not in longest or nt > longest[key][0]:
            longest[key] = (nt, (strand, first, end))
    return {orf for _, orf in longest.values()}


def sequence_length(path, specifier):
    return len(SeqIO.read(path, "embl" if specifier else "fasta").seq)


for path, specifier, circular, min_aa in CASES:
    ours = tavorix(path, min_aa)
    length = sequence_length(path, specifier) if circular else 0
    theirs = getorf(path, specifier, circular, min_aa, length)
    label = f"{os.path.basename(path)} (min {min_aa} aa)"
    for orf in sorted(theirs - ours)[:10]:
        failures.append(f"{label}: getorf only {orf}")
    for orf in sorted(ours - theirs)[:10]:
        failures.append(f"{label}: tavorix only {orf}")
    if not theirs:
        failures.append(f"{label}: getorf found nothing")
    print(f"{label}: {len(ours)} ORFs, getorf {len(theirs)}")

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)

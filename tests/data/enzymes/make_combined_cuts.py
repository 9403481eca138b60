#!/usr/bin/python3
"""Writes combined_cuts.tsv: where several enzymes together cut real
molecules, by Biopython's Bio.Restriction (Debian's python3-biopython), so the
combined digests are checked against another program's site search.

Run from this folder: /usr/bin/python3 make_combined_cuts.py > combined_cuts.tsv

Columns: file (under examples/), topology, enzymes (comma-separated), cut
positions (the top strand is cut after each one, 1..L, sorted, without
repeats), fragments in position order (start-end:length, the one over the
origin first on a circular molecule).
"""
from pathlib import Path

from Bio import Restriction
from Bio.Seq import Seq

EXAMPLES = Path(__file__).resolve().parents[3] / "examples"

CASES = [
    ("pPCP1.edi", "circular", ["EcoRI", "HindIII"]),
    ("pPCP1.edi", "circular", ["EcoRI", "PstI", "EcoRV"]),
    ("pPCP1.edi", "circular", ["MboI", "Sau3AI"]),  # the same site, the same cuts
    ("pPCP1.edi", "circular", ["EcoRI", "BsaI"]),  # BsaI cuts beyond its site
    ("pPCP1.edi", "circular", ["MboII", "PstI", "HindIII"]),
    ("pax6.fasta", "linear", ["PstI", "MboII"]),
    ("pax6.fasta", "linear", ["EcoRI", "BamHI", "PvuII"]),
    ("mito_baleine.fasta", "linear", ["EcoRI", "HindIII", "BamHI"]),
    ("mito_baleine.fasta", "linear", ["HphI", "XhoI"]),
]


def residues(path):
    lines = path.read_text(encoding="cp1252").splitlines()
    if path.suffix == ".edi":
        text = "".join(l for l in lines if l.startswith(" "))
    else:
        text = "".join(l for l in lines if not l.startswith(">"))
    return "".join(text.split()).upper()


def cuts(sequence, enzymes, circular):
    length = len(sequence)
    found = set()
    for name in enzymes:
        # Biopython gives the first residue after each cut, 1-based.
        for after in getattr(Restriction, name).search(Seq(sequence), linear=not circular):
            found.add(length if after == 1 else after - 1)
    if not circular:
        found = {c for c in found if 0 < c < length}
    return sorted(found)


def fragments(positions, length, circular):
    if not positions:
        return []
    pieces = []
    if circular:
        first, last = positions[0], positions[-1]
        start = 1 if last == length else last + 1
        pieces.append((start, first, first + length - last if last != length else first))
    else:
        pieces.append((1, positions[0], positions[0]))
    for before, after in zip(positions, positions[1:]):
        pieces.append((before + 1, after, after - before))
    if not circular:
        pieces.append((positions[-1] + 1, length, length - positions[-1]))
    return pieces


def main():
    for file, topology, enzymes in CASES:
        sequence = residues(EXAMPLES / file)
        circular = topology == "circular"
        positions = cuts(sequence, enzymes, circular)
        pieces = fragments(positions, len(sequence), circular)
        print("\t".join([
            file, topology, ",".join(enzymes),
            ",".join(str(p) for p in positions),
            ",".join(f"{a}-{b}:{n}" for a, b, n in pieces),
        ]))


main()

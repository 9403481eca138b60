#!/usr/bin/python3
"""Writes effects_cases.tsv: the class and HGVS protein change of mutations,
computed here with Biopython's translation (Debian's python3-biopython;
table 1 universal, table 2 vertebrate mitochondrial), apart from the
program's own translation code.

Run from this folder: /usr/bin/python3 make_effects_cases.py > effects_cases.tsv

Columns: file, frame start, code, edit, class, protein change, original
protein, mutant protein (one-letter, "*" for the stop that ends it).
"""
import re
from pathlib import Path

from Bio.Data import IUPACData
from Bio.Seq import Seq

HERE = Path(__file__).resolve().parent
TABLES = {"universal": 1, "mitochondrial": 2}

CASES = [
    ("hbb_cds.fasta", 1, "universal", [
        "g.20A>T", "g.20A>G", "g.21G>A", "g.30T>A", "g.25A>T", "g.1A>G", "g.442T>C", "g.443A>G",
        "g.20del", "g.20_21insA", "g.50_51insGA", "g.19_21del", "g.17_19del", "g.21_22insAAA",
        "g.21_22insGAG", "g.430_432del", "g.438_440del", "g.22_23insTAA",
    ]),
    ("hbb_cds.fasta", 1, "mitochondrial", ["g.20A>T", "g.3G>A", "g.13A>G"]),
    ("petit_gene.fasta", 7, "universal", [
        "g.12A>G", "g.17G>A", "g.18A>G", "g.1G>A", "g.6C>T", "g.20A>T", "g.31G>A", "g.16_17insC",
    ]),
    ("petit_gene.fasta", 7, "mitochondrial", [
        "g.12A>G", "g.17G>A", "g.18A>G", "g.1G>A", "g.20A>T", "g.23G>T", "g.26T>C", "g.16_17insC",
    ]),
]


def residues(name):
    return "".join(l.strip() for l in (HERE / name).read_text().splitlines() if not l.startswith(">")).upper()


def protein(dna, start, table):
    out = ""
    for i in range(start - 1, len(dna) - 2, 3):
        aa = str(Seq(dna[i:i + 3]).translate(table=table))
        out += aa
        if aa == "*":
            break
    return out


def parse(edit):
    m = re.fullmatch(r"g\.(\d+)([ACGT])>([ACGT])", edit)
    if m:
        return "sub", int(m[1]), int(m[1]), m[3]
    m = re.fullmatch(r"g\.(\d+)(?:_(\d+))?del", edit)
    if m:
        return "del", int(m[1]), int(m[2] or m[1]), ""
    m = re.fullmatch(r"g\.(\d+)_(\d+)ins([ACGT]+)", edit)
    return "ins", int(m[1]), int(m[2]), m[3]


def apply(dna, kind, a, b, bases):
    if kind == "sub":
        return dna[:a - 1] + bases + dna[a:]
    if kind == "del":
        return dna[:a - 1] + dna[b:]
    return dna[:a] + bases + dna[a:]


def three(aa):
    return "Ter" if aa == "*" else IUPACData.protein_letters_1to3[aa]


def res(p, i):
    return f"{three(p[i])}{i + 1}"


def span(p, i, j):
    return res(p, i) if i == j else f"{res(p, i)}_{res(p, j)}"


def new_stop(mut, p):
    k = mut.find("*", p)
    return "Ter?" if k < 0 else f"Ter{k - p + 1}"


def prefix(a, b):
    n = 0
    while n < min(len(a), len(b)) and a[n] == b[n]:
        n += 1
    return n


def in_frame(ref, mut, p):
    s = 0
    while p + s < min(len(ref), len(mut)) and ref[-1 - s] == mut[-1 - s]:
        s += 1
    r_end, m_end = len(ref) - s, len(mut) - s
    ins = mut[p:m_end]
    if r_end == p:
        n = len(ins)
        if p >= n and ref[p - n:p] == ins:
            return f"p.{span(ref, p - n, p - 1)}dup"
        return f"p.{res(ref, p - 1)}_{res(ref, p)}ins{''.join(map(three, ins))}"
    if not ins:
        return f"p.{span(ref, p, r_end - 1)}del"
    if r_end - p == 1 and len(ins) == 1:
        return f"p.{res(ref, p)}{three(ins)}"
    return f"p.{span(ref, p, r_end - 1)}delins{''.join(map(three, ins))}"


def effect(dna, start, table, edit):
    kind, a, b, bases = parse(edit)
    named = re.fullmatch(r"g\.\d+([ACGT])>[ACGT]", edit)
    assert not named or dna[a - 1] == named[1], f"{edit}: the reference has {dna[a - 1]}"
    ref = protein(dna, start, table)
    last = start - 1 + 3 * len(ref)
    outside = (b <= start or a >= last) if kind == "ins" else (b < start or a > last)
    if outside:
        return "hors du cadre", "p.=", ref, ref
    mut = protein(apply(dna, kind, a, b, bases), start, table)
    delta = {"sub": 0, "del": -(b - a + 1), "ins": len(bases)}[kind]
    shifts = delta % 3 != 0
    p = prefix(ref, mut)
    if kind == "sub":
        if p >= len(ref):
            cls = "silencieuse"
        elif ref[p] == "*":
            cls = "perte du stop"
        elif p < len(mut) and mut[p] == "*":
            cls = "non-sens"
        else:
            cls = "faux-sens"
    else:
        cls = "décalage du cadre" if shifts else "en phase"
    if p == len(ref) == len(mut):
        change = f"p.{res(ref, (a - start) // 3)}=" if kind == "sub" else "p.="
    elif p == 0 and ref[0] == "M":
        change = "p.Met1?"
    elif p >= len(mut):
        change = f"p.{res(ref, p)}fs"
    elif ref[p] == "*":
        change = f"p.{res(ref, p)}{three(mut[p])}ext{new_stop(mut, p)}"
    elif mut[p] == "*":
        change = f"p.{res(ref, p)}Ter"
    elif shifts:
        change = f"p.{res(ref, p)}{three(mut[p])}fs{new_stop(mut, p)}"
    else:
        change = in_frame(ref, mut, p)
    return cls, change, ref, mut


def main():
    for file, start, code, edits in CASES:
        dna = residues(file)
        for edit in edits:
            cls, change, ref, mut = effect(dna, start, TABLES[code], edit)
            print("\t".join([file, str(start), code, edit, cls, change, ref, mut]))


main()

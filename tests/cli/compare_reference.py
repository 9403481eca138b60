"""The comparison table of tavorix-cli compared with an independent
computation, on real alignments and in every setting.

The alignment is read by Biopython when its layout allows (the old ClustalW
layout with a blank every ten residues does not), else by a plain reading
of the blocks. For each pair of rows, within the zone, a column where both
rows have a gap is no comparison; a gap facing a residue is left out
without --gaps and a difference with it; n is the number of columns the
pair compares. Kimura: d = -n ln(1 - p - 0.2 p^2), "NC" where undefined or
where n is 0.

Usage: compare_reference.py TAVORIX_CLI ALIGNMENT...
"""
import itertools
import math
import subprocess
import sys

from Bio import AlignIO


def read_rows(path):
    try:
        return [(record.id, str(record.seq)) for record in AlignIO.read(path, "clustal")]
    except ValueError:
        rows = {}
        with open(path, encoding="latin-1") as text:
            for line in text.read().splitlines()[1:]:
                if not line.strip() or line[0] == " ":
                    continue
                name, residues = line.split(None, 1)
                rows[name] = rows.get(name, "") + residues.replace(" ", "")
        return list(rows.items())


def span(row):
    length = len(row)
    first = 1
    while first < length and row[first - 1] == "-":
        first += 1
    if first >= length:
        first = 1
    last = length
    while last >= first and last >= 1 and row[last - 1] == "-":
        last -= 1
    return first, last if last > first else length


def zone(rows, gaps, length):
    reference = rows[0]
    spans = [span(row) for row in rows]
    if gaps and length == "total":
        return 1, len(reference)
    if gaps and length == "reference":
        first, last = spans[0]
    else:
        first = max([1] + [s[0] for s in spans])
        last = min([len(reference)] + [s[1] for s in spans])
    if last - first < 4:
        return 1, len(reference)
    return first, last


def pair(a, b, gaps):
    compared = differences = 0
    width = max(len(a), len(b))
    for x, y in zip(a.ljust(width, "-"), b.ljust(width, "-")):
        if x == "-" and y == "-":
            continue
        if x == "-" or y == "-":
            if gaps:
                compared += 1
                differences += 1
            continue
        compared += 1
        differences += x != y
    return compared, differences


def percentage(value):
    rounded = float("%.3e" % value)
    return "%.2f" % (0.0 if rounded == 0 else rounded)


def cell(n, d, similarity, percent, kimura):
    if n == 0:
        return "NC"
    if kimura:
        p = d / n
        w = 1 - p - 0.2 * p * p
        if w <= 0:
            return "NC"
        d = -n * math.log(w)
    value = n - d if similarity else d
    if percent:
        return percentage(value / n * 100) + " %"
    return str(round(value))  # halves to even, as the table rounds


def expected_table(rows, similarity, percent, kimura, gaps, length):
    first, last = zone([r for _, r in rows], gaps, length)
    cut = [r[first - 1 : last] for _, r in rows]
    heads = [name[:12] for name, _ in rows]
    table = [["Séquences"] + heads]
    for c in range(len(rows)):
        line = [heads[c]]
        for r in range(len(rows)):
            line.append(cell(*pair(cut[r], cut[c], gaps), similarity, percent, kimura) if c <= r else "")
        table.append(line)
    return table


def settings():
    for similarity, percent, gaps in itertools.product([False, True], repeat=3):
        for kimura in [False] if similarity else [False, True]:
            for length in ["reference", "common", "total"] if gaps else [None]:
                yield similarity, percent, kimura, gaps, length


def arguments(similarity, percent, kimura, gaps, length):
    chosen = [flag for flag, on in [("--similarity", similarity), ("--percent", percent), ("--kimura", kimura),
                                   ("--gaps", gaps)] if on]
    return chosen + (["--length", length] if length else [])


def main():
    cli, files = sys.argv[1], sys.argv[2:]
    failures = 0
    for path in files:
        rows = read_rows(path)
        for setting in settings():
            options = arguments(*setting)
            done = subprocess.run([cli, "compare", path, *options], capture_output=True, text=True)
            if done.returncode != 0 or done.stderr:
                print(f"{path} {options}: {done.stderr}")
                failures += 1
                continue
            got = [line.split("\t") for line in done.stdout.rstrip("\n").split("\n")[1:]]
            want = expected_table(rows, *setting)
            if got != want:
                print(f"{path} {options}:\n got  {got}\n want {want}")
                failures += 1
    if failures:
        raise SystemExit(f"{failures} table(s) differ")


main()

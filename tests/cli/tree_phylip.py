#!/usr/bin/env python3
"""Trees of tavorix-cli against PHYLIP's neighbor, on the comparison tables of
real alignments, for neighbour joining and UPGMA.

For each alignment and each set of comparison options, `tavorix-cli compare`
writes the table; the same numbers go to PHYLIP (square, names T01...) and to
`tavorix-cli tree` (tab-separated). Neighbour-joining trees are compared
unrooted, UPGMA trees rooted: each split (or clade) of one tree must be in the
other with the same branch length (PHYLIP writes five decimals).

    tree_phylip.py TAVORIX_CLI DATA_DIR EXAMPLES_DIR
"""
import io
import itertools
import os
import subprocess
import sys
import tempfile

from Bio import Phylo

NEIGHBOR = "/usr/lib/phylip/bin/neighbor"
OPTION_SETS = [[], ["--percent"], ["--kimura"], ["--gaps", "--length", "total"]]


def read_table(path):
    """The values of a table written by compare, as a full square."""
    with open(path, encoding="cp1252") as f:
        lines = [line.rstrip("\r\n") for line in f if line.strip()]
    rows = [line.split("\t") for line in lines[2:]]
    n = len(rows)
    d = [[0.0] * n for _ in range(n)]
    for i, row in enumerate(rows):
        for j, cell in enumerate(row[1:]):
            cell = cell.replace("%", "").replace(",", ".").strip()
            if cell:
                d[i][j] = d[j][i] = float(cell)
    return d


def write_inputs(d, folder):
    n = len(d)
    names = ["T%02d" % (i + 1) for i in range(n)]
    with open(os.path.join(folder, "infile"), "w") as f:
        f.write("%5d\n" % n)
        for i in range(n):
            f.write("%-10s" % names[i] + " ".join("%.6f" % v for v in d[i]) + "\n")
    tsv = os.path.join(folder, "table.tsv")
    with open(tsv, "w") as f:
        f.write("\t".join(["Taxons"] + names) + "\n")
        for i in range(n):
            f.write("\t".join([names[i]] + ["%.6f" % v for v in d[i]]) + "\n")
    return tsv


def phylip_tree(folder, upgma):
    for name in ("outfile", "outtree"):
        path = os.path.join(folder, name)
        if os.path.exists(path):
            os.remove(path)
    answers = ("N\n" if upgma else "") + "Y\n"
    subprocess.run([NEIGHBOR], input=answers, cwd=folder, capture_output=True, text=True, check=True, timeout=60)
    with open(os.path.join(folder, "outtree")) as f:
        return f.read().replace("\n", "")


def tavorix_tree(cli, tsv, upgma):
    run = subprocess.run([cli, "tree", tsv, "--method", "upgma" if upgma else "nj"],
                         capture_output=True, text=True, timeout=60)
    if run.returncode != 0:
        raise RuntimeError(run.stderr)
    return run.stdout.strip()


def branches(newick, rooted):
    """Split (or clade) -> branch length, each split as the side without T01."""
    tree = Phylo.read(io.StringIO(newick), "newick")
    leaves = frozenset(t.name for t in tree.get_terminals())
    found = {}
    for clade in tree.find_clades():
        if clade is tree.root:
            continue
        below = frozenset(t.name for t in clade.get_terminals())
        key = below if rooted or "T01" not in below else leaves - below
        found[key] = found.get(key, 0.0) + (clade.branch_length or 0.0)
    return found


def same(a, b):
    if a.keys() != b.keys():
        return False
    # PHYLIP rounds to five decimals, tavorix to six significant digits.
    return all(abs(a[k] - b[k]) <= 1e-5 + 5.1e-6 * abs(a[k]) for k in a)


def main():
    cli, data, examples = sys.argv[1:4]
    alignments = [os.path.join(examples, "globines.aln"), os.path.join(data, "..", "align", "ecoli6s.aln")] + [
        os.path.join(data, name) for name in ("opuntia.aln", "msaprobs.aln")]
    failures = checked = 0
    with tempfile.TemporaryDirectory() as folder:
        for alignment, options, upgma in itertools.product(alignments, OPTION_SETS, (False, True)):
            table = os.path.join(folder, "compare.tsv")
            run = subprocess.run([cli, "compare", alignment, *options, "-o", table], capture_output=True, text=True)
            if run.returncode != 0:
                print("compare failed:", alignment, options, run.stderr, file=sys.stderr)
                failures += 1
                continue
            with open(table, encoding="cp1252") as f:
                if "NC" in f.read().split():
                    continue  # no tree from a table holding NC
            tsv = write_inputs(read_table(table), folder)
            ours, theirs = tavorix_tree(cli, tsv, upgma), phylip_tree(folder, upgma)
            checked += 1
            if not same(branches(ours, upgma), branches(theirs, upgma)):
                failures += 1
                print("DIFFERENT %s %s %s\n  tavorix: %s\n  PHYLIP:  %s" % (
                    os.path.basename(alignment), " ".join(options), "UPGMA" if upgma else "NJ", ours, theirs))
    print("%d trees compared with PHYLIP's neighbor, %d different" % (checked, failures))
    return 1 if failures or checked == 0 else 0


if __name__ == "__main__":
    sys.exit(main())

"""`tavorix-cli tm` against two independent computations of the same
nearest-neighbour Tm (unified SantaLucia 1998 parameters, salt correction
0.368 (N - 1) ln[Na+], C/4 or C for a self-complementary primer):
Biopython's MeltingTemp.Tm_NN and primer3's oligotm; and its Wallace Tm
against MeltingTemp.Tm_Wallace. Real primers, several salt and strand
concentrations.

Usage: tm_references.py TAVORIX_CLI
"""
import subprocess
import sys

from Bio.Seq import Seq
from Bio.SeqUtils import MeltingTemp

PRIMERS = [
    "GTAAAACGACGGCCAGT",  # M13 -20 forward
    "CAGGAAACAGCTATGAC",  # M13 reverse
    "TAATACGACTCACTATAGGG",  # T7 promoter
    "GCTAGTTATTGCTCAGCGG",  # T7 terminator
    "ATTTAGGTGACACTATAG",  # SP6
    "AATTAACCCTCACTAAAGGG",  # T3
    "TAGAAGGCACAGTCGAGG",  # BGH reverse
    "CGCAAATGGGCGGTAGGCGTG",  # CMV forward
    "GGTTACCTTGTTACGACTT",  # 16S 1492R
    "GGGCTGGCAAGCCACGTTTGGTG",  # pGEX 5'
    "TTGTAAAACGACGGCCAGTGAATTGTAATACGACTC",  # 36 bases, oligotm's longest
    "GCGAATTCGC",  # palindromic EcoRI linker
    "GAATTCCG",  # the shortest primer taken
]
CONDITIONS = [(50, 50), (10, 50), (100, 200), (200, 250), (1000, 500), (50, 1000)]  # Na+ mM, strands nM
failures = []


def cli(*arguments):
    run = subprocess.run([sys.argv[1], "tm", *arguments], capture_output=True, text=True)
    if run.returncode != 0:
        failures.append(f"tm {' '.join(arguments)}: status {run.returncode}: {run.stderr}")
        return {}
    lines = run.stdout.splitlines()
    if lines[0] != "primer\tlength\tgc\ttm":
        failures.append(f"header {lines[0]!r}")
    rows = {}
    for line in lines[1:]:
        primer, length, gc, tm = line.split("\t")
        rows[primer] = (int(length), float(gc), float(tm))
    return rows


def biopython_nn(primer, na, strands):
    if str(Seq(primer).reverse_complement()) == primer:
        return MeltingTemp.Tm_NN(primer, nn_table=MeltingTemp.DNA_NN3, Na=na, saltcorr=5, dnac1=strands, dnac2=0,
                                 selfcomp=True)
    return MeltingTemp.Tm_NN(primer, nn_table=MeltingTemp.DNA_NN3, Na=na, saltcorr=5, dnac1=strands / 2,
                             dnac2=strands / 2)


def oligotm(primer, na, strands):
    run = subprocess.run(["oligotm", "-tp", "1", "-sc", "1", "-mv", str(na), "-dv", "0", "-n", "0", "-d",
                          str(strands), primer], capture_output=True, text=True, check=True)
    return float(run.stdout)


for na, strands in CONDITIONS:
    rows = cli(*PRIMERS, "--na", str(na), "--conc", str(strands))
    for primer in PRIMERS:
        length, gc, tm = rows.get(primer, (0, 0, float("nan")))
        gc_expected = 100 * (primer.count("G") + primer.count("C")) / len(primer)
        if length != len(primer) or abs(gc - gc_expected) > 0.005:
            failures.append(f"{primer}: length {length}, gc {gc}")
        for name, reference in (("Biopython", biopython_nn(primer, na, strands)),
                                ("oligotm", oligotm(primer, na, strands))):
            if not abs(tm - reference) <= 0.0051:
                failures.append(f"{primer} Na {na} mM C {strands} nM: tavorix {tm}, {name} {reference:.4f}")

wallace = cli(*PRIMERS, "--method", "wallace")
for primer in PRIMERS:
    if wallace.get(primer, (0, 0, -1))[2] != MeltingTemp.Tm_Wallace(primer):
        failures.append(f"{primer}: Wallace {wallace.get(primer)} against {MeltingTemp.Tm_Wallace(primer)}")

for wrong in (["GTAAAACGNCGGCCAGT"], ["ACGTACG"], ["GTAAAACGACGGCCAGT", "--na", "0"]):
    run = subprocess.run([sys.argv[1], "tm", *wrong], capture_output=True, text=True)
    if run.returncode != 1 or run.stdout or len(run.stderr.splitlines()) != 1:
        failures.append(f"tm {' '.join(wrong)}: status {run.returncode}, out {run.stdout!r}, err {run.stderr!r}")

for failure in failures:
    print(failure)
print(f"{len(CONDITIONS) * len(PRIMERS)} nearest-neighbour Tm and {len(PRIMERS)} Wallace Tm compared, "
      f"{len(failures)} failures")
sys.exit(1 if failures else 0)

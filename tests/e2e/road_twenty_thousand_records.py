"""A genome-scale file: 20,000 FASTA records of 5,000 bases (about 100 MB),
written at the start into a folder of the road's own. The workbench opens it
from its command line; the first row shows, named and checkable; the
sequences' vertical scroll bar, moved to its end, shows the last row; "Tout
cocher" checks it, and a click on its check box unchecks it again."""
import os
import tempfile

import pyatspi

from tavorix_e2e import Workbench, wait_for

RECORDS = 20_000
BASES = 5_000


def write_records(path):
    to_bases = bytes.maketrans(bytes(range(256)), b"ACGT" * 64)
    with open(path, "wb") as out:
        for record in range(1, RECORDS + 1):
            bases = os.urandom(BASES).translate(to_bases)
            out.write(b">enr%d\n" % record)
            for start in range(0, BASES, 60):
                out.write(bases[start:start + 60] + b"\n")


def checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


with tempfile.TemporaryDirectory(prefix="tavorix-road-records-") as folder:
    records = os.path.join(folder, "vingt_mille.fasta")
    write_records(records)
    with Workbench(records) as bench:
        main = bench.window("Tavorix")
        sequences = bench.find("frame", "Séquences — vingt_mille.fasta", main)
        bench.find("label", "enr1", sequences, showing=True)
        bench.find("check box", "enr1", sequences, showing=True)
        unnamed = bench.unnamed_controls(sequences)
        assert not unnamed, f"controls without an accessible name: {unnamed}"

        # Down to the last sequence with the scroll bar, as a drag would.
        bar = bench.find("scroll bar", "Défilement des séquences", sequences, showing=True)
        value = bar.queryValue()
        value.currentValue = value.maximumValue
        bench.find("label", f"enr{RECORDS}", sequences, showing=True)
        last = bench.find("check box", f"enr{RECORDS}", sequences, showing=True)
        assert not checked(last)

        bench.menu("Affichage", "Tout cocher")
        wait_for(lambda: checked(last), "the last row to be checked")
        bench.click(last)
        wait_for(lambda: not checked(last), "the last row to be unchecked")

        bench.menu("Fichier", "Quitter")
        status = bench.wait_exit()
        assert status == 0, f"the workbench ended with status {status}"

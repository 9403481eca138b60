"""pBAD30, a plasmid of the field (a GenBank entry of Biopython's test
files), opened, given an annotation through "Edition > Annotation >
nouvelle", saved with "Enregistrer" and opened again: Biopython reads its
thirteen features as they were, qualifiers and all, and the new one as a
misc_feature named by its /label; the workbench shows it again."""
import os
import shutil
import tempfile

from Bio import SeqIO

from tavorix_e2e import Workbench, source_path, wait_for


def features(record):
    return [(f.type, str(f.location), list(f.qualifiers.items())) for f in record.features]


folder = tempfile.mkdtemp()
entry = os.path.join(folder, "pBAD30.gb")
shutil.copy(source_path("tests", "data", "files", "pbad30.gb"), entry)
before = next(SeqIO.parse(entry, "genbank"))
written_before = os.path.getmtime(entry)

with Workbench(entry) as bench:
    main = bench.window("Tavorix")
    sequences = bench.find("frame", "Séquences — pBAD30.gb", main)
    bench.click(bench.find("check box", "pBAD30", sequences, showing=True))
    bench.menu("Edition", "Annotation", "nouvelle")
    dialog = bench.window("Nouvelle annotation")
    unnamed = bench.unnamed_controls(dialog)
    assert not unnamed, f"controls without an accessible name: {unnamed}"
    bench.set_text(bench.find("text", "Nom", dialog), "site lac")
    bench.press("OK", dialog)
    bench.wait_window_gone("Nouvelle annotation")

    bench.menu("Fichier", "Enregistrer")
    wait_for(lambda: os.path.getmtime(entry) != written_before, "pBAD30.gb written back")
    bench.menu("Fichier", "Quitter")
    status = bench.wait_exit()
    assert status == 0, f"the workbench ended with status {status}"

after = next(SeqIO.parse(entry, "genbank"))
assert str(after.seq) == str(before.seq), "the residues changed"
assert after.annotations.get("topology") == "circular"
assert features(after)[:13] == features(before), "a feature read from the file changed"
added = after.features[13]
assert added.type == "misc_feature", added.type
assert added.qualifiers.get("label") == ["site lac"], added.qualifiers

with Workbench(entry) as bench:
    main = bench.window("Tavorix")
    sequences = bench.find("frame", "Séquences — pBAD30.gb", main)
    bench.click(bench.find("check box", "pBAD30", sequences, showing=True))
    bench.menu("Edition", "Annotation", "modifier", "site lac")
    dialog = bench.window("Modification d'une annotation")
    bench.press("Annuler", dialog)
    bench.menu("Fichier", "Quitter")
    assert bench.wait_exit() == 0

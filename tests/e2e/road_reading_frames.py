"""Cadres ouverts de lecture: the ORFs of the circular vector pMG103 of at
least 50 codons, one of which crosses the origin on the - strand (41-5371);
sorted by start, clicking it and "Conserver comme annotation" make it an
annotation that the sequence window's "modifier" lists."""
from tavorix_e2e import Workbench, source_path

with Workbench(source_path("tests", "data", "pcr", "pMG103.embl")) as bench:
    main = bench.window("Tavorix")
    sequences = bench.find("frame", "Séquences — pMG103.embl", main)
    bench.click(bench.find("check box", "AB031077", sequences, showing=True))

    bench.menu("Action", "Cadres ouverts de lecture...")
    orfs = bench.window("Cadres ouverts de lecture")
    unnamed = bench.unnamed_controls(orfs)
    assert not unnamed, f"controls without an accessible name: {unnamed}"
    bench.find("label", "14 ORF d'au moins 50 acides aminés", orfs, showing=True)
    # Sorted by start, it comes second, after 40-204.
    bench.click(bench.find("table column header", "Début", orfs, showing=True))
    bench.click(bench.find("table cell", "5371", orfs, showing=True))
    bench.press("Conserver comme annotation", orfs)
    bench.press("Fermer", orfs)
    bench.wait_window_gone("Cadres ouverts de lecture")

    bench.menu("Edition", "Annotation", "modifier", "ORF 41-5371")
    dialog = bench.window("Modification d'une annotation")
    bench.press("Annuler", dialog)
    bench.wait_window_gone("Modification d'une annotation")

"""The first road: the workbench opens the example plasmid given on its
command line, shows its row, and ends on "Quitter"."""
from tavorix_e2e import Workbench, source_path

with Workbench(source_path("examples", "pPCP1.edi")) as bench:
    main = bench.window("Tavorix")
    sequences = bench.find("frame", "Séquences", main)
    bench.find("label", "pPCP1", sequences, showing=True)
    bench.menu("Fichier", "Quitter")
    status = bench.wait_exit()
    assert status == 0, f"the workbench ended with status {status}"

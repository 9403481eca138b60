"""The first road: the workbench opens the example plasmid given on its
command line, shows its row, names every control a screen reader meets in
the main window and the genetic code, symbols and notepad windows, and ends
on "Quitter" without a question (nothing changed)."""
from tavorix_e2e import Workbench, source_path

with Workbench(source_path("examples", "pPCP1.edi")) as bench:
    main = bench.window("Tavorix")
    sequences = bench.find("frame", "Séquences — pPCP1.edi", main)
    bench.find("label", "pPCP1", sequences, showing=True)
    bench.find("check box", "pPCP1", sequences, showing=True)
    unnamed = bench.unnamed_controls(main)
    assert not unnamed, f"controls without an accessible name: {unnamed}"

    bench.menu("Document", "Code génétique")
    code = bench.window("Code Génétique")
    bench.press("Première base A", code)
    bench.press("Deuxième base U", code)
    bench.press("Troisième base G", code)
    bench.wait_text(bench.find("text", "Codon", code), "AUG")
    bench.wait_text(bench.find("text", "Ac. aminé", code), "Met")
    unnamed = bench.unnamed_controls(code)
    assert not unnamed, f"controls without an accessible name: {unnamed}"
    bench.press("Fermer", code)
    bench.wait_window_gone("Code Génétique")

    # The tool windows open over the main window's menus (no window manager
    # places them): each is closed before the next menu.
    bench.menu("Document", "Symboles utilisés")
    symbols = bench.window("Symboles utilisés")
    bench.find("label", "Tryptophane", symbols, showing=True)
    unnamed = bench.unnamed_controls(symbols)
    assert not unnamed, f"controls without an accessible name: {unnamed}"
    bench.press("Fermer", symbols)
    bench.wait_window_gone("Symboles utilisés")

    bench.menu("Bloc-note")
    notepad = bench.window("Bloc-note")
    bench.set_text(bench.find("text", "Bloc-note", notepad), "note\n" * 200)
    unnamed = bench.unnamed_controls(notepad)
    assert not unnamed, f"controls without an accessible name: {unnamed}"
    bench.menu("Fenêtre", "Fermer", window=notepad)
    bench.wait_window_gone("Bloc-note")

    bench.menu("Fichier", "Quitter")
    status = bench.wait_exit()
    assert status == 0, f"the workbench ended with status {status}"

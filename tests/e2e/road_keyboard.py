"""The workbench from the keyboard: F10 and Alt+F open "Fichier", Escape
closes it and the "Symboles utilisés" window, Ctrl+Shift+S opens the save
dialog, Ctrl+W closes the sequence window, and Ctrl+Q asks about the unsaved
work before quitting."""
from tavorix_e2e import ALT, CONTROL, KEY_ESCAPE, KEY_F10, SHIFT, RoadFailure, Workbench, source_path, wait_for


def key_until(bench, keys, done, what):
    """Presses the keys until done() holds: the first press may reach the
    display before the window it clicked has the keyboard."""
    for _ in range(4):
        bench.key(*keys)
        try:
            return wait_for(done, what, timeout=5)
        except RoadFailure:
            pass
    raise RoadFailure(f"no answer to the keys {keys} waiting for {what}")

with Workbench(source_path("examples", "pPCP1.edi")) as bench:
    main = bench.window("Tavorix")
    sequences = bench.find("frame", "Séquences — pPCP1.edi", main)
    bench.click(bench.find("label", "pPCP1", sequences, showing=True))

    def file_menu_open():
        return bench.find_now("menu item", "Charger des séquences", main, showing=True) is not None

    for keys in ((KEY_F10, 0), (ord("f"), ALT)):
        key_until(bench, keys, file_menu_open, f"the keys {keys} to open Fichier")
        bench.key(KEY_ESCAPE)
        wait_for(lambda: not file_menu_open(), "Escape to close Fichier")
        bench.key(KEY_ESCAPE)  # leaves the menu bar

    bench.menu("Document", "Symboles utilisés")
    symbols = bench.window("Symboles utilisés")
    bench.click(bench.find("label", "Tryptophane", symbols, showing=True))
    bench.key(KEY_ESCAPE)
    bench.wait_window_gone("Symboles utilisés")

    bench.click(bench.find("label", "pPCP1", sequences, showing=True))
    def save_dialog_shown():
        return bench.window("Enregistrer sous...", timeout=0.5)

    key_until(bench, (ord("s"), CONTROL | SHIFT), save_dialog_shown, "Ctrl+Shift+S to open the save dialog")
    bench.key(KEY_ESCAPE)
    bench.wait_window_gone("Enregistrer sous...")

    bench.click(bench.find("label", "pPCP1", sequences, showing=True))
    key_until(bench, (ord("w"), CONTROL), lambda: bench.find_now("label", "pPCP1", main, showing=True) is None,
              "Ctrl+W to close the sequences")

    bench.menu("Fichier", "Entrée d'une séquence")
    dialog = bench.window("Saisie de séquence")
    bench.set_text(bench.find("text", "Texte des séquences", dialog), ">au clavier\nacgt")
    bench.press("OK", dialog)
    bench.wait_window_gone("Saisie de séquence")
    bench.click(bench.find("label", "au clavier", main, showing=True))
    key_until(bench, (ord("q"), CONTROL),
              lambda: bench.find_now("push button", "Ne pas enregistrer", showing=True),
              "Ctrl+Q to ask about the unsaved sequence")
    bench.press("Ne pas enregistrer")
    status = bench.wait_exit()
    assert status == 0, f"the workbench ended with status {status}"

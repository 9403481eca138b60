"""A sequence typed in "Entrée d'une séquence" joins the example plasmid's
row; quitting then asks about the unsaved work: "Annuler" keeps the program
open, "Ne pas enregistrer" ends it."""
from tavorix_e2e import Workbench, source_path, wait_for

with Workbench(source_path("examples", "pPCP1.edi")) as bench:
    main = bench.window("Tavorix")
    sequences = bench.find("frame", "Séquences — pPCP1.edi", main)
    bench.find("label", "pPCP1", sequences, showing=True)

    bench.menu("Fichier", "Entrée d'une séquence")
    dialog = bench.window("Saisie de séquence")
    text = bench.find("text", "Texte des séquences", dialog)
    unnamed = bench.unnamed_controls(dialog)
    assert not unnamed, f"controls without an accessible name: {unnamed}"
    bench.set_text(text, ">essai de saisie\nacgt tgca nnn\natgc")
    bench.press("Vérifier", dialog)
    bench.wait_text(text, ">essai de saisie\nACGTTGCAATGC\n")
    bench.find("label", "1 séquence", dialog, showing=True)
    bench.press("OK", dialog)
    bench.wait_window_gone("Saisie de séquence")
    bench.find("label", "essai de saisie", sequences, showing=True)

    bench.menu("Fichier", "Quitter")
    bench.press("Annuler", role="push button")
    wait_for(lambda: bench.find_now("push button", "Ne pas enregistrer", showing=True) is None,
             "the question to close")
    assert bench.process.poll() is None, "the workbench ended although the question was cancelled"

    bench.menu("Fichier", "Quitter")
    bench.press("Ne pas enregistrer")
    status = bench.wait_exit()
    assert status == 0, f"the workbench ended with status {status}"

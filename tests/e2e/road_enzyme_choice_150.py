"""The enzyme choice at 150 % on a 1600x1000 screen: it opens on the screen
with OK, Annuler and the hidden count in sight, its filter boxes apart, and
the names of its list whole from the first opening."""
# screen: 1600x1000
from enzyme_choice_checks import TITLE, check_fits, check_names_whole, open_choice
from tavorix_e2e import Workbench, source_path

with Workbench(source_path("examples", "pPCP1.edi"), env={"QT_SCALE_FACTOR": "1.5"}) as bench:
    dialog = open_choice(bench)
    check_names_whole(bench, dialog, scale=1.5)
    # Extents come in logical pixels: the screen is 1600/1.5 x 1000/1.5 of them.
    check_fits(bench, dialog, 1067, 667)
    bench.press("Annuler", dialog)
    bench.wait_window_gone(TITLE)
    bench.menu("Fichier", "Quitter")
    assert bench.wait_exit() == 0

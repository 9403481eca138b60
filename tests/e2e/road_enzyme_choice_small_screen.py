"""The enzyme choice on a 1024x768 screen: it opens on the screen with OK,
Annuler and the hidden count in sight, its filter boxes apart, and the
names of its list whole from the first opening."""
# screen: 1024x768
from enzyme_choice_checks import TITLE, check_fits, check_names_whole, open_choice
from tavorix_e2e import Workbench, source_path

with Workbench(source_path("examples", "pPCP1.edi")) as bench:
    dialog = open_choice(bench)
    check_names_whole(bench, dialog)
    check_fits(bench, dialog, 1024, 768)
    bench.press("Annuler", dialog)
    bench.wait_window_gone(TITLE)
    bench.menu("Fichier", "Quitter")
    assert bench.wait_exit() == 0

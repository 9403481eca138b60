"""The enzyme choice on pPCP1: the first opening shows EcoRI and BamHI (not
hidden behind the blunt ends) with their names whole; the description
follows the enzyme last clicked or ticked and clears when a filter hides it;
the last filters come back at the next opening and at the next session."""
import pyatspi

from enzyme_choice_checks import check_names_whole, open_choice
from tavorix_e2e import Workbench, is_showing, source_path, wait_for

EMPTY = "Séquence reconnue et site de coupure :"


def description(bench, dialog):
    """The description label's text (the label under the filters whose text tells a site or invites to choose)."""
    for label in bench.find_all("label", dialog):
        if is_showing(label) and (label.name == EMPTY or " : séquence reconnue de " in label.name):
            return label.name
    return None


def wait_description(bench, dialog, start):
    wait_for(lambda: (description(bench, dialog) or "").startswith(start), f"the description to start with {start!r}")


def checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


with Workbench(source_path("examples", "pPCP1.edi")) as bench:
    dialog = open_choice(bench)
    check_names_whole(bench, dialog)
    assert description(bench, dialog) == EMPTY, description(bench, dialog)

    # A click describes the enzyme.
    bench.click(bench.find("list item", "BamHI", dialog, showing=True))
    wait_description(bench, dialog, "BamHI : séquence reconnue de 6 bases")
    # Ticking another describes that one.
    enzymes = bench.find("list", "Cocher les enzymes choisies :", dialog, showing=True)
    other = next(item for item in bench.find_all("list item", enzymes) if is_showing(item) and item.name != "BamHI")
    bench.click(other, from_left=10)  # on its check box
    wait_for(lambda: checked(other), f"{other.name} to be ticked")
    wait_description(bench, dialog, other.name + " : séquence reconnue de 6 bases")
    bench.click(bench.find("list item", "BamHI", dialog, showing=True))
    wait_description(bench, dialog, "BamHI")

    # A filter that hides BamHI clears its description, for good.
    five = bench.find("check box", "sortants 5'", dialog, showing=True)
    assert checked(five)
    bench.click(five)
    wait_for(lambda: bench.find_now("list item", "BamHI", dialog) is None, "BamHI to be hidden")
    wait_description(bench, dialog, EMPTY)
    bench.click(five)
    bench.find("list item", "BamHI", dialog, showing=True)
    wait_description(bench, dialog, EMPTY)

    # The filters last used come back at the next opening...
    bench.click(bench.find("check box", "4 bases", dialog, showing=True))
    bench.find("list item", "AluI", dialog, showing=True)
    bench.press("Annuler", dialog)
    bench.wait_window_gone("Choix des enzymes de restriction")
    dialog = open_choice(bench)
    assert checked(bench.find("check box", "4 bases", dialog, showing=True))
    assert checked(bench.find("check box", "sortants 5'", dialog, showing=True))
    bench.press("Annuler", dialog)
    bench.wait_window_gone("Choix des enzymes de restriction")
    bench.menu("Fichier", "Quitter")
    assert bench.wait_exit() == 0

# ... and at the next session.
with Workbench(source_path("examples", "pPCP1.edi")) as bench:
    dialog = open_choice(bench)
    assert checked(bench.find("check box", "4 bases", dialog, showing=True))
    bench.find("list item", "AluI", dialog, showing=True)
    bench.press("Annuler", dialog)
    bench.wait_window_gone("Choix des enzymes de restriction")
    bench.menu("Fichier", "Quitter")
    assert bench.wait_exit() == 0

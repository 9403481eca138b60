"""From the example globins to their tree: "Informations" on the alignment,
then "Arbre phylogénétique..." in the information window's menu bar. The tree
window names every control, a screen reader reads the tree as Newick text,
UPGMA changes it, and "Envoyer dans la feuille de dessin" puts it on the
drawing sheet."""
import pyatspi

from tavorix_e2e import Workbench, nodes_under, source_path, wait_for

GLOBINS = ["HBB_HUMAN", "HBB_HORSE", "HBA_HUMAN", "HBA_HORSE", "MYG_PHYCA", "GLB5_PETMA", "LGB2_LUPLU"]


def tree_picture(bench, window):
    """The drawn tree and the Newick text its description holds."""
    def found():
        for node in nodes_under(window):
            if node.name == "Arbre" and node.description.endswith(";"):
                return node
        return None
    return wait_for(found, "the drawn tree described in Newick")


with Workbench(source_path("examples", "globines.aln")) as bench:
    main = bench.window("Tavorix")
    bench.find("check box", "HBB_HUMAN", main, showing=True)
    # The menu and its item share the caption "Informations".
    bar = bench.find("menu bar", "", main)
    top = bench.find("menu item", "Informations", bar, showing=True)
    bench.click(top)
    bench.click(wait_for(lambda: next((n for n in nodes_under(top) if n is not top and n.name == "Informations"
                                       and n.getRoleName() == "menu item" and
                                       n.getState().contains(pyatspi.STATE_SHOWING)), None),
                         "the item Informations"))
    info = bench.window("Informations : Comparaison de séquences alignées")
    bench.menu("Arbre phylogénétique...", window=info)
    tree = bench.window("Arbre phylogénétique")
    unnamed = bench.unnamed_controls(tree)
    assert not unnamed, f"controls without an accessible name: {unnamed}"

    picture = tree_picture(bench, tree)
    newick = picture.description
    for name in GLOBINS:
        assert name in newick, f"{name} missing from the tree {newick}"
    # Neighbour joining: the three-way root at the last join.
    assert newick.startswith("(") and newick.endswith(");"), newick

    bench.click(bench.find("radio button", "UPGMA", tree, showing=True))
    wait_for(lambda: picture.description != newick, "the UPGMA tree")
    upgma = picture.description
    assert all(name in upgma for name in GLOBINS), upgma
    # The outgroup's list reads its current choice, beside its label "Groupe extérieur :".
    combo = bench.find("combo box", "aucun (racine à la dernière jonction)", tree)
    assert not combo.getState().contains(pyatspi.STATE_ENABLED), "an outgroup offered with UPGMA"

    bench.press("Envoyer dans la feuille de dessin", tree)
    bench.window("Feuille de dessin")
    bench.press("Fermer", tree)
    bench.wait_window_gone("Arbre phylogénétique")
    bench.press("OK", info)
    bench.wait_window_gone("Informations : Comparaison de séquences alignées")

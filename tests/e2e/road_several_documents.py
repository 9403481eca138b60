"""Two documents side by side: the example plasmid and the globins'
alignment open in windows of their own, titled with their files' names, the
second under the first rather than over it. "Fenêtre" lists both: choosing
the plasmid brings it in front (its menus join the menu bar), "Mosaïque" sets
them side by side, "Cascade" stacks them with every title in sight."""
from tavorix_e2e import Workbench, source_path, wait_for

SEQUENCES = "Séquences — pPCP1.edi"
ALIGNMENT = "Alignement de Séquences — globines.aln"


def extents(node):
    box = node.queryComponent().getExtents(0)  # desktop coordinates
    return box.x, box.y, box.width, box.height


def overlap(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


with Workbench(source_path("examples", "pPCP1.edi"), source_path("examples", "globines.aln")) as bench:
    main = bench.window("Tavorix")
    sequences = bench.find("frame", SEQUENCES, main, showing=True)
    alignment = bench.find("frame", ALIGNMENT, main, showing=True)
    bench.find("label", "pPCP1", sequences, showing=True)
    bench.find("check box", "HBB_HUMAN", alignment, showing=True)
    # Beside, not over: neither window hides the other.
    assert not overlap(extents(sequences), extents(alignment)), (extents(sequences), extents(alignment))

    # The alignment, opened last, is in front: the sequence window's menus
    # are not in the menu bar until "Fenêtre" brings it forward.
    menu_bar = bench.find("menu bar", "", main)
    assert bench.find_now("menu item", "Affichage", menu_bar, showing=True) is None
    bench.menu("Fenêtre", "1 " + SEQUENCES)
    bench.find("menu item", "Affichage", menu_bar, showing=True)

    bench.menu("Fenêtre", "Mosaïque")
    wait_for(lambda: not overlap(extents(sequences), extents(alignment)), "the windows side by side")

    bench.menu("Fenêtre", "Cascade")

    def cascaded():
        a, b = sorted([extents(sequences), extents(alignment)])
        return a[0] < b[0] and a[1] < b[1] and overlap(a, b)
    wait_for(cascaded, "the windows in cascade, each title in sight")
    bench.find("label", "pPCP1", sequences)
    bench.find("check box", "HBB_HUMAN", alignment)

    bench.menu("Fichier", "Quitter")
    status = bench.wait_exit()
    assert status == 0, f"the workbench ended with status {status}"

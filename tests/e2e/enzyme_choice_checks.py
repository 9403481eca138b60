"""What the enzyme choice roads check of the dialog through the accessibility
tree: the names of the list show whole, and on a small screen the dialog
stays on it with OK, Annuler and the hidden count in sight and its filter
boxes apart."""
import pyatspi

from tavorix_e2e import RoadFailure, is_showing, wait_for

TITLE = "Choix des enzymes de restriction"
FILTER_BOXES = ["4 bases", "5 bases", "6 bases", "7 bases", "8 bases", "plus de 8", "francs (droits)",
                "sortants 5'", "sortants 3'", "au niveau", "en dehors", "Oui", "Non"]


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def inside(inner, outer):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return x >= ox and y >= oy and x + w <= ox + ow and y + h <= oy + oh


def overlap(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


def open_choice(bench):
    """Checks pPCP1's row and opens "Enzymes de restriction"; the dialog."""
    main = bench.window("Tavorix")
    sequences = bench.find("frame", "Séquences — pPCP1.edi", main)
    row = bench.find("check box", "pPCP1", sequences, showing=True)
    if not row.getState().contains(pyatspi.STATE_CHECKED):
        bench.click(row)
    bench.menu("Action", "Enzymes de restriction")
    return bench.window(TITLE)


def items(bench, dialog):
    enzymes = bench.find("list", "Cocher les enzymes choisies :", dialog, showing=True)
    return bench.find_all("list item", enzymes)


def check_names_whole(bench, dialog, scale=1.0):
    """Each shown name has a column wide enough for its box and its letters
    (the fault gave every column 40 pixels and showed "…")."""
    listed = wait_for(lambda: items(bench, dialog) or None, "the enzymes listed")
    for wanted in ("EcoRI", "BamHI"):
        if wanted not in [item.name for item in listed]:
            raise RoadFailure(f"{wanted} is not listed at the first opening")
    items_shown = [item for item in listed if is_showing(item)]
    names = [item.name for item in items_shown]
    boxes = [extents(item) for item in items_shown]
    for item, box in zip(items_shown, boxes):
        least = (16 + 6 * len(item.name)) * scale
        if box[2] < least:
            raise RoadFailure(f"{item.name!r} has a column {box[2]} pixels wide, under {least:.0f}")
    for i, a in enumerate(boxes):
        for j in range(i + 1, len(boxes)):
            if overlap(a, boxes[j]):
                raise RoadFailure(f"{names[i]!r} and {names[j]!r} overlap")


def check_fits(bench, dialog, width, height):
    """The dialog within the screen; OK, Annuler and the hidden count in sight on it; no two filter boxes shown
    over each other."""
    screen = (0, 0, width, height)
    if not inside(extents(dialog), screen):
        raise RoadFailure(f"the dialog at {extents(dialog)} leaves the {width}x{height} screen")
    in_sight = [bench.find("push button", "OK", dialog, showing=True),
                bench.find("push button", "Annuler", dialog, showing=True)]
    hidden = wait_for(lambda: next((label for label in bench.find_all("label", dialog)
                                    if label.name.endswith("masquées par les filtres") and is_showing(label)), None),
                      "the hidden count")
    in_sight.append(hidden)
    for node in in_sight:
        if not inside(extents(node), screen) or not inside(extents(node), extents(dialog)):
            raise RoadFailure(f"{node.name!r} at {extents(node)} is off the {width}x{height} screen")
    boxes = [(name, bench.find("check box", name, dialog)) for name in FILTER_BOXES]
    shown = [(name, extents(box)) for name, box in boxes if is_showing(box)]
    for i, (name, a) in enumerate(shown):
        for other, b in shown[i + 1:]:
            if overlap(a, b):
                raise RoadFailure(f"the filter boxes {name!r} and {other!r} overlap")

"""On the drawing sheet, deleting a drawing asks about that drawing by name,
and "Annulation" brings back what the deletion took, even when one item is
left: the road draws a line and a rectangle with the pointer, deletes the
rectangle with the Delete key, then undoes."""
import pyatspi

from tavorix_e2e import Workbench, is_showing, nodes_under, wait_for


def extents_of(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def drag(area, start, end):
    """A drag with the left button, from and to points given in the area (x, y, width, height) as
    fractions of its size."""
    def at(point):
        return area[0] + int(area[2] * point[0]), area[1] + int(area[3] * point[1])
    x, y = at(start)
    pyatspi.Registry.generateMouseEvent(x, y, "abs")
    pyatspi.Registry.generateMouseEvent(x, y, "b1p")
    for step in range(1, 6):
        fraction = step / 5
        pyatspi.Registry.generateMouseEvent(int(x + (at(end)[0] - x) * fraction),
                                            int(y + (at(end)[1] - y) * fraction), "abs")
    pyatspi.Registry.generateMouseEvent(*at(end), "b1r")


def answer(bench, question, yes):
    """Waits for the question box whose text is question and answers it."""
    bench.find("label", question, showing=True)
    names = ("OK", "&OK") if yes else ("Annuler", "Cancel", "&Annuler", "&Cancel")
    button = wait_for(lambda: next((node for node in nodes_under(bench.app)
                                    if node.getRoleName() == "push button" and node.name in names
                                    and is_showing(node)), None), f"the button {names[0]!r}")
    bench.click(button)
    wait_for(lambda: bench.find_now("label", question, showing=True) is None, f"{question!r} to close")


with Workbench() as bench:
    bench.menu("Document", "Fenêtre de dessin")
    sheet = bench.window("Feuille de dessin")
    status_bar_node = bench.find("status bar", "", sheet, showing=True)
    # The surface lies between the tool bar and the status bar.
    tools = extents_of(bench.find("tool bar", "Outils de dessin", sheet, showing=True))
    status_bar = extents_of(status_bar_node)
    window = extents_of(sheet)
    canvas = (window.x, tools.y + tools.height, window.width, status_bar.y - tools.y - tools.height)

    def selected(name):
        """Waits until the status line names the selected drawing (empty: none)."""
        expected = "tracé sélectionné : " + name
        wait_for(lambda: any(node.name == expected for node in nodes_under(status_bar_node)),
                 f"the status line to read {expected!r}")
    undo = bench.find("push button", "Annulation", sheet, showing=True)
    assert not undo.getState().contains(pyatspi.STATE_ENABLED), "Annulation is enabled on an empty sheet"

    bench.press("ligne", sheet, role="check box")
    drag(canvas, (0.1, 0.1), (0.3, 0.3))
    selected("Ligne_1")
    bench.press("forme", sheet, role="check box")
    drag(canvas, (0.5, 0.5), (0.7, 0.7))
    selected("Rectangle_2")

    # The Delete key with the rectangle selected: the question names it, not a sequence.
    pyatspi.Registry.generateKeyboardEvent(0xFFFF, None, pyatspi.KEY_SYM)  # Delete
    answer(bench, "Effacer le tracé Rectangle_2\u00a0?", True)
    selected("")

    # One item left, "Annulation" still acts, and restores the rectangle, not the line's removal.
    wait_for(lambda: undo.getState().contains(pyatspi.STATE_ENABLED), "Annulation to be enabled")
    bench.click(undo)
    answer(bench, "Voulez-vous rétablir le tracé Rectangle_2\u00a0?", True)
    selected("Rectangle_2")

    # Next comes the rectangle's addition: answering no keeps it.
    bench.click(undo)
    answer(bench, "Voulez-vous effacer le dernier tracé (Rectangle_2)\u00a0?", False)
    selected("Rectangle_2")

"""A seeded random walk through the real workbench: menus, dialog buttons,
check boxes, keys and typed text, in every window it can reach (the sequence
window with the example plasmid, the alignment of the globins, the digestion
window, the drawing sheet, the tool windows).

After every step the walk asks each top-level window of the program for its
name and state through the accessibility bus: the answer comes from the
program's event loop, so a window that takes longer than RESPONSE_LIMIT
seconds to answer is a hang. A program that ends is a crash. Either way the
walk prints its seed and every step it took, so that
    scripts/monkey.sh --seed S --minutes N
replays it.

Modal dialogs the walk opens are answered (one of their buttons, or Escape);
file dialogs are always cancelled, so nothing is written outside the run's
own folder, and the commands that end the program or drop the documents are
left alone.
"""
import os
import random
import sys
import time

import pyatspi

from tavorix_e2e import ALT, CONTROL, SHIFT, RoadFailure, Workbench, is_showing, role_of, source_path

RESPONSE_LIMIT = 5.0  # seconds a window may take to answer
NODES_PER_WINDOW = 150  # the enzyme lists hold thousands of rows: the walk looks at the first ones

# Commands the walk never chooses: they end the program, close the documents
# it walks in, or hand a file to another program of the desktop.
FORBIDDEN_COMMANDS = {"Quitter", "Fermer la fenêtre", "Exporter pour Rastop", "Ouvrir avec le programme associé"}
# In the main window "Fermer" closes the documents; the tool windows' own
# "Fermer" is how the walk gets back to the windows they cover (no window
# manager stacks them).
MAIN_WINDOW = "Tavorix"
# Buttons the walk never presses: they end the program or confirm a file dialog.
FORBIDDEN_BUTTONS = {"Quitter", "Ne pas enregistrer", "Ouvrir", "Enregistrer", "Open", "Save", "Choose",
                     "Choisir", "&Ouvrir", "&Enregistrer"}
# What tells a file dialog (Qt's own): its list of files and its type filter.
FILE_DIALOG_MARKS = {"Nom du fichier :", "Nom de fichier :", "File name:", "Files of type:",
                     "Fichiers de type :", "Type de fichier :", "Regarder dans :", "Look in:"}

KEYS = [0xFF51, 0xFF52, 0xFF53, 0xFF54,  # arrows
        0xFF55, 0xFF56, 0xFF50, 0xFF57,  # Page Up, Page Down, Home, End
        0xFF09, 0xFF0D, 0xFF08, 0xFFFF, 0x20,  # Tab, Return, BackSpace, Delete, space
        0xFFBF, 0xFFC0, 0xFFC1, 0xFFC2,  # F2 to F5
        ord("a"), ord("c"), ord("g"), ord("t"), ord("n"), ord("1"), ord("-"), ord("+")]
MODIFIED_KEYS = [(ord("c"), CONTROL), (ord("v"), CONTROL), (ord("a"), CONTROL), (ord("z"), CONTROL),
                 (ord("p"), CONTROL), (ord("s"), CONTROL | SHIFT), (0xFF51, SHIFT), (0xFF53, SHIFT),
                 (0xFFBE, 0)]  # F1: the guide
TEXTS = ["ACGT", "gaattc", "12", "-5", "999999999", "é à ç", "x" * 300, "", "0", "MKV*", ">a\nACGT"]
CLICKABLE = {"push button", "check box", "radio button", "page tab", "toggle button", "label",
             "table cell", "list item", "combo box", "spin button", "text"}


class Walk:
    def __init__(self, seed, seconds):
        self.seed = seed
        self.seconds = seconds
        self.random = random.Random(seed)
        self.steps = []
        self.bench = None
        self.trace = bool(os.environ.get("TAVORIX_MONKEY_TRACE"))

    # Looking ------------------------------------------------------------

    def top_levels(self):
        app = self.bench.app
        windows = []
        for i in range(app.childCount):
            child = app.getChildAtIndex(i)
            if child is not None and is_showing(child):
                windows.append(child)
        return windows

    def probe(self):
        """Asks every window for its name and state; fails when the program
        has ended or took more than RESPONSE_LIMIT seconds to answer."""
        if self.bench.process.poll() is not None:
            raise RoadFailure(f"the workbench ended with status {self.bench.process.returncode}")
        started = time.monotonic()
        names = []
        try:
            for window in self.top_levels():
                names.append(window.name)
                window.getState()
        except Exception as error:  # the bus gave up waiting for the program
            if self.bench.process.poll() is not None:
                raise RoadFailure(f"the workbench ended with status {self.bench.process.returncode}")
            raise RoadFailure(f"no answer from the workbench: {error}")
        took = time.monotonic() - started
        if took > RESPONSE_LIMIT:
            raise RoadFailure(f"the windows {names} took {took:.1f} s to answer")
        return names

    def nodes(self, root, limit=NODES_PER_WINDOW):
        found = []
        pending = [root]
        while pending and len(found) < limit:
            node = pending.pop(0)
            try:
                if node is not root and not is_showing(node):
                    continue
                found.append(node)
                pending.extend(node.getChildAtIndex(i) for i in range(min(node.childCount, 40)))
            except Exception:
                continue
        return found

    def modal(self, windows):
        """The dialog or message box in front, if one shows."""
        for window in reversed(windows):
            try:
                if role_of(window) in ("dialog", "alert") or window.getState().contains(pyatspi.STATE_MODAL):
                    return window
            except Exception:
                continue
        return None

    def is_file_dialog(self, window, nodes):
        for node in nodes:
            try:
                if node.name in FILE_DIALOG_MARKS or role_of(node) == "tree table" and "Nom" in node.name:
                    return True
            except Exception:
                continue
        return window.name in ("Charger des séquences", "Ajouter des séquences", "Enregistrer sous...")

    # Acting -------------------------------------------------------------

    def record(self, text):
        self.steps.append(text)
        if self.trace:
            print(f"  {len(self.steps):4d}. {text}", flush=True)

    def press_pointer(self, node):
        """A click in the middle of a control on screen; False when it is not."""
        try:
            extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        except Exception:
            return False
        if extents.width <= 0 or extents.height <= 0:
            return False
        scale = self.bench.scale
        x, y = extents.x + extents.width // 2, extents.y + extents.height // 2
        pyatspi.Registry.generateMouseEvent(round(x * scale), round(y * scale), pyatspi.MOUSE_B1C)
        return True

    def click(self, node, where):
        self.record(f"click [{role_of(node)}] {node.name!r} in {where!r}")
        self.press_pointer(node)

    def key(self, keysym, modifiers=0):
        self.record(f"key {keysym:#x} modifiers {modifiers}")
        self.bench.key(keysym, modifiers)

    def type_text(self, text):
        self.record(f"type {text!r}")
        if text:
            pyatspi.Registry.generateKeyboardEvent(0, text, pyatspi.KEY_STRING)

    def answer_dialog(self, dialog):
        nodes = self.nodes(dialog)
        if self.is_file_dialog(dialog, nodes):
            self.record(f"cancel the file dialog {dialog.name!r}")
            self.bench.key(0xFF1B)
            return
        buttons = [n for n in nodes if role_of(n) == "push button" and n.name and n.name not in FORBIDDEN_BUTTONS]
        fields = [n for n in nodes if role_of(n) in ("text", "spin button") and
                  n.getState().contains(pyatspi.STATE_EDITABLE)]
        checks = [n for n in nodes if role_of(n) in ("check box", "radio button", "page tab", "combo box")]
        choice = self.random.random()
        if fields and choice < 0.25:
            self.click(self.random.choice(fields), dialog.name)
            self.key(ord("a"), CONTROL)
            self.type_text(self.random.choice(TEXTS))
        elif checks and choice < 0.45:
            self.click(self.random.choice(checks), dialog.name)
        elif buttons and choice < 0.9:
            self.click(self.random.choice(buttons), dialog.name)
        else:
            self.record(f"Escape in {dialog.name!r}")
            self.bench.key(0xFF1B)

    def menu_items(self, node, window_name=""):
        """The enabled items of the menu that a click on node opened, once shown."""
        deadline = time.monotonic() + 2
        while time.monotonic() < deadline:
            try:
                items = [n for n in self.nodes(node, 80) if n is not node and role_of(n) == "menu item"]
                items = [n for n in items if n.name and n.name not in FORBIDDEN_COMMANDS
                         and not (n.name == "Fermer" and window_name == MAIN_WINDOW)
                         and n.getState().contains(pyatspi.STATE_ENABLED)]
            except Exception:
                items = []
            if items:
                return items
            time.sleep(0.05)
        return []

    def choose_command(self, window):
        bars = [n for n in self.nodes(window, 60) if role_of(n) == "menu bar"]
        if not bars:
            return False
        titles = [n for n in self.nodes(bars[0], 40) if role_of(n) == "menu item" and n is not bars[0]
                  and n.getState().contains(pyatspi.STATE_ENABLED)]
        titles = [n for n in titles if n.name and n.name not in FORBIDDEN_COMMANDS
                  and not (n.name == "Fermer" and window.name == MAIN_WINDOW)]
        if not titles:
            return False
        title = self.random.choice(titles)
        path = [title.name]
        if not self.press_pointer(title):
            return False
        node = title
        for _ in range(3):  # a menu, a submenu, a submenu's submenu
            items = self.menu_items(node, window.name)
            if not items:
                break
            try:
                node = self.random.choice(items)
                path.append(node.name)
                deadline = time.monotonic() + 3
                while not is_showing(node) and time.monotonic() < deadline:
                    time.sleep(0.05)
                if not is_showing(node):
                    break
                self.press_pointer(node)
            except Exception:
                break
            if node.childCount == 0:
                break
        self.record(f"menu {' > '.join(path)} in {window.name!r}")
        return True

    def poke(self, window):
        nodes = [n for n in self.nodes(window) if role_of(n) in CLICKABLE and n.name not in FORBIDDEN_BUTTONS]
        if not nodes:
            return
        node = self.random.choice(nodes)
        self.click(node, window.name)
        if role_of(node) in ("text", "spin button") and node.getState().contains(pyatspi.STATE_EDITABLE):
            self.key(ord("a"), CONTROL)
            self.type_text(self.random.choice(TEXTS))

    def step(self):
        windows = self.top_levels()
        dialog = self.modal(windows)
        if dialog is not None:
            self.answer_dialog(dialog)
            return
        if not windows:
            return
        window = self.random.choice(windows)
        choice = self.random.random()
        if window.name != MAIN_WINDOW and self.random.random() < 0.1:
            self.dismiss(window)
            return
        if choice < 0.35:
            if not self.choose_command(window):
                self.poke(window)
        elif choice < 0.7:
            self.poke(window)
        elif choice < 0.9:
            self.key(self.random.choice(KEYS))
        else:
            self.key(*self.random.choice(MODIFIED_KEYS))

    def dismiss(self, window):
        """Closes a tool window: Escape, or its "Fermer" button or command."""
        nodes = self.nodes(window, 300)
        closers = [n for n in nodes if role_of(n) in ("push button", "menu item") and n.name == "Fermer"]
        if closers and role_of(closers[0]) == "push button":
            self.click(closers[0], window.name)
        elif closers:
            self.record(f"menu Fichier > Fermer in {window.name!r}")
            fichier = [n for n in nodes if role_of(n) == "menu item" and n.name == "Fichier"]
            if fichier and self.press_pointer(fichier[0]):
                items = [n for n in self.menu_items(fichier[0], window.name) if n.name == "Fermer"]
                if items:
                    self.press_pointer(items[0])
        else:
            self.record(f"Escape in {window.name!r}")
            self.bench.key(0xFF1B)

    def settle(self):
        """Lets the program answer the step: menus that stayed open are closed
        now and then so that the walk sees the windows again."""
        time.sleep(self.random.choice((0.05, 0.15, 0.3)))

    def run(self):
        files = [source_path("examples", "pPCP1.edi"), source_path("examples", "globines.aln")]
        print(f"random walk: seed {self.seed}, {self.seconds:.0f} s", flush=True)
        try:
            with Workbench(*files, env=walk_environment()) as bench:
                self.bench = bench
                bench.window("Tavorix")
                self.start_windows()
                deadline = time.monotonic() + self.seconds
                while time.monotonic() < deadline:
                    self.step()
                    self.settle()
                    self.probe()
                print(f"random walk: {len(self.steps)} steps, no crash, every window answered", flush=True)
        except BaseException:
            self.report()
            raise

    def start_windows(self):
        """Opens the enzyme choice first, the road to the digestion window; the
        walk finds the drawing sheet and the tool windows by their commands."""
        for path in (("Action", "Enzymes de restriction"),):
            try:
                self.bench.menu(*path)
                self.record(f"menu {' > '.join(path)}")
            except RoadFailure:
                self.bench.key(0xFF1B)
                self.bench.key(0xFF1B)
            time.sleep(0.3)
            dialog = self.modal(self.top_levels())
            if dialog is not None:
                self.answer_dialog(dialog)

    def report(self):
        print(f"random walk failed: seed {self.seed} (replay: scripts/monkey.sh --seed {self.seed})",
              file=sys.stderr)
        for number, text in enumerate(self.steps, 1):
            print(f"  {number:4d}. {text}", file=sys.stderr)


def walk_environment():
    return {"QT_ACCESSIBILITY": "1"}


def main(default_seconds=120):
    seed = os.environ.get("TAVORIX_MONKEY_SEED")
    seed = int(seed) if seed else random.SystemRandom().randrange(1 << 31)
    seconds = float(os.environ.get("TAVORIX_MONKEY_SECONDS") or default_seconds)
    Walk(seed, seconds).run()

"""Drives the real workbench as a user does, through its accessibility tree.

A road starts build/bin/tavorix with Workbench(...), finds controls by role
and name (the French texts the user reads), clicks them with the pointer,
types into text fields and reads labels. Every wait polls the tree until a
deadline: nothing relies on a fixed delay. See tests/e2e/README.md.

Runs under tests/e2e/run_road.sh, which provides the virtual display and the
private D-Bus session with the accessibility bus.
"""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

# Roles of the controls a user acts on; each must have a name.
CONTROL_ROLES = {"push button", "toggle button", "check box", "radio button", "menu item", "scroll bar",
                 "text", "spin button", "combo box", "slider", "page tab", "table"}
TIMEOUT = 20.0  # seconds; a loaded machine running the tests on two cores is slow
POLL = 0.05


class RoadFailure(AssertionError):
    pass


def wait_for(predicate, what, timeout=TIMEOUT):
    """Polls predicate until it returns something true, and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = predicate()
        except RoadFailure:
            raise
        except Exception:  # a node vanished while we read it: look again
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise RoadFailure(f"gave up after {timeout:.0f} s waiting for {what}")
        time.sleep(POLL)


def role_of(node):
    return node.getRoleName()


def nodes_under(root):
    """Every node of the subtree, breadth first; nodes that vanish are skipped."""
    pending = [root]
    while pending:
        node = pending.pop(0)
        yield node
        try:
            pending.extend(node.getChildAtIndex(i) for i in range(node.childCount))
        except Exception:
            continue


def is_showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def describe(node):
    return f"[{role_of(node)}] {node.name!r}"


def dump(root, depth=0, limit=12, out=sys.stderr):
    """Prints the subtree, for a failing road's log."""
    if depth > limit:
        return
    try:
        print("  " * depth + describe(root), file=out)
        for i in range(root.childCount):
            dump(root.getChildAtIndex(i), depth + 1, limit, out)
    except Exception:
        pass


# Keys for Workbench.key: X keysyms and modifier masks.
KEY_ESCAPE = 0xFF1B
KEY_F10 = 0xFFC7
SHIFT = 1
CONTROL = 4
ALT = 8


class Workbench:
    """One run of the workbench, started on files, in a folder of its own."""

    def __init__(self, *files, binary=None, folder=None, env=None):
        self.binary = binary or os.environ["TAVORIX_BIN"]
        self._own_folder = None
        if folder is None:
            self._own_folder = tempfile.TemporaryDirectory(prefix="tavorix-road-")
            folder = self._own_folder.name
        self.folder = folder
        environment = dict(os.environ)
        environment.update({"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1"})
        environment.update(env or {})
        # Qt 6.4's bridge gives extents in logical pixels: at QT_SCALE_FACTOR
        # the pointer goes to them scaled.
        self.scale = float(environment.get("QT_SCALE_FACTOR") or 1)
        self.process = subprocess.Popen([self.binary, *[str(f) for f in files]], cwd=folder, env=environment)
        self.app = wait_for(self._find_application, "the workbench in the accessibility tree")

    def _find_application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == self.process.pid and app.childCount > 0:
                return app
        if self.process.poll() is not None:
            raise RoadFailure(f"the workbench ended with status {self.process.returncode} before showing")
        return None

    # Finding -------------------------------------------------------------

    def find_now(self, role, name, root=None, showing=False):
        """The first node of that role and name (exact) under root, or None."""
        for node in nodes_under(root or self.app):
            if role_of(node) == role and node.name == name and (not showing or is_showing(node)):
                return node
        return None

    def find(self, role, name, root=None, showing=False, timeout=TIMEOUT):
        """Waits for a node of that role and name under root (the whole program by default)."""
        return wait_for(lambda: self.find_now(role, name, root, showing), f"{role} {name!r}", timeout)

    def find_all(self, role, root=None):
        return [node for node in nodes_under(root or self.app) if role_of(node) == role]

    def unnamed_controls(self, root=None):
        """Shown controls a screen reader would announce without a name."""
        return [describe(node) for node in nodes_under(root or self.app)
                if role_of(node) in CONTROL_ROLES and is_showing(node) and not node.name]

    def window(self, name, timeout=TIMEOUT):
        """A top-level window (frame or dialog) of the program, by its title."""
        def top_level():
            for i in range(self.app.childCount):
                child = self.app.getChildAtIndex(i)
                if child.name == name and is_showing(child):
                    return child
            return None
        return wait_for(top_level, f"the window {name!r}", timeout)

    def wait_window_gone(self, name, timeout=TIMEOUT):
        def gone():
            for i in range(self.app.childCount):
                child = self.app.getChildAtIndex(i)
                if child.name == name and is_showing(child):
                    return False
            return True
        wait_for(gone, f"the window {name!r} to close", timeout)

    # Acting --------------------------------------------------------------

    def click(self, node, from_left=None):
        """A left click in the middle of the control, as the pointer does it
        (or from_left pixels from its left edge, in the middle of its height)."""
        def visible_extents():
            extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            return extents if is_showing(node) and extents.width > 0 and extents.height > 0 else None
        extents = wait_for(visible_extents, f"{describe(node)} to be on screen")
        x = extents.x + (extents.width // 2 if from_left is None else from_left)
        y = extents.y + extents.height // 2
        pyatspi.Registry.generateMouseEvent(round(x * self.scale), round(y * self.scale), pyatspi.MOUSE_B1C)

    def press(self, name, root=None, role="push button"):
        """Clicks the button of that name (waiting until it is shown)."""
        self.click(self.find(role, name, root, showing=True))

    def menu(self, *path, window=None):
        """Opens a menu path with the pointer: menu("Fichier", "Entrée d'une séquence"),
        in the main window's menu bar or in that of the window given."""
        menu_bar = self.find("menu bar", "", window)
        node = self.find("menu item", path[0], menu_bar, showing=True)
        self.click(node)
        for caption in path[1:]:
            node = self.find("menu item", caption, node, showing=True)
            wait_for(lambda: node.getState().contains(pyatspi.STATE_ENABLED), f"{caption!r} to be enabled")
            self.click(node)

    def key(self, keysym, modifiers=0):
        """Presses and releases one key, as the keyboard does, with modifiers held
        (a mask of SHIFT, CONTROL, ALT): key(KEY_F10), key(ord("q"), CONTROL)."""
        if modifiers:
            pyatspi.Registry.generateKeyboardEvent(modifiers, None, pyatspi.KEY_LOCKMODIFIERS)
        try:
            pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
        finally:
            if modifiers:
                pyatspi.Registry.generateKeyboardEvent(modifiers, None, pyatspi.KEY_UNLOCKMODIFIERS)

    def set_text(self, node, text):
        """Replaces the contents of an editable text field."""
        node.queryEditableText().setTextContents(text)

    def text_of(self, node):
        text = node.queryText()
        return text.getText(0, text.characterCount)

    def wait_text(self, node, expected, timeout=TIMEOUT):
        wait_for(lambda: self.text_of(node) == expected, f"{describe(node)} to read {expected!r}", timeout)

    # Ending --------------------------------------------------------------

    def wait_exit(self, timeout=TIMEOUT):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise RoadFailure(f"the workbench still runs {timeout:.0f} s after it was asked to quit")

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        if self._own_folder is not None:
            self._own_folder.cleanup()

    def __enter__(self):
        return self

    def __exit__(self, kind, error, trace):
        if error is not None and self.process.poll() is None:
            print("The accessibility tree when the road failed:", file=sys.stderr)
            dump(self.app)
        self.close()
        return False


def source_path(*parts):
    """A file of the source tree (examples/, tests/data/)."""
    return os.path.join(os.environ["TAVORIX_SOURCE_DIR"], *parts)

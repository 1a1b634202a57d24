"""Looking at the program from outside, as a person and a screen reader would: its windows in
the X server (xdotool, ImageMagick) and its accessibility tree (pyatspi).

Imported by the scripts that look_at_program() in xvfb_common.sh starts inside an X server and a
session bus of their own. pyatspi belongs to the system's own Python (/usr/bin/python3).
"""

import re
import subprocess
import sys
import time

import pyatspi

# How long a window or an answer may take: a program built with the sanitizers, started while
# every processor is busy with other tests, can take many seconds.
WAIT_SECONDS = 60.0


class Checks:
    """Collects failed checks, so that one run reports every fault it sees."""

    def __init__(self, name):
        self.name = name
        self.failures = []

    def fail(self, message):
        self.failures.append(message)
        print("%s: %s" % (self.name, message), file=sys.stderr)

    def check(self, condition, message):
        if not condition:
            self.fail(message)
        return condition

    def stop(self, message):
        raise SystemExit("%s: %s" % (self.name, message))


def run(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout.strip()


def eventually(condition, timeout=WAIT_SECONDS, every=0.1):
    """Asks `condition` until it gives something true, for up to `timeout` seconds; returns
    what it gave last."""
    end = time.time() + timeout
    while True:
        try:
            result = condition()
        except Exception:  # an object that goes away while it is asked
            result = None
        if result or time.time() > end:
            return result
        time.sleep(every)


def windows_named(title):
    result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % re.escape(title)],
                            capture_output=True, text=True)
    return result.stdout.split()


def wait_window(title, timeout=WAIT_SECONDS):
    ids = eventually(lambda: windows_named(title), timeout)
    if not ids:
        raise SystemExit("no window \"%s\"" % title)
    time.sleep(0.3)  # let it paint
    return ids[0]


def wait_gone(title, timeout=WAIT_SECONDS):
    return bool(eventually(lambda: not windows_named(title), timeout))


def keys(window, *names):
    """Gives `window` the keyboard focus and types the keys, as a person at the keyboard."""
    run("xdotool", "windowfocus", "--sync", window)
    for name in names:
        run("xdotool", "key", "--clearmodifiers", name)
        time.sleep(0.2)


def application(name, timeout=WAIT_SECONDS):
    def find():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        return None
    app = eventually(find, timeout, 0.2)
    if app is None:
        raise SystemExit("%s is not in the accessibility tree" % name)
    return app


def accessible_window(app, title, timeout=WAIT_SECONDS):
    def find():
        for window in app:
            if window is not None and window.name == title:
                return window
        return None
    window = eventually(find, timeout)
    if window is None:
        raise SystemExit("no accessible window \"%s\"" % title)
    return window


def descendants(root, predicate=lambda a: True):
    """Every object under `root` (not `root` itself) that `predicate` accepts, in tree order.
    Children that go away while the tree is walked are left out."""
    found = []
    for child in root:
        if child is None:
            continue
        if predicate(child):
            found.append(child)
        found.extend(descendants(child, predicate))
    return found


def labels(window):
    """The labels of a window as (name, x, y), top to bottom, left to right."""
    rows = []
    for label in descendants(window, lambda a: a.getRole() == pyatspi.ROLE_LABEL):
        box = label.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        rows.append((label.name, box.x, box.y))
    return sorted(rows, key=lambda r: (r[2], r[1]))


def do_action(accessible, *names):
    """Runs the first action of `accessible` called one of `names`; False when it has none."""
    action = accessible.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in names:
            action.doAction(i)
            return True
    return False


def press(window, name, checks):
    buttons = descendants(window, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == name)
    if not checks.check(len(buttons) == 1, "no button \"%s\" in \"%s\"" % (name, window.name)):
        return
    if not do_action(buttons[0], "Press", "press", "click"):
        buttons[0].queryAction().doAction(0)


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


class Picture:
    """An RGB picture read through ImageMagick, pixel by pixel."""

    def __init__(self, path):
        data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True,
                              capture_output=True).stdout
        # P6 <width> <height> <maximum>, then one blank, then the pixels.
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+\d+\s", data)
        self.width, self.height = int(header.group(1)), int(header.group(2))
        self.pixels = data[header.end():]

    def rgb(self, x, y):
        at = 3 * (y * self.width + x)
        return tuple(self.pixels[at:at + 3])

    def dark(self, x, y):
        return sum(self.rgb(x, y)) < 3 * 100

    def dark_pixels(self, left, top, width, height):
        """The dark pixels of a box, as a set of (x, y); the box is cut at the picture's edges."""
        found = set()
        for y in range(max(0, top), min(self.height, top + height)):
            for x in range(max(0, left), min(self.width, left + width)):
                if self.dark(x, y):
                    found.add((x, y))
        return found


def screen(path):
    """The whole screen as a Picture, also kept in `path`."""
    run("import", "-window", "root", path)
    return Picture(path)

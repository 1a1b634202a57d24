"""Prints the name of the push button of the main window that an assistive tool sees focused, or
nothing when none is; waits up to a limit for the program to appear in the accessibility tree.
    focused_button.py <application name> <window title>
"""

import sys
import time

import pyatspi

APP, TITLE = sys.argv[1], sys.argv[2]
WAIT_SECONDS = 60.0


def main_window():
    end = time.time() + WAIT_SECONDS
    while time.time() < end:
        try:
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == APP:
                    for window in app:
                        if window is not None and window.name == TITLE:
                            return window
        except Exception:  # an application that is just registering may not answer yet
            pass
        time.sleep(0.2)
    raise SystemExit("focused_button: no window \"%s\" of %s" % (TITLE, APP))


window = main_window()
focused = pyatspi.findAllDescendants(
    window, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON
    and a.getState().contains(pyatspi.STATE_FOCUSED))
print("\n".join(a.name for a in focused))

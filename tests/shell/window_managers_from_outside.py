"""The program's dialogs under a real window manager, closed by the window manager's own close
key, as a user of that desktop closes them.

Started by window_managers_check.sh inside an X server and a session bus of their own:
    window_managers_from_outside.py <program> <window manager>
Each dialog is opened as a user opens it. Its hints are read as the window manager reads them:
a dialog's window type, the main window as its transient parent, and the actions the window
manager then allows (_NET_WM_ALLOWED_ACTIONS, which the window manager writes): never maximising
or resizing a fixed dialog, closing a dialog whose design has a close box, and, where the
window manager follows the Motif hints, no minimising. Then Alt+F4, the window manager's close
key: a dialog that may be closed goes away doing what its own closing button does (the
program's own tests check what that does); the main window stays.
"""

import os
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import outside  # noqa: E402
from outside import WAIT_SECONDS, accessible_window, application, eventually, keys, run, windows_named  # noqa: E402

PROGRAM, MANAGER = sys.argv[1], sys.argv[2]
checks = outside.Checks("window_managers_from_outside " + MANAGER)
fail, check = checks.fail, checks.check

# How each window manager is started, and whether it takes buttons away as the Motif hints ask
# (openbox draws a minimise button on every window with a title bar, whatever its hints).
MANAGERS = {
    "openbox": (["openbox", "--sm-disable"], False),
    "xfwm4": (["xfwm4", "--compositor=off", "--sm-client-disable"], True),
}
command, follows_motif = MANAGERS[MANAGER]


def root_property(name):
    return subprocess.run(["xprop", "-root", name], capture_output=True, text=True).stdout


def window_property(window, name):
    result = subprocess.run(["xprop", "-id", window, name], capture_output=True, text=True)
    return result.stdout.strip()


def allowed_actions(window):
    """The actions the window manager allows the window, without their _NET_WM_ACTION_ prefix;
    None until it has written them."""
    text = window_property(window, "_NET_WM_ALLOWED_ACTIONS")
    if "=" not in text:
        return None
    return {a.strip().replace("_NET_WM_ACTION_", "") for a in text.split("=", 1)[1].split(",")}


def managed(window):
    """True once the window manager has framed the window and told it its frame."""
    return "=" in window_property(window, "_NET_FRAME_EXTENTS") and allowed_actions(window) is not None


manager = subprocess.Popen(command, stdout=open("manager.log", "w"), stderr=subprocess.STDOUT)
program = None
try:
    if not eventually(lambda: "window id" in root_property("_NET_SUPPORTING_WM_CHECK")):
        checks.stop("%s did not start: %s" % (MANAGER, open("manager.log").read()))

    os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    program = subprocess.Popen([PROGRAM], stdout=open("program.log", "w"), stderr=subprocess.STDOUT)
    app = application(os.path.basename(PROGRAM))

    def splash_ok():
        ids = windows_named("Quirkwall 4.0")
        if ids:
            return ids[0]
        for window in app:
            if window is not None and window.name != "Quirkwall 4.0":
                if outside.descendants(window, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == "Ok"):
                    outside.press(window, "Ok", checks)
        return None

    main = eventually(splash_ok, every=0.3)
    if not main:
        checks.stop("no main window")
    eventually(lambda: managed(main))
    main_actions = allowed_actions(main) or set()
    check({"MINIMIZE", "CLOSE"} <= main_actions,
          "the main window, sizable with all its buttons, is allowed only %s" % sorted(main_actions))

    def click_toolbar_button(caption):
        window = accessible_window(app, "Quirkwall 4.0")
        buttons = outside.descendants(
            window, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == caption)
        if not check(len(buttons) == 1, "no toolbar button \"%s\"" % caption):
            return
        box = buttons[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        run("xdotool", "mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2), "click", "1")

    def close_by_manager(window):
        """Alt+F4 to the window with the keyboard focus, which the window manager takes."""
        run("xdotool", "windowactivate", "--sync", window)
        run("xdotool", "key", "--clearmodifiers", "alt+F4")

    # title, how it opens, whether its design has a close box, the button that closes it.
    dialogs = [
        ("About Box", lambda: keys(main, "alt+h", "a"), True, "OK"),
        ("Ordering Info", lambda: keys(main, "alt+h", "o"), True, "Cancel"),
        ("Contacting the Author", lambda: keys(main, "alt+h", "c"), False, "Done"),
        ("Maze Dimensions", lambda: keys(main, "alt+m", "i"), False, "Cancel"),
        ("Sound On/Off", lambda: click_toolbar_button("Sound"), True, "Done"),
        # Build before Initialize: the refusal's message box.
        ("Error", lambda: keys(main, "alt+m", "b"), True, "OK"),
    ]
    for title, open_it, close_box, button in dialogs:
        open_it()
        ids = eventually(lambda: windows_named(title))
        if not check(ids, "%s: did not open" % title):
            continue
        window = ids[0]
        if not check(eventually(lambda: managed(window)), "%s: never managed by %s" % (title, MANAGER)):
            continue
        check("_NET_WM_WINDOW_TYPE_DIALOG" in window_property(window, "_NET_WM_WINDOW_TYPE"),
              "%s: not typed a dialog: %s" % (title, window_property(window, "_NET_WM_WINDOW_TYPE")))
        parent = window_property(window, "WM_TRANSIENT_FOR").rsplit(" ", 1)[-1]
        check(parent and int(parent, 16) == int(main),
              "%s: transient for %s, not the main window %s" % (title, parent, hex(int(main))))
        actions = allowed_actions(window)
        for never in ("MAXIMIZE_HORZ", "MAXIMIZE_VERT", "RESIZE"):
            check(never not in actions, "%s: %s allows %s" % (title, MANAGER, never))
        if follows_motif:
            check("MINIMIZE" not in actions, "%s: %s allows minimising" % (title, MANAGER))
        # A window manager may offer closing a window whose design has no close box (for a
        # window that takes the close request, xfwm4 does, whatever the Motif hints say);
        # one that has a close box it must offer.
        check("CLOSE" in actions or not close_box, "%s: %s forbids closing" % (title, MANAGER))
        if "CLOSE" in actions:
            close_by_manager(window)
            if not check(outside.wait_gone(title, 10), "%s: still open after %s's close key" % (title, MANAGER)):
                outside.press(accessible_window(app, title), button, checks)
                outside.wait_gone(title)
        else:
            # The window manager keeps its close key from a window that has no close box: the
            # dialog's own button closes it.
            outside.press(accessible_window(app, title), button, checks)
            check(outside.wait_gone(title), "%s: its %s did not close it" % (title, button))
        check(windows_named("Quirkwall 4.0"), "%s: the main window went with it" % title)
        check(program.poll() is None, "%s: the program ended" % title)
finally:
    if program is not None and program.poll() is None:
        program.kill()
        program.wait()
    manager.kill()
    manager.wait()

if checks.failures:
    sys.exit(1)
print("window_managers_from_outside %s: passed" % MANAGER)

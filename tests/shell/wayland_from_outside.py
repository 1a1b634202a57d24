"""The program on a Wayland desktop with Xwayland, as a user there starts it.

Started by wayland_check.sh inside a compositor (weston) with its Xwayland and a session bus of
their own, from a folder with a settings file that places the main window at (3000, 1500) twips
and an exit-time file:
    wayland_from_outside.py <program>
DISPLAY names the compositor's Xwayland and WAYLAND_DISPLAY the compositor. The splash's OK and
File > Exit are pressed through the accessibility tree, which needs neither window system's
test input.
"""

import os
import re
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import outside  # noqa: E402
from outside import WAIT_SECONDS, application, eventually, windows_named  # noqa: E402

PROGRAM = sys.argv[1]
checks = outside.Checks("wayland_from_outside")
fail, check = checks.fail, checks.check

TWIPS_PER_PIXEL = 15
SAVED_LEFT, SAVED_TOP = 3000, 1500
EXIT_TIME_FILE = "qw35.ini"
X_DISPLAY = os.environ["DISPLAY"]


def platform_plugins(pid):
    """The window system plugins the process has loaded: xcb, wayland."""
    try:
        with open("/proc/%d/maps" % pid) as maps:
            text = maps.read()
    except OSError:
        return set()
    found = set()
    if "libqxcb.so" in text:
        found.add("xcb")
    if re.search(r"libqwayland-[a-z]+\.so", text):
        found.add("wayland")
    return found


def start(environment):
    env = dict(os.environ)
    env.pop("QT_QPA_PLATFORM", None)
    env.update({k: v for k, v in environment.items() if v is not None})
    for k, v in environment.items():
        if v is None:
            env.pop(k, None)
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    return subprocess.Popen([PROGRAM], env=env, stdout=open("program.log", "a"), stderr=subprocess.STDOUT)


def stop(program):
    if program.poll() is None:
        program.kill()
    program.wait()


def accessible(app, role, name):
    """The first object of `role` named `name` in any of the program's windows."""
    def find():
        for window in app:
            if window is None:
                continue
            found = outside.descendants(window, lambda a: a.getRole() == role and a.name == name)
            if found:
                return found[0]
        return None
    return eventually(find)


def run_action(obj):
    """Runs the object's first action; an answer that never comes, because the action ended the
    program, is no fault."""
    try:
        obj.queryAction().doAction(0)
    except Exception:  # the program ended before it answered
        pass


def through_splash(app, program):
    """Presses the splash's OK until the main window is there."""
    def main_shown():
        for window in app:
            if window is not None and window.name == "Quirkwall 4.0":
                return window
        ok = accessible(app, pyatspi.ROLE_PUSH_BUTTON, "Ok")
        if ok is not None:
            run_action(ok)
        return None
    return eventually(main_shown, every=0.5)


def exit_by_menu(app, program):
    item = accessible(app, pyatspi.ROLE_MENU_ITEM, "Exit")
    if not check(item is not None, "no menu item Exit"):
        return False
    run_action(item)
    try:
        program.wait(WAIT_SECONDS)
    except subprocess.TimeoutExpired:
        fail("File > Exit did not end the program")
        return False
    return True


def exit_time_place():
    """Left and top as the exit-time file holds them (lines: header, text, height, width, left,
    top)."""
    with open(EXIT_TIME_FILE, encoding="latin-1", newline="") as f:
        text = f.read()
    lines = [line.strip() for line in text.split("\r\n")]
    if len(lines) < 6:
        checks.stop("the exit-time file holds %r" % text)
    return int(lines[4]), int(lines[5])


def write_exit_time_file():
    with open(EXIT_TIME_FILE, "w", newline="") as f:
        f.write("old header\r\nkept\r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n")


def x_place(window):
    """Where the X server has the window's outer corner, in pixels: its place less the frame
    the window manager says it drew."""
    info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True).stdout
    x = int(re.search(r"Absolute upper-left X:\s+(-?\d+)", info).group(1))
    y = int(re.search(r"Absolute upper-left Y:\s+(-?\d+)", info).group(1))
    extents = subprocess.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"], capture_output=True,
                             text=True).stdout
    m = re.search(r"= (\d+), (\d+), (\d+), (\d+)", extents)
    if m:
        x -= int(m.group(1))
        y -= int(m.group(3))
    return x, y


def requested_place(window):
    """The place the program asked the window manager for (WM_NORMAL_HINTS), in pixels."""
    hints = subprocess.run(["xprop", "-id", window, "WM_NORMAL_HINTS"], capture_output=True,
                           text=True).stdout
    m = re.search(r"specified location: (-?\d+), (-?\d+)", hints)
    return (int(m.group(1)), int(m.group(2))) if m else None


# 1. A Wayland session with an X display and no platform chosen: the program runs on X11.
write_exit_time_file()
program = start({"XDG_SESSION_TYPE": "wayland"})
try:
    app = application(os.path.basename(PROGRAM))
    check(platform_plugins(program.pid) == {"xcb"},
          "no platform chosen: loaded %s, not xcb alone" % sorted(platform_plugins(program.pid)))
    splash = eventually(lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--classname", "^quirkwall$"],
        capture_output=True, text=True).stdout.split())
    if check(splash, "no splash window on the X display"):
        screen = subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True, text=True).stdout.split()
        width, height = int(screen[0]), int(screen[1])
        asked = requested_place(splash[0])
        # 7830 x 4080 twips.
        centred = ((width - 7830 // TWIPS_PER_PIXEL) // 2, (height - 4080 // TWIPS_PER_PIXEL) // 2)
        check(asked is not None and abs(asked[0] - centred[0]) <= 1 and abs(asked[1] - centred[1]) <= 1,
              "the splash asked for %s, not the centre %s" % (asked, centred))
    if through_splash(app, program) is None:
        checks.stop("no main window")
    main = eventually(lambda: windows_named("Quirkwall 4.0"))
    if check(main, "no main window on the X display"):
        asked = requested_place(main[0])
        check(asked == (SAVED_LEFT // TWIPS_PER_PIXEL, SAVED_TOP // TWIPS_PER_PIXEL),
              "the main window asked for %s, not its saved place" % (asked,))
        # Read until two readings agree: the window manager may still be placing the window.
        readings = [x_place(main[0])]
        eventually(lambda: readings.append(x_place(main[0])) or readings[-1] == readings[-2], every=0.2)
        true_place = readings[-1]
        if exit_by_menu(app, program):
            left, top = exit_time_place()
            check((left, top) == (true_place[0] * TWIPS_PER_PIXEL, true_place[1] * TWIPS_PER_PIXEL),
                  "on X11 the exit-time file holds (%d, %d) twips, the window is at %s pixels"
                  % (left, top, true_place))
finally:
    stop(program)

# 2. The platform the user sets is the one used.
program = start({"QT_QPA_PLATFORM": "wayland"})
try:
    app = application(os.path.basename(PROGRAM))
    check(eventually(lambda: platform_plugins(program.pid) == {"wayland"}),
          "QT_QPA_PLATFORM=wayland: loaded %s" % sorted(platform_plugins(program.pid)))
finally:
    stop(program)

# 3. No X display: Wayland, where the window's place is not known; the exit-time file keeps the
# saved place, never the decoration's offset.
write_exit_time_file()
program = start({"DISPLAY": None, "XDG_SESSION_TYPE": "wayland"})
try:
    app = application(os.path.basename(PROGRAM))
    check(platform_plugins(program.pid) == {"wayland"},
          "no X display: loaded %s, not wayland alone" % sorted(platform_plugins(program.pid)))
    if through_splash(app, program) is None:
        checks.stop("no main window on Wayland")
    if exit_by_menu(app, program):
        left, top = exit_time_place()
        check((left, top) == (SAVED_LEFT, SAVED_TOP),
              "on Wayland the exit-time file holds (%d, %d) twips, not the saved place" % (left, top))
finally:
    stop(program)

if checks.failures:
    sys.exit(1)
print("wayland_from_outside: passed")

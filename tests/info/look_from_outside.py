"""Looks at the windows of the Help menu from outside, as a person and a screen reader would.

Started by look_from_outside.sh inside an X server and a session bus of its own:
    look_from_outside.py <program> <screenshot folder>
The About box's figures are read through the accessibility tree and checked against what the
system itself reports, read here independently of the program.
"""

import os
import platform
import pwd
import re
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import outside  # noqa: E402
from outside import (WAIT_SECONDS, accessible_window, application, keys, labels, run,  # noqa: E402
                     wait_gone, wait_window, windows_named)

PROGRAM, SHOTS = sys.argv[1], sys.argv[2]
checks = outside.Checks("look_from_outside")
fail, check, failures = checks.fail, checks.check, checks.failures


def painted(path):
    """The numbers of dark and light pixels of a picture."""
    def count(negate):
        args = ["convert", path, "-colorspace", "Gray", "-threshold", "40%"]
        if negate:
            args.append("-negate")
        return float(run(*args, "-format", "%[fx:mean*w*h]", "info:"))
    return count(True), count(False)


def screenshot(window, name, width, height, timeout=WAIT_SECONDS):
    """Saves the window's picture and checks its size and that text is painted on its light
    background; a window that has not painted yet is given a moment."""
    path = os.path.join(SHOTS, name + ".png")
    # An X server without compositing keeps no picture of a covered window.
    run("xdotool", "windowraise", window)
    end = time.time() + timeout
    while True:
        run("import", "-window", window, path)
        dark, light = painted(path)
        if (dark > 200 and light > 0.5 * width * height) or time.time() > end:
            break
        time.sleep(0.3)
    size = run("identify", "-format", "%w %h", path)
    check(size == "%d %d" % (width, height), "%s: screenshot is %s, not %dx%d" % (name, size, width, height))
    check(dark > 200, "%s: only %d dark pixels, no text painted" % (name, dark))
    check(light > 0.5 * width * height, "%s: only %d light pixels, no background painted" % (name, light))
    return path


def click_toolbar_button(app, caption):
    """Clicks the toolbar's picture button named `caption` with the mouse, as a user does. Its
    caption label above it has the same name."""
    main = accessible_window(app, "Quirkwall 4.0")
    menus = (pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU_BAR)
    found = pyatspi.findAllDescendants(main, lambda a: a.name == caption and a.getRole() not in menus)
    if not check(len(found) == 2, "no toolbar button \"%s\"" % caption):
        return
    boxes = [a.queryComponent().getExtents(pyatspi.DESKTOP_COORDS) for a in found]
    button = max(boxes, key=lambda b: b.y)
    run("xdotool", "mousemove", str(button.x + button.width // 2), str(button.y + button.height // 2),
        "click", "1")
    time.sleep(0.2)


def open_window(title, menu_key=None, button=None):
    """Opens a window from the Help menu (by its access key) or from the toolbar (by the button's
    caption); returns its X window, its accessible window and the texts of its labels."""
    if menu_key:
        keys(main, "alt+h", menu_key)
    else:
        click_toolbar_button(app, button)
    shown = wait_window(title)
    window = accessible_window(app, title)
    return shown, window, [name for name, _, _ in labels(window)]


def press(window, name):
    outside.press(window, name, checks)


# What the system reports, read without the program.
def expected_fixed_rows():
    owner = pwd.getpwuid(os.geteuid()).pw_gecos.split(",")[0]
    try:
        with open("/etc/organization", encoding="utf-8") as f:
            organization = f.readline().strip()
    except OSError:
        organization = ""
    try:
        kind = platform.freedesktop_os_release().get("PRETTY_NAME", "Windows Type")
    except OSError:
        kind = "Windows Type"
    m = re.match(r"(\d+)(?:\.(\d+))?(?:\.(\d+))?", os.uname().release)
    major, minor, build = (int(g or 0) for g in m.groups())
    model = None
    with open("/proc/cpuinfo", encoding="utf-8", errors="replace") as f:
        for line in f:
            key, _, value = line.partition(":")
            if key.strip() == "model name" and value.strip():
                model = value.strip()
                break
    if model:
        # Without the trade mark signs; the line says "Processor" of its own, once.
        model = " ".join(re.sub(r"\((R|r|TM|tm)\)", "", model).split())
        if model.lower().endswith(" processor") and len(model) > len(" processor"):
            model = model[:-len(" processor")]
    count = os.sysconf("SC_NPROCESSORS_ONLN")
    return {
        "owner": owner,
        "organization": organization,
        "kind": kind,
        "version": "Version:  %d.%02d" % (major, minor),
        "build": "Build:  %d" % (build % 65536),
        "processor": "%d  %s  Processor" % (count, model) if model else None,
    }


def meminfo():
    values = {}
    with open("/proc/meminfo") as f:
        for line in f:
            key, _, value = line.partition(":")
            values[key] = int(value.split()[0])
    return values


def kilobytes(text):
    m = re.fullmatch(r"([0-9][^ ]*)  KB Free", text)
    if m:
        return int(re.sub(r"[^0-9]", "", m.group(1)))
    m = re.fullmatch(r"([0-9]+)  Bytes Free", text)
    if m:
        return int(m.group(1)) / 1024
    return None


os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
program = subprocess.Popen([PROGRAM], stdout=open("program.log", "w"), stderr=subprocess.STDOUT)
viewers = []
try:
    app = application(os.path.basename(PROGRAM))
    # A splash window that waits for Ok comes first.
    main = None
    end = time.time() + WAIT_SECONDS
    while main is None and time.time() < end:
        ids = windows_named("Quirkwall 4.0")
        if ids:
            main = ids[0]
            break
        for window in app:
            if window is not None and window.name != "Quirkwall 4.0":
                oks = pyatspi.findAllDescendants(
                    window, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == "Ok")
                if oks:
                    press(window, "Ok")
        time.sleep(0.3)
    if main is None:
        raise SystemExit("look_from_outside: no main window")
    time.sleep(0.5)

    # The About box: fixed rows at once, the memory figures after the first tick.
    keys(main, "alt+h", "a")
    about = wait_window("About Box")
    box = accessible_window(app, "About Box")
    # The memory rows are filled by the box's first tick, a second after it opens.
    end = time.time() + WAIT_SECONDS
    while True:
        texts = [name for name, _, _ in labels(box)]
        if any(kilobytes(name) is not None for name in texts) or time.time() > end:
            break
        time.sleep(0.2)
    print("About box labels:", texts)
    want = expected_fixed_rows()
    for key in ("owner", "organization", "kind", "version", "build", "processor"):
        if want[key] is not None:
            check(want[key] in texts, "About box: no row \"%s\" (%s)" % (want[key], key))
    for fixed in ("Quirkwall 4.0r", "32-Bit version for Windows95", "CPU Type:", "Physical Memory:",
                  "Paging Memory:", "Virtual Memory:", "System Memory Load:"):
        check(fixed in texts, "About box: no label \"%s\"" % fixed)
    figures = [(name, x, y) for name, x, y in labels(box) if kilobytes(name) is not None]
    check(len(figures) == 3, "About box: %d memory figures, not 3" % len(figures))
    loads = [name for name in texts if re.fullmatch(r"\d+ %  in Use", name)]
    check(len(loads) == 1, "About box: no memory load")
    if len(figures) == 3 and loads:
        info = meminfo()
        physical, paging, virtual = (kilobytes(name) for name, _, _ in figures)
        check(abs(physical - info["MemAvailable"]) <= 0.05 * info["MemTotal"],
              "free physical %s KB, the system says %s kB" % (physical, info["MemAvailable"]))
        check(abs(paging - info["SwapFree"]) <= max(1, 0.05 * info["SwapTotal"]),
              "free paging %s KB, the system says %s kB" % (paging, info["SwapFree"]))
        # Far beyond what a signed 32-bit figure could hold.
        check(virtual > 2 ** 32, "free virtual %s KB" % virtual)
        load = int(loads[0].split()[0])
        used = 100 * (info["MemTotal"] - info["MemAvailable"]) // info["MemTotal"]
        check(abs(load - used) <= 5, "memory load %d %%, the system says %d %%" % (load, used))
    screenshot(about, "about_box", 403, 349)
    press(box, "Ok")
    check(wait_gone("About Box"), "Ok did not close the About box")

    # The ordering window, modeless: from the menu, then from the toolbar.
    ordering, window, texts = open_window("Ordering Info", menu_key="o")
    check("Visit our WWW page" in texts, "ordering window: no heading")
    check(any("vexmoorland.example" in t for t in texts), "ordering window: no web address")
    screenshot(ordering, "ordering_window", 310, 198)
    click_toolbar_button(app, "Ordering")
    time.sleep(0.5)
    check(len(windows_named("Ordering Info")) == 1, "Ordering twice gave more than one window")
    press(window, "Cancel")
    check(wait_gone("Ordering Info"), "Cancel did not close the ordering window")

    # The contact window, modal: the main window takes no input until Done.
    contact, window, texts = open_window("Contacting the Author", menu_key="c")
    check("2.  Correspondence via US mail at:" in texts, "contact window: no postal line")
    check(any(t.startswith("1.  Email us via the internet at ") for t in texts),
          "contact window: no e-mail line")
    screenshot(contact, "contact_window", 270, 199)
    keys(main, "alt+h", "a")
    click_toolbar_button(app, "About")
    time.sleep(0.5)
    check(not windows_named("About Box"), "the main window took input while contact was open")
    press(window, "Done")
    check(wait_gone("Contacting the Author"), "Done did not close the contact window")
    # Afterwards the About button gets through.
    open_window("About Box", button="About")
    press(accessible_window(app, "About Box"), "Ok")
    wait_gone("About Box")

    # Help with Features, from the toolbar and from the menu: two viewers. (The first viewer,
    # without a window manager to place it, covers the toolbar.)
    click_toolbar_button(app, "Help")
    wait_window("Quirkwall Help")
    keys(main, "alt+h", "f")
    end = time.time() + WAIT_SECONDS
    while len(windows_named("Quirkwall Help")) < 2 and time.time() < end:
        time.sleep(0.2)
    shown = windows_named("Quirkwall Help")
    viewers = sorted({int(run("xdotool", "getwindowpid", w)) for w in shown})
    check(len(viewers) == 2, "Help twice gave %d viewer processes" % len(viewers))
    time.sleep(0.5)
    screenshot(shown[0], "help_viewer", 640, 560)
    viewer = application("quirkwall-help")
    check(viewer is not None, "the help viewer is not in the accessibility tree")

    keys(main, "alt+f", "e")
    try:
        program.wait(timeout=WAIT_SECONDS)
    except subprocess.TimeoutExpired:
        fail("File > Exit did not end the program")
finally:
    for pid in viewers:
        try:
            os.kill(pid, 15)
        except OSError:
            pass
    if program.poll() is None:
        program.kill()
        program.wait()

if failures:
    with open("program.log") as f:
        sys.stderr.write(f.read())
    sys.exit(1)
print("look_from_outside: passed; screenshots in " + SHOTS)

"""The program seen and used from outside, as a screen reader's user and a keyboard user would.

Started by journey_from_outside.sh inside an X server and a session bus of its own:
    journey_from_outside.py <program> <screenshot folder>
1. Every window the program shows is walked in the accessibility tree: each control has the role
   of its kind and the name of its caption, and the name is the text the window paints there,
   read back from the screen.
2. Build and Show Solution are pressed through the accessibility actions of the toolbar: the
   maze and its route are then seen on the screen.
3. One journey from the keyboard alone, in a folder of its own: Maze > Initialize, a size set in
   the Dimensions dialog, Done, Build, Show Solution, File > Save As with a name typed into the
   file dialog, File > Exit. The bitmap is then read back, and the program has ended well.
"""

import difflib
import os
import re
import shutil
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import outside  # noqa: E402
from outside import (WAIT_SECONDS, accessible_window, application, descendants,  # noqa: E402
                     do_action, eventually, run, screen, showing, wait_gone, wait_window,
                     windows_named)

PROGRAM, SHOTS = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
NAME = "journey_from_outside"
checks = outside.Checks(NAME)
check = checks.check
MAIN = "Quirkwall 4.0"
SETTINGS = os.path.join(os.getcwd(), "Quirkwall ini.ini")
# How long a window shown may take to paint what it shows.
PAINT_SECONDS = 20
# The canvas's picture: 5655 x 5535 twips at 15 twips a pixel.
CANVAS_WIDTH, CANVAS_HEIGHT = 377, 369

# Any name that is not empty; the text painted there is what it is checked against.
SHOWN = re.compile(r".+")
# A row of the About box: a report that may be empty (no company on record), or a rule.
ROW = re.compile(r".*")

TOOLBAR = ["New", "Dimensions", "Build", "Solve Maze", "Print", "Print Solution", "Save As",
           "Sound", "Help", "Ordering", "About", "Quit"]
# The menus' captions with their access keys after "&"; "-" a separator.
MENUS = [("&File", ["&New", "&Save As...", "-", "&Print Maze", "Print &with Solution", "-", "&Exit"]),
         ("&Maze", ["&Initialize", "&Build Maze", "Show &Solution", "-", "&Trash"]),
         ("&Help", ["&Ordering", "-", "&About Quirkwall ", "&Contacting Author", "-",
                    "Help with &Features"])]


def shown(caption):
    return caption.replace("&", "")


def access_key(caption):
    return "Alt+" + caption[caption.index("&") + 1]


def menu_keys(menu, item):
    """The keys that open `menu` and then pick `item`: the menu's access key with Alt, the
    item's alone."""
    return "alt+" + access_key(menu)[-1].lower(), access_key(item)[-1].lower()


def menu_controls():
    rows = []
    for menu, items in MENUS:
        rows.append(("menu item", shown(menu)))
        rows += [("separator", "") if item == "-" else ("menu item", shown(item)) for item in items]
    return rows


def check_access_keys(found):
    """Each menu and item tells assistive tools its access key, the letter its caption marks."""
    captions = [caption for menu, items in MENUS for caption in [menu] + items if caption != "-"]
    items = [a for r, _, a in found if r == "menu item"]
    for caption, item in zip(captions, items):
        action = item.queryAction()
        keys = [action.getKeyBinding(i) for i in range(action.nActions)]
        check(access_key(caption).lower() in [k.lower() for k in keys],
              "menu item \"%s\" tells the keys %s, not %s" % (shown(caption), keys, access_key(caption)))


# The controls of each window in the order of the tree, as (role, name): the captions and texts
# that the windows show, with the access key after "&", a picture box by what it shows. Containers without a name of their own
# (the client area, the menu bar, a menu's popup, a frame without caption, a message box's row
# of buttons) are left out.
WINDOWS = {
    "splash": ("frame", [
        ("image", "Quirkwall logo"), ("image", "Vexmoorland logo"),
        ("label", "Quirkwall 4.0r"), ("label", "32-bit version for Windows95"),
        ("label", SHOWN), ("label", SHOWN), ("push button", "&Ok")]),
    MAIN: ("frame", [("image", "Maze")] +
           [row for caption in TOOLBAR for row in (("push button", caption), ("label", caption))] +
           [("label", "Width:"), ("label", "Height:"), ("label", "Time to Build:")] +
           menu_controls()),
    "Maze Dimensions": ("dialog", [
        ("panel", "Width"), ("scroll bar", "Width"), ("panel", "Height"), ("scroll bar", "Height"),
        ("panel", "Current Dimensions"), ("label", "Width:  6"), ("label", "Height:  6"),
        ("push button", "&Done"), ("push button", "&Cancel")]),
    "One Moment Please...": ("dialog", [
        ("label", "Please wait while Quirkwall is working on the task.  This may take a minute or "
                  "so (depending on the speed of your computer)."),
        ("label", re.compile(r" Status:  .+"))]),
    "Error": ("alert", [
        ("image", "Warning"),
        ("label", "You must use the initialize feature before a maze can be built."),
        ("push button", "OK")]),
    "Sound On/Off": ("dialog", [
        ("panel", "Quirkwall Sound Effects"), ("radio button", "Sound On"),
        ("radio button", "Sound Off"), ("push button", "&Done"), ("push button", "&Save")]),
    "About Box": ("dialog", [
        ("label", "Quirkwall 4.0r"), ("label", SHOWN), ("label", "32-Bit version for Windows95"),
        ("push button", "&Ok")] + [("label", ROW)] * 18),
    "Ordering Info": ("dialog", [
        ("label", "Visit our WWW page"), ("label", SHOWN), ("label", SHOWN),
        ("push button", "&Cancel")]),
    "Contacting the Author": ("dialog", [("label", SHOWN)] * 6 + [("push button", "&Done")]),
}
CONTAINERS = {"filler", "menu bar", "popup menu"}
# Roles whose name is the text painted in the control's box.
TEXT_ROLES = {"label", "push button", "radio button", "panel", "menu item"}


def role_name(accessible):
    return accessible.getRoleName()


def controls(window):
    """The controls of a window as [(role, name, accessible)] in the order of the tree."""
    found = []
    for a in descendants(window):
        role = role_name(a)
        if role in CONTAINERS or (role in ("frame", "panel") and not a.name):
            continue
        found.append((role, a.name, a))
    return found


def fits(want, name):
    if isinstance(want, re.Pattern):
        return want.fullmatch(name) is not None
    return shown(want) == name


def normal(text):
    return re.sub(r"[^a-z0-9]", "", text.lower())


def similar(read, name):
    """Whether the text read from the screen is the name: the same letters and digits, but for
    a letter or two misread, never a digit; a box that reaches over a neighbour's text may hold
    more."""
    a, b = normal(read), normal(name)
    if b in a:
        return True
    digits = [re.sub(r"[^0-9]", "", t) for t in (a, b)]
    return digits[0] == digits[1] and difflib.SequenceMatcher(None, a, b).ratio() >= 0.8


class Shot:
    """One picture of the screen, with the text painted in a box read back by OCR."""

    def __init__(self, path):
        self.path = path
        self.picture = screen(path)

    def read(self, box, ways):
        """The text in `box`, read for each way of preparing the picture in turn: as one line,
        then as a block of lines (a box may reach over the next label's line)."""
        crop = self.path + ".crop.png"
        for prepare in ways:
            run("convert", self.path, "-crop", "%dx%d+%d+%d" % (box.width, box.height, box.x, box.y),
                "+repage", "-colorspace", "Gray", *prepare, "-bordercolor", "white", "-border",
                "20", crop)
            for lines in ("7", "6") if box.height < 26 else ("6",):
                text = subprocess.run(["tesseract", crop, "-", "--psm", lines], capture_output=True,
                                      text=True).stdout
                yield " ".join(text.split())


PREPARATIONS = (["-resize", "400%"], ["-resize", "300%", "-threshold", "50%"],
                ["-filter", "point", "-resize", "500%"])


class Box:
    def __init__(self, x, y, width, height):
        self.x, self.y, self.width, self.height = x, y, width, height

    def inset(self, by):
        return Box(self.x + by, self.y + by, max(0, self.width - 2 * by),
                   max(0, self.height - 2 * by))


def box_of(accessible):
    e = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return Box(e.x, e.y, e.width, e.height)


def text_box(role, accessible):
    """Where a control paints its name: a frame's caption on its top edge, a button's inside its
    bevel, the rest over the whole box."""
    box = box_of(accessible)
    if role == "panel":
        return Box(box.x, box.y, box.width, 16)
    if role == "push button":
        return box.inset(3)
    return box


def painted_faults(title, found, path, picture_buttons):
    """Where a text control's name is not the text painted in its box, or a label without a
    name paints text: one line for each. The names are read just before and just after the
    picture is taken, so a text that changes meanwhile (the About box's figures tick every
    second) is read against both."""
    before = [a.name for _, _, a in found]
    shot = Shot(path)
    after = [a.name for _, _, a in found]
    faults = []
    for (role, _, accessible), names in zip(found, zip(before, after)):
        if role not in TEXT_ROLES or not showing(accessible) or accessible in picture_buttons:
            continue
        names = [n for n in dict.fromkeys(names) if n]
        if role == "label" and not names:
            inside = box_of(accessible).inset(2)
            dark = shot.picture.dark_pixels(inside.x, inside.y, inside.width, inside.height)
            if dark:
                faults.append("%s: a label without a name paints %d dark pixels" % (title, len(dark)))
            continue
        readings = []
        for read in shot.read(text_box(role, accessible), PREPARATIONS):
            readings.append(read)
            if any(similar(read, name) for name in names):
                break
        else:
            b = text_box(role, accessible)
            faults.append("%s: %s \"%s\" paints %s in %dx%d+%d+%d" %
                          (title, role, " / ".join(names), readings, b.width, b.height, b.x, b.y))
    return faults


def check_painted(title, found, picture_buttons=()):
    """The texts painted against the names, from a new picture of the screen until one shows
    no fault: a window just shown may still be painting while the machine is busy."""
    path = os.path.join(SHOTS, re.sub(r"[^a-z]+", "_", title.lower()).strip("_") + ".png")
    end = time.time() + PAINT_SECONDS
    while True:
        faults = painted_faults(title, found, path, picture_buttons)
        if not faults or time.time() > end:
            break
        time.sleep(0.5)
    for fault in faults:
        checks.fail(fault)


def check_window(app, title, window, painted=True):
    """Walks `window`: its role, and its controls against the table; then, the window being on
    top, the texts painted against the names."""
    role, want = WINDOWS[title]
    check(role_name(window) == role, "%s: the window is a %s, not a %s" % (title, role_name(window), role))
    found = controls(window)
    got = [(r, n) for r, n, _ in found]
    same = len(got) == len(want) and all(r == wr and fits(wn, n) for (r, n), (wr, wn) in zip(got, want))
    if not check(same, "%s: the controls are not as designed" % title):
        print("%s: controls found:\n  %s" % (NAME, "\n  ".join(map(repr, got))), file=sys.stderr)
    for (r, n, a), (_, wn) in zip(found, want):
        if r == "push button" and isinstance(wn, str) and "&" in wn:
            action = a.queryAction()
            keys = [action.getKeyBinding(i).lower() for i in range(action.nActions)]
            check(access_key(wn).lower() in keys,
                  "%s: button \"%s\" tells the keys %s, not %s" % (title, n, keys, access_key(wn)))
    for r, n, a in found:
        if r == "scroll bar":
            value = a.queryValue()
            check((value.minimumValue, value.maximumValue) == (6, 180),
                  "%s: scroll bar \"%s\" runs from %s to %s" % (title, n, value.minimumValue, value.maximumValue))
        if r in ("push button", "menu item", "radio button"):
            action = a.queryAction()
            check(action.nActions > 0, "%s: %s \"%s\" has no action" % (title, r, n))
    if painted:
        pictures = picture_buttons(found) if title == MAIN else ()
        check_painted(title, found, pictures)
    return found


def picture_buttons(found):
    """The toolbar's picture buttons: no text of their own, each named by the caption label
    right above it, which is checked to be there."""
    captions = [(n, box_of(a)) for r, n, a in found if r == "label"]
    buttons = []
    for role, name, accessible in found:
        if role != "push button":
            continue
        b = box_of(accessible)
        above = [c for n, c in captions if n == name and c.y + c.height <= b.y + 2 and
                 c.y + c.height >= b.y - 12 and c.x < b.x + b.width and b.x < c.x + c.width]
        check(len(above) == 1, "toolbar: button \"%s\" has no caption of its name above it" % name)
        buttons.append(accessible)
    return buttons


def control(window, role, name):
    found = [a for r, n, a in controls(window) if r == role and n == name]
    if not found:
        checks.stop("no %s \"%s\" in \"%s\"" % (role, name, window.name))
    return found[0]


def act(window, role, name, answered=True):
    """Presses a control through its accessibility action, as a screen reader does. A press
    that ends the program is not `answered`."""
    a = control(window, role, name)
    try:
        if not do_action(a, "Press", "press", "Toggle"):
            a.queryAction().doAction(0)
    except GLib.GError:
        if answered:
            raise
    time.sleep(0.2)


def program_window(app, title, timeout=WAIT_SECONDS):
    """The program's window `title` once it is on the screen and painted."""
    wait_window(title, timeout)
    return accessible_window(app, title, timeout)


def start(folder):
    """The program, started in `folder` with the settings file that the test's folder holds."""
    os.makedirs(folder, exist_ok=True)
    shutil.copy(SETTINGS, folder)
    log = open(os.path.join(folder, "program.log"), "w")
    return subprocess.Popen([PROGRAM], cwd=folder, stdout=log, stderr=subprocess.STDOUT)


def stop(program):
    if program.poll() is None:
        program.kill()
        program.wait()


def splash_window():
    """The splash on the screen: without a caption, the program's one window there at first."""
    window = eventually(lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--classname", "^quirkwall$"],
        capture_output=True, text=True).stdout.split())
    if not window:
        checks.stop("no splash window on the screen")
    return window[0]


def splash_of(app):
    def find():
        for window in app:
            if window is not None and role_name(window) == "frame" and window.name != MAIN:
                if any(r == "push button" and n == "Ok" for r, n, _ in controls(window)):
                    return window
        return None
    splash = eventually(find)
    if splash is None:
        checks.stop("no splash window in the accessibility tree")
    return splash


def maze_pixels(app, unlike=None):
    """The canvas's box on the screen and its dark pixels, once two looks in a row agree (the
    canvas repaints a moment after a drawing) and differ from `unlike`."""
    main = accessible_window(app, MAIN)
    canvas = box_of(control(main, "image", "Maze")).inset(1)
    shot = os.path.join(SHOTS, "screen.png")
    looks = [None]

    def settled():
        picture = screen(shot)
        looks.append(picture.dark_pixels(canvas.x, canvas.y, canvas.width, canvas.height))
        return looks[-1] == looks[-2] and looks[-1] != unlike
    eventually(settled, every=0.3)
    return canvas, looks[-1]


def gaps(line):
    """The runs of light pixels between the first and last dark one of a sorted line."""
    return sum(1 for a, b in zip(line, line[1:]) if b > a + 1)


def check_maze(dark, columns, rows):
    """A maze drawn: its outline closed on top and bottom, with one opening on the left (the
    entrance) and one on the right (the exit)."""
    if not check(dark, "no maze on the canvas"):
        return None
    left = min(x for x, _ in dark)
    right = max(x for x, _ in dark)
    top = min(y for _, y in dark)
    bottom = max(y for _, y in dark)
    cell = (right - left) / columns
    check(cell >= 2 and (bottom - top) / rows >= 2,
          "the maze is %dx%d pixels, too small for %d x %d cells" % (right - left, bottom - top, columns, rows))
    for name, line in (("left", sorted(y for x, y in dark if x == left)),
                       ("right", sorted(y for x, y in dark if x == right))):
        check(gaps(line) == 1, "the %s side of the maze has %d openings, not 1" % (name, gaps(line)))
    for name, line in (("top", sorted(x for x, y in dark if y == top)),
                       ("bottom", sorted(x for x, y in dark if y == bottom))):
        check(gaps(line) == 0, "the %s side of the maze has %d openings" % (name, gaps(line)))
    return left, right, cell


def check_route(before, after, outline):
    """The route drawn over the maze: nothing of the maze taken away, and black bars added that
    reach across the maze from the entrance to the exit."""
    check(before <= after, "Show Solution took %d pixels of the maze away" % len(before - after))
    added = after - before
    if not check(added, "Show Solution drew no route") or outline is None:
        return
    left, right, cell = outline
    xs = [x for x, _ in added]
    # The bars join the cells' middles, from the entrance's cell to the exit's: within two
    # cells of either side.
    check(min(xs) <= left + 2 * cell and max(xs) >= right - 2 * cell,
          "the route runs from x %d to %d, not across the maze from %d to %d" % (min(xs), max(xs), left, right))


def wait_label(main, pattern):
    def find():
        for r, n, _ in controls(main):
            if r == "label" and re.fullmatch(pattern, n):
                return n
        return None
    return eventually(find)


def progress_done(app):
    window = accessible_window(app, "One Moment Please...")
    return eventually(lambda: not showing(window))


# 1 and 2: the tree, and Build and Show Solution through the accessibility actions.
def walk_and_press(folder):
    program = start(folder)
    try:
        app = application(os.path.basename(PROGRAM))
        splash = splash_of(app)
        eventually(lambda: descendants(splash) and showing(splash))
        time.sleep(0.5)
        check_window(app, "splash", splash)
        # Ok is pressed until the splash has loaded and takes it.
        eventually(lambda: windows_named(MAIN) or act(splash, "push button", "Ok"), every=0.5)
        main = program_window(app, MAIN)
        check_access_keys(check_window(app, MAIN, main))
        for caption in TOOLBAR:
            action = control(main, "push button", caption).queryAction()
            check("Press" in [action.getName(i) for i in range(action.nActions)],
                  "toolbar: button \"%s\" has no press action" % caption)

        # Build before Initialize: refused in a message box.
        act(main, "push button", "Build")
        refusal = program_window(app, "Error")
        check_window(app, "Error", refusal)
        act(refusal, "push button", "OK")
        check(wait_gone("Error"), "OK did not close the message box")

        act(main, "push button", "Dimensions")
        dimensions = program_window(app, "Maze Dimensions")
        check_window(app, "Maze Dimensions", dimensions)
        columns, rows = 40, 30
        for name, value in (("Width", columns), ("Height", rows)):
            control(dimensions, "scroll bar", name).queryValue().currentValue = value
        check(wait_label(dimensions, "Width:  %d" % columns), "the width bar's label did not follow it")
        check(wait_label(dimensions, "Height:  %d" % rows), "the height bar's label did not follow it")
        act(dimensions, "push button", "Done")
        check(wait_gone("Maze Dimensions"), "Done did not close the Dimensions dialog")
        check(wait_label(main, r" Width:  %d" % columns), "Done did not set the width label")
        check(wait_label(main, r" Height: %d" % rows), "Done did not set the height label")

        act(main, "push button", "Build")
        # A small maze is built in a moment, the progress window up for less than a tenth of a
        # second: it is walked once it is in the tree, shown or hidden again, and its painted
        # texts are left to the tests on real widgets.
        progress = accessible_window(app, "One Moment Please...")
        check_window(app, "One Moment Please...", progress, painted=False)
        check(wait_label(main, r" Time to build: \d+ seconds"), "Build did not report its time")
        check(progress_done(app), "the progress window stayed open after Build")
        canvas, maze = maze_pixels(app)
        outline = check_maze(maze, columns, rows)

        act(main, "push button", "Solve Maze")
        check(progress_done(app), "the progress window stayed open after Show Solution")
        _, solved = maze_pixels(app, unlike=maze)
        check_route(maze, solved, outline)

        # The file dialog is the toolkit's own: the parts that Save As relies on.
        act(main, "push button", "Save As")
        chooser = program_window(app, "Open")
        check(role_name(chooser) == "dialog", "Save As: the file dialog is a %s" % role_name(chooser))
        found = [(r, n) for r, n, _ in controls(chooser)]
        for want in (("text", "File name:"), ("push button", "Open"), ("push button", "Cancel"),
                     ("combo box", "Bitmaps (*.bmp)"), ("list item", "Bitmaps (*.bmp)"),
                     ("list item", "All Files (*.*)")):
            check(want in found, "Save As: the file dialog has no %s \"%s\"" % want)
        act(chooser, "push button", "Cancel")
        check(wait_gone("Open"), "Cancel did not close the file dialog")

        # The other windows, each on top when it is looked at.
        for caption, title, close in (("About", "About Box", "Ok"),
                                      ("Ordering", "Ordering Info", "Cancel"),
                                      ("Sound", "Sound On/Off", "Done")):
            act(main, "push button", caption)
            window = program_window(app, title)
            if title == "About Box":
                # The memory rows are filled by the box's first tick, a second after it opens.
                eventually(lambda: any("KB Free" in n for r, n, _ in controls(window)))
            check_window(app, title, window)
            act(window, "push button", close)
            check(wait_gone(title), "%s did not close \"%s\"" % (close, title))
        # A menu item runs its command before it answers, and the contact window is modal: it
        # is opened from the keyboard instead.
        outside.keys(windows_named(MAIN)[0], *menu_keys("&Help", "&Contacting Author"))
        contact = program_window(app, "Contacting the Author")
        check_window(app, "Contacting the Author", contact)
        act(contact, "push button", "Done")
        check(wait_gone("Contacting the Author"), "Done did not close the contact window")

        act(main, "menu item", "Exit", answered=False)
        try:
            check(program.wait(timeout=WAIT_SECONDS) == 0, "Exit ended the program with a failure")
        except subprocess.TimeoutExpired:
            checks.fail("File > Exit did not end the program")
    finally:
        stop(program)


# 3: the keyboard alone. This X server has no window manager: the test gives each window the
# keyboard focus as it opens, and the main window again when one closes, as a window manager
# does. Every input is a key; the accessibility tree is only read.
def focus(title):
    """Gives the keyboard focus to the window `title`, the splash for None."""
    window = splash_window() if title is None else wait_window(title)
    run("xdotool", "windowfocus", "--sync", window)
    return window


def type_keys(*names):
    for name in names:
        run("xdotool", "key", "--clearmodifiers", name)
        time.sleep(0.15)


def keyboard_journey(folder, columns, rows):
    program = start(folder)
    try:
        app = application(os.path.basename(PROGRAM))
        focus(None)
        # Enter presses Ok, the splash's default button, once the splash has loaded.
        eventually(lambda: windows_named(MAIN) or type_keys("Return"), every=0.5)
        main = accessible_window(app, MAIN)

        focus(MAIN)
        type_keys(*menu_keys("&Maze", "&Initialize"))
        dimensions = accessible_window(app, "Maze Dimensions")
        focus("Maze Dimensions")
        done = control(dimensions, "push button", "Done")
        check(eventually(lambda: done.getState().contains(pyatspi.STATE_FOCUSED)),
              "the Dimensions dialog opened without the focus on Done")
        # The focus starts on Done; Cancel, then the width bar, then the height bar follow.
        type_keys("Tab", "Tab", *["Right"] * (columns - 6), "Tab", *["Right"] * (rows - 6))
        check(wait_label(dimensions, "Width:  %d" % columns), "the keys did not set the width")
        check(wait_label(dimensions, "Height:  %d" % rows), "the keys did not set the height")
        type_keys("alt+d")
        check(wait_gone("Maze Dimensions"), "Alt+D did not close the Dimensions dialog")
        check(wait_label(main, r" Width:  %d" % columns), "Done did not set the width label")

        focus(MAIN)
        type_keys(*menu_keys("&Maze", "&Build Maze"))
        check(wait_label(main, r" Time to build: \d+ seconds"), "Maze > Build Maze did not build")
        check(progress_done(app), "the progress window stayed open after Build")
        _, maze = maze_pixels(app)
        outline = check_maze(maze, columns, rows)

        focus(MAIN)
        type_keys(*menu_keys("&Maze", "Show &Solution"))
        check(progress_done(app), "the progress window stayed open after Show Solution")
        canvas, solved = maze_pixels(app, unlike=maze)
        check_route(maze, solved, outline)

        focus(MAIN)
        type_keys(*menu_keys("&File", "&Save As..."))
        # The name field has the focus in the file dialog; the dialog lists the folder the
        # program runs in.
        focus("Open")
        run("xdotool", "type", "--delay", "50", "journey.bmp")
        type_keys("Return")
        check(wait_gone("Open"), "Enter did not close the file dialog")
        saved = os.path.join(folder, "journey.bmp")
        check(eventually(lambda: os.path.exists(saved)), "Save As wrote no journey.bmp")

        focus(MAIN)
        type_keys(*menu_keys("&File", "&Exit"))
        try:
            check(program.wait(timeout=WAIT_SECONDS) == 0, "File > Exit ended with a failure")
        except subprocess.TimeoutExpired:
            checks.fail("File > Exit did not end the program")
        if os.path.exists(saved):
            check_saved(saved, canvas, os.path.join(SHOTS, "screen.png"))
    finally:
        stop(program)


def check_saved(saved, canvas, shot):
    """The bitmap holds the whole canvas as the screen showed it, route and all."""
    kind = run("identify", "-format", "%m %w %h", saved)
    # BMP3: the Windows bitmap with the version 3 header.
    check(kind == "BMP3 %d %d" % (CANVAS_WIDTH, CANVAS_HEIGHT),
          "journey.bmp is %s, not a %d x %d bitmap" % (kind, CANVAS_WIDTH, CANVAS_HEIGHT))
    shown = os.path.join(SHOTS, "canvas_shown.png")
    run("convert", shot, "-crop", "%dx%d+%d+%d" % (canvas.width, canvas.height, canvas.x, canvas.y),
        "+repage", shown)
    part = os.path.join(SHOTS, "canvas_saved.png")
    run("convert", saved, "-crop", "%dx%d+0+0" % (canvas.width, canvas.height), "+repage", part)
    differ = subprocess.run(["compare", "-metric", "AE", shown, part, "null:"], capture_output=True,
                            text=True).stderr.strip()
    check(differ == "0", "journey.bmp differs from the canvas on the screen in %s pixels" % differ)


def main():
    walk_and_press(os.path.join(os.getcwd(), "walk"))
    keyboard_journey(os.path.join(os.getcwd(), "keyboard"), 25, 15)
    if checks.failures:
        sys.exit(1)
    print("%s: passed" % NAME)


main()

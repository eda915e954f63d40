#!/usr/bin/python3
"""Reads and works the running app through the desktop accessibility bus, as a screen reader
does: reads the main menu, opens a character by its name, moves to its attributes, rolls and
hears the result, and makes a new character through the first steps of the wizard. Exits 0
when every step worked, 1 with what went wrong otherwise."""

import re
import sys
import time

import pyatspi
from gi.repository import GLib

SUMMARY = re.compile(r"^Rolled \d+ dic?e: \d+ hits?, \d+ ones?")


def fail(message):
    print("FAILED: " + message)
    sys.exit(1)


def the_app(seconds=30):
    end = time.time() + seconds
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "pocketsheet":
                return app
        time.sleep(0.3)
    fail("no application named pocketsheet on the bus")


def showing(acc):
    try:
        return acc.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def walk(acc, depth=0):
    if acc is None or depth > 60:
        return
    yield acc
    if not showing(acc) and depth > 0:
        return
    for child in acc:
        yield from walk(child, depth + 1)


def read_screen(app):
    """What a reader would read: every showing object with a name, in order."""
    return [(a.getRoleName(), a.name) for a in walk(app) if showing(a) and a.name]


def find(app, role, name=None, pattern=None, seconds=10):
    end = time.time() + seconds
    while time.time() < end:
        for acc in walk(app):
            if not showing(acc) or acc.getRoleName() != role:
                continue
            if name is not None and acc.name == name:
                return acc
            if pattern is not None and pattern.search(acc.name or ""):
                return acc
        time.sleep(0.2)
    fail("no showing %s named %r" % (role, name if name is not None else pattern.pattern))


def press(acc):
    action = acc.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if not names:
        fail("%s %r has no action" % (acc.getRoleName(), acc.name))
    action.doAction(0)


def type_into(acc, text):
    acc.queryEditableText().setTextContents(text)


def main():
    app = the_app()

    # The main menu, read top to bottom.
    screen = read_screen(app)
    print("main menu:", screen)
    for role, name in [("label", "Pocketsheet"), ("label", "Your characters"),
                       ("push button", "Kestrel"), ("push button", "New character"),
                       ("push button", "Settings")]:
        if (role, name) not in screen:
            fail("the main menu does not read %s %r" % (role, name))

    # Opens the character by its name and reads the sheet.
    press(find(app, "push button", "Kestrel"))
    find(app, "push button", "Back")
    texts = [a.queryText().getText(0, -1) for a in walk(app)
             if showing(a) and a.getRoleName() in ("text", "entry")]
    if "Mara Voss" not in texts:
        fail("the sheet's personal data does not read the name: %r" % texts)

    # Moves to the attributes and rolls Body, listening as a reader does.
    press(find(app, "page tab", "Stats"))
    find(app, "label", "Body")
    heard = []

    def listen(event):
        for text in (event.source.name if event.source else "", str(event.any_data or "")):
            if SUMMARY.search(text or ""):
                heard.append((event.type, text))
                pyatspi.Registry.stop()

    pyatspi.Registry.registerEventListener(
        listen, "object:text-changed", "object:property-change:accessible-name")
    roll = find(app, "push button", "Roll Body")
    GLib.idle_add(lambda: press(roll) and False)
    GLib.timeout_add_seconds(10, lambda: pyatspi.Registry.stop() and False)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(
        listen, "object:text-changed", "object:property-change:accessible-name")
    if not heard:
        fail("the roll's result was not told on the bus")
    print("heard:", heard[0])
    result = find(app, "label", pattern=SUMMARY)
    print("read:", result.queryText().getText(0, -1))

    # Back to the main menu, and a new character through the first steps of the wizard.
    press(find(app, "push button", "Close"))
    press(find(app, "push button", "Back"))
    press(find(app, "push button", "New character"))
    type_into(find(app, "text", "Choose a name for your character"), "Nyx")
    press(find(app, "push button", "Create"))
    find(app, "label", "Nyx \u00b7 Step 1 of 10")
    type_into(find(app, "text", "Concept"), "Night courier")
    press(find(app, "push button", "Next"))
    find(app, "label", "Nyx \u00b7 Step 2 of 10")
    type_into(find(app, "text", "Real name"), "Nyx Arden")
    press(find(app, "push button", "Next"))
    find(app, "label", "Nyx \u00b7 Step 3 of 10")
    print("PASSED: menu read, character opened and rolled, wizard at its third step")


if __name__ == "__main__":
    main()

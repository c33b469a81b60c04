#!/usr/bin/python3
"""Chooses an entry of the open pop-up menu by its captions, as a user would with the keys.

Usage: choose_menu_entry.py CAPTION [CAPTION ...], the submenus' captions first.
It moves down the menu with the Down key until the accessibility bus reports the
entry with the caption as focused, opens a submenu with Right, and chooses the
last entry with Return. Exits 1 when an entry is not found within the time.
"""
import os
import subprocess
import sys

import pyatspi
from gi.repository import GLib

MOST_PRESSES = 40  # more than any menu of the program has entries
# The time for the whole choice: the desktop tests' patience, for a loaded machine.
SECONDS = int(os.environ.get("LUNACRON_DESKTOP_PATIENCE", "60"))


def main(captions):
    state = {"level": 0, "presses": 0, "found": False}

    def key(name):
        subprocess.run(["xdotool", "key", name], check=True)
        return False

    def on_focus(event):
        if not event.detail1 or event.source.getRole() != pyatspi.ROLE_MENU_ITEM:
            return
        if event.source.name == captions[state["level"]]:
            if state["level"] == len(captions) - 1:
                state["found"] = True
                key("Return")
                pyatspi.Registry.stop()
            else:
                state["level"] += 1
                state["presses"] = 0
                key("Right")  # the submenu opens with its first entry focused
            return
        state["presses"] += 1
        if state["presses"] > MOST_PRESSES:
            pyatspi.Registry.stop()
        else:
            key("Down")

    def give_up():
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    GLib.idle_add(key, "Down")
    GLib.timeout_add_seconds(SECONDS, give_up)
    pyatspi.Registry.start()
    if not state["found"]:
        print("no menu entry " + " > ".join(captions[: state["level"] + 1]), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

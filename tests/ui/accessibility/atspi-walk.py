#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks brenvale's accessibility tree over AT-SPI, as a screen reader meets it.

Every window is opened through the press action of its link (and the journal's three views
through theirs); in each, every showing interactive object and every list must have a name, every
link must offer a press as its first action, and the window must be a frame or a dialog. Prints
one line per window: objects showing, interactive, interactive without a name, links (pressable).
In the cravings window a ride is started, heard through its first minute and stopped: each of
its notifications must arrive once, and none for the seconds in between.
"""

import re
import sys
import time

import pyatspi
from gi.repository import GLib

INTERACTIVE_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_ENTRY, pyatspi.ROLE_LINK, pyatspi.ROLE_LIST,
    pyatspi.ROLE_TABLE, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_TREE, pyatspi.ROLE_PAGE_TAB_LIST,
}
LIST_ROLES = {pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_LIST_BOX}
ITEM_ROLES = {pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_TREE_ITEM,
              pyatspi.ROLE_TABLE_COLUMN_HEADER, pyatspi.ROLE_TABLE_ROW_HEADER}
WINDOW_ROLES = {pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG}

faults = []
notifications = []


def on_showing(event):
    """A notification that shows is what a screen reader speaks."""
    try:
        if event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            notifications.append(event.source.name)
    except Exception:  # an object gone before it could be asked
        pass


def pump(seconds):
    """Lets the accessibility bus deliver its events for `seconds`."""
    context = GLib.MainContext.default()
    deadline = time.time() + seconds
    while time.time() < deadline:
        while context.pending():
            context.iteration(False)
        time.sleep(0.05)


def wait_for(what, find, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    raise SystemExit(f"atspi-walk: {what} did not appear within {seconds} s")


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name in ("Larkwell", "brenvale"):
            return app
    return None


def windows(app):
    found = []
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is not None and window.getState().contains(pyatspi.STATE_SHOWING):
            found.append(window)
    return found


def label(obj):
    return f"{obj.getRoleName()} '{obj.name}'"


def walk(obj, census, depth=0):
    if obj is None or depth > 64:
        return
    state = obj.getState()
    if not state.contains(pyatspi.STATE_SHOWING):
        return
    census["showing"] += 1
    role = obj.getRole()
    name = (obj.name or "").strip()
    interactive = role not in ITEM_ROLES and (state.contains(pyatspi.STATE_FOCUSABLE)
                                              or role in INTERACTIVE_ROLES)
    if interactive:
        census["interactive"] += 1
    if (interactive or role in LIST_ROLES) and not name:
        census["unnamed"] += 1
        parent = obj.parent
        faults.append(f"{census['window']}: {obj.getRoleName()} without a name "
                      f"(in {label(parent) if parent else '?'})")
    if role in LIST_ROLES:
        census["lists"] += 1
        labels = [r for r in obj.getRelationSet()
                  if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
        if labels:
            census["labelled"] += 1
    if role == pyatspi.ROLE_LINK:
        census["links"] += 1
        try:
            action = obj.queryAction()
            first = action.getName(0).lower() if action.nActions > 0 else ""
        except NotImplementedError:
            first = ""
        if first in ("press", "click"):
            census["pressable"] += 1
        else:
            faults.append(f"{census['window']}: link '{name}' cannot be pressed ({first!r})")
    for i in range(obj.childCount):
        walk(obj.getChildAtIndex(i), census, depth + 1)


def census_of(title, window):
    census = {"window": title, "showing": 0, "interactive": 0, "unnamed": 0, "links": 0,
              "pressable": 0, "lists": 0, "labelled": 0}
    if window.getRole() not in WINDOW_ROLES:
        faults.append(f"{title}: the window is a {window.getRoleName()}, not a frame or dialog")
    if not (window.name or "").strip():
        faults.append(f"{title}: the window has no name")
    walk(window, census)
    print(f"{title:22} showing {census['showing']:4}  interactive {census['interactive']:3}  "
          f"without a name {census['unnamed']:2}  links {census['links']:2} "
          f"({census['pressable']} pressable)  lists {census['lists']} "
          f"({census['labelled']} labelled by a heading)  [{window.getRoleName()} '{window.name}']")
    return census


def find_named(obj, role, name, depth=0):
    if obj is None or depth > 64:
        return None
    if obj.getRole() == role and obj.name == name and \
            obj.getState().contains(pyatspi.STATE_SHOWING):
        return obj
    for i in range(obj.childCount):
        found = find_named(obj.getChildAtIndex(i), role, name, depth + 1)
        if found is not None:
            return found
    return None


def press(window, link_name):
    link = wait_for(f"link '{link_name}'",
                    lambda: find_named(window, pyatspi.ROLE_LINK, link_name))
    link.queryAction().doAction(0)


def new_window(app, known):
    def find():
        for window in windows(app):
            if all(window != seen for seen in known):
                return window
        return None
    return find


def ride_it_out(window):
    """Starts a ride, hears its first minute, and stops it."""
    def button(name):
        return wait_for(f"button '{name}'",
                        lambda: find_named(window, pyatspi.ROLE_PUSH_BUTTON, name))
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    pump(0.5)
    notifications.clear()
    button("Ride it out").queryAction().doAction(0)
    # The first minute, and a little: the start, then one word as 2:00 shows, nothing else.
    pump(62)
    button("Stop").queryAction().doAction(0)
    pump(1)
    pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")
    print(f"  ride it out: notified {notifications}")
    expected = [r"Ride it out: 3 minute.*\. Breathe with the circle\.", r"2 minute.* left\.",
                r"Ride it out stopped\."]
    if len(notifications) != len(expected) or not all(
            re.fullmatch(pattern, said or "") for pattern, said in zip(expected, notifications)):
        faults.append(f"cravings: the ride was told as {notifications}")


def main():
    app = wait_for("brenvale on the accessibility bus", application)
    main_window = wait_for("the main window",
                           lambda: next((w for w in windows(app) if w.name == "Larkwell"), None))
    time.sleep(1)  # the first ticks fill the grid
    census_of("main", main_window)
    # The people as a table: the rows in use under the four column headers.
    table = find_named(main_window, pyatspi.ROLE_TABLE, "People")
    if table is None:
        faults.append("main: no table of the people")
    else:
        cells = table.queryTable()
        headers = [cells.getColumnDescription(c) for c in range(cells.nColumns)]
        first = cells.getAccessibleAt(0, 0) if cells.nRows > 0 else None
        print(f"  table '{table.name}': {cells.nRows} rows, columns {headers}, "
              f"first cell {label(first) if first else None}")
        # The two people, then the group totals as the last row.
        last = cells.getAccessibleAt(cells.nRows - 1, 0) if cells.nRows > 0 else None
        if cells.nRows != 3 or headers != ["Name", "Cigarettes not smoked", "Money Saved",
                                           "Has not smoked for"]:
            faults.append(f"main: the table has {cells.nRows} rows and the columns {headers}")
        elif first is None or first.name != "Ann Quigley":
            faults.append("main: the table's first cell is not Ann Quigley's name")
        elif last is None or last.name != "Group Totals":
            faults.append("main: the table's last row is not the group totals")
    # The first three Tab stops, as a screen reader names them.
    for row in range(3):
        option = None
        count = 0
        def find_option(obj, depth=0):
            nonlocal option, count
            if obj is None or depth > 64 or option is not None:
                return
            if obj.getRole() == pyatspi.ROLE_RADIO_BUTTON:
                if count == row:
                    option = obj
                    return
                count += 1
            for i in range(obj.childCount):
                find_option(obj.getChildAtIndex(i), depth + 1)
        find_option(main_window)
        if option is not None:
            print(f"  row {row + 1}: {label(option)}")

    opened = [("entry", "Change Quit Data", []),
              ("milestones", "Click Here For Your Personal Milestones!", []),
              ("clipboard settings", "Change Clipboard", []),
              ("journal start", "Journal Entry",
               [("journal new", "New Journal Entry"), ("journal view", "View Journal")]),
              ("information", "Quitting 101 (Info)", []),
              ("about", "About", []),
              ("progress", "Progress Charts", []),
              ("cravings", "Cravings & Slips", []),
              ("backup", "Backup & Export", [])]
    for title, link, views in opened:
        known = windows(app)
        press(main_window, link)
        window = wait_for(f"the {title} window", new_window(app, known))
        time.sleep(0.5)
        census = census_of(title, window)
        # The entry window's lists stand under headings that a screen reader must find.
        if title == "entry" and census["labelled"] != census["lists"]:
            faults.append(f"entry: {census['lists'] - census['labelled']} lists without the "
                          "heading that labels them")
        for view, view_link in views:
            press(window, view_link)
            time.sleep(0.5)
            census_of(view, window)
        if title == "progress" and not (window.description or "").startswith(
                "Ann Quigley has not smoked for: "):
            faults.append(f"progress: the window's summary is {window.description!r}")
        if title == "cravings":
            ride_it_out(window)

    if faults:
        print("\n".join(faults))
        return 1
    print("atspi-walk: every window named, every link pressable")
    return 0


if __name__ == "__main__":
    sys.exit(main())

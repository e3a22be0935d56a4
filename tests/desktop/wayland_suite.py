#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real-desktop scenarios on Wayland: a headless wlroots compositor of its own (sway), keys
through wtype, clicks through the compositor's own cursor, the clipboard read back with
wl-paste and pictures taken with grim. The scenarios are desktop_suite.py's; only the way to
see and drive the desktop differs.

    wayland_suite.py BRENVALE SHIPPED_DATA_DIR [SCALE]

SCALE (1 unless given) is the compositor's output scale, as a laptop's 200 % sets it; the
program follows it by itself. With LARKWELL_SHOTS_DIR set, a picture of the screen is taken
there each time a window of the program becomes active.

Exits 77 (skipped) with one line that says why when the compositor cannot start here.
"""

import json
import os
import pwd
import re
import shutil
import subprocess
import sys
import tempfile
import time

import desktop_suite
from desktop_suite import Failure, TWIPS_PER_PIXEL, WAIT_SECONDS, expect, skip

SCREEN = (1600, 1200)
# The main window's Tab chain from the selected row on (the links that show at start, in the
# order the window gives them).
MAIN_CHAIN = ("row", "changeQuitData", "copy", "groupCopy", "changeClipboard", "decimals",
              "milestones", "information", "timeLifeSaved", "progress", "cravings", "backup",
              "journal", "about", "references", "quit")


class WaylandDesktop:
    """sway on a headless output, in a runtime directory of its own."""

    def __init__(self, work, scale):
        self.processes = []
        self.scale = scale
        for tool in ("sway", "swaymsg", "wtype", "wl-paste", "grim"):
            if shutil.which(tool) is None:
                skip(f"{tool} is not installed (scripts/install-deps installs it)")
        # The compositor refuses to run as root: it runs as an ordinary user, in a runtime
        # directory that user owns; the program, as root, may still reach its socket.
        self.runtime = tempfile.mkdtemp(prefix="larkwell-wayland-")
        os.chmod(self.runtime, 0o700)
        as_user = []
        if os.getuid() == 0:
            if shutil.which("setpriv") is None:
                skip("sway does not run as root and setpriv is missing")
            try:
                nobody = pwd.getpwnam("nobody")
            except KeyError:
                skip("sway does not run as root and there is no user 'nobody'")
            os.chown(self.runtime, nobody.pw_uid, nobody.pw_gid)
            as_user = ["setpriv", f"--reuid={nobody.pw_uid}", f"--regid={nobody.pw_gid}",
                       "--clear-groups"]
        config = os.path.join(self.runtime, "sway.conf")
        width, height = (round(side * scale) for side in SCREEN)
        with open(config, "w") as conf:
            conf.write(f"output HEADLESS-1 resolution {width}x{height} scale {scale:g}\n"
                       # Windows keep the size they ask for, as on a stacking desktop.
                       "for_window [app_id=\".*\"] floating enable\n"
                       "focus_on_window_activation focus\n"
                       "default_border normal\n")
        os.chmod(config, 0o644)
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.runtime,
               "XDG_RUNTIME_DIR": self.runtime, "WLR_BACKENDS": "headless",
               "WLR_LIBINPUT_NO_DEVICES": "1", "WLR_RENDERER": "pixman"}
        self.log = os.path.join(work, "sway.log")
        with open(self.log, "w") as log:
            self.sway = subprocess.Popen(as_user + ["sway", "-c", config], env=env, stdout=log,
                                         stderr=subprocess.STDOUT)
        self.processes.append(self.sway)

        def socket():
            if self.sway.poll() is not None:
                return "ended"
            names = os.listdir(self.runtime)
            wayland = next((n for n in names if re.fullmatch(r"wayland-\d+", n)), None)
            ipc = next((n for n in names if n.startswith("sway-ipc.")), None)
            return (wayland, ipc) if wayland and ipc else None
        deadline = time.monotonic() + 30
        found = None
        while time.monotonic() < deadline and not found:
            found = socket()
            time.sleep(0.05)
        if found in (None, "ended"):
            tail = open(self.log).read().strip().splitlines()[-1:] or ["no output"]
            self.stop()
            skip(f"sway could not start ({tail[0]})")
        wayland, ipc = found

        self.env = dict(os.environ)
        for name in ("QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME", "QT_SCALE_FACTOR", "DISPLAY",
                     "XDG_CURRENT_DESKTOP", "SESSION_MANAGER", "DBUS_SESSION_BUS_ADDRESS"):
            self.env.pop(name, None)
        self.env["QT_QPA_PLATFORM"] = "wayland"
        self.env["WAYLAND_DISPLAY"] = wayland
        self.env["SWAYSOCK"] = os.path.join(self.runtime, ipc)
        self.env["XDG_RUNTIME_DIR"] = self.runtime
        self.env["HOME"] = work
        self.env["XDG_CONFIG_HOME"] = os.path.join(work, "config")
        # Qt's Wayland platform leaves its display connection and the last clipboard offer to
        # the end of the process, in frames the sanitizer cannot unwind to name in a
        # suppression; the leak check runs on X and offscreen, where these do not exist.
        sanitizer = self.env.get("ASAN_OPTIONS", "")
        self.env["ASAN_OPTIONS"] = ((sanitizer + ":" if sanitizer else "")
                                    + "strict_string_checks=0:detect_leaks=0")
        # The cursor starts in a corner, away from every window.
        self.run("swaymsg", "seat", "-", "cursor", "set", "0", "0")

    def run(self, *args, check=True):
        done = subprocess.run(args, env=self.env, capture_output=True, text=True, timeout=30)
        if check and done.returncode != 0:
            raise Failure(f"{' '.join(args)} failed: {done.stderr.strip()}")
        return done.stdout

    def wait(self, condition, what, seconds=WAIT_SECONDS):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            value = condition()
            if value:
                return value
            time.sleep(0.05)
        raise Failure(f"waited {seconds} s for {what}")

    def stop(self):
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
        shutil.rmtree(self.runtime, ignore_errors=True)


def xdotool_keys(key):
    """wtype's arguments for one key named as xdotool names it ("Return", "ctrl+a", "y")."""
    *modifiers, name = key.split("+")
    args = []
    for modifier in modifiers:
        args += ["-M", modifier]
    args += ["-k", name]
    for modifier in reversed(modifiers):
        args += ["-m", modifier]
    return args


class WaylandProgram(desktop_suite.Program):
    """brenvale on the compositor, with the compositor's view of its windows (its tree)."""

    shots = 0
    # Where the main window's focus is: it comes back there when the window is active again.
    main_focus = 0

    def to_link(self, name):
        """Moves the main window's focus to a control of MAIN_CHAIN with Tab or Shift+Tab."""
        target = MAIN_CHAIN.index(name)
        steps = target - self.main_focus
        self.keys(*(["Tab"] * steps if steps > 0 else ["shift+Tab"] * -steps))
        self.main_focus = target

    def views(self):
        tree = json.loads(self.desktop.run("swaymsg", "-t", "get_tree", "-r"))
        found = []

        def walk(node):
            if node.get("pid") == self.process.pid and node.get("visible", True):
                found.append(node)
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)
        walk(tree)
        return found

    def windows(self, title):
        return [v["id"] for v in sorted(self.views(), key=lambda v: v["id"])
                if re.search(title, v.get("name") or "")]

    def view(self, window):
        return next((v for v in self.views() if v["id"] == window), None)

    def gone(self, window, what):
        self.desktop.wait(lambda: self.view(window) is None, what)

    def active(self):
        return next((v["id"] for v in self.views() if v.get("focused")), None)

    def wait_active(self, window, what):
        super().wait_active(window, what)
        shots = os.environ.get("LARKWELL_SHOTS_DIR")
        if shots:
            os.makedirs(shots, exist_ok=True)
            WaylandProgram.shots += 1
            time.sleep(0.5)  # the window's first frame follows its activation
            title = re.sub(r"[^A-Za-z0-9]+", "-", self.title(window)).strip("-")[:40]
            self.screenshot(os.path.join(
                shots, f"wayland-scale{self.desktop.scale:g}-{WaylandProgram.shots:02d}-{title}.png"))

    def title(self, window):
        view = self.view(window)
        return view.get("name", "") if view else ""

    def content(self, window):
        view = self.view(window)
        if view is None:
            raise Failure(f"no window {window}")
        rect, inner = view["rect"], view["window_rect"]
        return rect["x"] + inner["x"], rect["y"] + inner["y"], inner["width"], inner["height"]

    def outer_rect(self, window):
        rect = self.view(window)["rect"]
        return rect["x"], rect["y"], rect["width"], rect["height"]

    def screen_size(self):
        outputs = json.loads(self.desktop.run("swaymsg", "-t", "get_outputs", "-r"))
        rect = outputs[0]["rect"]
        return [rect["width"], rect["height"]]

    def dialog_over(self, asking, title, what):
        """The dialog that opened over `asking` since the last act(). A Wayland client cannot
        place its windows; the compositor places a dialog that names its parent over it, so the
        dialog's middle must lie on the window that asked."""
        dialog = self.new_window(title, what)
        left, top, width, height = self.outer_rect(dialog)
        middle = (left + width // 2, top + height // 2)
        a_left, a_top, a_width, a_height = self.outer_rect(asking)
        if not (a_left <= middle[0] < a_left + a_width and a_top <= middle[1] < a_top + a_height):
            raise Failure(f"{what} opened at {middle}, not over the window that asked "
                          f"({(a_left, a_top, a_width, a_height)})")
        self.wait_active(dialog, what)
        return dialog

    def click(self, window, left, top):
        """Clicks a control by its place in twips. The compositor's coordinates are logical
        pixels, as the program's are, whatever the output's scale."""
        x0, y0, _, _ = self.content(window)
        x = x0 + left // TWIPS_PER_PIXEL + 4
        y = y0 + top // TWIPS_PER_PIXEL + 4
        self.desktop.run("swaymsg", "seat", "-", "cursor", "set", str(x), str(y))
        self.desktop.run("swaymsg", "seat", "-", "cursor", "press", "button1")
        self.desktop.run("swaymsg", "seat", "-", "cursor", "release", "button1")

    def keys(self, *keys):
        # One virtual keyboard for the whole sequence, a short pause after each key. A new
        # keyboard's first key is lost unless the program had a moment to take its key map.
        args = ["-s", "150"]
        for key in keys:
            args += xdotool_keys(key) + ["-s", "30"]
        self.desktop.run("wtype", *args)

    def type(self, text):
        self.desktop.run("wtype", "-s", "150", "-d", "20", text)

    def clipboard(self):
        return self.desktop.run("wl-paste", "--no-newline", check=False)

    def screenshot(self, path):
        subprocess.run(["grim", path], env=self.desktop.env, check=False)


# No pointer reaches a headless compositor's clients (it has no input device, and wtype makes
# only a keyboard), so on Wayland every scenario goes by the keyboard alone, as a person who
# cannot use a mouse goes.
def main_window_scenario(p, main):
    p.to_link("copy")
    p.act(p.keys, "Return")
    box = p.dialog_over(main, "^Larkwell - Clipboard setting$", "the copy message")
    p.keys("Return")
    p.gone(box, "the copy message to close")
    text = p.clipboard()
    expect("Money saved: $" in text, f"the clipboard holds {text!r}")
    expect("\r" not in text, "the clipboard text has CR line ends")
    p.wait_active(main, "the main window")
    p.act(p.keys, "Escape")
    question = p.dialog_over(main, "^Exit Program\\?$", "the exit question")
    p.keys("Escape")
    p.gone(question, "the exit question to close")
    expect(p.process.poll() is None, "the program ended after No")


def entry_window_scenario(p, main):
    p.wait_active(main, "the main window")
    before = p.file("brenvale.dat")
    p.to_link("changeQuitData")
    p.act(p.keys, "Return")
    entry = p.dialog_over(main, "^LARKWELL - Entering Your Quit Date$", "the entry window")
    p.keys("ctrl+a")
    p.type("Alex Moran")
    p.keys("Tab")
    # Escape leaves without Accept: nothing typed is stored.
    p.keys("Escape")
    p.gone(entry, "Escape to close the entry window")
    expect(p.file("brenvale.dat") == before, "Escape stored the typed name")


def clipboard_window_scenario(p, main):
    p.wait_active(main, "the main window")
    p.to_link("changeClipboard")
    p.act(p.keys, "Return")
    settings = p.dialog_over(main, "^Clipboard settings for ", "the clipboard settings window")
    # The focus starts in the template editor; the preview goes on the clipboard as it is typed.
    p.keys("ctrl+a")
    p.type("Saved <money saved>")
    p.keys("Return")
    p.type("Onwards")
    text = p.desktop.wait(lambda: (lambda t: t if t.startswith("Saved ") and
                                   t.endswith("Onwards") else None)(p.clipboard()),
                          "the preview on the clipboard")
    expect("<money saved>" not in text and "\n" in text and "\r" not in text,
           f"the clipboard holds {text!r}")
    p.keys("Escape")
    p.gone(settings, "Escape to close the clipboard settings window")


def open_and_escape(p, main, link, title, check=None):
    p.wait_active(main, "the main window")
    p.to_link(link)
    p.act(p.keys, "Return")
    window = p.new_window(title, f"the window {title}")
    p.wait_active(window, f"the window {title}")
    if check is not None:
        check(window)
    p.keys("Escape")
    p.gone(window, f"Escape to close the window {title}")


def other_windows_scenario(p, main):
    def whole_on_screen(window):
        left, top, width, height = p.outer_rect(window)
        screen = p.screen_size()
        expect(left >= 0 and top >= 0 and left + width <= screen[0] and top + height <= screen[1],
               f"the window reaches past the screen: {(left, top, width, height)} on {screen}")

    for link, title in (("milestones", "Milestones"), ("journal", "'s Journal$"),
                        ("information", "Information"), ("about", "^About Larkwell$"),
                        ("progress", "Progress"), ("cravings", "Cravings")):
        open_and_escape(p, main, link, title, whole_on_screen)


def run(program, shipped, work, scale):
    desktop = WaylandDesktop(work, scale)
    started = time.monotonic()
    folder = os.path.join(work, "data")
    desktop_suite.write_people(folder, shipped)
    p = WaylandProgram(desktop, program, folder)
    try:
        main = p.window("Year|Month|Week|Day|Hour|Minute|Second|Larkwell", "the main window")
        p.wait_active(main, "the main window")
        # The keyboard's focus arrives a moment after the window shows as active.
        time.sleep(1)
        for scenario in (main_window_scenario, entry_window_scenario, clipboard_window_scenario,
                         other_windows_scenario):
            step = time.monotonic()
            scenario(p, main)
            print(f"ok {scenario.__name__} ({time.monotonic() - step:.1f} s)")
        p.wait_active(main, "the main window")
        p.act(p.keys, "Escape")
        p.dialog_over(main, "^Exit Program\\?$", "the exit question")
        p.keys("y")
        code = p.process.wait(timeout=WAIT_SECONDS)
        expect(code == 0, f"the program ended with status {code}")
    except Exception:
        p.screenshot(os.path.join(work, "failure.png"))
        raise
    finally:
        if p.process.poll() is None:
            p.process.kill()
            p.process.wait()
        p.log.close()
        desktop.stop()
    print(f"desktop suite passed on Wayland at scale {scale:g} in "
          f"{time.monotonic() - started:.0f} s")


if __name__ == "__main__":
    sys.exit(desktop_suite.main(run))

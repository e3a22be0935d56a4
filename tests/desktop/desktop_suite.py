#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program on a real desktop: an X server of its own (Xvfb) with a window manager (openbox),
driven through the keyboard and the mouse with xdotool as a person drives it. One scenario per
window: open it by its link, type into it, press Enter, Tab and Escape, read the X clipboard back
after each copy and the data files after each save, and check that every dialog opens over the
window that asked for it.

    desktop_suite.py BRENVALE SHIPPED_DATA_DIR [SCALE]

SCALE (1 unless given) is the program's QT_SCALE_FACTOR, as a desktop scaled to 150 % or 200 %
sets it; the screen grows with it, and every click lands where the scaled control is.

Exits 77 (skipped) with one line that says why when no X server can start here.
"""

import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
TWIPS_PER_PIXEL = 15
WAIT_SECONDS = 15


class Failure(Exception):
    pass


def skip(reason):
    print(f"desktop suite skipped: {reason}")
    sys.exit(SKIPPED)


class Desktop:
    """Xvfb on a display number that the server picks itself (so that test runs side by side
    never meet), and openbox on it."""

    def __init__(self, work, scale):
        self.processes = []
        self.scale = scale
        for tool in ("Xvfb", "openbox", "xdotool", "xclip", "xprop", "xwininfo"):
            if shutil.which(tool) is None:
                skip(f"{tool} is not installed (scripts/install-deps installs it)")
        try:
            self.start(work, scale)
        except BaseException:
            # Nothing started here outlives the suite, whatever stopped it.
            self.stop()
            raise

    def start_server(self, work, scale):
        """Starts Xvfb; its display number, or "" when none could be had. The number is drawn at
        random from a wide range rather than left to the server: servers that search from 0
        at once, on a machine that starts and ends many of them, have taken numbers that one
        of the others was still using, and then took no client. A number in use makes the
        server end at once (-nopn), and another is drawn."""
        for _ in range(10):
            number = str(random.randrange(1000, 50000))
            read_end, write_end = os.pipe()
            with open(os.path.join(work, "xvfb.log"), "a") as log:
                server = subprocess.Popen(
                    ["Xvfb", ":" + number, "-displayfd", str(write_end), "-screen", "0",
                     f"{round(1280 * scale)}x{round(1024 * scale)}x24", "-nolisten", "tcp",
                     "-nopn", "-dpi", "96"],
                    pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=log)
            os.close(write_end)
            self.processes.append(server)
            ready = b""
            deadline = time.monotonic() + WAIT_SECONDS
            while not ready.endswith(b"\n") and time.monotonic() < deadline:
                chunk = os.read(read_end, 16)
                if not chunk:
                    break
                ready += chunk
            os.close(read_end)
            if ready.strip():
                return ready.decode().strip()
            self.stop()
            self.processes = []
        return ""

    def start(self, work, scale):
        # Should openbox still fail to open the display, another server is tried (three in
        # all), and what openbox and the servers logged goes into the failure.
        for _ in range(3):
            number = self.start_server(work, scale)
            if not number:
                skip("no X server could start (Xvfb gave no display)")
            self.set_environment(work, scale, number)
            if self.start_manager(work):
                return
            self.stop()
            self.processes = []
        with open(self.manager_log) as manager, open(os.path.join(work, "xvfb.log")) as server:
            raise Failure("openbox could open no X server's display: " + manager.read()[-1000:]
                          + "; the X servers said: " + server.read()[-1000:])

    def set_environment(self, work, scale, number):
        self.env = dict(os.environ)
        for name in ("QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME", "QT_SCALE_FACTOR",
                     "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "SESSION_MANAGER",
                     "DBUS_SESSION_BUS_ADDRESS"):
            self.env.pop(name, None)
        self.env["DISPLAY"] = ":" + number
        if scale != 1:
            self.env["QT_SCALE_FACTOR"] = f"{scale:g}"
        # The X keyboard library reads counted strings with strndup, which the sanitizer's
        # strict string checks take for overruns: they stay on for our own code elsewhere.
        sanitizer = self.env.get("ASAN_OPTIONS", "")
        self.env["ASAN_OPTIONS"] = (sanitizer + ":" if sanitizer else "") + "strict_string_checks=0"
        # The D-Bus client library keeps one allocation to the end; the suite's runs of the
        # program know that, as the test command's do.
        if "suppressions=" not in self.env.get("LSAN_OPTIONS", ""):
            supp = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lsan.supp")
            leaks = self.env.get("LSAN_OPTIONS", "")
            self.env["LSAN_OPTIONS"] = (leaks + ":" if leaks else "") + "suppressions=" + supp
        self.env["HOME"] = work
        self.env["XDG_RUNTIME_DIR"] = tempfile.mkdtemp(dir=work)
        os.chmod(self.env["XDG_RUNTIME_DIR"], 0o700)
        self.env["XDG_CONFIG_HOME"] = os.path.join(work, "config")

    def start_manager(self, work):
        """Starts openbox; False when it ended at once, as it does when it cannot open the
        display."""
        self.manager_log = os.path.join(work, "openbox.log")
        with open(self.manager_log, "w") as log:
            manager = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                       stdout=log, stderr=subprocess.STDOUT)
        self.processes.append(manager)

        # The window manager is up once it has claimed the screen.
        def managing():
            if manager.poll() is not None:
                return "ended"
            return "window id #" in self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK",
                                             check=False)
        return self.wait(managing, "openbox to start", seconds=60) is True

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


class Program:
    """brenvale in a data folder of its own, with the X desktop's view of its windows."""

    def __init__(self, desktop, program, folder):
        self.desktop = desktop
        self.folder = folder
        self.log = open(os.path.join(folder, "..", "brenvale.log"), "w")
        self.process = subprocess.Popen([program, "--dir", folder], cwd=folder, env=desktop.env,
                                        stdout=self.log, stderr=subprocess.STDOUT)

    def windows(self, title):
        """The visible windows of the program whose title matches, newest last."""
        found = self.desktop.run("xdotool", "search", "--onlyvisible", "--pid",
                                 str(self.process.pid), "--name", title, check=False)
        return [int(w) for w in found.split()]

    def window(self, title, what=None, seconds=WAIT_SECONDS):
        return self.desktop.wait(lambda: (self.windows(title) or [None])[-1],
                                 what or f"a window titled {title!r}", seconds)

    def gone(self, window, what):
        def closed():
            return window not in [int(w) for w in self.desktop.run(
                "xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid), "--name",
                ".*", check=False).split()]
        self.desktop.wait(closed, what)

    def active(self):
        """The window that is in front and has the keyboard, else None."""
        active = self.desktop.run("xdotool", "getactivewindow", check=False).strip()
        focus = self.desktop.run("xdotool", "getwindowfocus", check=False).strip()
        return int(active) if active and active == focus else None

    def wait_active(self, window, what):
        self.desktop.wait(lambda: self.active() == window, f"{what} to be the active window")

    def title(self, window):
        return self.desktop.run("xdotool", "getwindowname", str(window)).strip()

    def transient_for(self, window):
        out = self.desktop.run("xprop", "-id", str(window), "WM_TRANSIENT_FOR")
        match = re.search(r"window id # (0x[0-9a-f]+)", out)
        return int(match.group(1), 16) if match else None

    def click(self, window, left, top):
        """Clicks a control by its place in twips (a little inside its top left corner)."""
        scale = self.desktop.scale
        x = round((left // TWIPS_PER_PIXEL + 4) * scale)
        y = round((top // TWIPS_PER_PIXEL + 4) * scale)
        self.desktop.run("xdotool", "mousemove", "--window", str(window), str(x), str(y),
                         "click", "1")

    def keys(self, *keys):
        """Keys as the keyboard sends them: to whatever has the focus."""
        self.desktop.run("xdotool", "key", "--delay", "30", *keys)

    def type(self, text):
        self.desktop.run("xdotool", "type", "--delay", "20", text)

    def clipboard(self):
        return self.desktop.run("xclip", "-o", "-selection", "clipboard", check=False)

    def file(self, name):
        with open(os.path.join(self.folder, name), "rb") as data:
            return data.read()

    def act(self, action, *args):
        """Does something that opens a window; the windows open before it are remembered, so
        that the next new_window() finds only what opened since."""
        self.before = set(self.windows("."))
        action(*args)

    def new_window(self, title, what):
        return self.desktop.wait(
            lambda: next((w for w in self.windows(title) if w not in self.before), None), what)

    def dialog_over(self, asking, title, what):
        """The dialog that opened over `asking` since the last act(): it must name that window
        as its owner."""
        dialog = self.new_window(title, what)
        owner = self.transient_for(dialog)
        if owner != asking:
            raise Failure(f"{what} opened over {owner and hex(owner)}, not over the window that "
                          f"asked ({hex(asking)})")
        self.wait_active(dialog, what)
        return dialog


def write_people(folder, shipped):
    os.makedirs(folder)
    rows = [("03/14/2019", "08:30:00", "20", "4.35", "Alex Morgan"),
            ("11/02/2023", "22:15:00", "15", "6.10", "Sam Lee")]
    rows += [("", "", "", "", "")] * 8
    with open(os.path.join(folder, "brenvale.dat"), "wb") as people:
        for row in rows:
            people.write(b"".join(field.encode() + b"\r\n" for field in row))
    shutil.copy(os.path.join(shipped, "clouds.bmp"), folder)


def expect(condition, message):
    if not condition:
        raise Failure(message)


def main_window_scenario(p, main):
    # "Copy to clipboard": the message shows the text, and the X clipboard holds it with the
    # desktop's line ends.
    p.act(p.click, main, 4320, 4365)
    box = p.dialog_over(main, "^Larkwell - Clipboard setting$", "the copy message")
    p.keys("Return")
    p.gone(box, "the copy message to close")
    text = p.clipboard()
    expect("Money saved: $" in text, f"the clipboard holds {text!r}")
    expect("\r" not in text, "the clipboard text has CR line ends")
    # Escape anywhere asks the exit question; Escape again answers No and everything goes on.
    p.wait_active(main, "the main window")
    p.act(p.keys, "Escape")
    question = p.dialog_over(main, "^Exit Program\\?$", "the exit question")
    p.keys("Escape")
    p.gone(question, "the exit question to close")
    expect(p.process.poll() is None, "the program ended after No")


def entry_window_scenario(p, main):
    p.act(p.click, main, 1170, 5490)  # "Change Quit Data"
    entry = p.new_window("^LARKWELL - Entering Your Quit Date$", "the entry window")
    p.wait_active(entry, "the entry window")
    # The focus is in the name field of the selected row: replace the name and accept.
    p.keys("ctrl+a")
    p.type("Alex Moran")
    p.keys("Tab")  # on to the date field: the name stays typed
    p.click(entry, 2340, 5220)  # Accept
    p.gone(entry, "the entry window to close after Accept")
    expect(b"\r\nAlex Moran\r\n" in p.file("brenvale.dat"), "Accept did not store the new name")


def milestones_window_scenario(p, main):
    p.wait_active(main, "the main window")
    p.act(p.click, main, 4320, 5265)  # "Click Here For Your Personal Milestones!"
    milestones = p.new_window(".", "the milestones window")
    p.wait_active(milestones, "the milestones window")
    # The money calculator: what it does, a prompt, then the answer, each opening over the
    # milestones window after the one before has closed.
    p.act(p.click, milestones, 1950, 3750)
    explained = p.dialog_over(milestones, ".", "the calculator's explanation")
    p.act(p.keys, "Return")
    p.gone(explained, "the explanation to close")
    prompt = p.dialog_over(milestones, ".", "the calculator's prompt")
    p.type("50000")
    p.act(p.keys, "Return")
    p.gone(prompt, "the prompt to close")
    answer = p.dialog_over(milestones, ".", "the calculator's answer")
    p.keys("Return")
    p.gone(answer, "the answer to close")
    # Minutes beyond the list, typed into the field: both digits land, Enter stores them.
    p.wait_active(milestones, "the milestones window")
    p.click(milestones, 2745, 5670)
    p.keys("ctrl+a")
    p.type("25")
    p.keys("Return")
    p.desktop.wait(lambda: p.file("bvls.dat").startswith(b"25\r\n"),
                   "Enter in the minutes field to store 25")
    # Copy To Clipboard: the whole report on the X clipboard, LF line ends.
    p.act(p.click, milestones, 6435, 5850)
    copied = p.dialog_over(milestones, ".", "the copy message of the milestones window")
    p.keys("Return")
    p.gone(copied, "the copy message to close")
    text = p.clipboard()
    expect("'s Milestones and Stats\n" in text, f"the report is not on the clipboard: {text[:80]!r}")
    expect("\r" not in text, "the report on the clipboard has CR line ends")
    p.wait_active(milestones, "the milestones window")
    p.keys("Escape")
    p.gone(milestones, "Escape to close the milestones window")


def clipboard_window_scenario(p, main):
    p.wait_active(main, "the main window")
    p.act(p.click, main, 4320, 4815)  # "Change Clipboard"
    settings = p.new_window("^Clipboard settings for ", "the clipboard settings window")
    p.wait_active(settings, "the clipboard settings window")
    p.click(settings, 2790 + 300, 360 + 300)  # into the template editor
    p.keys("ctrl+a")
    p.type("Saved <money saved>")
    p.keys("Return")
    p.type("Onwards")
    text = p.desktop.wait(lambda: (lambda t: t if t.startswith("Saved ") and
                                   t.endswith("Onwards") else None)(p.clipboard()),
                          "the preview on the clipboard")
    expect("<money saved>" not in text and "\n" in text and "\r" not in text,
           f"the clipboard holds {text!r}")
    p.click(settings, 2790, 3645)  # Save
    p.gone(settings, "Save to close the window")
    expect(p.file("bvclip0.dat") == b"Saved <money saved>\r\nOnwards\r\n",
           f"the template file holds {p.file('bvclip0.dat')!r}")


def journal_window_scenario(p, main):
    p.wait_active(main, "the main window")
    p.act(p.click, main, 8190, 4355)  # "Journal Entry"
    journal = p.new_window("'s Journal$", "the journal window")
    p.wait_active(journal, "the journal window")
    p.click(journal, 225, 315)  # "New Journal Entry": the focus goes into the box
    p.type("A good first week")
    # Tab leaves the box: the insert links, then "Add to Journal".
    p.act(p.keys, "Tab", "Tab", "Tab", "Return")
    updated = p.dialog_over(journal, "^Journal Update$", "the journal's update message")
    p.keys("Return")
    p.gone(updated, "the update message to close")
    expect(b"\r\nA good first week\r\n\r\n" in p.file("bvj0.txt"),
           f"the journal holds {p.file('bvj0.txt')!r}")
    # "Edit / Delete Entry" with an opener that finds no application for plain text: the
    # program says so instead of doing nothing.
    p.act(p.click, journal, 2925, 315)
    question = p.dialog_over(journal, "^Modifying Journal Entries$", "the editing question")
    p.act(p.keys, "y")
    p.gone(question, "the editing question to close")
    failed = p.dialog_over(journal, "^Larkwell$", "the message that no editor opens the file")
    p.keys("Return")
    p.gone(failed, "the message to close")
    p.wait_active(journal, "the journal window")
    p.keys("Escape")
    p.gone(journal, "Escape to close the journal window")


def open_and_escape(p, main, left, top, title, check=None):
    """Opens a window by the link at (left, top) on the main window, runs `check` on it, and
    closes it with Escape."""
    p.wait_active(main, "the main window")
    p.act(p.click, main, left, top)
    window = p.new_window(title, f"the window {title}")
    p.wait_active(window, f"the window {title}")
    if check is not None:
        check(window)
    p.keys("Escape")
    p.gone(window, f"Escape to close the window {title}")


def small_windows_scenario(p, main):
    for left, top, title in ((6390, 4355, "Information"), (8190, 4545, "^About Larkwell$")):
        open_and_escape(p, main, left, top, title)


def progress_window_scenario(p, main):
    # The window opens whole on the screen, whatever the scale.
    def whole_on_screen(progress):
        info = p.desktop.run("xwininfo", "-id", str(progress))
        place = {key: int(re.search(rf"{key}:\s+(-?\d+)", info).group(1))
                 for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
        screen = [int(n) for n in p.desktop.run("xdotool", "getdisplaygeometry").split()]
        expect(place["Absolute upper-left X"] >= 0 and place["Absolute upper-left Y"] >= 0
               and place["Absolute upper-left X"] + place["Width"] <= screen[0]
               and place["Absolute upper-left Y"] + place["Height"] <= screen[1],
               f"the progress window reaches past the screen: {place} on {screen}")

    open_and_escape(p, main, 6390, 4770, "Progress", whole_on_screen)  # "Progress Charts"


def run(program, shipped, work, scale):
    desktop = Desktop(work, scale)
    try:
        run_on(desktop, program, shipped, work, scale)
    finally:
        desktop.stop()


def run_on(desktop, program, shipped, work, scale):
    started = time.monotonic()
    folder = os.path.join(work, "data")
    write_people(folder, shipped)
    # A desktop launcher that finds no application for plain text, as on many desktops.
    stand_ins = os.path.join(work, "bin")
    os.makedirs(stand_ins)
    with open(os.path.join(stand_ins, "xdg-open"), "w") as opener:
        opener.write("#!/bin/sh\necho 'xdg-open: no method available for opening' >&2\nexit 4\n")
    os.chmod(os.path.join(stand_ins, "xdg-open"), 0o755)
    desktop.env["PATH"] = stand_ins + os.pathsep + desktop.env.get("PATH", "")
    p = Program(desktop, program, folder)
    try:
        # The program's start, with the sanitizers on a machine busy with other suites, has
        # taken longer than any later step: it gets the time openbox gets.
        main = p.window("Year|Month|Week|Day|Hour|Minute|Second|Larkwell", "the main window",
                        seconds=60)
        p.wait_active(main, "the main window")
        for scenario in (main_window_scenario, entry_window_scenario,
                         milestones_window_scenario, clipboard_window_scenario,
                         journal_window_scenario, progress_window_scenario,
                         small_windows_scenario):
            step = time.monotonic()
            scenario(p, main)
            print(f"ok {scenario.__name__} ({time.monotonic() - step:.1f} s)")
        # Escape, then Yes: the program ends as it should.
        p.wait_active(main, "the main window")
        p.act(p.keys, "Escape")
        p.dialog_over(main, "^Exit Program\\?$", "the exit question")
        p.keys("y")
        code = p.process.wait(timeout=WAIT_SECONDS)
        expect(code == 0, f"the program ended with status {code}")
    except Exception:
        subprocess.run(["import", "-window", "root", os.path.join(work, "failure.png")],
                       env=desktop.env, check=False)
        raise
    finally:
        if p.process.poll() is None:
            p.process.kill()
            p.process.wait()
        p.log.close()
    print(f"desktop suite passed at scale {scale:g} in {time.monotonic() - started:.0f} s")


def main():
    if len(sys.argv) not in (3, 4):
        print(__doc__, file=sys.stderr)
        return 2
    program, shipped = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    scale = float(sys.argv[3]) if len(sys.argv) == 4 else 1.0
    work = tempfile.mkdtemp(prefix="larkwell-desktop-")
    try:
        run(program, shipped, work, scale)
    except Failure as failure:
        print(f"desktop suite FAILED: {failure}")
        log = os.path.join(work, "brenvale.log")
        if os.path.exists(log):
            print("--- brenvale's output ---")
            print(open(log).read()[-4000:])
        kept = os.environ.get("LARKWELL_DESKTOP_KEEP")
        if kept:
            shutil.copytree(work, kept, dirs_exist_ok=True,
                            ignore=shutil.ignore_patterns("*.socket", "tmp*"))
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())

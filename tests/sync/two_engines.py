#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Two Syncthing instances on the loopback interface share one data folder.  What the tool writes
on one side shows in the program running on the other; with both engines paused both sides
change the journal, the cravings and a person, and once resumed the running programs merge the
conflict copies until both folders hold the same bytes; neither program locks the other out;
and a program killed in the middle of a merge completes it at its next start.  Skips (exit 77)
with one line where Syncthing cannot start.  Every wait is bounded; the instances and programs
are stopped whatever happens."""
import hashlib
import json
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
import urllib.error
import urllib.request

TOOL = sys.argv[1]
PROGRAM = sys.argv[2]
SKIP = 77
LIMIT = 60.0


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Engine:
    def __init__(self, root, name):
        self.home = os.path.join(root, name + "-home")
        self.folder = os.path.join(root, name, "larkwell")
        os.makedirs(self.folder)
        subprocess.run(["syncthing", "generate", "--home=" + self.home], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
        config = open(os.path.join(self.home, "config.xml")).read()
        self.key = re.search(r"<apikey>([^<]+)</apikey>", config).group(1)
        self.gui = free_port()
        self.port = free_port()
        self.process = None

    def start(self):
        env = dict(os.environ, STNOUPGRADE="1", STNORESTART="1")
        self.process = subprocess.Popen(
            ["syncthing", "serve", "--home=" + self.home, "--no-browser", "--no-restart",
             "--gui-address=127.0.0.1:%d" % self.gui], env=env,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.time() + LIMIT
        while time.time() < deadline:
            try:
                self.id = self.api("GET", "/rest/system/status")["myID"]
                return
            except OSError:
                if self.process.poll() is not None:
                    break
                time.sleep(0.2)
        raise OSError("syncthing did not start")

    def api(self, method, path, body=None):
        data = None if body is None else json.dumps(body).encode()
        request = urllib.request.Request("http://127.0.0.1:%d%s" % (self.gui, path), data=data,
                                         method=method, headers={"X-API-Key": self.key})
        with urllib.request.urlopen(request, timeout=10) as reply:
            text = reply.read()
        return json.loads(text) if text.strip() else None

    def configure(self, other):
        options = self.api("GET", "/rest/config/options")
        options.update(globalAnnounceEnabled=False, localAnnounceEnabled=False,
                       relaysEnabled=False, natEnabled=False, urAccepted=-1,
                       listenAddresses=["tcp://127.0.0.1:%d" % self.port],
                       crashReportingEnabled=False, autoUpgradeIntervalH=0)
        self.api("PUT", "/rest/config/options", options)
        self.api("PUT", "/rest/config/devices/" + other.id,
                 {"deviceID": other.id, "name": other.name,
                  "addresses": ["tcp://127.0.0.1:%d" % other.port]})
        self.api("PUT", "/rest/config/folders/larkwell",
                 {"id": "larkwell", "label": "larkwell", "path": self.folder,
                  "type": "sendreceive", "rescanIntervalS": 3600, "fsWatcherEnabled": True,
                  "fsWatcherDelayS": 1,
                  "devices": [{"deviceID": self.id}, {"deviceID": other.id}]})

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=15)
            except subprocess.TimeoutExpired:
                self.process.kill()


class Program:
    """The desktop program on one side, printing what its windows show and each message."""

    def __init__(self, folder, home, *options):
        # The program finds the local engine's configuration (the other computer's name) where
        # Syncthing keeps it.
        state = os.path.join(home, "xdg-state")
        os.makedirs(state, exist_ok=True)
        link = os.path.join(state, "syncthing")
        if not os.path.exists(link):
            os.symlink(home, link)
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_STATE_HOME=state)
        self.process = subprocess.Popen([PROGRAM, folder, *options], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                        env=env, text=True)
        self.lines = []
        self.shown = ""
        self.times = {}
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()

    def read(self):
        for line in self.process.stdout:
            line = line.rstrip("\n")
            self.lines.append(line)
            if line.startswith("shows\t"):
                self.shown = line
                self.times.setdefault(line, time.time())

    def messages(self):
        return [line.split("\t", 1)[1] for line in self.lines if line.startswith("message\t")]

    def stop(self):
        if self.process.poll() is None:
            self.process.stdin.close()
            try:
                self.process.wait(timeout=15)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def tool(folder, *args):
    return subprocess.run([TOOL, "--dir", folder, *args], capture_output=True, text=True,
                          timeout=60)


def wait_for(what, test, limit=LIMIT):
    start = time.time()
    while time.time() - start < limit:
        if test():
            return time.time() - start
        time.sleep(0.1)
    raise AssertionError("timed out waiting for " + what)


def folder_hash(folder):
    digest = hashlib.sha256()
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        # The engine's own files and its temporaries, and what belongs to one computer.
        if (name.startswith((".st", ".syncthing.", "~syncthing~")) or
                name in ("backups", "brenvale.lock", "bvtxn.dat", "bvzoom.dat") or
                not os.path.isfile(path)):
            continue
        digest.update(name.encode() + b"\0" + open(path, "rb").read())
    return digest.hexdigest()


def read(path):
    try:
        return open(path, "rb").read()
    except OSError:
        return b""


RECORD_COPY = re.compile(r"^bv(j|cravings|attempts|prices)[0-9]\.sync-conflict-")


def record_conflicts(folder):
    return [n for n in os.listdir(folder) if RECORD_COPY.match(n)]


def all_conflicts(folder):
    return [n for n in os.listdir(folder) if ".sync-conflict-" in n and
            not n.startswith((".syncthing.", "~syncthing~"))]


def show_folders(*folders):
    for folder in folders:
        for name in sorted(os.listdir(folder)):
            path = os.path.join(folder, name)
            if os.path.isfile(path):
                print(folder, name, hashlib.sha256(read(path)).hexdigest()[:12])


def set_paused(engines, paused):
    for engine, other in engines:
        engine.api("POST", "/rest/system/%s?device=%s" % ("pause" if paused else "resume",
                                                          other.id))


def append(folder, name, text):
    with open(os.path.join(folder, name), "ab") as out:
        out.write(text.encode())


def converged(a, b):
    return (not record_conflicts(a.folder) and not record_conflicts(b.folder) and
            folder_hash(a.folder) == folder_hash(b.folder))


def main():
    if shutil.which("syncthing") is None:
        print("SKIP: syncthing is not installed")
        return SKIP
    root = tempfile.mkdtemp(prefix="larkwell-sync-")
    a, b = Engine(root, "a"), Engine(root, "b")
    a.name, b.name = "laptop", "desk"
    programs = []

    def start_program(engine, *options):
        program = Program(engine.folder, engine.home, *options)
        programs.append(program)
        return program

    try:
        try:
            a.start()
            b.start()
        except (OSError, subprocess.SubprocessError) as error:
            print("SKIP: syncthing cannot start here:", error)
            return SKIP
        a.configure(b)
        b.configure(a)
        both = ((a, b), (b, a))
        people = b"12/01/2026\r\n08:00:00\r\n20\r\n10.00\r\nAnn\r\n"
        open(os.path.join(a.folder, "brenvale.dat"), "wb").write(people)
        entry = "Date: 12/20/2026 09:00:00\r\nfrom the laptop\r\n\r\n"
        open(os.path.join(a.folder, "bvj0.txt"), "wb").write(entry.encode())
        # The tool's first write adds the ignore lines, before anything of one computer travels.
        run = tool(a.folder, "--now", "12/20/2026 10:00:00", "craving", "add", "--intensity",
                   "3", "--trigger", "stress")
        assert run.returncode == 0, run.stderr
        tool(b.folder, "--now", "12/20/2026 10:00:00", "stats")
        # These files may land between the engine's first scan and the start of its watcher,
        # which would leave them unseen until the hourly rescan: A is asked to look again every
        # few seconds until they arrive (the folder may not be running yet at the first ask).
        asked = [0.0]

        def arrived():
            if time.time() - asked[0] > 3:
                asked[0] = time.time()
                try:
                    a.api("POST", "/rest/db/scan?folder=larkwell")
                except (OSError, urllib.error.URLError):
                    pass
            return read(os.path.join(b.folder, "bvj0.txt")) == entry.encode() and \
                b"stress" in read(os.path.join(b.folder, "bvcravings0.txt"))
        latency = wait_for("the journal and the craving on B", arrived)
        print("sync latency A to B: %.2f s" % latency)
        assert not os.path.exists(os.path.join(b.folder, "brenvale.lock"))

        # B's running program shows what A adds within the sync time and one second more.
        on_b = start_program(b)
        wait_for("B's program", lambda: on_b.shown == "shows\tjournal 1\tcravings 1")
        second = "Date: 12/20/2026 11:00:00\r\nlater from the laptop\r\n\r\n"
        began = time.time()
        append(a.folder, "bvj0.txt", second)
        run = tool(a.folder, "--now", "12/20/2026 11:00:00", "craving", "add", "--intensity",
                   "2", "--trigger", "boredom")
        assert run.returncode == 0, run.stderr
        wait_for("the entry and the craving on B", lambda: second.encode() in read(
            os.path.join(b.folder, "bvj0.txt")) and b"boredom" in read(
                os.path.join(b.folder, "bvcravings0.txt")), limit=LIMIT)
        arrived = time.time() - began
        wanted = "shows\tjournal 2\tcravings 2"
        wait_for("B's program to show them", lambda: wanted in on_b.times)
        shown = on_b.times[wanted] - began
        print("A to B: on disk after %.2f s, shown by B's program after %.2f s" % (arrived, shown))
        assert shown <= arrived + 1.0, (arrived, shown)

        # A running program on each side, each on its own copy: neither locks the other out.
        on_a = start_program(a)
        wait_for("A's program", lambda: on_a.shown.startswith("shows"))
        time.sleep(3)  # long enough for a lock to travel, were it not kept local
        for program in (on_a, on_b):
            assert program.process.poll() is None and "refused" not in program.lines, \
                program.lines
        for folder in (a.folder, b.folder):
            assert os.path.exists(os.path.join(folder, "brenvale.lock"))
        print("a program on each side: both running, neither refused")

        # Apart: both change the journal, the cravings and one person.  The tool needs the
        # folder, so the programs stop for the changes and start again before the engines meet.
        for program in (on_a, on_b):
            program.stop()
        set_paused(both, True)
        time.sleep(1)
        mine = "Date: 12/21/2026 09:00:00\r\nlaptop while apart\r\n\r\n"
        theirs = "Date: 12/21/2026 10:00:00\r\ndesk while apart\r\n\r\n"
        for engine, added, now, name in ((a, mine, "12/21/2026 09:00:00", b"Ann A"),
                                         (b, theirs, "12/21/2026 10:00:00", b"Ann B")):
            append(engine.folder, "bvj0.txt", added)
            run = tool(engine.folder, "--now", now, "craving", "add", "--intensity", "4",
                       "--trigger", "coffee-or-tea")
            assert run.returncode == 0, run.stderr
            open(os.path.join(engine.folder, "brenvale.dat"), "wb").write(
                people.replace(b"Ann", name))
        on_a, on_b = start_program(a), start_program(b)
        for program in (on_a, on_b):
            wait_for("the program", lambda p=program: p.shown.startswith("shows"))
        # Each engine looks at once, rather than trusting its watcher to have seen the changes.
        for engine in (a, b):
            engine.api("POST", "/rest/db/scan?folder=larkwell")
        time.sleep(1)
        set_paused(both, False)
        wait_for("the conflict copies",
                 lambda: len(record_conflicts(a.folder) + record_conflicts(b.folder)) >= 1)
        start = time.time()
        try:
            wait_for("both folders to converge", lambda: converged(a, b))
        except AssertionError:
            show_folders(a.folder, b.folder)
            raise
        print("merged by the programs and converged in %.2f s" % (time.time() - start))
        for program in (on_a, on_b):
            for message in program.messages():
                if "added" in message:
                    print("merge message:", message)
        for folder in (a.folder, b.folder):
            journal = read(os.path.join(folder, "bvj0.txt")).decode()
            for text in (entry, second, mine, theirs):
                assert text in journal, journal
            assert read(os.path.join(folder, "bvcravings0.txt")).count(b"coffee-or-tea") == 2
            # The person: one side's version in the file, the other's in the copy the sync kept.
            kept = b"".join(read(os.path.join(folder, n)) for n in os.listdir(folder)
                            if n.startswith("brenvale.") and n.endswith(".dat"))
            assert b"Ann A" in kept and b"Ann B" in kept, kept
        wait_for("the programs to show the merge", lambda: all(
            "shows\tjournal 4\tcravings 4" in p.times for p in (on_a, on_b)))
        print("converged: A %s, B %s" % (folder_hash(a.folder), folder_hash(b.folder)))

        # A program killed in the middle of a merge: its next start completes the merge.
        for program in (on_a, on_b):
            program.stop()
        set_paused(both, True)
        time.sleep(1)
        late_a = "Date: 12/22/2026 09:00:00\r\nlaptop, before the kill\r\n\r\n"
        late_b = "Date: 12/22/2026 10:00:00\r\ndesk, before the kill\r\n\r\n"
        append(a.folder, "bvj0.txt", late_a)
        append(b.folder, "bvj0.txt", late_b)
        # Each engine looks at once, rather than trusting its watcher to have seen the appends.
        for engine in (a, b):
            engine.api("POST", "/rest/db/scan?folder=larkwell")
        time.sleep(1)
        set_paused(both, False)
        # The engine decides which side keeps the copy; the program runs on that side.
        wait_for("the conflict copy",
                 lambda: record_conflicts(a.folder) or record_conflicts(b.folder))
        time.sleep(1.5)  # the copy settles before the program looks
        side, other = (b, a) if record_conflicts(b.folder) else (a, b)
        killed = start_program(side, "--kill-in-merge")
        killed.process.wait(timeout=LIMIT)
        assert any(line.startswith("killed") for line in killed.lines), killed.lines
        assert os.path.exists(os.path.join(side.folder, "bvtxn.dat")), "no merge was cut short"
        restarted = start_program(side)
        start = time.time()
        try:
            wait_for("both folders to converge after the kill", lambda: converged(a, b))
        except AssertionError:
            show_folders(a.folder, b.folder)
            raise
        print("the next start completed the merge; converged in %.2f s" % (time.time() - start))
        # The mark of the merge that was cut short never reached the other side.
        assert not os.path.exists(os.path.join(side.folder, "bvtxn.dat"))
        assert not os.path.exists(os.path.join(other.folder, "bvtxn.dat"))
        for folder in (a.folder, b.folder):
            journal = read(os.path.join(folder, "bvj0.txt")).decode()
            for text in (entry, second, mine, theirs, late_a, late_b):
                assert text in journal, journal
        restarted.stop()
        print("converged: A %s, B %s" % (folder_hash(a.folder), folder_hash(b.folder)))
        return 0
    finally:
        for program in programs:
            program.stop()
        a.stop()
        b.stop()
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())

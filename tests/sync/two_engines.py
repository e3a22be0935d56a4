#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Two Syncthing instances on the loopback interface share one data folder; the tool writes on
one side, the other side sees it, and conflict copies made while both were paused are merged
until both folders hold the same bytes.  Skips (exit 77) with one line where Syncthing cannot
start.  Every wait is bounded; the instances are stopped whatever happens."""
import hashlib
import json
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import urllib.request

TOOL = sys.argv[1]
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
        if (name.startswith((".st", ".syncthing.", "~syncthing~")) or name == "backups" or
                not os.path.isfile(path)):
            continue
        digest.update(name.encode() + b"\0" + open(path, "rb").read())
    return digest.hexdigest()


def read(path):
    try:
        return open(path, "rb").read()
    except OSError:
        return b""


def main():
    if shutil.which("syncthing") is None:
        print("SKIP: syncthing is not installed")
        return SKIP
    root = tempfile.mkdtemp(prefix="larkwell-sync-")
    a, b = Engine(root, "a"), Engine(root, "b")
    a.name, b.name = "laptop", "desk"
    try:
        try:
            a.start()
            b.start()
        except (OSError, subprocess.SubprocessError) as error:
            print("SKIP: syncthing cannot start here:", error)
            return SKIP
        a.configure(b)
        b.configure(a)
        people = b"12/01/2026\r\n08:00:00\r\n20\r\n10.00\r\nAnn\r\n"
        open(os.path.join(a.folder, "brenvale.dat"), "wb").write(people)
        entry = "Date: 12/20/2026 09:00:00\r\nfrom the laptop\r\n\r\n"
        open(os.path.join(a.folder, "bvj0.txt"), "wb").write(entry.encode())
        # The tool's first write adds the ignore lines, before anything of one computer travels.
        run = tool(a.folder, "--now", "12/20/2026 10:00:00", "craving", "add", "--intensity",
                   "3", "--trigger", "stress")
        assert run.returncode == 0, run.stderr
        tool(b.folder, "--now", "12/20/2026 10:00:00", "stats")
        latency = wait_for("the journal and the craving on B", lambda: read(
            os.path.join(b.folder, "bvj0.txt")) == entry.encode() and b"stress" in read(
                os.path.join(b.folder, "bvcravings0.txt")))
        print("sync latency A to B: %.2f s" % latency)
        assert not os.path.exists(os.path.join(b.folder, "brenvale.lock"))

        # Apart: both change the journal and the cravings.
        for engine, other in ((a, b), (b, a)):
            engine.api("POST", "/rest/system/pause?device=" + other.id)
        time.sleep(1)
        mine = "Date: 12/21/2026 09:00:00\r\nlaptop while apart\r\n\r\n"
        theirs = "Date: 12/21/2026 10:00:00\r\ndesk while apart\r\n\r\n"
        for folder, added, now in ((a.folder, mine, "12/21/2026 09:00:00"),
                                   (b.folder, theirs, "12/21/2026 10:00:00")):
            open(os.path.join(folder, "bvj0.txt"), "ab").write(added.encode())
            run = tool(folder, "--now", now, "craving", "add", "--intensity", "4", "--trigger",
                       "coffee-or-tea")
            assert run.returncode == 0, run.stderr
        time.sleep(2)
        for engine, other in ((a, b), (b, a)):
            engine.api("POST", "/rest/system/resume?device=" + other.id)

        def conflicts(folder):
            return [n for n in os.listdir(folder) if ".sync-conflict-" in n and
                    not n.startswith((".syncthing.", "~syncthing~"))]
        wait_for("the conflict copies", lambda: len(conflicts(a.folder) + conflicts(b.folder)) >= 2)
        # Each side merges whatever copies it has, as a running program would at each change,
        # until both hold the same bytes and no copy is left.
        start = time.time()
        messages = []

        def merged_and_converged():
            for engine in (a, b):
                if conflicts(engine.folder):
                    run = tool(engine.folder, "sync-status", "--merge")
                    assert run.returncode == 0, run.stdout + run.stderr
                    messages.extend(line for line in run.stdout.splitlines() if "added" in line)
            return (not conflicts(a.folder) and not conflicts(b.folder) and
                    folder_hash(a.folder) == folder_hash(b.folder))
        try:
            wait_for("both folders to converge", merged_and_converged)
        except AssertionError:
            for folder in (a.folder, b.folder):
                for name in sorted(os.listdir(folder)):
                    path = os.path.join(folder, name)
                    if os.path.isfile(path):
                        print(folder, name, hashlib.sha256(read(path)).hexdigest()[:12])
            raise
        print("merged and converged in %.2f s" % (time.time() - start))
        for message in messages:
            print("merge message:", message)
        journal = read(os.path.join(a.folder, "bvj0.txt")).decode()
        for text in (entry, mine, theirs):
            assert text in journal, journal
        assert read(os.path.join(a.folder, "bvcravings0.txt")).count(b"coffee-or-tea") == 2
        print("converged: A %s, B %s" % (folder_hash(a.folder), folder_hash(b.folder)))
        return 0
    finally:
        a.stop()
        b.stop()
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())

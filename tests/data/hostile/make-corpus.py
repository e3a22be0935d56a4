#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the hostile data folders beside this script: every text file of a data folder, each
folder broken in one way. The files are those of data-files.txt, which a test holds equal to the
program's registry of data files (it prints the list when they differ). Run again after adding a
data file to the program; the test makes the cases that cannot be committed (files of a
megabyte, FIFOs, directories) at run time."""
import os
import random
import shutil
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
CRLF = "\r\n"
FREE = ["12/20/2026", "07:45:12", "20", "2.15", ""]


def people(rows):
    lines = []
    for row in rows + [FREE] * (10 - len(rows)):
        lines += row
    return lines


def column(values):
    return values + [values[-1]] * (10 - len(values))


def registry():
    """The text files of a data folder: name and encoding, each name expanded per row."""
    with open(os.path.join(HERE, "data-files.txt"), encoding="ascii") as listing:
        return [tuple(line.split()) for line in listing if line.strip()]


# What a file of the registry holds in a folder in use, when nothing more telling is known.
def generic(encoding):
    if encoding == "utf-8":
        return ["12/19/2026 07:00:00", "Caf\u00e9 \u2013 a walk instead", ""]
    return ["12/19/2026 07:00:00", "A walk instead.", ""]


# The files of a data folder in use, as lists of lines.
def base():
    files = {
        "brenvale.dat": people([["03/14/2019", "08:30:00", "20", "4.35", "Ann"],
                                ["11/02/2024", "22:10:05", "15", "6.10", "Bo"]]),
        "bv$.dat": column(["$", "\x80"]),
        "bvstart.dat": column(["05/05/1985 10:00:00", "03/17/1991 00:00:01"]),
        "bvls.dat": column([" 7 ", " 10 "]),
        "bvcolor.dat": [" 8 "],
        "bvinfo": ["#1", "Smoking text ", "more.", "", "Next.", "@", "#2", "Two.", "@", "#3",
                   "Three.", "@", "#4", "Four", "Lines", "@", "#5", "Five.", "@"],
    }
    for row in range(10):
        files[f"bvclip{row}.dat"] = ["I am <name>, <cigarettes not smoked> not smoked."]
        files[f"bvj{row}.txt"] = ["Date: 12/19/2026 07:00:00", "A good day.", ""]
    files["bvnotify.dat"] = ["0"]
    listed = registry()
    for name in files:
        if name not in dict(listed):
            raise SystemExit(f"{name} is not in data-files.txt")
    for name, encoding in listed:
        files.setdefault(name, generic(encoding))
    return files


ENCODINGS = {}


def text(name, lines, end=CRLF, last_end=True):
    """The lines as the file's bytes: a Windows-1252 file's characters stand for its bytes one
    for one (so "\x80" is the euro sign's byte), a UTF-8 file is encoded as UTF-8."""
    joined = end.join(lines) + (end if last_end else "")
    return joined.encode("utf-8" if ENCODINGS.get(name) == "utf-8" else "latin-1")


def write(case, files):
    folder = os.path.join(HERE, case)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    for name, data in files.items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(data)


def main():
    ENCODINGS.update(registry())
    names = list(base().keys()) + ["clouds.bmp"]
    write("empty", {name: b"" for name in names})
    rng = random.Random(13)
    files = {name: bytes(rng.randrange(256) for _ in range(700)) for name in names}
    # A picture whose header claims 60000 by 60000 pixels of 24 bits over a few bytes of data.
    header = b"BM" + struct.pack("<IHHI", 54 + 64, 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, 60000, 60000, 1, 24, 0, 0, 2835, 2835, 0, 0)
    files["clouds.bmp"] = header + info + bytes(64)
    write("binary", files)
    files = base()
    write("no-line-ends", {name: text(name, lines, last_end=False)
                           for name, lines in files.items()})
    write("one-line", {name: text(name, [" ".join(lines)], last_end=False)
                       for name, lines in files.items()})
    write("cr-only", {name: text(name, lines, end="\r") for name, lines in files.items()})
    write("lf-only", {name: text(name, lines, end="\n") for name, lines in files.items()})

    # The five bytes that Windows-1252 leaves undefined, in every text the files hold.
    undefined = "\x81\x8d\x8f\x90\x9d"
    files = base()
    files["brenvale.dat"] = people([["03/14/2019", "08:30:00", "20" + undefined, "4.35",
                                     "Ann" + undefined], ["11/02/2024", "22:10:05", "15",
                                                          undefined, undefined]])
    files["bv$.dat"] = column([undefined, "\x81"])
    files["bvstart.dat"] = column(["05/05/1985 10:00:00" + undefined, undefined])
    files["bvls.dat"] = column([undefined, " 10 "])
    files["bvcolor.dat"] = [undefined]
    files["bvinfo"] = ["#1", undefined, "@", "#2" + undefined, "x", "@"]
    for row in range(10):
        files[f"bvclip{row}.dat"] = ["<name>" + undefined + "<money saved>"]
        files[f"bvj{row}.txt"] = ["Date: " + undefined, undefined, ""]
    write("undefined-1252", {name: text(name, lines) for name, lines in files.items()})

    # Dates at the calendar's edges and just past them, quit before start, quit in the future.
    files = base()
    files["brenvale.dat"] = people([
        ["01/01/100", "00:00:00", "20", "4.35", "First day"],
        ["12/31/9999", "23:59:59", "20", "4.35", "Last day"],
        ["02/29/2000", "24:00:00", "20", "4.35", "Leap day"],
        ["02/29/1900", "08:00:00", "20", "4.35", "No leap day"],
        ["13/01/2020", "99:99:99", "20", "4.35", "Month 13"],
        ["00/00/0000", "-1:00:00", "20", "4.35", "Zeros"],
        ["12/31/99", "12:00:00", "20", "4.35", "Two digits"],
        ["12/20/2026", "07:45:13", "20", "4.35", "One second ahead"],
        ["01/01/10000", "00:00:00", "20", "4.35", "Past the end"],
        ["12/31/0099", "23:59:59", "20", "4.35", "Before the start"]])
    files["bvstart.dat"] = ["12/31/9999 23:59:59", "01/01/100 00:00:00", "02/30/2000 00:00:00",
                            "", "12/20/2026 07:45:12", "01/01/1753 00:00:00",
                            "12/31/9999 23:59:60", "06/15/2030 10:00:00", "x", "01/01/100"]
    write("calendar-edges", {name: text(name, lines) for name, lines in files.items()})

    # Numbers at and beyond what a double holds.
    files = base()
    numbers = ["1e308", "1.7976931348623157e308", "-1e308", "1e309", "4.9e-324", "0",
               "-0", "&HFFFFFFFF", "1d308", "nan"]
    files["brenvale.dat"] = people([["03/14/2019", "08:30:00", n, numbers[-1 - i],
                                     f"Number {i}"] for i, n in enumerate(numbers)])
    files["bvls.dat"] = numbers
    files["bvcolor.dat"] = ["1e308"]
    write("huge-numbers", {name: text(name, lines) for name, lines in files.items()})

    # Texts of a thousand characters in every place a text goes.
    long_text = ("Bartholomew-" * 84)[:1000]
    files = base()
    files["brenvale.dat"] = people([["03/14/2019", "08:30:00", "20", "4.35",
                                     long_text[i:] + long_text[:i]] for i in range(10)])
    files["bv$.dat"] = column([long_text])
    files["bvls.dat"] = column([" " + "9" * 1000 + " "])
    for row in range(10):
        files[f"bvclip{row}.dat"] = [long_text + "<name><time/life saved>" + long_text]
        files[f"bvj{row}.txt"] = ["Date: " + long_text, long_text, ""]
    write("long-names", {name: text(name, lines) for name, lines in files.items()})


if __name__ == "__main__":
    main()

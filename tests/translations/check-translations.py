#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the translation files: in a language that is complete every text has its
translation, and in every language a translation keeps the placeholders of its source.

    check-translations.py TS_DIR [COMPLETE_LANGUAGE...]

A placeholder is %1 to %99, %L1 to %L99, %n or %Ln; a translation (or each numerus form of one)
must hold the same ones, each as often, as its source. Texts that left the sources (kept in
the file for a translator to reuse) are not checked."""

import re
import sys
import xml.etree.ElementTree as ET
from collections import Counter
from pathlib import Path

PLACEHOLDER = re.compile(r"%(?:L?[1-9][0-9]?|L?n)(?![0-9])")


def placeholders(text):
    # "%%" is a literal percent sign in none of the program's texts, but keep it apart anyway.
    return Counter(PLACEHOLDER.findall(text.replace("%%", "")))


def check_file(path, complete):
    problems = []
    root = ET.parse(path).getroot()
    language = root.get("language", path.stem)
    for context in root.iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            source = message.findtext("source", "")
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "unfinished"
            if kind in ("vanished", "obsolete"):
                continue
            where = f"{path.name}: {name}: {source[:60]!r}"
            forms = [form.text or "" for form in translation.iter("numerusform")]
            if message.get("numerus") != "yes":
                forms = [translation.text or ""]
            done = kind != "unfinished" and all(forms)
            if complete and not done:
                problems.append(f"{where}: no translation in {language}")
            wanted = placeholders(source)
            for form in forms:
                if form and placeholders(form) != wanted:
                    problems.append(
                        f"{where}: the placeholders of {form[:60]!r} differ from the source's"
                    )
    return problems


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    folder = Path(argv[1])
    complete = set(argv[2:])
    files = sorted(folder.glob("larkwell_*.ts"))
    if not files:
        print(f"check-translations: no translation files in {folder}", file=sys.stderr)
        return 1
    problems = []
    for path in files:
        language = path.stem.split("_", 1)[1]
        problems += check_file(path, language in complete)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Tells whether the progress window's health timeline and the information window give the
same recovery steps in each language.

The timeline shows the steps of src/core/progress/HealthTimeline.cpp through the program's
translations (translations/larkwell_CODE.ts); the information file of a language is written
from tools/bvinfo/CODE.py, whose STEPS are the same steps as (when, what) pairs. For every
language with both files, each step's English "when" and "what" must be translated in the .ts
file, finished, and exactly as STEPS has it; so must the source's name, where the .ts file
carries it. A language with a module but no .ts file yet, or a .ts file without any of the
steps, is reported and passes.

    tools/check-timeline-translations.py [TRANSLATIONS_FOLDER]

(the folder defaults to the project's translations/).
"""

import importlib.util
import pathlib
import sys
import xml.etree.ElementTree as ElementTree

TOOLS = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(TOOLS))
spec = importlib.util.spec_from_file_location("make_bvinfo", TOOLS / "make-bvinfo.py")
make_bvinfo = importlib.util.module_from_spec(spec)
spec.loader.exec_module(make_bvinfo)


def english_steps():
    """The source's name and the (when, what) pairs of the timeline's table, in English."""
    code = make_bvinfo.HEALTH_STEPS.read_text(encoding="ascii")
    source = make_bvinfo.SOURCE_ENTRY.search(code)
    table = make_bvinfo.STEP_TABLE.search(code)
    entries = make_bvinfo.STEP_ENTRY.findall(table.group(2))
    steps = [(make_bvinfo.cpp_string(when), make_bvinfo.cpp_string(what))
             for when, what in entries]
    return make_bvinfo.cpp_string(source.group(2)), steps


def translations(ts_file):
    """Every source text of a .ts file with the list of its translations (None where one is
    not finished)."""
    found = {}
    for message in ElementTree.parse(ts_file).getroot().iter("message"):
        source = message.findtext("source")
        translation = message.find("translation")
        if source is None or translation is None:
            continue
        finished = translation.get("type") not in ("unfinished", "vanished", "obsolete")
        text = translation.text or ""
        found.setdefault(source, []).append(text if finished and text else None)
    return found


def check_language(code, ts_file, source_name, steps):
    texts = make_bvinfo.language_texts(code)
    faults = []
    if len(texts.STEPS) != len(steps):
        return [code + ": STEPS has " + str(len(texts.STEPS)) + " steps, the timeline "
                + str(len(steps))]
    found = translations(ts_file)
    wanted = [(source_name, texts.SOURCE, False)]
    for (when, what), (own_when, own_what) in zip(steps, texts.STEPS):
        wanted += [(when, own_when, True), (what, own_what, True)]
    if not any(english in found for english, _, required in wanted if required):
        # The timeline's texts are not extracted for translation (yet): the window shows them in
        # English, which the check on texts outside the translation system reports.
        print(code + ": the timeline's steps are not among the texts of " + str(ts_file))
        return []
    for english, own, required in wanted:
        if english not in found:
            if required:
                faults.append(code + ": no translation of \"" + english + "\"")
            continue
        for translation in found[english]:
            if translation != own:
                faults.append(code + ": \"" + english + "\" is translated as "
                              + repr(translation) + ", the information text has " + repr(own))
    return faults


def main():
    folder = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else TOOLS.parent / "translations"
    source_name, steps = english_steps()
    faults = []
    for module in sorted((TOOLS / "bvinfo").glob("*.py")):
        code = module.stem
        ts_file = folder / ("larkwell_" + code + ".ts")
        if not ts_file.is_file():
            print(code + ": no " + str(ts_file) + " yet")
            continue
        faults += check_language(code, ts_file, source_name, steps)
    for fault in faults:
        print(fault, file=sys.stderr)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()

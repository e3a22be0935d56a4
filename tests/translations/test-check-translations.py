#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The translation check on small files of its own: what it must refuse and what it must let
pass."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).with_name("check-translations.py")

HEADER = '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'


def ts(language, messages):
    body = "".join(messages)
    return (f'{HEADER}<TS version="2.1" language="{language}" sourcelanguage="en">\n'
            f"<context>\n    <name>larkwell::ui::MainWindow</name>\n{body}</context>\n</TS>\n")


def message(source, translation, kind=None, numerus=None):
    attribute = f' type="{kind}"' if kind else ""
    if numerus is not None:
        forms = "".join(f"<numerusform>{form}</numerusform>" for form in numerus)
        return (f'<message numerus="yes"><source>{source}</source>'
                f"<translation{attribute}>{forms}</translation></message>\n")
    return (f"<message><source>{source}</source>"
            f"<translation{attribute}>{translation}</translation></message>\n")


def run(files, complete=()):
    with tempfile.TemporaryDirectory() as folder:
        for name, text in files.items():
            Path(folder, name).write_text(text, encoding="utf-8")
        result = subprocess.run([sys.executable, str(CHECK), folder, *complete],
                                capture_output=True, text=True, check=False)
        return result.returncode, result.stdout


class CheckTranslations(unittest.TestCase):
    def test_placeholders_must_match_in_every_language(self):
        cases = [
            ("%1 has not smoked for %2", "%2 raucht seit %1 nicht", 0),
            ("%1 has not smoked for %2", "%1 raucht nicht", 1),  # one left out
            ("Money saved: %1", "Gespart: %1 %1", 1),  # one twice
            ("%L1 saved", "%1 gespart", 1),  # the localised form is another placeholder
            ("Tab %1", "Reiter %10", 1),  # %10 is not %1
            ("Saved 100 %", "100 % gespart", 0),  # a percent sign alone is no placeholder
        ]
        for source, translation, expected in cases:
            with self.subTest(source=source, translation=translation):
                code, out = run({"larkwell_de.ts": ts("de", [message(source, translation)])})
                self.assertEqual(code, expected, out)

    def test_every_numerus_form_keeps_the_count(self):
        good = message("%n Day(s)", None, numerus=["%n Tag", "%n Tage"])
        bad = message("%n Day(s)", None, numerus=["ein Tag", "%n Tage"])
        self.assertEqual(run({"larkwell_de.ts": ts("de", [good])})[0], 0)
        code, out = run({"larkwell_de.ts": ts("de", [bad])})
        self.assertEqual(code, 1)
        self.assertIn("ein Tag", out)

    def test_a_complete_language_needs_every_translation(self):
        unfinished = ts("nl", [message("Quit", "", kind="unfinished"),
                               message("Return", "Terug", kind="unfinished"),
                               message("%n Day(s)", None, numerus=["%n dag", ""]),
                               message("Gone", "", kind="vanished")])
        # Unfinished texts are no fault while the language is not complete.
        self.assertEqual(run({"larkwell_nl.ts": unfinished})[0], 0)
        code, out = run({"larkwell_nl.ts": unfinished}, complete=["nl"])
        self.assertEqual(code, 1)
        self.assertEqual(out.count("no translation in nl"), 3, out)  # the vanished one is not
        self.assertNotIn("Gone", out)
        # Another language's completeness says nothing about this one.
        self.assertEqual(run({"larkwell_nl.ts": unfinished}, complete=["de"])[0], 0)


if __name__ == "__main__":
    unittest.main()

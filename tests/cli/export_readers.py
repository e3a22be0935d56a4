#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The exports as other programs read them.

Runs larkwell over a folder with three people in dollars, pounds and euros, quits of days to
years, names that a spreadsheet would run as formulas, journals in both encodings and cravings
with a slip that began a new attempt; then reads every export with a reader nobody here wrote:
Python's csv module, a JSON Schema validator over docs/export-schema.json, and an iCalendar
parser. Usage: export_readers.py LARKWELL SCHEMA
"""

import csv
import datetime
import io
import json
import os
import subprocess
import sys
import tempfile
import unittest

import icalendar
import jsonschema

LARKWELL = sys.argv[1] if len(sys.argv) > 1 else "larkwell"
SCHEMA = sys.argv[2] if len(sys.argv) > 2 else "docs/export-schema.json"
NOW = "01/04/2027 21:00:00"
NOW_ISO = datetime.datetime(2027, 1, 4, 21, 0, 0)

HYPERLINK = '=HYPERLINK("http://example.org/a/longer/path","Zoë Ångström")'
PEOPLE = [
    ("12/31/2026", "08:30:00", "20", "10.50", "Ann", "$"),
    ("01/01/2015", "07:00:00", "15", "12.80", HYPERLINK, "£"),
    ("06/15/2020", "22:10:00", "25", "8", "José \"Pepe\", Núñez", "€"),
    ("03/01/2024", "08:30:00", "10", "7", "=cmd|' /C calc'!A0", "€"),
]


def crlf(lines):
    return "".join(line + "\r\n" for line in lines)


def make_folder(path):
    people, currency = [], []
    for row in range(10):
        quit_date, quit_time, per_day, cost, name, symbol = (
            PEOPLE[row] if row < len(PEOPLE) else ("", "", "", "", "", "$"))
        people += [quit_date, quit_time, per_day, cost, name]
        currency.append(symbol)

    def write(name, text, encoding="cp1252"):
        with open(os.path.join(path, name), "wb") as out:
            out.write(text.encode(encoding))

    write("brenvale.dat", crlf(people))
    write("bv$.dat", crlf(currency))
    write("bvclip0.dat", crlf(["Naïve — <time not smoked>"]))
    # A journal the program wrote, and one a desktop editor saved in UTF-8.
    write("bvj0.txt", crlf(["Date: 12/31/2026 09:00:00", "Naïve — first day, “ok”.", ""]))
    write("bvj1.txt", crlf(["Date: 12/30/2026 09:00:00", "Ágnes said “ok” ✓", ""]), "utf-8")


class Exports(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.dir = os.path.join(cls.tmp.name, "data")
        os.mkdir(cls.dir)
        make_folder(cls.dir)
        cls.run_tool("--now", "01/04/2027 20:00:00", "craving", "add", "--intensity", "3",
                     "--trigger", "coffee-or-tea", "--note", "naïve — =1+1")
        cls.run_tool("--now", NOW, "--row", "2", "craving", "add", "--intensity", "5",
                     "--trigger", "stress", "--slip", "--new-attempt", "--note", "-2+3")
        cls.run_tool("--now", "01/04/2027 21:30:00", "--row", "2", "craving", "add",
                     "--intensity", "2", "--trigger", "other", "--note", "@SUM(1)\tx")
        with open(SCHEMA, encoding="utf-8") as schema:
            cls.schema = json.load(schema)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    @classmethod
    def run_tool(cls, *args, check=True):
        run = subprocess.run([LARKWELL, "--dir", cls.dir, *args], capture_output=True,
                             timeout=120)
        if check and run.returncode != 0:
            raise AssertionError(f"larkwell {args}: exit {run.returncode}: {run.stderr!r}")
        return run

    def export(self, *args):
        return self.run_tool("--now", NOW, "export", *args).stdout.decode("utf-8")

    def csv_rows(self, what):
        text = self.export("--format", "csv", "--what", what)
        self.assertTrue(text.startswith('"Name",'), text[:80])  # the header quoted too
        return list(csv.DictReader(io.StringIO(text, newline="")))

    def test_json_passes_the_schema_and_gives_text_as_written(self):
        data = json.loads(self.export("--format", "json"))
        jsonschema.validate(data, self.schema)
        people = data["people"]
        self.assertEqual(people[0]["journal"][0]["text"], "Naïve — first day, “ok”.")
        self.assertEqual(people[1]["journal"][0]["text"], "Ágnes said “ok” ✓")
        self.assertEqual(people[0]["template"], "Naïve — <time not smoked>")
        self.assertEqual(people[1]["name"], HYPERLINK)
        self.assertEqual(data["encodings"], {"bvj1.txt": "utf-8"})
        self.assertEqual(people[0]["cravings"][0]["note"], "naïve — =1+1")
        slip, later = people[2]["cravings"]
        self.assertEqual((slip["slip"], slip["newAttempt"], slip["trigger"]), (True, True, "stress"))
        self.assertEqual((later["slip"], later["newAttempt"]), (False, False))
        self.assertEqual(later["note"], "@SUM(1)\tx")
        (attempt,) = people[2]["attempts"]
        self.assertEqual((attempt["start"], attempt["end"]),
                         ("2020-06-15T22:10:00", "2027-01-04T21:00:00"))
        self.assertEqual(attempt["currencySymbol"], "€")
        self.assertIsNone(people[5]["cravings"])
        # Every record file came back from its records: none kept twice.
        self.assertEqual(data["fileTexts"], {})

    def test_json_imports_back_byte_for_byte_after_another_program_rewrote_it(self):
        data = json.loads(self.export("--format", "json"))
        with tempfile.TemporaryDirectory() as other:
            path = os.path.join(other, "rewritten.json")
            with open(path, "w", encoding="utf-8") as out:
                json.dump(data, out, ensure_ascii=True, indent=None)
            target = os.path.join(other, "data")
            os.mkdir(target)
            run = subprocess.run([LARKWELL, "--dir", target, "--now", NOW, "import", path],
                                 capture_output=True, timeout=120)
            self.assertEqual(run.returncode, 0, run.stderr)
            for name in os.listdir(self.dir):
                if name.startswith("bv") or name == "brenvale.dat":
                    with open(os.path.join(self.dir, name), "rb") as a, \
                            open(os.path.join(target, name), "rb") as b:
                        self.assertEqual(a.read(), b.read(), name)

    def test_import_accepts_a_file_written_from_the_document_alone(self):
        person = {"quitDate": "", "quitTime": "", "cigarettesPerDay": "", "costPerPack": "",
                  "name": "", "currencySymbol": "$", "smokingStart": "03/17/1991 00:00:01",
                  "minutesPerCigarette": "10", "template": None, "journal": None}
        people = [dict(person, row=row) for row in range(10)]
        people[0].update({"quitDate": "12/01/2026", "quitTime": "07:00:00",
                          "cigarettesPerDay": "20", "costPerPack": "10", "name": "Ann",
                          "journal": [{"date": "12/19/2026 07:00:00", "text": "Ágnes ✓"}],
                          "cravings": [{"moment": "2026-12-19T08:00:00", "intensity": 2,
                                        "trigger": "stress", "slip": False}]})
        document = {"format": "larkwell-export", "version": 1, "people": people}
        jsonschema.validate(document, self.schema)
        with tempfile.TemporaryDirectory() as other:
            path = os.path.join(other, "by-hand.json")
            with open(path, "w", encoding="utf-8") as out:
                json.dump(document, out)
            run = subprocess.run([LARKWELL, "--dir", other, "import", path],
                                 capture_output=True, timeout=120)
            self.assertEqual(run.returncode, 0, run.stderr)
            with open(os.path.join(other, "bvj0.txt"), "rb") as journal:
                # ✓ has no Windows-1252 form: the journal is kept in UTF-8, as an editor keeps it.
                self.assertEqual(journal.read().decode("utf-8"),
                                 "Date: 12/19/2026 07:00:00\r\nÁgnes ✓\r\n\r\n")
            self.assertFalse(os.path.exists(os.path.join(other, "bvclip0.dat")))
            listed = subprocess.run([LARKWELL, "--dir", other, "craving", "list"],
                                    capture_output=True, timeout=120)
            self.assertIn(b"stress", listed.stdout)

    def test_csv_people_have_numbers_dates_codes_and_no_formulas(self):
        rows = self.csv_rows("people")
        self.assertEqual([row["Name"] for row in rows],
                         ["Ann", "'" + HYPERLINK, "José \"Pepe\", Núñez", "'=cmd|' /C calc'!A0"])
        for row in rows:
            datetime.datetime.fromisoformat(row["Quit"])
            float(row["Money saved"])
            float(row["Cigarettes not smoked"])
            float(row["Cost of a pack"])
        self.assertEqual([row["Currency code"] for row in rows], ["", "GBP", "EUR", "EUR"])
        self.assertEqual(rows[1]["Currency symbol"], "£")
        self.assertEqual(rows[1]["Quit"], "2015-01-01T07:00:00")
        self.assertNotIn(",", rows[1]["Money saved"])  # £42,111.20 in the window
        self.assertGreater(float(rows[1]["Money saved"]), 40000)

    def test_csv_cravings_and_attempts(self):
        cravings = self.csv_rows("cravings")
        self.assertEqual([(row["Slip"], row["New attempt"]) for row in cravings],
                         [("0", "0"), ("1", "1"), ("0", "0")])
        self.assertEqual([row["Note"] for row in cravings],
                         ["naïve — =1+1", "'-2+3", "'@SUM(1)\tx"])
        self.assertEqual(cravings[0]["Trigger"], "Coffee or tea")
        for row in cravings:
            datetime.datetime.fromisoformat(row["Moment"])
        (attempt,) = self.csv_rows("attempts")
        self.assertEqual(attempt["Currency code"], "EUR")
        self.assertEqual(int(attempt["Seconds"]),
                         int((NOW_ISO - datetime.datetime(2020, 6, 15, 22, 10)).total_seconds()))
        float(attempt["Money saved"])

    def test_text_export_is_a_document(self):
        text = self.export("--format", "text")
        head = ("Larkwell: journals and quit figures\n"
                "===================================\n"
                "\n"
                "Exported: 2027-01-04 21:00:00\n"
                "\n"
                "Ann\n"
                "---\n"
                "\n"
                "Quit: 2026-12-31 08:30:00\n"
                "Cigarettes not smoked: 90\n"
                "Money saved: $47.47\n"
                "Time not smoked: 4 Days 12 Hours 30 Minutes\n"
                "\n"
                "Date: 12/31/2026 09:00:00\n"
                "Naïve — first day, “ok”.\n"
                "\n"
                "\n" + HYPERLINK + "\n" + "-" * len(HYPERLINK) + "\n")
        self.assertEqual(text[:len(head)], head)
        self.assertIn("Ágnes said “ok” ✓\n", text)
        self.assertIn("José \"Pepe\", Núñez\n" + "-" * 18 + "\n", text)
        self.assertIn("(no journal entries)\n", text)

    def test_text_export_of_nothing_fails_and_says_so(self):
        with tempfile.TemporaryDirectory() as empty:
            run = subprocess.run([LARKWELL, "--dir", empty, "export", "--format", "text"],
                                 capture_output=True, timeout=120)
            self.assertEqual(run.returncode, 3)
            self.assertEqual(run.stdout, b"")
            self.assertIn(b"nothing to export", run.stderr)

    def calendar(self, row):
        run = self.run_tool("--now", NOW, "--row", str(row), "milestones", "--format", "ics")
        return run.stdout

    def test_calendar_holds_every_coming_milestone_with_a_stable_uid(self):
        for row in (0, 1):
            with self.subTest(row=row):
                raw = self.calendar(row)
                for line in raw.split(b"\r\n"):
                    self.assertLessEqual(len(line), 75)
                self.assertNotIn(b"\n", raw.replace(b"\r\n", b""))
                calendar = icalendar.Calendar.from_ical(raw)
                events = [part for part in calendar.walk() if part.name == "VEVENT"]
                listed = self.run_tool("--now", NOW, "--row", str(row), "milestones")
                coming = []
                for line in listed.stdout.decode("utf-8").splitlines()[1:]:
                    moment = datetime.datetime.strptime(line[2:21], "%m/%d/%Y %H:%M:%S")
                    if moment > NOW_ISO:
                        coming.append((moment, line[23:].strip()))
                self.assertGreater(len(coming), 10)
                self.assertEqual([(e.decoded("DTSTART"), str(e["SUMMARY"])) for e in events],
                                 coming)
                name = PEOPLE[row][4]
                self.assertEqual(str(calendar["X-WR-CALNAME"]), name + "'s milestones")
                uids = [str(e["UID"]) for e in events]
                self.assertEqual(len(set(uids)), len(uids))
                again = icalendar.Calendar.from_ical(self.calendar(row))
                self.assertEqual([str(e["UID"]) for e in again.walk("VEVENT")], uids)

    def test_files_that_exist_are_replaced_only_with_force(self):
        with tempfile.TemporaryDirectory() as out:
            for args in (["export", "--format", "csv"], ["export", "--format", "json"],
                         ["milestones", "--format", "ics"], ["backup"]):
                with self.subTest(args=args):
                    target = os.path.join(out, "taken")
                    with open(target, "w") as taken:
                        taken.write("mine")
                    run = self.run_tool("--now", NOW, *args, target, check=False)
                    self.assertEqual(run.returncode, 5)
                    self.assertEqual(run.stderr.count(b"\n"), 1, run.stderr)
                    with open(target) as taken:
                        self.assertEqual(taken.read(), "mine")
                    run = self.run_tool("--now", NOW, *args, target, "--force", check=False)
                    self.assertEqual(run.returncode, 0, run.stderr)
                    with open(target, "rb") as taken:
                        self.assertNotEqual(taken.read(), b"mine")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

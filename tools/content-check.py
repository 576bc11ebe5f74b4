#!/usr/bin/env python3
"""Checks the word books that ship in bundle/data and the school server's content folder,
and the past-exam data compiled into the app (src/exams/data, and the old question bank
src/exams/bank/oldBank.json beside it; a build lays the data out as it compiles it in, with
the vocabulary papers it adds, in <build>/exams/data and <build>/exams/bank).

Usage: tools/content-check.py [--exams EXAM_DATA_DIR] [BUNDLE_DATA_DIR [SERVER_CONTENT_DIR]]

The folders default to the ones in this repository. Every problem is printed as
"file: message"; the exit status is 1 when there is any. Only the standard library is used.
"""

import json
import os
import re
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
import exam_check  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)
POS_FILE = "parts_of_speech.json"

OPTIONAL_TEXT_KEYS = {"title0", "title", "B", "CCC"}
SENTENCE_KEYS = {"s%d" % i for i in range(1, 7)} | {"ss%d" % i for i in range(1, 7)}
KNOWN_KEYS = {"Unit", "No", "A", "C"} | OPTIONAL_TEXT_KEYS | SENTENCE_KEYS

# A numbered blank is a whole word: a star, 1 to 10 and a full stop ("*3.").
NUMBERED_BLANK = re.compile(r"(?<!\S)\*(?:10|[1-9])\.(?!\S)")
RED_SPAN = re.compile(r"\*[^*\s][^*]*\*")

# The marks that the shipped books must show at least once, so that every way the word
# card renders a sentence is exercised by real content.
MARKS = {
    "red (*word*)": lambda s: RED_SPAN.search(NUMBERED_BLANK.sub("", s)) is not None,
    "italics (^)": lambda s: "^" in s,
    "blank (_)": lambda s: "_" in s,
    "paragraph (line break)": lambda s: "\n" in s,
    "numbered blank (*N.)": lambda s: NUMBERED_BLANK.search(s) is not None,
    "full-width semicolon (；)": lambda s: "；" in s,
}


class Report:
    def __init__(self):
        self.problems = []

    def add(self, where, message):
        self.problems.append("%s: %s" % (where, message))


def is_plain_file_name(name):
    return (
        isinstance(name, str)
        and name not in ("", ".", "..")
        and ".." not in name
        and not any(c in name for c in "/\\")
        and not any(ord(c) < 32 or ord(c) == 127 for c in name)
    )


def load_json(path, report):
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except FileNotFoundError:
        report.add(path, "missing")
    except (ValueError, UnicodeDecodeError) as e:
        report.add(path, "does not parse: %s" % e)
    return None


def check_catalogue(folder, report):
    """Returns {file name: entry} for the well-formed entries of folder/version.json."""
    path = os.path.join(folder, "version.json")
    catalogue = load_json(path, report)
    if catalogue is None:
        return {}
    if not isinstance(catalogue, list):
        report.add(path, "is not an array")
        return {}
    entries = {}
    for i, entry in enumerate(catalogue):
        where = "%s[%d]" % (path, i)
        if not isinstance(entry, dict):
            report.add(where, "is not an object")
            continue
        name, version = entry.get("檔名"), entry.get("版本")
        if not is_plain_file_name(name):
            report.add(where, "檔名 %r is not a plain file name" % (name,))
            continue
        if not isinstance(version, int) or isinstance(version, bool) or version < 1:
            report.add(where, "版本 %r is not a positive whole number" % (version,))
            continue
        if "權限" in entry and not (isinstance(entry["權限"], str) and entry["權限"]):
            report.add(where, "權限 is not a non-empty text")
        if name in entries:
            report.add(where, "%s is listed twice" % name)
            continue
        entries[name] = entry
    if POS_FILE not in entries:
        report.add(path, "does not list %s" % POS_FILE)
    elif "權限" in entries[POS_FILE]:
        report.add(path, "%s must not carry 權限" % POS_FILE)
    return entries


def check_sentence(where, text, report):
    plain = NUMBERED_BLANK.sub("", text)
    if plain.count("*") % 2:
        report.add(where, "unpaired * in %r" % text)
    if plain.count("^") % 2:
        report.add(where, "unpaired ^ in %r" % text)


def check_book(path, pos, report):
    """Returns the book's sentences (s1..s6), or [] when the file is unusable."""
    book = load_json(path, report)
    if book is None:
        return []
    if not isinstance(book, list) or not book:
        report.add(path, "is not a non-empty array of word records")
        return []
    sentences, numbers, units_done = [], [], set()
    previous_unit = object()
    for i, record in enumerate(book):
        where = "%s[%d]" % (path, i)
        if not isinstance(record, dict):
            report.add(where, "is not an object")
            continue
        for key in sorted(set(record) - KNOWN_KEYS):
            report.add(where, "unknown key %r" % key)
        unit = record.get("Unit")
        if isinstance(unit, bool) or not (isinstance(unit, int) or (isinstance(unit, str) and unit)):
            report.add(where, "Unit %r is neither a number nor a text" % (unit,))
        elif unit != previous_unit:
            if unit in units_done:
                report.add(where, "unit %r resumes after another unit" % (unit,))
            units_done.add(unit)
        elif "title0" in record or "title" in record:
            report.add(where, "title0/title are read from a unit's first record only")
        previous_unit = unit
        number = record.get("No")
        if isinstance(number, bool) or not isinstance(number, int):
            report.add(where, "No %r is not a whole number" % (number,))
        else:
            numbers.append(number)
        for key in ("A", "C"):
            if not (isinstance(record.get(key), str) and record[key].strip()):
                report.add(where, "%s is missing or empty" % key)
        for key in (OPTIONAL_TEXT_KEYS | SENTENCE_KEYS) & set(record):
            if not isinstance(record[key], str):
                report.add(where, "%s is not a text" % key)
        if "/" in str(record.get("B", "")) or "[" in str(record.get("B", "")):
            report.add(where, "B %r is not in the books' KK style" % record["B"])
        word = record.get("A")
        if isinstance(word, str) and word not in pos:
            report.add(where, "%r is not in %s" % (word, POS_FILE))
        for n in range(1, 7):
            en, zh = record.get("s%d" % n), record.get("ss%d" % n)
            if en and not (isinstance(zh, str) and zh.strip()):
                report.add(where, "s%d has no translation ss%d" % (n, n))
            if zh and not en:
                report.add(where, "ss%d translates no sentence" % n)
            if isinstance(en, str) and en:
                check_sentence("%s s%d" % (where, n), en, report)
                sentences.append(en)
    if len(set(numbers)) != len(numbers):
        report.add(path, "No values repeat")
    if numbers and sorted(numbers) != list(range(1, len(book) + 1)):
        report.add(path, "No values are not 1..%d" % len(book))
    return sentences


def check_folder(folder, report):
    """Checks one content folder; returns (catalogue entries, sentences of its books)."""
    entries = check_catalogue(folder, report)
    pos = {}
    if POS_FILE in entries:
        path = os.path.join(folder, POS_FILE)
        loaded = load_json(path, report)
        if isinstance(loaded, dict):
            pos = loaded
            for word, text in pos.items():
                if not (isinstance(text, str) and text.strip()):
                    report.add(path, "%r has no part of speech" % word)
        elif loaded is not None:
            report.add(path, "is not an object")
    sentences = []
    for name in entries:
        if name != POS_FILE:
            sentences += check_book(os.path.join(folder, name), pos, report)
    return entries, sentences


def read_bytes(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError:
        return None


def check_sync(shipped_dir, shipped, server_dir, served, report):
    """The server folder must make a sync visible: one book newer, one book new, the rest equal."""
    where = os.path.join(server_dir, "version.json")
    for name in shipped:
        if name not in served:
            report.add(where, "does not list the shipped %s" % name)
    newer = [n for n in shipped if n in served and served[n]["版本"] > shipped[n]["版本"]]
    older = [n for n in shipped if n in served and served[n]["版本"] < shipped[n]["版本"]]
    added = [n for n in served if n not in shipped]
    for name in older:
        report.add(where, "%s is older than the shipped one" % name)
    if len(newer) != 1:
        report.add(where, "expected one book at a higher version than shipped, found %d" % len(newer))
    if len(added) != 1:
        report.add(where, "expected one book that is not shipped, found %d" % len(added))
    for name in added:
        if served[name]["版本"] != 1:
            report.add(where, "the new %s should be at 版本 1" % name)
    for name in shipped:
        if name not in served:
            continue
        mine, theirs = read_bytes(os.path.join(shipped_dir, name)), read_bytes(os.path.join(server_dir, name))
        if name in newer and mine == theirs:
            report.add(where, "%s has a higher version but the same content" % name)
        if name not in newer and theirs is not None and mine != theirs:
            report.add(where, "%s differs from the shipped file at the same version" % name)


def main(argv):
    args = argv[1:]
    exams_dir = os.path.join(REPO, "src", "exams", "data")
    if args[:1] == ["--exams"] and len(args) > 1:
        exams_dir, args = args[1], args[2:]
    if len(args) > 2 or any(a.startswith("-") for a in args):
        print(__doc__.strip())
        return 2
    shipped_dir = args[0] if len(args) > 0 else os.path.join(REPO, "bundle", "data")
    server_dir = args[1] if len(args) > 1 else os.path.join(REPO, "tools", "school-server", "content")
    report = Report()

    shipped, sentences = check_folder(shipped_dir, report)
    for mark, occurs in MARKS.items():
        if not any(occurs(s) for s in sentences):
            report.add(shipped_dir, "no shipped sentence uses the %s mark" % mark)
    served, _ = check_folder(server_dir, report)
    if shipped and served:
        check_sync(shipped_dir, shipped, server_dir, served, report)

    questions = exam_check.check_exams(exams_dir, report)
    old_bank = os.path.join(os.path.dirname(exams_dir), "bank", "oldBank.json")
    questions += exam_check.check_old_bank(old_bank, report)

    for problem in report.problems:
        print(problem)
    books = [n for n in shipped if n != POS_FILE]
    print("%d problem(s); %d shipped book(s), %d served file(s), %d exam question(s)"
          % (len(report.problems), len(books), len(served), questions))
    return 1 if report.problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

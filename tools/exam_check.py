"""Checks the past-exam data compiled into the app: the section list and the question sets in
src/exams/data. content-check.py runs it.

Each section's questions and papers are derived as the app derives them (its source, the passage
and word-bank fill-downs, the papers of one year, the papers the list offers); the checks look at
what the files hold and at what the app makes of it, and then that the data shows every case the
app's rules branch on, so that the screens can be tried on real content.
"""

import json
import os
import re

# The fields of the option fill-down, "A" to "S"; a question's options are the first twelve
# of them up to the first missing one.
LETTERS = "ABCDEFGHIJKLMNOPQRS"
OPTION_LETTERS = LETTERS[:12]

# The section list, in its order, with each section's source: a kind's main set and the "Type"
# of its questions, or a section set of its own (type None).
SOURCES = [
    ("學測", "詞彙題", "exam1", 1),
    ("學測", "綜合測驗(克漏字)", "exam1", 2),
    ("學測", "文意選填", "exam1WordBank", None),
    ("學測", "閱讀測驗", "exam1", 4),
    ("指考", "詞彙題", "exam2", 1),
    ("指考", "綜合測驗(克漏字)", "exam2", 2),
    ("指考", "文意選填", "exam2WordBank", None),
    ("指考", "篇章結構", "exam2Structure", None),
    ("指考", "閱讀測驗", "exam2", 5),
    ("統測", "詞彙題", "exam3", 1),
    ("統測", "對話題", "exam3", 2),
    ("統測", "綜合測驗(克漏字)", "exam3", 3),
    ("統測", "閱讀測驗", "exam3", 4),
    ("二技", "詞彙題", "exam4", 1),
    ("二技", "對話題", "exam4", 2),
    ("二技", "綜合測驗(克漏字)", "exam4", 3),
    ("二技", "閱讀測驗", "exam4", 4),
    ("國中教育會考", "詞彙題", "exam5", 1),
    ("國中教育會考", "題組", "exam5", 2),
    ("高普考", "高考 - 詞彙題", "exam6", 1),
    ("高普考", "高考 - 題組", "exam6", 2),
    ("高普考", "普考 - 詞彙題", "exam6", 3),
    ("高普考", "普考 - 題組", "exam6", 4),
]
SECTIONS_FILE = "sections.json"

# The digit of each kind in its question ids: e<digit>_<year>_<part>_<number>.
KIND_DIGITS = {"學測": "1", "指考": "2", "統測": "3", "二技": "4", "國中教育會考": "5", "高普考": "6"}
QUESTION_ID = re.compile(r"^e(\d)_(\d+)_(\d+)_(\d+)$")
FILE_SAFE = re.compile(r"^[A-Za-z0-9_-]+$")

QUESTION_KEYS = {"ZZ", "Type", "QQ", "Q", "R", "N", "Z", "unit"} | set(OPTION_LETTERS)
FORBIDDEN_KEYS = {
    "M": "M is never an option: the walk over the options would run on into the id N",
    "NN": "NN is set on a question when a run is built and is never in the data",
}

NUMBERED_BLANK = re.compile(r"(?<!\S)\*(?:10|[1-9])\.(?!\S)")
BLANK_NUMBER = re.compile(r"^(?:10|[1-9])$")
BLANK_NUMBER_WITH_TEXT = re.compile(r"^(?:10|[1-9])為$")


def without_trailing_commas(text):
    """Drops each comma that, outside a string, has only white space before a closing bracket."""
    out, in_string, i = [], False, 0
    while i < len(text):
        c = text[i]
        if in_string:
            if c == "\\" and i + 1 < len(text):
                out.append(text[i:i + 2])
                i += 2
                continue
            in_string = c != '"'
        elif c == '"':
            in_string = True
        elif c == ",":
            rest = text[i + 1:].lstrip(" \t\r\n")
            if rest[:1] in ("]", "}"):
                i += 1
                continue
        out.append(c)
        i += 1
    return "".join(out)


def is_number(value):
    return isinstance(value, (int, float)) and not isinstance(value, bool)


def is_empty(value):
    """Missing (None here), null, "" and "null" count as empty."""
    return value is None or value == "" or value == "null"


def options(q):
    found = []
    for letter in OPTION_LETTERS:
        if q.get(letter) is None:
            break
        found.append(q[letter])
    return found


def read_json(path, report, lenient=False):
    try:
        with open(path, encoding="utf-8") as f:
            text = f.read()
    except FileNotFoundError:
        report.add(path, "missing")
        return None, None
    except (OSError, UnicodeDecodeError) as e:
        report.add(path, "cannot be read: %s" % e)
        return None, None
    try:
        return json.loads(without_trailing_commas(text) if lenient else text), text
    except ValueError as e:
        report.add(path, "does not parse: %s" % e)
        return None, text


def objects(path, items, report):
    """Each element of the array that is an object, with where it stands; the others are reported."""
    for i, item in enumerate(items):
        where = "%s[%d]" % (path, i)
        if isinstance(item, dict):
            yield where, item
        else:
            report.add(where, "is not an object")


def check_section_list(folder, report):
    path = os.path.join(folder, SECTIONS_FILE)
    entries, text = read_json(path, report, lenient=True)
    if entries is None:
        return
    if not re.search(r",\s*\]\s*$", text):
        report.add(path, "lost the comma after its last entry, which the app's reader must accept")
    if not isinstance(entries, list):
        report.add(path, "is not an array")
        return
    rows = []
    for where, entry in objects(path, entries, report):
        if set(entry) != {"A", "B", "C", "P"}:
            report.add(where, "has the keys %s, not A, B, C and P" % sorted(entry))
        year, code = entry.get("A"), entry.get("P")
        if not (is_number(year) and year == int(year) and 100 <= year <= 999):
            report.add(where, "A %r is not a three-digit year" % (year,))
        if not (isinstance(code, str) and re.match(r"^\d{6}_\d{4}$", code)):
            report.add(where, "P %r is not six digits, _ and four digits" % (code,))
        rows.append((entry.get("B"), entry.get("C")))
    expected = [(kind, section) for kind, section, _, _ in SOURCES]
    for i in range(max(len(rows), len(expected))):
        row = rows[i] if i < len(rows) else None
        wanted = expected[i] if i < len(expected) else None
        if row != wanted:
            report.add(path, "entry %d is %r where the list has %r" % (i + 1, row, wanted))
            break


def check_markup(where, text, report):
    plain = NUMBERED_BLANK.sub("", text)
    for mark in "*^":
        if plain.count(mark) % 2:
            report.add(where, "unpaired %s in %r" % (mark, text[:60]))


def check_question(where, q, kind, in_main_set, types, ids, report):
    for key in sorted(set(q) - QUESTION_KEYS):
        report.add(where, FORBIDDEN_KEYS.get(key, "unknown key %r" % key))
    year = q.get("ZZ")
    if not (is_number(year) and year == int(year) and 0 < year < 1000):
        report.add(where, "ZZ %r is not a year of the ROC calendar" % (year,))
    if in_main_set:
        if not is_number(q.get("Type")) or q["Type"] not in types:
            report.add(where, "Type %r is read by no section of %s" % (q.get("Type"), kind))
    elif "Type" in q:
        report.add(where, "Type is not read in a section set")
    qid = q.get("N")
    if not isinstance(qid, str) or not FILE_SAFE.match(qid):
        report.add(where, "the id N %r is not a plain file name of letters, digits, _ and -" % (qid,))
    else:
        if qid in ids:
            report.add(where, "the id %s is also the id of %s" % (qid, ids[qid]))
        ids.setdefault(qid, where)
        m = QUESTION_ID.match(qid)
        if not m or m.group(1) != KIND_DIGITS[kind] or (is_number(year) and int(m.group(2)) != year):
            report.add(where, "the id %s is not e%s_%s_<part>_<number>" % (qid, KIND_DIGITS[kind], year))
    for key in ("QQ", "Q", "R", "Z", "unit") + tuple(OPTION_LETTERS):
        value = q.get(key)
        if value is not None and not isinstance(value, str) and not (key == "Q" and is_number(value)):
            report.add(where, "%s %r is not a text" % (key, value))
    for key in ("QQ", "Q"):
        if isinstance(q.get(key), str):
            check_markup("%s %s" % (where, key), q[key], report)


def derive(questions, section):
    """The section's questions after the fill-downs, as new dicts (the raw ones stay)."""
    derived = [dict(q) for q in questions]
    passages = section not in ("詞彙題", "對話題")
    banks = section in ("文意選填", "篇章結構")
    for before, q in zip(derived, derived[1:]):
        if passages and is_empty(q.get("QQ")):
            q["QQ"] = before.get("QQ")
        if banks:
            for letter in LETTERS:
                if is_empty(q.get(letter)) and not is_empty(before.get(letter)):
                    q[letter] = before[letter]
    return derived


def papers_of(indices, questions):
    """Maximal runs of consecutive questions with one year, as lists of indices."""
    papers = []
    for i in indices:
        if not papers or questions[papers[-1][-1]].get("ZZ") != questions[i].get("ZZ"):
            papers.append([])
        papers[-1].append(i)
    return papers


class Section:
    def __init__(self, kind, name, where, raw):
        self.kind, self.name, self.where = kind, name, where
        self.raw = raw  # the questions as the set holds them
        self.questions = derive(raw, name)
        self.papers = papers_of(range(len(raw)), self.questions)
        self.listed = [p for p in self.papers if len(p) >= 2]
        self.fills_passages = name not in ("詞彙題", "對話題")
        self.fills_banks = name in ("文意選填", "篇章結構")


def check_derived(section, report):
    for i, q in enumerate(section.questions):
        where = section.where[i]
        shown = options(q)
        letters = [letter for letter in OPTION_LETTERS if q.get(letter) is not None]
        if letters != list(OPTION_LETTERS[:len(shown)]):
            report.add(where, "an option follows a missing letter and is never shown")
        answer = q.get("R")
        if answer != "#" and not (isinstance(answer, str) and answer and answer in OPTION_LETTERS[:len(shown)]):
            report.add(where, "the answer R %r names none of its %d option(s)" % (answer, len(shown)))
    if len(section.listed) < 2:
        report.add("%s %s" % (section.kind, section.name),
                   "lists %d paper(s) of two questions or more; each section needs two" % len(section.listed))
    for paper in section.listed:
        if all(section.questions[i].get("R") == "#" for i in paper):
            report.add(section.where[paper[0]], "starts a listed paper whose questions are all never asked")


def coverage(sections):
    """The cases the data must show, each with whether some question shows it."""
    found = {}

    def seen(case, condition=True):
        found[case] = found.get(case, False) or bool(condition)

    for s in sections:
        years = [s.questions[p[0]].get("ZZ") for p in s.listed]
        seen("papers out of year order", all(is_number(y) for y in years)
             and years not in (sorted(years), sorted(years, reverse=True)))
        seen("one year in two papers of a section", len(set(years)) < len(years))
        seen("a paper of one question, which is not listed", any(len(p) == 1 for p in s.papers))
        for paper in s.listed:
            run = [i for i in paper if s.questions[i].get("R") != "#"]
            seen("a listed paper of two questions, one never asked", len(paper) == 2 and len(run) == 1)
        for k, paper in enumerate(s.papers):
            first, before = paper[0], paper[0] - 1
            if k == 0:
                continue
            seen("a passage filled down across a paper end",
                 s.fills_passages and is_empty(s.raw[first].get("QQ")) and not is_empty(s.questions[before].get("QQ")))
            seen("a word bank filled down across a paper end",
                 s.fills_banks and any(is_empty(s.raw[first].get(c)) and not is_empty(s.questions[before].get(c))
                                       for c in OPTION_LETTERS))
        for i, (raw, q) in enumerate(zip(s.raw, s.questions)):
            passage = q.get("QQ")
            if i > 0 and s.fills_passages and not is_empty(passage):
                if "QQ" not in raw:
                    seen("an empty passage given as missing")
                elif raw["QQ"] is None:
                    seen("an empty passage given as null")
                elif raw["QQ"] in ("", "null"):
                    seen('an empty passage given as "%s"' % raw["QQ"])
            if not s.fills_passages and i + 1 < len(s.raw):
                seen("a vocabulary or dialogue passage that is not filled down",
                     not is_empty(raw.get("QQ")) and is_empty(s.raw[i + 1].get("QQ")))
            if isinstance(passage, str):
                seen("a passage with numbered blanks", NUMBERED_BLANK.search(passage))
                seen("a passage with full-width indents", re.search(r"(^|\n)\u3000", passage))
                seen("a passage with line breaks", "\n" in passage)
                seen("a passage with italics", "^" in passage)
                seen("a passage with blanks", "_" in passage)
                seen('a picture-only passage " "', raw.get("QQ") == " ")
                seen('a picture-only passage "  "', raw.get("QQ") == "  ")
            stem = raw.get("Q")
            has_passage = not is_empty(passage)
            seen("a stem that is a number", has_passage and is_number(stem))
            seen("a stem that is a number as text", has_passage and isinstance(stem, str) and BLANK_NUMBER.match(stem))
            seen("a stem that is a number with text",
                 has_passage and isinstance(stem, str) and BLANK_NUMBER_WITH_TEXT.match(stem))
            seen("a missing stem", "Q" not in raw and not s.fills_banks)
            seen("a stem with several blanks", isinstance(q.get("Q"), str) and q["Q"].count("_") >= 2)
            shown = options(q)
            if q.get("R") != "#":
                for count in (4, 5, 10, 12):
                    seen("a question of %d options" % count, len(shown) == count)
                seen("an empty option", "" in shown)
            never = q.get("R") == "#"
            seen("a never-asked question", never)
            seen("a never-asked question inside a passage",
                 never and has_passage and 0 < i < len(s.questions) - 1
                 and s.questions[i - 1].get("QQ") == passage == s.questions[i + 1].get("QQ"))
    return found


def check_exams(folder, report):
    """Checks the folder's section list and question sets; returns the number of questions."""
    check_section_list(folder, report)
    by_set = {}
    for kind, name, set_name, type_ in SOURCES:
        by_set.setdefault(set_name, []).append((kind, name, type_))
    ids, total, sections = {}, 0, []
    for set_name, readers in by_set.items():
        path = os.path.join(folder, set_name + ".json")
        questions, _ = read_json(path, report)
        if questions is None:
            continue
        if not isinstance(questions, list):
            report.add(path, "is not an array")
            continue
        kind = readers[0][0]
        in_main_set = readers[0][2] is not None
        types = {type_ for _, _, type_ in readers}
        good = []
        for where, q in objects(path, questions, report):
            where = "%s %s" % (where, q.get("N", ""))
            check_question(where, q, kind, in_main_set, types, ids, report)
            good.append((where, q))
        total += len(good)
        for kind, name, type_ in readers:
            chosen = [(w, q) for w, q in good if type_ is None or q.get("Type") == type_]
            section = Section(kind, name, [w for w, _ in chosen], [q for _, q in chosen])
            check_derived(section, report)
            sections.append(section)
    read = {SECTIONS_FILE} | {name + ".json" for name in by_set}
    for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
        if name.endswith(".json") and name not in read:
            report.add(os.path.join(folder, name), "is compiled in but read by no section")
    for case, shown in coverage(sections).items():
        if not shown:
            report.add(folder, "no question shows the case: %s" % case)
    return total


# The old question bank: one array of vocabulary questions, the banks 1 to 4 one after another.
OLD_BANK_KEYS = {"Z", "ZZ", "unit", "Q", "A", "B", "C", "D", "E", "R"}
OLD_BANK_MARKS = {"a starred word": "*", "Vol. ": "Vol. ", "a full-width semicolon": "；",
                  "a bracket": "(", "a line feed": "\n"}


def year_sets(questions):
    """The year sets of each bank as the year list groups them: {bank: [year, ...]}."""
    banks, previous = {}, None
    for q in questions:
        opens_bank = previous is None or q["unit"] != previous["unit"]
        if opens_bank or q["ZZ"] != previous["ZZ"]:
            banks.setdefault(q["unit"], []).append(q["ZZ"])
        previous = q
    return banks


def check_old_bank(path, report):
    """Checks the old question bank's file; returns the number of its questions."""
    questions, _ = read_json(path, report)
    if questions is None:
        return 0
    if not isinstance(questions, list):
        report.add(path, "is not an array")
        return 0
    good, stems = [], {}
    for where, q in objects(path, questions, report):
        problems = []
        if isinstance(q.get("Q"), str):
            if q["Q"] in stems:
                problems.append("asks the stem of %s again" % stems[q["Q"]])
            stems.setdefault(q["Q"], where)
        for key in sorted(set(q) - OLD_BANK_KEYS):
            problems.append("unknown key %s" % key)
        if not isinstance(q.get("Z"), str) or not q.get("Z"):
            problems.append("Z is no exam name")
        if not is_number(q.get("ZZ")) or q["ZZ"] != int(q["ZZ"]):
            problems.append("ZZ is no whole year")
        if q.get("unit") not in (1, 2, 3, 4) or isinstance(q.get("unit"), bool):
            problems.append("unit is no bank 1 to 4")
        if not isinstance(q.get("Q"), str) or "_" not in q["Q"]:
            problems.append("Q has no blank")
        letters = "ABCDE" if "E" in q else "ABCD"
        texts = [q.get(letter) for letter in letters]
        if any(not isinstance(t, str) or not t.strip() for t in texts):
            problems.append("an option of %s is empty or no text" % letters)
        elif len(set(texts)) != len(texts):
            problems.append("two options read the same")
        r = q.get("R")
        valid = (isinstance(r, str) and len(r) == 1 and r in letters) or (
            is_number(r) and not isinstance(r, str) and r == int(r) and 1 <= r <= len(letters))
        if not valid:
            problems.append("R names no option of %s" % letters)
        for problem in problems:
            report.add(where, problem)
        if not problems:
            good.append(q)
    banks = [q["unit"] for q in good]
    runs = [b for i, b in enumerate(banks) if i == 0 or b != banks[i - 1]]
    if runs != list(range(1, len(runs) + 1)):
        report.add(path, "the banks are not 1, 2, ... one unbroken run each: %s" % runs)
    sets = year_sets(good)
    if len(sets.get(1, [])) < 12:
        report.add(path, "bank 1 has fewer than 12 year sets: its list does not scroll")
    if len(sets.get(4, [])) < 6:
        report.add(path, "bank 4 has fewer than 6 year sets: no row reads (基測)")
    if not any(sets.get(b) and sets.get(b - 1) and sets[b][0] == sets[b - 1][-1] for b in sets):
        report.add(path, "no bank opens on the last year of the bank before")
    cases = {
        "a question without E": any("E" not in q for q in good),
        "a question with E": any("E" in q for q in good),
        "R as a letter": any(isinstance(q["R"], str) for q in good),
        "R as a number": any(not isinstance(q["R"], str) for q in good),
    }
    for name, mark in OLD_BANK_MARKS.items():
        cases["a stem with " + name] = any(mark in q["Q"] for q in good)
    for case, shown in cases.items():
        if not shown:
            report.add(path, "no question shows the case: %s" % case)
    return len(good)

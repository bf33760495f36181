#!/usr/bin/env python3
"""Check the given-name lists, and print the figures a reviewer asks for.

    python3 tools/namegen/check.py                      # data/names/*.txt
    python3 tools/namegen/check.py --names DIR          # the four lists in DIR
    python3 tools/namegen/check.py --database FILE      # a built name database

Exit status 0 when every rule holds, 1 otherwise (each failure is printed).
The figures are printed in both cases.

Rules (the numbers are in generate.py):
- text files: UTF-8, LF line endings, final newline, no blank line, no BOM;
- every name is one (single tables) or two (two-character tables) GB2312 hanzi,
  level 2 (or outside GB2312) only if allowed, none banned; the tables are long
  enough for the longest walk of a press;
- single-character tables: at least MIN_SINGLE_CHARS characters; a character
  comes back only after single_gap() rows; in the first CHECKED_PRESSES
  presses of a program run, at most MAX_MOVED_SHARE of the cells meet a
  character the press has shown already (the program shows the next row's
  instead);
- two-character tables (their first DOUBLE_ROWS rows, which presses reach): row
  1 holds the chosen first name (FIRST_DOUBLE); a
  name comes back only after DOUBLE_GAP rows; at least MIN_DISTINCT_CHARS
  characters, none in more than MAX_NAMES_PER_CHAR rows; at most
  MAX_DATED_SHARE of the names dated; no two neighbours share their first
  character; no name in both tables unless both curated whole lists have it;
  at most MAX_OPENING_SHARE of the names open on one syllable and
  MAX_ENDING_SHARE end on one; none ends in 野, and only a few classical ones
  in 之; at most MAX_CROWDED_PRESSES of the first CHECKED_PRESSES presses
  show more than PRESS_CHAR_CAP names on one character (as the program shows
  them with no name refused: it moves on from a name or a sound shown); every row, those past DOUBLE_ROWS too, neither heard as a bad word
  in any tone or as a common word in the same tones nor of a refused style;
- every name is stored with the reading the generator gives it.
"""

import argparse
import os
import sqlite3
import sys
from collections import Counter

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import avoid  # noqa: E402
import generate as g  # noqa: E402  (list readers and rules, no side effects)
import pinyin  # noqa: E402
import sounds  # noqa: E402
import walk  # noqa: E402

# table -> (column, name length, rows the longest walk of a press needs)
TABLES = {"male1": ("danm", 1, 1904), "female1": ("danm", 1, 1904),
          "male2": ("shuangm", 2, 2674), "female2": ("shuangm", 2, 2674)}


def read_text(directory, table, errors):
    path = os.path.join(directory, table + ".txt")
    raw = open(path, "rb").read()
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        errors.append(f"{table}: not UTF-8 ({e})")
        return []
    if "\r" in text:
        errors.append(f"{table}: CR characters (line endings must be LF)")
    if text.startswith("\ufeff"):
        errors.append(f"{table}: byte-order mark")
    if not text.endswith("\n"):
        errors.append(f"{table}: no final newline")
    lines = text[:-1].split("\n") if text.endswith("\n") else text.split("\n")
    names = []
    for i, line in enumerate(lines, 1):
        name, _, reading = line.partition("\t")
        if not reading:
            errors.append(f"{table}:{i}: no reading after the name")
        names.append(name)
    return names


def read_database(path, table, errors):
    # Opened read-only: the check never changes the file it reads.
    with sqlite3.connect(f"file:{path}?mode=ro", uri=True) as db:
        column = TABLES[table][0]
        rows = db.execute(f"select t.{column}, r.pinyin from {table} t left join readings r "
                          f"on r.name = t.{column} order by t.rowid").fetchall()
    pinyin.prepare([str(v) for v, _ in rows if v])
    names = []
    for i, (name, reading) in enumerate(rows, 1):
        name = str(name) if name is not None else ""
        if name and reading != pinyin.marked(name):
            errors.append(f"{table}:{i}: '{name}' is stored with the reading '{reading}'")
        names.append(name)
    return names


class TableCheck:
    def __init__(self, errors, checker, sound, dated):
        self.errors = errors
        self.checker = checker
        self.sound = sound
        self.dated = dated

    def names(self, table, rows):
        _, length, min_rows = TABLES[table]
        if len(rows) < min_rows:
            self.errors.append(f"{table}: {len(rows)} rows, need at least {min_rows}")
        ok = True
        for i, row in enumerate(rows, 1):
            if len(row) != length:
                self.errors.append(f"{table}:{i}: '{row}' is not {length} character(s)")
                ok = False
                continue
            for ch in row:
                problem = self.checker.char_problem(ch)
                if problem:
                    self.errors.append(f"{table}:{i}: {problem}")
        return ok

    def single(self, table, rows):
        last = {}
        distinct = len(set(rows))
        if distinct < g.MIN_SINGLE_CHARS:
            self.errors.append(f"{table}: {distinct} characters, need {g.MIN_SINGLE_CHARS}")
        gap = g.single_gap(distinct)
        for i, ch in enumerate(rows):
            if ch in last and i - last[ch] < gap:
                self.errors.append(f"{table}:{i + 1}: '{ch}' recurs after {i - last[ch]} rows")
            last[ch] = i
        moved = [walk.shown_names(stops, rows)[1] for stops in
                 walk.cursor_rows(g.CHECKED_PRESSES, walk.SINGLE_STEP_BOUND, len(rows))]
        cells = 77 * g.CHECKED_PRESSES
        if sum(moved) > g.MAX_MOVED_SHARE * cells:
            self.errors.append(f"{table}: {sum(moved)} of {cells} cells of the first {g.CHECKED_PRESSES} "
                               f"presses meet a character shown already (at most {g.MAX_MOVED_SHARE:.0%})")
        gaps = [i - j for i, j in recurrences(rows)]
        print(f"{table}: {len(rows)} rows, {distinct} distinct characters, "
              f"shortest recurrence {min(gaps, default=0)} rows; cells moved to the next row in the first "
              f"{g.CHECKED_PRESSES} presses: {sum(moved)} in all, at most {max(moved)} in one press")

    def names_heard(self, table, rows):
        self.sound.prepare(rows)
        for i, row in enumerate(rows, 1):
            problem = self.sound.given_name_problem(row) or g.style_problem(row, True)
            if problem:
                self.errors.append(f"{table}:{i}: {problem}")

    def double(self, table, rows):
        # Rows past the longest walk are searched (定字, 五行) but never shown by a press: the
        # rules of what a press shows hold for the walk's rows, the sound and style rules for all.
        self.names_heard(table, rows)
        first = g.FIRST_DOUBLE["female" if table.startswith("female") else "male"]
        if rows and rows[0] != first:
            self.errors.append(f"{table}:1: '{rows[0]}', where every first press shows the chosen '{first}'")
        searched = len(rows) - g.DOUBLE_ROWS
        rows = rows[:g.DOUBLE_ROWS]
        seen = {}
        for i, row in enumerate(rows, 1):
            if row in seen and i - seen[row] < g.DOUBLE_GAP:
                self.errors.append(f"{table}:{i}: '{row}' repeats row {seen[row]}, at least {g.DOUBLE_GAP} rows on")
            seen[row] = i
            if i > 1 and row[0] == rows[i - 2][0]:
                self.errors.append(f"{table}:{i}: '{row}' shares its first character with the row before")
        use = Counter(ch for row in rows for ch in set(row))
        top, top_count = use.most_common(1)[0] if use else ("", 0)
        dated = sum(g.is_dated(row, self.dated) for row in rows)
        share = dated / len(rows) if rows else 0
        if len(use) < g.MIN_DISTINCT_CHARS:
            self.errors.append(f"{table}: {len(use)} distinct characters, need {g.MIN_DISTINCT_CHARS}")
        for ch, count in use.items():
            if count > g.MAX_NAMES_PER_CHAR:
                self.errors.append(f"{table}: '{ch}' is in {count} rows, at most {g.MAX_NAMES_PER_CHAR}")
        if share > g.MAX_DATED_SHARE:
            self.errors.append(f"{table}: {dated} dated names ({share:.1%}), at most {g.MAX_DATED_SHARE:.0%}")
        zhi = sum(row.endswith("之") for row in set(rows))
        if zhi > g.MAX_ZHI_ENDINGS:
            self.errors.append(f"{table}: {zhi} names end in 之, at most {g.MAX_ZHI_ENDINGS}")
        opens = Counter(g.opening(row) for row in rows)
        ends = Counter(g.ending(row) for row in rows)
        for what, counts, limit in (("open", opens, g.MAX_OPENING_SHARE), ("end", ends, g.MAX_ENDING_SHARE)):
            syl, count = counts.most_common(1)[0] if counts else ("", 0)
            if count > len(rows) * limit:
                self.errors.append(f"{table}: {count} names {what} on '{syl}', at most {limit:.0%}")
        print(f"{table}: most frequent opening syllable '{opens.most_common(1)[0][0]}' "
              f"({opens.most_common(1)[0][1] / len(rows):.1%}), ending '{ends.most_common(1)[0][0]}' "
              f"({ends.most_common(1)[0][1] / len(rows):.1%})")
        crowded = sum(excess > 0 for excess in g.PressCrowding(list(rows)).excess)
        if crowded > g.MAX_CROWDED_PRESSES:
            self.errors.append(f"{table}: {crowded} of the first {g.CHECKED_PRESSES} presses show more than "
                               f"{g.PRESS_CHAR_CAP} names on one character, at most {g.MAX_CROWDED_PRESSES}")
        print(f"{table}: {crowded} of the first {g.CHECKED_PRESSES} presses show more than "
              f"{g.PRESS_CHAR_CAP} names on one character")
        starts = Counter(row[0] for row in rows)
        print(f"{table}: {len(rows)} rows a press reaches and {max(0, searched)} past them, "
              f"{len(seen)} distinct names in the first, {len(use)} distinct characters, "
              f"most used '{top}' in {top_count} rows, most frequent first character "
              f"'{starts.most_common(1)[0][0]}' ({starts.most_common(1)[0][1]}), dated {dated} ({share:.1%})")


def recurrences(rows):
    last = {}
    for i, ch in enumerate(rows):
        if ch in last:
            yield i, last[ch]
        last[ch] = i


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    source = parser.add_mutually_exclusive_group()
    source.add_argument("--names", default=g.OUT, help="folder with male1.txt ... female2.txt")
    source.add_argument("--database", help="a name database built from the lists")
    args = parser.parse_args(argv)

    errors = []
    check = TableCheck(errors, g.Checker(), sounds.SoundCheck(), g.dated_chars())
    loaded = {}
    for table, (_, length, _) in TABLES.items():
        if args.database:
            rows = read_database(args.database, table, errors)
        else:
            rows = read_text(args.names, table, errors)
        if not check.names(table, rows):
            continue
        loaded[table] = rows
        if length == 1:
            check.single(table, rows)
        else:
            check.double(table, rows)
    for table, rows in loaded.items():
        sex = "female" if table.startswith("female") else "male"
        for name in sorted(set(rows) & g.rejected(sex)):
            errors.append(f"{table}: '{name}' was refused on review ({sex}_rejected_names.txt)")
    if "male2" in loaded and "female2" in loaded:
        both = set(loaded["male2"]) & set(loaded["female2"])
        allowed = set(g.tokens("male_whole.txt")) & set(g.tokens("female_whole.txt"))
        for n in sorted(both - allowed):
            errors.append(f"'{n}' is in both male2 and female2")
    # A word judged bad and also kept among the harmless ones means two readings disagreed
    # unnoticed; the bad verdict holds, and the harmless one must go.
    verdicts = {k: {t.split("=")[0] for t in v} for k, v in avoid.judged().items()}
    for word in sorted((verdicts["any"] | verdicts["tones"]) & verdicts["fine"]):
        errors.append(f"judged_words.txt: '{word}' is judged both bad and harmless")
    # How many full names the program's check refuses with the commonest family names.
    full_check = avoid.FullNameCheck()
    families = [t.split("=")[0] for t in g.tokens("surnames_300.txt")][:20]
    for table, rows in loaded.items():
        distinct = sorted(set(rows))
        refused = sum(1 for f in families for n in distinct if full_check.refusal(f, n))
        print(f"{table}: the full-name check refuses {refused} of {len(families) * len(distinct)} full names "
              f"({refused / (len(families) * len(distinct)):.1%}) with the 20 commonest family names")
    for e in errors:
        print(e)
    print("OK" if not errors else f"{len(errors)} problem(s)")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

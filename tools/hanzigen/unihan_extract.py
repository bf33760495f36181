#!/usr/bin/env python3
"""Extract from Unihan what the character knowledge base needs, into data/hanzi/.

Unihan comes with Debian's unicode-data package (/usr/share/unicode/Unihan_*.txt.bz2, 40 MB);
the build reads only this extract. Rerun after a Unicode update (from the repository root):

    python3 tools/hanzigen/unihan_extract.py             # rewrites unihan.txt, radicals.txt
    python3 tools/hanzigen/unihan_extract.py --compare data/hanzi
                                                         # exit 1 unless the files there are
                                                         # what the installed Unihan gives

Characters: every one with a kTGH number (the 8,105 of the 2013 standard list) and every
character of a name source of the program (data/names, data/readings, data/hanzi/curated.txt)
that Unihan knows.

Columns, tab-separated, one character a line in code-point order:
  char         the character
  strokes      kTotalStrokes, the simplified (first) count
  radical      kRSUnicode, the first value ("85.7": radical 85, 7 strokes more; ' marks a
               simplified radical form)
  readings     the readings of kTGHZ2013 (the 2013 standard dictionary: readings in use today),
               or kMandarin where that has none, comma-separated, the first the usual one
               (the one names use, else kMandarin's, where it is among them)
  tgh          the number in the 2013 list, 0 outside it
  traditional  the traditional form (kTraditionalVariant, the first that is not the character
               itself), or the character itself
  trad_radical kRSUnicode of the traditional form
  trad_strokes kTotalStrokes of the traditional form (its traditional, last, count)
  definition   kDefinition, the English gloss

radicals.txt, from CJKRadicals.txt: the 214 radicals of the Kangxi dictionary and the
simplified forms, one a line: the number as kRSUnicode writes it ("85", "167'"), the radical as
a character, and its strokes (kTotalStrokes of that character).
"""

import argparse
import bz2
import glob
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
UNIHAN = "/usr/share/unicode"
OUT = os.path.join(ROOT, "data", "hanzi")
FIELDS = {"kTotalStrokes", "kRSUnicode", "kMandarin", "kTGHZ2013", "kTGH",
          "kTraditionalVariant", "kDefinition"}
RADICALS_HEADER = """\
# The radicals of the Kangxi dictionary and their simplified forms, from Unicode's
# CJKRadicals.txt, with strokes from Unihan; made by tools/hanzigen/unihan_extract.py. Copyright
# Unicode, Inc., under the Unicode licence in UNICODE-LICENSE.txt.
"""
HEADER = """\
# Extract of the Unicode Han Database (Unihan) for Tolvane's character knowledge base, made by
# tools/hanzigen/unihan_extract.py from Debian's unicode-data package; see that script for the
# columns. Unihan is copyright Unicode, Inc., under the Unicode licence in UNICODE-LICENSE.txt.
"""


def load():
    data = {}
    for path in sorted(glob.glob(os.path.join(UNIHAN, "Unihan_*.txt.bz2"))):
        with bz2.open(path, "rt", encoding="utf-8") as f:
            for line in f:
                if line.startswith("U+"):
                    code, field, value = line.rstrip("\n").split("\t", 2)
                    if field in FIELDS:
                        data.setdefault(chr(int(code[2:], 16)), {})[field] = value
    if not data:
        sys.exit(f"no Unihan files in {UNIHAN}: install unicode-data")
    return data


def name_source_chars():
    chars = set()
    paths = glob.glob(os.path.join(ROOT, "data", "names", "*.txt"))
    paths += glob.glob(os.path.join(ROOT, "data", "readings", "*.txt"))
    paths.append(os.path.join(ROOT, "data", "hanzi", "curated.txt"))
    for path in paths:
        if not os.path.exists(path):
            continue
        with open(path, encoding="utf-8") as f:
            for line in f:
                if line.startswith("#"):
                    continue
                chars.update(c for c in line if "\u3400" <= c <= "\u9fff" or c >= "\U00020000")
    return chars


def first_strokes(entry):
    return entry.get("kTotalStrokes", "0").split()[0]


def last_strokes(entry):
    return entry.get("kTotalStrokes", "0").split()[-1]


# Where kMandarin's customary reading is not the one names use (长 zhǎng, 兴 xìng), the reading of
# a name leads: those of data/readings/given_names.txt, and these.
USUAL_IN_NAMES = {"长": "cháng", "兴": "xīng", "干": "gān", "琢": "zhuó"}


def name_readings():
    found = dict(USUAL_IN_NAMES)
    with open(os.path.join(ROOT, "data", "readings", "given_names.txt"), encoding="utf-8") as f:
        for line in f:
            fields = line.split()
            if len(fields) == 2 and not line.startswith("#"):
                found[fields[0]] = fields[1]
    return found


def readings(char, entry, in_names):
    found = []
    for item in entry.get("kTGHZ2013", "").split():
        for reading in item.split(":", 1)[1].split(","):
            if reading not in found:
                found.append(reading)
    # The dictionary lists a character's readings by page, so a rare one may come first (无 mó,
    # for 南无); kMandarin gives the customary reading, which leads, unless names read it
    # otherwise.
    usual = [in_names[char]] if char in in_names else entry.get("kMandarin", "").split()[:1]
    if not found:
        return usual
    if usual and usual[0] in found:
        found.remove(usual[0])
        found.insert(0, usual[0])
    return found


def traditional(char, entry):
    for code in entry.get("kTraditionalVariant", "").split():
        other = chr(int(code[2:], 16))
        if other != char:
            return other
    return char


def rows(data):
    wanted = {c for c, e in data.items() if "kTGH" in e} | (name_source_chars() & set(data))
    in_names = name_readings()
    out = []
    for char in sorted(wanted):
        entry = data[char]
        trad = traditional(char, entry)
        trad_entry = data.get(trad, entry)
        tgh = entry.get("kTGH", "2013:0").split()[0].split(":")[1]
        out.append("\t".join([
            char, first_strokes(entry), entry.get("kRSUnicode", "").split()[0],
            ",".join(readings(char, entry, in_names)), tgh, trad, trad_entry.get("kRSUnicode", "").split()[0],
            last_strokes(trad_entry), re.sub(r"\s+", " ", entry.get("kDefinition", ""))]))
    return HEADER + "\n".join(out) + "\n"


def radicals(data):
    out = []
    with open(os.path.join(UNIHAN, "CJKRadicals.txt"), encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                number, _, ideograph = (part.strip() for part in line.split(";"))
                char = chr(int(ideograph, 16))
                out.append(f"{number}\t{char}\t{first_strokes(data.get(char, {}))}")
    return RADICALS_HEADER + "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n", 1)[0])
    parser.add_argument("--compare", metavar="DIR", help="compare the files in DIR with a fresh extract")
    args = parser.parse_args()
    data = load()
    files = {"unihan.txt": rows(data), "radicals.txt": radicals(data)}
    for name, text in files.items():
        path = os.path.join(args.compare or OUT, name)
        if args.compare:
            with open(path, encoding="utf-8") as f:
                if f.read() != text:
                    print(f"{path} differs from what Unihan in {UNIHAN} gives; rerun "
                          "tools/hanzigen/unihan_extract.py", file=sys.stderr)
                    return 1
        else:
            with open(path, "w", encoding="utf-8", newline="\n") as f:
                f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())

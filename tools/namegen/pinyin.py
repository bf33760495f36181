"""Pinyin readings of name characters, through ICU's Han-Latin transliterator.

ICU is asked once for every character it has not seen yet (one `uconv` run
for a whole batch; Debian package icu-devtools), and the answers are kept for
the rest of the run. ICU gives a character its most frequent reading; a few
characters are read otherwise in a given name, and NAME_READINGS says how.

A syllable is a pair (letters, tone): letters without tone marks ('ü' kept),
tone 1 to 4, or 0 for a neutral syllable.
"""

import os
import shutil
import subprocess
import sys
import unicodedata

READINGS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                        "..", "..", "data", "readings"))


def _reading_table(name):
    """'name reading' lines of data/readings/<name>, which the program reads too."""
    table = {}
    with open(os.path.join(READINGS, name), encoding="utf-8") as f:
        for line in f:
            text = line.split("#", 1)[0].strip()
            if text:
                word, reading = text.split(None, 1)
                table[word] = reading.strip()
    return table


# Readings in a given name where ICU's first reading is another one (子 zǐ, 珩 héng).
NAME_READINGS = _reading_table("given_names.txt")
# Family names read otherwise than their everyday reading, and the compound ones (万俟 mò qí).
FAMILY_READINGS = _reading_table("family_names.txt")

# Tone marks as Unicode combining characters, after NFD.
TONE_MARKS = {"\u0304": 1, "\u0301": 2, "\u030c": 3, "\u0300": 4}

_cache = {}


def _ask_icu(chars):
    if shutil.which("uconv") is None:
        sys.exit("uconv not found: install Debian's icu-devtools (scripts/setup.sh does)")
    text = "\n".join(chars) + "\n"
    out = subprocess.run(["uconv", "-f", "utf-8", "-t", "utf-8", "-x", "Han-Latin"],
                         input=text.encode("utf-8"), capture_output=True, check=True)
    lines = out.stdout.decode("utf-8").split("\n")
    for ch, reading in zip(chars, lines):
        _cache[ch] = reading.strip()


def prepare(texts):
    """Looks up every character of texts not looked up yet, in one ICU run."""
    missing = sorted({ch for t in texts for ch in t
                      if ch not in _cache and ch not in NAME_READINGS and not ch.isspace()})
    if missing:
        _ask_icu(missing)


def marked(text):
    """The tone-marked syllables of text, one per character ('yuè jìng')."""
    prepare([text])
    return " ".join(NAME_READINGS.get(ch) or _cache[ch] for ch in text)


def family_marked(family):
    """The tone-marked syllables of a family name, read as the program reads it."""
    if family in FAMILY_READINGS:
        return FAMILY_READINGS[family]
    prepare([family])
    def everyday(ch):
        return _cache.get(ch) or NAME_READINGS[ch]

    first = FAMILY_READINGS.get(family[0]) or everyday(family[0])
    return " ".join([first] + [everyday(ch) for ch in family[1:]])


def syllable(s):
    """('yue', 4) for 'yuè' or 'yue4'; tone 0 for a syllable without a tone mark (or with 0 or 5,
    the numbered form of a light syllable). 'v' stands for 'ü' in the numbered form."""
    s = s.strip()
    if s and s[-1] in "012345":
        letters = s[:-1].lower().replace("v", "ü").replace("u:", "ü")
        return unicodedata.normalize("NFC", letters), int(s[-1]) % 5
    tone = 0
    letters = []
    for c in unicodedata.normalize("NFD", s.strip().lower()):
        if c in TONE_MARKS:
            tone = TONE_MARKS[c]
        elif c == "\u0308":          # keep ü apart from u
            letters.append(c)
        elif unicodedata.combining(c) == 0:
            letters.append(c)
    return unicodedata.normalize("NFC", "".join(letters)), tone


def syllables(text):
    """The syllables of text as (letters, tone) pairs, one per character."""
    return [syllable(s) for s in marked(text).split()]

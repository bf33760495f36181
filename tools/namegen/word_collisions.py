#!/usr/bin/env python3
"""A reviewer's aid, not part of the build or the tests: lists the names that
read, in the same tones, like a frequent two-character word of a
word-frequency dictionary, so that a person can decide which of those words
belong in chars/common_words.txt.

    python3 tools/namegen/word_collisions.py [DICT] [--min-frequency N]

DICT is a text file of 'word frequency [tag]' lines; by default the
dictionary of Debian's python3-jieba package. The names are those of
data/names/male2.txt and female2.txt and of the pair grammars; a name that
the sound check refuses already is left out.
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import generate as g  # noqa: E402
import pinyin  # noqa: E402
import sounds  # noqa: E402

DEFAULT_DICT = "/usr/lib/python3/dist-packages/jieba/dict.txt"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("dictionary", nargs="?", default=DEFAULT_DICT)
    parser.add_argument("--min-frequency", type=int, default=3000)
    args = parser.parse_args()

    words = {}
    with open(args.dictionary, encoding="utf-8") as f:
        for line in f:
            parts = line.split()
            if len(parts) >= 2 and len(parts[0]) == 2 and int(parts[1]) >= args.min_frequency:
                if all("\u4e00" <= c <= "\u9fff" for c in parts[0]):
                    words[parts[0]] = int(parts[1])
    names = set()
    for sex in ("male", "female"):
        names |= g.generated_pool(sex)
        path = os.path.join(g.OUT, f"{sex}2.txt")
        if os.path.exists(path):
            names |= set(open(path, encoding="utf-8").read().split())
    sound = sounds.SoundCheck()
    names = sorted(n for n in names if len(n) == 2)
    pinyin.prepare(names + list(words))
    names = [n for n in names if not sound.given_name_problem(n)]

    by_reading = {}
    for w, freq in words.items():
        by_reading.setdefault(tuple(pinyin.syllables(w)), []).append((freq, w))
    for n in names:
        hits = sorted(by_reading.get(tuple(pinyin.syllables(n)), []), reverse=True)
        if hits:
            print(n, pinyin.marked(n), " ".join(f"{w}({freq})" for freq, w in hits))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Extract from jieba's word-frequency dictionary the everyday two-character words that a name
made by pairing characters could read as, into data/hanzi/words.txt.

定字起名 pairs a chosen character with the characters we wrote meanings for; a pairing that is,
or sounds like, an everyday word (书信, 正月, 桌子 for 卓子) reads as that word and not as a name.
The dictionary comes with Debian's python3-jieba; the build reads only this extract. Rerun after
a new python3-jieba (from the repository root):

    python3 tools/hanzigen/word_extract.py                       # rewrites words.txt
    python3 tools/hanzigen/word_extract.py --compare data/hanzi  # exit 1 unless it is current

Words: two characters, both in the 2013 list of 8,105, used at least MIN_FREQUENCY times in
jieba's count, and not tagged as a person's name (nr: a name is no trap for a name). One a line,
in the dictionary's order. A pairing is compared with them by sound, so the words need not share
its characters (轩言 reads as 宣言).
"""

import argparse
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DICT = "/usr/lib/python3/dist-packages/jieba/dict.txt"
OUT = os.path.join(ROOT, "data", "hanzi")
MIN_FREQUENCY = 50
HEADER = """\
# Everyday two-character words a pairing of name characters could read as, from the word
# frequency dictionary of jieba (Debian's python3-jieba; licence in JIEBA-LICENSE.txt), made by
# tools/hanzigen/word_extract.py. One a line.
"""


def first_fields(path):
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                yield line.rstrip("\n").split("\t")


def extract():
    standard = {f[0] for f in first_fields(os.path.join(OUT, "unihan.txt")) if int(f[4]) > 0}
    words = []
    with open(DICT, encoding="utf-8") as f:
        for line in f:
            word, frequency, tag = line.split()
            if (len(word) == 2 and int(frequency) >= MIN_FREQUENCY and not tag.startswith("nr")
                    and all(c in standard for c in word)):
                words.append(word)
    return HEADER + "".join(w + "\n" for w in dict.fromkeys(words))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--compare", metavar="FOLDER", help="compare with FOLDER/words.txt instead")
    args = parser.parse_args()
    text = extract()
    if args.compare:
        with open(os.path.join(args.compare, "words.txt"), encoding="utf-8") as f:
            if f.read() != text:
                print("words.txt is not what jieba's dictionary gives: rerun tools/hanzigen/word_extract.py",
                      file=sys.stderr)
                return 1
        return 0
    with open(os.path.join(OUT, "words.txt"), "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""A reviewer's aid, not part of the build or the tests: finds what full names
sound like, for whole families of names at once, so that each word is judged
once by a person and the verdict kept as data.

    python3 tools/namegen/family_collisions.py words [--out FILE]
    python3 tools/namegen/family_collisions.py people

`words` reads every commonest family name (chars/surnames_300.txt and the
compound family names of data/readings/family_names.txt) together with every
given name the lists can make (the pair grammars, the whole lists, the single
characters and data/names), and collects the words of a word-frequency
dictionary (by default that of Debian's python3-jieba) that read, in any tone,
like the family name's last syllable with the given name's first, or like the
whole full name. Words judged already (chars/judged_words.txt) or listed in
bad_words.txt or surname_words.txt are left out; the rest are printed, one a
line with their reading, frequency and a few of the names that meet them, for
a person to sort into judged_words.txt's sections.

`people` rewrites chars/dictionary_people.txt: the dictionary's person names
(tag nr) of two to four characters that begin with a family name and are
frequent enough to be known.
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import avoid  # noqa: E402
import generate as g  # noqa: E402
import pinyin  # noqa: E402

DEFAULT_DICT = "/usr/lib/python3/dist-packages/jieba/dict.txt"
MIN_TWO_CHAR_FREQUENCY = 100    # a listener jumps to a common word only
MIN_THREE_CHAR_FREQUENCY = 30
MIN_PERSON_FREQUENCY = 30


def dictionary(path):
    """word -> (frequency, tag), Chinese words of two to four characters."""
    out = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            parts = line.split()
            if len(parts) >= 3 and 2 <= len(parts[0]) <= 4 and all("\u4e00" <= c <= "\u9fff" for c in parts[0]):
                out[parts[0]] = (int(parts[1]), parts[2])
    return out


def family_names():
    singles = [t.split("=")[0] for t in g.tokens("surnames_300.txt")]
    return singles + sorted(avoid.compound_surnames())


def given_names():
    names = set()
    for sex in ("male", "female"):
        names |= g.generated_pool(sex)
        names |= {ch for tier in g.single_tiers(sex) for ch in tier}
        for table in (f"{sex}1.txt", f"{sex}2.txt"):
            path = os.path.join(g.OUT, table)
            if os.path.exists(path):
                with open(path, encoding="utf-8") as f:
                    names |= {line.split("\t")[0].strip() for line in f if line.strip()}
    return sorted(names)


def toneless(marked):
    return tuple(pinyin.syllable(s)[0] for s in marked.split())


def words(args):
    words = dictionary(args.dictionary)
    families = family_names()
    givens = given_names()
    pinyin.prepare(list(words) + givens + families)
    done = set()
    for verdict in avoid.judged().values():
        done |= {t.split("=")[0] for t in verdict}
    done |= {t.split("=")[0] for t in avoid._tokens("bad_words.txt") + avoid._tokens("surname_words.txt")}

    wanted = {}   # toneless reading -> example full names
    for family in families:
        fam = toneless(pinyin.family_marked(family))
        for given in givens:
            giv = toneless(pinyin.marked(given))
            for key in {(fam[-1], giv[0]), fam + giv, (fam[-1],) + giv if len(fam) > 1 else None}:
                if key and len(key) <= 3:
                    wanted.setdefault(key, [])
                    if len(wanted[key]) < 4:
                        wanted[key].append(family + given)
    found = []
    for word, (freq, tag) in words.items():
        # A person's name is refused only as a whole name; a two-character one may also be a
        # word (孙子, 胡子) that a family name and a given name make, and is judged as one.
        if word in done or (tag == "nr" and len(word) > 2):
            continue
        least = args.min_frequency if len(word) == 2 else MIN_THREE_CHAR_FREQUENCY
        key = toneless(pinyin.marked(word))
        if freq >= least and key in wanted:
            found.append((word, pinyin.marked(word), freq, wanted[key]))
    found.sort(key=lambda w: -w[2])
    out = open(args.out, "w", encoding="utf-8") if args.out else sys.stdout
    for word, reading, freq, names in found:
        print(f"{word}\t{reading}\t{freq}\t{' '.join(names)}", file=out)
    print(f"{len(found)} words to judge", file=sys.stderr)


def people(args):
    words = dictionary(args.dictionary)
    families = set(family_names()) | {t.split("=")[0] for t in g.tokens("common_surnames.txt")}
    curated = set(avoid._tokens("famous_people.txt"))
    names = sorted(w for w, (freq, tag) in words.items()
                   if tag == "nr" and freq >= MIN_PERSON_FREQUENCY and w not in curated
                   and (w[:2] in families or w[0] in families) and len(w) >= 2)
    path = os.path.join(g.CHARS, "dictionary_people.txt")
    with open(path, "w", encoding="utf-8") as f:
        f.write("# Person names of the word-frequency dictionary of Debian's python3-jieba (tag nr,\n"
                f"# frequency {MIN_PERSON_FREQUENCY} or more) that begin with a family name: historical figures,\n"
                "# characters of novels, and a few words the dictionary tags so by mistake, all\n"
                "# names a child should not be given. Written by family_collisions.py people.\n")
        for i in range(0, len(names), 15):
            f.write(" ".join(names[i:i + 15]) + "\n")
    print(f"{path}: {len(names)} names")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("mode", choices=("words", "people"))
    parser.add_argument("--dictionary", default=DEFAULT_DICT)
    parser.add_argument("--out", help="write the words to judge here")
    parser.add_argument("--min-frequency", type=int, default=MIN_TWO_CHAR_FREQUENCY,
                        help="the least frequency of a two-character word")
    args = parser.parse_args()
    (words if args.mode == "words" else people)(args)


if __name__ == "__main__":
    main()

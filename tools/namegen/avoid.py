"""What no full name may sound like: the table the program's full-name check
reads (data/names/avoid.txt, one 'word TAB reading TAB rule TAB kind' line an
entry). The program refuses a family name and given name that together read
like an entry: in any tone (rule 'any') or in the entry's own tones (rule
'tones', where a syllable written without a tone mark matches any tone, a
third tone before another third is heard as the second it is said as, and 一 as
yì before a first, second or third tone and yí before a fourth).

Its sources, all in chars/ (README.md beside this file tells how they were made):
  bad_words.txt        words with a bad sense, 'any' (or 'tones' where given
                       with a reading)
  surname_words.txt    words a family name and one character are heard as,
                       'tones'
  judged_words.txt     every dictionary word a common family name and the start
                       of a given name were found to read like, judged by
                       reading: '@any' and '@tones' sections are refused, the
                       '@fine' section is kept only so it is not judged again
  ending_words.txt     a family name and the last syllable of a given name heard
                       as one word or name (黄 with 鸣泉 as 黄泉): one 'tones'
                       entry for every two-character given name of the tables
                       that ends on that syllable
  famous_people.txt    well-known people, curated ('tones', kind 'person')
  dictionary_people.txt  people of the word-frequency dictionary ('tones',
                       kind 'person')
"""

import os

import pinyin
import sounds

HERE = os.path.dirname(os.path.abspath(__file__))
CHARS = os.path.join(HERE, "chars")


def _tokens(name):
    out = []
    path = os.path.join(CHARS, name)
    if not os.path.exists(path):
        return out
    with open(path, encoding="utf-8") as f:
        for line in f:
            out.extend(line.split("#", 1)[0].split())
    return out


def judged():
    """verdict -> [word or word=reading] of judged_words.txt."""
    verdicts = {"any": [], "tones": [], "fine": []}
    current = None
    for tok in _tokens("judged_words.txt"):
        if tok.startswith("@"):
            current = tok[1:]
            if current not in verdicts:
                raise ValueError(f"judged_words.txt: unknown section {tok}")
            continue
        if current is None:
            raise ValueError("judged_words.txt: a word before the first section")
        verdicts[current].append(tok)
    return verdicts


def compound_surnames():
    return {w for w in pinyin.FAMILY_READINGS if len(w) == 2}


def person_reading(name, compounds):
    family = name[:2] if name[:2] in compounds else name[:1]
    return pinyin.family_marked(family) + " " + pinyin.marked(name[len(family):])


def ending_words():
    """(family name, word heard, final syllable) of ending_words.txt."""
    toks = _tokens("ending_words.txt")
    if len(toks) % 3:
        raise ValueError("ending_words.txt: each entry is a family name, a word and a syllable")
    return [tuple(toks[k:k + 3]) for k in range(0, len(toks), 3)]


def table_names():
    """The two-character given names of the tables the generator wrote."""
    names = []
    for table in ("male2.txt", "female2.txt"):
        path = os.path.normpath(os.path.join(HERE, "..", "..", "data", "names", table))
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                names.extend(line.split("\t", 1)[0] for line in f if line.strip())
    return names


def rows(given_names=None):
    """The entries, sorted, each (word, reading, rule, kind); given_names are the two-character
    given names the ending rules apply to (by default those of the written tables)."""
    out = {}

    def add(token, rule, kind, reading_means_tones):
        # In bad_words.txt a reading holds a word to its own tones; in judged_words.txt it only
        # gives the reading where ICU's differs, and the section says the rule. A word may stand
        # twice with two readings: 坟墓 as said, and as the many speakers who merge -n and -ng
        # hear it in 冯穆 (féng mù).
        word, syls = sounds._parse(token)
        if syls:
            reading = " ".join(_marked(s) for s in syls)
            rule = "tones" if reading_means_tones else rule
        else:
            reading = pinyin.marked(word)
        out.setdefault((word, reading, kind), (word, reading, rule, kind))

    bad, surname_words = _tokens("bad_words.txt"), _tokens("surname_words.txt")
    verdicts = judged()
    pinyin.prepare([sounds._parse(t)[0] for t in bad + surname_words + verdicts["any"] + verdicts["tones"]])
    for t in bad:
        add(t, "any", "word", True)
    for t in verdicts["any"]:
        add(t, "any", "word", False)
    for t in surname_words + verdicts["tones"]:
        add(t, "tones", "word", True)
    # The heard word stands for the reader; the entry itself is the full name, in its own syllables
    # (the check compares a whole full name with an entry of as many syllables).
    endings = ending_words()
    if endings:
        names = sorted(set(table_names() if given_names is None else given_names))
        pinyin.prepare(names)
        for family, _heard, final in endings:
            syllable = pinyin.syllable(final)
            for given in names:
                readings = pinyin.marked(given).split()
                if len(readings) == 2 and pinyin.syllable(readings[1]) == syllable:
                    reading = pinyin.family_marked(family) + " " + " ".join(readings)
                    word = family + given
                    out.setdefault((word, reading, "word"), (word, reading, "tones", "word"))
    compounds = compound_surnames()
    people = _tokens("famous_people.txt") + _tokens("dictionary_people.txt")
    pinyin.prepare(people)
    for name in people:
        out.setdefault((name, "person"), (name, person_reading(name, compounds), "tones", "person"))
    return sorted(out.values())


_MARKS = {1: "\u0304", 2: "\u0301", 3: "\u030c", 4: "\u0300"}


def _marked(syl):
    """'yuè' for ('yue', 4): the mark on the vowel pinyin puts it on."""
    import unicodedata
    letters, tone = syl
    if not tone:
        return letters
    for vowel in ("a", "e", "ou"):
        i = letters.find(vowel)
        if i >= 0:
            break
    else:
        vowels = [i for i, c in enumerate(letters) if c in "aeiouü"]
        i = vowels[-1] if vowels else 0
    return unicodedata.normalize("NFC", letters[:i + 1] + _MARKS[tone] + letters[i + 1:])


def text(given_names=None):
    return "".join("\t".join(r) + "\n" for r in rows(given_names)).encode("utf-8")


def say_yi_as_said(characters, syls):
    """一 is said yì before a first, second or third tone and yí before a fourth (刘一轩 is heard
    as 刘亦): the syllables (letters, tone) of a name or word as it is said."""
    if len(characters) != len(syls):
        return syls
    out = list(syls)
    for i in range(len(out) - 1):
        if characters[i] == "一" and out[i][1] == 1 and out[i + 1][1]:
            out[i] = (out[i][0], 2 if out[i + 1][1] == 4 else 4)
    return out


class FullNameCheck:
    """The program's full-name check over rows(), for the figures of check.py: the whole full
    name, and every stretch of two or three syllables across the seam of family and given name
    (people only as whole names)."""

    def __init__(self, entries=None):
        self.index, self.people = {}, set()
        for word, reading, rule, kind in entries if entries is not None else rows():
            syls = say_yi_as_said(word, [pinyin.syllable(s) for s in reading.split()])
            self.index.setdefault(tuple(s for s, _ in syls), []).append((word, syls, rule, kind))
            if kind == "person":
                self.people.add(word)

    def _match(self, syls, rises, whole):
        for word, wsyls, rule, kind in self.index.get(tuple(s for s, _ in syls), ()):
            same = all(wt == 0 or wt == t or (wt == 2 and rise) for (_, t), (_, wt), rise in zip(syls, wsyls, rises))
            if (rule == "any" or same) and (whole or kind != "person"):
                return word
        return None

    def refusal(self, family, given):
        if family + given in self.people:
            return family + given
        fam = [pinyin.syllable(s) for s in pinyin.family_marked(family).split()]
        giv = pinyin.syllables(given)
        if fam and giv and (fam[-1][0] == giv[0][0] or (len(giv) >= 2 and fam[-1][0] == giv[-1][0])):
            return "叠音"  # the given name opens, or a two-character one ends, on the family name's syllable
        whole = say_yi_as_said(family + given, fam + giv)
        # A third tone before another is said as a second (左婉 zuǒ wǎn is heard as 昨晚).
        rises = [t == 3 and k + 1 < len(whole) and whole[k + 1][1] == 3 for k, (_, t) in enumerate(whole)]
        word = self._match(whole, rises, True)
        for before in range(1, min(2, len(fam)) + 1):
            for after in range(1, min(2, len(giv)) + 1):
                if word or before + after > 3 or before + after == len(whole):
                    continue
                span = slice(len(fam) - before, len(fam) + after)
                word = self._match(whole[span], rises[span], False)
        return word

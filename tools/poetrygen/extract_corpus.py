#!/usr/bin/env python3
"""Extract the poetry corpus that names are drawn from, into data/poetry/corpus.txt.

The source is the npm package chinese-poetry 2.0.1 (MIT licence), fetched once by hand; the
build and the tests read only the committed extract:

    cd /tmp && npm pack chinese-poetry@2.0.1 && tar xzf chinese-poetry-2.0.1.tgz
    python3 tools/poetrygen/extract_corpus.py /tmp/package      # rewrites data/poetry/corpus.txt

Books: 诗经, 楚辞, 唐诗三百首, 宋词三百首 and 论语, in that order, each poem in the package's
order; then, from the package's 全唐诗 and 全宋词, the other poems of the best-known poets
(TANG_POETS, SONG_POETS), as the books 全唐诗 and 全宋词, which give the poetry buttons more
names. The 唐诗三百首 of the package is in traditional characters, and the other books hold a
few. A character outside the 2013 standard list of 8,105 (data/hanzi/unihan.txt) is turned into
its simplified form with ICU's Hant-Hans transliterator (uconv, from icu-devtools); a character
of the list stays as it is, for the transliterator would also turn 俱 into 具, 乾 into 干 and 著
into 着, which these poems mean as they stand. FORCED holds the few the other way round.

One line of verse a row, tab-separated: book, section (the 诗经's 国风·周南, the form of a Tang
poem, the tune of a ci, the chapter of 论语), title, author, the poem's number within its book
(from 1), and the line: a sentence of the poem, up to its 。！？ or ；.
"""

import json
import os
import re
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "data", "poetry", "corpus.txt")
HEADER = """\
# The poems Tolvane draws names from: 诗经, 楚辞, 唐诗三百首, 宋词三百首 and 论语, from the npm
# package chinese-poetry 2.0.1 (MIT licence, see LICENSE-chinese-poetry.txt), in simplified
# characters; made by tools/poetrygen/extract_corpus.py, which describes the columns:
# book, section, title, author, poem number, line.
"""

# The poets whose other poems join the corpus, in this order, with at most this many poems
# each (in the package's order); their names as the package writes them.
TANG_POETS = [("李白", 600), ("杜甫", 600), ("王維", 400), ("孟浩然", 300), ("李商隱", 300),
              ("杜牧", 300), ("王昌齡", 250), ("王勃", 150), ("張九齡", 150), ("柳宗元", 150),
              ("賀知章", 30), ("王之渙", 10)]
SONG_POETS = ["苏轼", "辛弃疾", "李清照", "柳永", "晏殊", "晏几道", "欧阳修", "秦观", "周邦彦",
              "姜夔", "陆游", "岳飞", "范仲淹", "陈与义", "王安石"]

# Characters of the standard list that these poems still mean as their simplified form.
FORCED = {"於": "于"}

SENTENCE = re.compile(r"[^。！？；!?;]+[。！？；!?;]?")


def standard_list():
    with open(os.path.join(ROOT, "data", "hanzi", "unihan.txt"), encoding="utf-8") as f:
        return {line.split("\t")[0] for line in f
                if not line.startswith("#") and line.split("\t")[4] != "0"}


def simplifier(texts):
    """A function that writes a text in simplified characters."""
    standard = standard_list()
    others = sorted({c for t in texts for c in t if "\u3400" <= c and c not in standard} - set(FORCED))
    result = subprocess.run(["uconv", "-x", "Hant-Hans"], input="\n".join(others), capture_output=True,
                            text=True, check=True).stdout.split("\n")
    table = dict(FORCED)
    table.update({c: s for c, s in zip(others, result) if len(s) == 1 and s in standard})
    return lambda text: "".join(table.get(c, c) for c in text)


def sentences(paragraphs):
    out = []
    for paragraph in paragraphs:
        # Editors' notes on other readings ("(明年 一作：年年)", or a paragraph of its own) are
        # not the poem.
        paragraph = re.sub(r"[(（][^)）]*[)）]?", "", re.sub(r"\s+", "", paragraph))
        if "一作" in paragraph:
            continue
        out += [s for s in SENTENCE.findall(paragraph) if re.search(r"[\u4e00-\u9fff]", s)]
    return out


def poems(package):
    dist = os.path.join(package, "dist")

    def load(*parts):
        with open(os.path.join(dist, *parts), encoding="utf-8") as f:
            return json.load(f)

    for p in load("shijing", "shijing.json"):
        yield "诗经", f"{p['chapter']}·{p['section']}", p["title"], "", p["content"]
    for p in load("chuci", "chuci.json"):
        yield "楚辞", p["section"], p["title"], p["author"], p["content"]
    tang = load("mengxue", "tangshisanbaishou.json")
    for form in tang["content"]:
        for p in form["content"]:
            # "送别 / 山中送别": the first of the titles the poem is known by
            title = (p["subchapter"] or p["chapter"]).split(" / ")[0]
            yield "唐诗三百首", form["type"], title, p["author"], p["paragraphs"]
    for p in load("songci", "宋词三百首.json"):
        yield "宋词三百首", p["rhythmic"], p["rhythmic"], p["author"], p["paragraphs"]
    for p in load("lunyu", "lunyu.json"):
        yield "论语", p["chapter"], p["chapter"], "孔子及其弟子", p["paragraphs"]
    yield from famous_poets(dist, tang, load)


def famous_poets(dist, tang, load):
    """The other poems of TANG_POETS and SONG_POETS, leaving out those the 300 already hold."""
    seen = {re.sub(r"\s+", "", p["paragraphs"][0]) for form in tang["content"] for p in form["content"]
            if p["paragraphs"]}
    seen |= {re.sub(r"\s+", "", p["paragraphs"][0]) for p in load("songci", "宋词三百首.json") if p["paragraphs"]}
    def numbered(folder, pattern):
        names = [n for n in os.listdir(os.path.join(dist, folder)) if re.fullmatch(pattern, n)]
        return sorted(names, key=lambda n: int(re.search(r"\d+", n).group()))

    tang_poems = []
    for name in numbered("quantangshi", r"poet\.tang\.\d+\.json"):
        tang_poems += load("quantangshi", name)
    for poet, limit in TANG_POETS:
        taken = 0
        for p in tang_poems:
            if p["author"] == poet and p["paragraphs"] and taken < limit:
                if re.sub(r"\s+", "", p["paragraphs"][0]) not in seen:
                    taken += 1
                    yield "全唐诗", "", p["title"], poet, p["paragraphs"]
    ci = []
    for name in numbered("songci", r"ci\.song\.\d+\.json"):
        ci += load("songci", name)
    for poet in SONG_POETS:
        for p in ci:
            if p["author"] == poet and p["paragraphs"] and re.sub(r"\s+", "", p["paragraphs"][0]) not in seen:
                yield "全宋词", p["rhythmic"], p["rhythmic"], poet, p["paragraphs"]


def rows(package):
    found, number = [], {}
    for book, section, title, author, paragraphs in poems(package):
        number[book] = number.get(book, 0) + 1
        for line in sentences(paragraphs):
            found.append([book, section, title, author, str(number[book]), line])
    simplified = simplifier([field for row in found for field in row])
    # The package joins a tune's two names with the Japanese middle dot (江神子・江城子); Chinese
    # text writes the interpunct.
    return ["\t".join(simplified(field).replace("\u30fb", "\u00b7") for field in row) for row in found]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    text = HEADER + "\n".join(rows(sys.argv[1])) + "\n"
    with open(OUT, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Generate the given-name lists in data/names/ from the curated lists in chars/.

How to rerun (from the repository root; Python 3 and ICU's uconv, which
scripts/setup.sh installs):

    python3 tools/namegen/generate.py      # rewrites data/names/*.txt
    python3 tools/namegen/check.py         # verifies the result
    python3 tools/namegen/generate.py --compare data/names
                                           # exit 1 unless the lists there are
                                           # what the generator makes

The build does NOT run this script; it reads data/names/*.txt. The output is
deterministic: the same lists and SEED give byte-identical files. Edit the
lists in chars/, rerun both commands, and commit the lists, the scripts and
data/names/ together. README.md beside this file describes every list.

Output (UTF-8, one given name and a tab and its reading a line, LF, final
newline, no header):
  male1.txt, female1.txt   single-character names, the best tier on the first
                           rows, placed so that a character comes back only
                           after single_gap() rows and so that as few as can be
                           of the first CHECKED_PRESSES presses of a program run
                           meet one character on two rows (the program then
                           shows the next row's instead)
  male2.txt, female2.txt   two-character names, each once, made from the
                           curated whole names and the pair grammar, the
                           whole names on the rows presses show most
  avoid.txt                what no full name may sound like (avoid.py)
"""

import argparse
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import avoid  # noqa: E402
import pinyin  # noqa: E402
import sounds  # noqa: E402
import walk  # noqa: E402

SEED = 20240602
SINGLE_ROWS = 2100
DOUBLE_ROWS = 2674        # the longest walk of a press reaches row 2674: fewer, better names

# The rules the lists keep; check.py holds the shipped lists to them.
MIN_GAP = 200                 # a single character recurs only after this many rows
WHOLE_COPIES = 6              # rows a curated whole name may hold in a two-character table:
                              # the table repeats its good names rather than fill its rows
                              # with weaker ones
DOUBLE_GAP = 300              # rows before a two-character name comes back
GRAMMAR_COPIES = 3            # rows a pairing of the grammar may hold, where the whole names
                              # leave rows
CHECKED_PRESSES = 100         # presses of a run without a repeated single character
MAX_NAMES_PER_CHAR = 45       # in a two-character table
MIN_DISTINCT_CHARS = 220      # in a two-character table
MAX_DATED_SHARE = 0.03        # dated names in a two-character table
MIN_SINGLE_CHARS = 80         # characters in a single-character list: only those that stand
                              # well alone as a whole given name; a press shows 77
MAX_MOVED_SHARE = 0.13        # cells of the first CHECKED_PRESSES presses of a single table
                              # that show the next row's character, their own being shown
                              # (a list of 80 to 100 characters cannot keep 77 cells of 100
                              # presses apart; a list of 200 and more keeps them all)
MAX_OPENING_SHARE = 0.05      # names of a two-character table opening on one syllable
MAX_ENDING_SHARE = 0.03       # and ending on one (toneless)
MAX_ZHI_ENDINGS = 6           # classical names ending in 之, from the whole lists only
VISIT_PRESSES = 2000          # presses whose visits rank the rows
PRESS_CHAR_CAP = 3            # names of one of the first CHECKED_PRESSES presses of a two-character
                              # table that share a character, where the names allow it: a screen
                              # with five names on 夏 reads as a list built around one character
MAX_CROWDED_PRESSES = 10      # of those presses, how many may break the cap, as the program shows
                              # them with no name refused

# Dated names are kept under their share, so that the classic whole names can
# grow a little without breaking the rule.
GEN_MAX_DATED_SHARE = 0.02

# Row 1 is shown twice by the first press of every run: it gets a name that
# reads well after any family name.
FIRST_SINGLE = {"male": "睿", "female": "悦"}
FIRST_DOUBLE = {"male": "思远", "female": "知夏"}

CHARS = os.path.join(HERE, "chars")
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "data", "names"))


def tokens(name):
    """Whitespace-separated tokens of chars/<name>, comments removed, in order,
    duplicates dropped."""
    seen, out = set(), []
    with open(os.path.join(CHARS, name), encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0]
            for tok in line.split():
                if tok not in seen and tok != "@common":
                    seen.add(tok)
                    out.append(tok)
    return out


def chars(name):
    out = tokens(name)
    for tok in out:
        if len(tok) != 1:
            sys.exit(f"{name}: '{tok}' is not a single character")
    return out


def gb2312_level(ch):
    """1 or 2 for a GB2312 hanzi, None if not a GB2312 hanzi."""
    try:
        b = ch.encode("gb2312")
    except UnicodeEncodeError:
        return None
    if len(b) != 2:
        return None
    if 0xB0 <= b[0] <= 0xD7:
        return 1
    if 0xD8 <= b[0] <= 0xF7:
        return 2
    return None


def rejected(sex):
    """Given names a native reader refused on review (chars/<sex>_rejected_names.txt): left out
    of that sex's lists, whatever the lists and the grammar make."""
    return set(tokens(f"{sex}_rejected_names.txt"))


def plain(sex):
    """Two-character names a reader found plain (chars/<sex>_plain_names.txt): machine-made
    pairings, kept only for the rows presses show least."""
    return tokens(f"{sex}_plain_names.txt")


def dated_chars():
    """What marks a name as one of the 1950s to 1970s: its characters
    (dated_chars.txt: 建 国 红 ...) or the whole name (*_dated_names.txt:
    志强, 海燕, ... whose characters are fine alone)."""
    return (set(chars("dated_chars.txt")) | set(tokens("male_dated_names.txt"))
            | set(tokens("female_dated_names.txt")))


def is_dated(name, dated):
    return name in dated or any(ch in dated for ch in name)


def opening(name):
    return pinyin.syllables(name[0])[0][0]


def ending(name):
    return pinyin.syllables(name[-1])[0][0]


def style_problem(name, whole):
    """Why a two-character name is out of place in today's lists, or None."""
    if name.endswith("野"):
        return f"'{name}' ends in the Japanese-sounding 野"
    if name.endswith("之") and not whole:
        return f"'{name}' ends in 之, which only the classical whole names may"
    return None


class Checker:
    """Collects every problem of the lists, so one run reports them all."""

    def __init__(self):
        self.banned = set(chars("banned_chars.txt"))
        self.level2 = set(chars("level2_allowed.txt"))
        self.errors = []

    def char_problem(self, ch):
        level = gb2312_level(ch)
        if level is None and ch not in self.level2:
            return f"'{ch}' is not a GB2312 hanzi"
        if level == 2 and ch not in self.level2:
            return f"'{ch}' is GB2312 level 2 and not in level2_allowed.txt"
        if ch in self.banned:
            return f"'{ch}' is a banned character"
        return None

    def check_list(self, where, items):
        for ch in sorted({ch for item in items for ch in item}):
            problem = self.char_problem(ch)
            if problem:
                self.errors.append(f"{where}: {problem}")

    def done(self):
        if self.errors:
            sys.exit("\n".join(self.errors))


def press_rows_by_row(rows, bound=walk.SINGLE_STEP_BOUND):
    """For each row of a table (single-character by default), the checked
    presses that show it."""
    by_row = [[] for _ in range(rows)]
    for p, shown in enumerate(walk.presses(CHECKED_PRESSES, bound, rows)):
        for row in set(shown):
            by_row[row].append(p)
    return by_row


def single_gap(characters):
    """Rows before a character may come back: MIN_GAP, or a third of a list too
    short for it, which leaves the placement room to keep presses apart."""
    return min(MIN_GAP, characters // 3)


def single_table(tiers, first, rows, rng):
    """Each row takes the least recently used character that has not been
    used in the last single_gap() rows and that no checked press showing this
    row shows on another row already; where every such character is shown by
    one, the one that the fewest of those presses show. Characters never used
    yet come tier by tier, each tier shuffled, the chosen first character
    ahead of all, so the best tier takes the most visited rows."""
    order = []
    for tier in tiers:
        tier = list(tier)
        rng.shuffle(tier)
        order += tier
    order.remove(first)
    order.insert(0, first)
    gap = single_gap(len(order))
    rank = {c: i for i, c in enumerate(order)}
    last = {c: -10**9 + rank[c] for c in order}     # never used: in shuffled order
    by_row = press_rows_by_row(rows)
    shown = [dict() for _ in range(CHECKED_PRESSES)]  # press -> character -> row
    out = []
    for i in range(rows):
        rested = [c for c in order if i - last[c] >= gap] or order
        conflicts = {c: sum(c in shown[p] for p in by_row[i]) for c in rested}
        choice = min(rested, key=lambda c: (conflicts[c], last[c]))
        out.append(choice)
        last[choice] = i
        for p in by_row[i]:
            shown[p][choice] = i
    return out


def single_tiers(sex):
    """The characters of chars/<sex>_single.txt in tiers, best first: a line
    '@2', '@3' ... starts the next."""
    tiers = [[]]
    for tok in tokens(f"{sex}_single.txt"):
        if tok.startswith("@"):
            tiers.append([])
        elif len(tok) != 1:
            sys.exit(f"{sex}_single.txt: '{tok}' is not a single character")
        else:
            tiers[-1].append(tok)
    return [t for t in tiers if t]


def single_list(sex, checker, sound):
    refused = rejected(sex)
    tiers = [[c for c in tier if c not in refused] for tier in single_tiers(sex)]
    pool = [c for tier in tiers for c in tier]
    # A character that one family name turns into a word (孟怡 = 梦遗) stays: the full-name
    # check refuses that full name when it is shown, and no other.
    checker.check_list(f"{sex}_single.txt", pool)
    if len(pool) < MIN_SINGLE_CHARS:
        checker.errors.append(f"{sex}_single.txt: {len(pool)} characters, need {MIN_SINGLE_CHARS}")
    if FIRST_SINGLE[sex] not in pool:
        checker.errors.append(f"{sex}_single.txt: lacks the first row's '{FIRST_SINGLE[sex]}'")
    checker.done()
    return tiers


def grammar(sex):
    """The names of chars/<sex>_pairs.txt, in order: '@group chars...' defines
    a group, 'a + b' makes every character of group a followed by every
    character of group b."""
    fn = f"{sex}_pairs.txt"
    groups, names, seen = {}, [], set()
    with open(os.path.join(CHARS, fn), encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            if line.startswith("@"):
                head, *members = line.split()
                groups[head[1:]] = [c for tok in members for c in tok]
                continue
            parts = [p.strip() for p in line.split("+")]
            if len(parts) != 2 or any(p not in groups for p in parts):
                sys.exit(f"{fn}:{number}: expected 'group + group' with defined groups")
            for a in groups[parts[0]]:
                for b in groups[parts[1]]:
                    if a + b not in seen:
                        seen.add(a + b)
                        names.append(a + b)
    return names


def sound_groups():
    """Map each character to the index of its like-sounding group."""
    group = {}
    with open(os.path.join(CHARS, "same_sound.txt"), encoding="utf-8") as f:
        for i, line in enumerate(f):
            for ch in line.split("#", 1)[0].split():
                group.setdefault(ch, i)
    return group


def stutters(name, groups):
    """True when the two characters sound alike (亦依, 欣馨): the same syllable,
    or one group of same_sound.txt."""
    a, b = name
    if a == b:
        return True
    if pinyin.syllables(a)[0][0] == pinyin.syllables(b)[0][0]:
        return True
    return a in groups and groups.get(b) == groups[a]


def common_names(sex):
    """The whole names after the list's '@common' line: good, but so common
    today that a reader finds them stale; each takes one row only."""
    with open(os.path.join(CHARS, f"{sex}_whole.txt"), encoding="utf-8") as f:
        _, _, tail = f.read().partition("\n@common")
    return {tok for line in tail.splitlines() for tok in line.split("#", 1)[0].split()}


def whole_names(sex, checker, sound):
    fn = f"{sex}_whole.txt"
    refused = rejected(sex)
    whole = [n for n in tokens(fn) if n not in refused]
    checker.check_list(fn, whole)
    sound.prepare(whole)
    for name in whole:
        if len(name) != 2:
            checker.errors.append(f"{fn}: '{name}' is not two characters")
            continue
        problem = sound.given_name_problem(name) or style_problem(name, True)
        if problem:
            checker.errors.append(f"{fn}: {problem}")
    if FIRST_DOUBLE[sex] not in whole:
        checker.errors.append(f"{fn}: lacks the first row's '{FIRST_DOUBLE[sex]}'")
    checker.done()
    return whole


def generated_names(sex, whole, other_pool, checker, sound):
    """The grammar's names that pass every rule, and apart from them the plain
    names (chars/<sex>_plain_names.txt) that do; those refused by the sound
    check are returned apart too, for the report."""
    plain_set = set(plain(sex))
    names = grammar(sex) + [n for n in plain(sex) if n not in set(grammar(sex))]
    checker.check_list(f"{sex}_pairs.txt", names)
    checker.done()
    sound.prepare(names)
    groups = sound_groups()
    whole_set = set(whole)
    review = rejected(sex)
    kept, plain_kept, refused = [], [], []
    for name in names:
        if name in review:
            continue
        # A name the other sex's lists also make is ambiguous; a curated whole
        # name of this sex is kept all the same.
        if name in whole_set or name in other_pool or stutters(name, groups) or style_problem(name, False):
            continue
        problem = sound.given_name_problem(name)
        if problem:
            refused.append(problem)
            continue
        (plain_kept if name in plain_set else kept).append(name)
    return kept, plain_kept, refused


def filler_names(sex, judged, other_pool, sound, count):
    """Names for the rows beyond every judged name, which presses practically
    never reach (the longest walk needs them all the same): a first character of
    a judged name followed by a second character of another, the pairs of the
    most used characters first, each passing every rule of the grammar's names.
    No reader has read these; the report gives how often presses show them."""
    firsts, seconds = {}, {}
    for name in judged:
        firsts[name[0]] = firsts.get(name[0], 0) + 1
        seconds[name[1]] = seconds.get(name[1], 0) + 1
    taken = set(judged) | other_pool | rejected(sex) | set(plain(sex))
    pairs = sorted(((a + b) for a in firsts for b in seconds if a != b and a + b not in taken),
                   key=lambda n: (-firsts[n[0]] * seconds[n[1]], n))
    groups = sound_groups()
    dated = dated_chars()
    out = []
    for start in range(0, len(pairs), 500):
        batch = [n for n in pairs[start:start + 500]
                 if not stutters(n, groups) and not style_problem(n, False) and not is_dated(n, dated)]
        sound.prepare(batch)
        out += [n for n in batch if not sound.given_name_problem(n)]
        if len(out) >= count:
            break
    return out[:count]


def select(whole, candidates, plain_names, rows, rng, fillers=(), common=frozenset()):
    """The whole names, then candidates, then the plain names, then fillers,
    each in rounds of a rising cap on the names per character, so the load
    spreads over all characters; dated names stay under their share. Within a round, names whose characters few other
    candidates want come first: the much-wanted characters reach their cap
    anyway, and the rarely wanted ones would otherwise stay unused."""
    dated = dated_chars()
    wanted = {}
    for name in candidates:
        for ch in set(name):
            wanted[ch] = wanted.get(ch, 0) + 1
    use = {}
    opens, ends = {}, {}
    max_opens, max_ends = int(rows * MAX_OPENING_SHARE), int(rows * MAX_ENDING_SHARE)
    chosen = []

    def take(name):
        chosen.append(name)
        for ch in name:
            use[ch] = use.get(ch, 0) + 1
        opens[opening(name)] = opens.get(opening(name), 0) + 1
        ends[ending(name)] = ends.get(ending(name), 0) + 1

    def monotonous(name):
        return opens.get(opening(name), 0) >= max_opens or ends.get(ending(name), 0) >= max_ends

    for name in whole:
        if monotonous(name):
            sys.exit(f"the whole names alone open or end on '{opening(name)}'/'{ending(name)}' too often")
        take(name)
    dated_left = int(rows * GEN_MAX_DATED_SHARE) - sum(is_dated(n, dated) for n in chosen)
    # Further rows of each whole name, a round at a time in the lists' order, as long as the
    # caps on characters and syllables allow: what a press shows stays varied, and the
    # candidates below fill only the rows the whole names cannot.
    for _ in range(1, WHOLE_COPIES):
        for name in whole:
            if len(chosen) == rows:
                break
            if (name in common or any(use.get(ch, 0) >= MAX_NAMES_PER_CHAR for ch in name) or monotonous(name)
                    or (is_dated(name, dated) and dated_left <= 0)):
                continue
            take(name)
            dated_left -= is_dated(name, dated)
    def tiers():
        yield candidates
        # The grammar's pairings read better than the plain names: a pairing the table took comes
        # back, up to GRAMMAR_COPIES rows in all, before a plain name fills a row.
        taken = set(chosen)
        yield [n for n in candidates if n in taken] * (GRAMMAR_COPIES - 1)
        yield plain_names
        yield fillers

    for tier in tiers():
        pending = list(tier)
        rng.shuffle(pending)
        pending.sort(key=lambda name: max(wanted.get(ch, 0) for ch in name))
        for cap in range(4, MAX_NAMES_PER_CHAR + 1):
            rest = []
            for name in pending:
                if len(chosen) == rows:
                    break
                if (any(use.get(ch, 0) >= cap for ch in name) or monotonous(name)
                        or (is_dated(name, dated) and dated_left <= 0)):
                    rest.append(name)
                    continue
                take(name)
                dated_left -= is_dated(name, dated)
            pending = rest
    if len(chosen) < rows:
        sys.exit(f"only {len(chosen)} names for {rows} rows: widen the pair grammar")
    return chosen


def judged_count(chosen, fillers):
    filler_set = set(fillers)
    return sum(1 for n in chosen if n not in filler_set)


def place(names, whole, plain_names, first, rng, fillers=(), common=frozenset()):
    """Rows by how often presses show them: the chosen first name on row 1,
    the whole names (the curated ones, best first) on the most visited rows,
    their further rows next, then the common ones ('@common'), then the
    grammar's names in a shuffled order and their further rows, the plain
    names on the least visited. A name shares its first character with none
    of the 6 rows on either side and its second with none of the 3, where
    another name allows it, and comes back only after DOUBLE_GAP rows. Where the names allow it too,
    none of the first CHECKED_PRESSES presses shows more than PRESS_CHAR_CAP names on one
    character (relieve_crowded_presses then mends the presses that move off the cursor's rows)."""
    whole_set, plain_set, filler_set = set(whole), set(plain_names), set(fillers)
    copies = {}
    for n in names:
        copies[n] = copies.get(n, 0) + 1
    rest = [n for n in copies if n not in whole_set and n not in plain_set and n not in filler_set]
    later = [n for n in copies if n in plain_set and n not in whole_set]
    last = [n for n in fillers if n in copies]
    rng.shuffle(rest)
    rng.shuffle(later)
    again = [n for k in range(1, WHOLE_COPIES) for n in whole if copies.get(n, 0) > k]
    rest_again = [n for k in range(1, GRAMMAR_COPIES) for n in rest if copies[n] > k]
    firsts = [n for n in whole if n != first and n in copies]
    order = ([n for n in firsts if n not in common] + again + [n for n in firsts if n in common] + rest +
             rest_again + later + last)
    rows = len(names)
    visits = walk.visits(VISIT_PRESSES, walk.DOUBLE_STEP_BOUND, rows)
    ranked = sorted(range(1, rows), key=lambda r: (-visits[r], r))
    out = [None] * rows
    out[0] = first
    placed = {first: [0]}

    def fits(n, r):
        if any(abs(r - p) < DOUBLE_GAP for p in placed.get(n, ())):
            return False
        for d in range(1, 7):
            for m in (out[r - d] if r - d >= 0 else None, out[r + d] if r + d < rows else None):
                if m and (m[0] == n[0] or (d <= 3 and m[1] == n[1])):
                    return False
        return True

    by_row = press_rows_by_row(rows, walk.DOUBLE_STEP_BOUND)
    in_press = [dict() for _ in range(CHECKED_PRESSES)]   # press -> character -> names shown

    def crowds(n, r):
        return any(in_press[p].get(ch, 0) >= PRESS_CHAR_CAP for p in by_row[r] for ch in set(n))

    def show(n, r):
        for p in by_row[r]:
            for ch in set(n):
                in_press[p][ch] = in_press[p].get(ch, 0) + 1

    show(first, 0)
    for r in ranked:
        candidates = range(len(order))
        pick = next((k for k in candidates if fits(order[k], r) and not crowds(order[k], r)),
                    next((k for k in candidates if fits(order[k], r)), 0))
        out[r] = order.pop(pick)
        placed.setdefault(out[r], []).append(r)
        show(out[r], r)
    # A row that found no name that fits is mended by swapping with the next less visited row
    # where both then fit, so that the names stay about as visited as their place in the order.
    # An unjudged filler comes forward only where no judged name can.
    rank = {r: k for k, r in enumerate(ranked)}

    def swap_fits(r, other):
        if other == r or out[other] == out[r]:
            return False
        out[r], out[other] = out[other], out[r]
        if fits_placed(out, r) and fits_placed(out, other) and all(
                fits_placed(out, k) for k in range(max(1, other - 6), min(rows, other + 7))):
            return True
        out[r], out[other] = out[other], out[r]
        return False

    for r in range(1, rows):
        if fits_placed(out, r):
            continue
        others = ranked[rank[r] + 1:] + ranked[:rank[r]][::-1]
        if not any(swap_fits(r, o) for o in others if out[o] not in filler_set):
            any(swap_fits(r, o) for o in others if out[o] in filler_set)
    return out


class PressCrowding:
    """The checked presses of a two-character table as the program shows them with no name refused
    (a press moves on from a name, or a sound, it has shown: walk.shown_names), and by how many
    names each exceeds PRESS_CHAR_CAP on one character. A press reads only the rows it passes over,
    so after two rows swap, only the presses that passed over one of them are shown again."""

    def __init__(self, rows):
        self.rows = rows
        pinyin.prepare(sorted(set(rows)))
        self.sounds = {n: pinyin.marked(n) for n in set(rows)}
        self.stops = walk.cursor_rows(CHECKED_PRESSES, walk.DOUBLE_STEP_BOUND, len(rows))
        self.shown, self.passed, self.excess = [], [], []
        for stops in self.stops:
            shown, passed = self.show(stops)
            self.shown.append(shown)
            self.passed.append(passed)
            self.excess.append(self.excess_of(shown))

    def show(self, stops):
        shown = walk.shown_names(stops, self.rows, self.sounds)[0]
        passed = set()
        for stop, row in zip(stops, shown):
            passed.update(range(stop, row + 1) if row >= stop else range(len(self.rows)))
        return shown, passed

    def on_char(self, shown):
        """For each character of a press, the rows it shows names on it."""
        held = {}
        for row in shown:
            for ch in set(self.rows[row]):
                held.setdefault(ch, []).append(row)
        return held

    def excess_of(self, shown):
        return sum(max(0, len(rows) - PRESS_CHAR_CAP) for rows in self.on_char(shown).values())

    def total(self):
        return sum(self.excess)

    def crowded(self):
        """(row, character) for each name of a press on a character it shows too often."""
        for shown in self.shown:
            for ch, held in sorted(self.on_char(shown).items()):
                if len(held) > PRESS_CHAR_CAP:
                    yield from ((row, ch) for row in held)

    def try_swap(self, a, b):
        """Swaps rows a and b when the presses then crowd less; whether it did."""
        touched = [p for p, passed in enumerate(self.passed) if a in passed or b in passed]
        self.rows[a], self.rows[b] = self.rows[b], self.rows[a]
        redone = {p: self.show(self.stops[p]) for p in touched}
        gain = sum(self.excess[p] - self.excess_of(shown) for p, (shown, _) in redone.items())
        if gain <= 0:
            self.rows[a], self.rows[b] = self.rows[b], self.rows[a]
            return False
        for p, (shown, passed) in redone.items():
            self.shown[p], self.passed[p], self.excess[p] = shown, passed, self.excess_of(shown)
        return True


def relieve_crowded_presses(rows, whole):
    """Where a checked press, as the program shows it, has more than PRESS_CHAR_CAP names on one
    character (it moved on from a name or a sound it had shown, onto a row the placement did not
    count for it), swaps one of those names with a name of the same kind on a row near it that
    keeps every rule of fits_placed, if the presses then crowd less."""
    presses = PressCrowding(rows)
    tried = set()
    while presses.total():
        offending = next((c for c in presses.crowded() if c not in tried), None)
        if not offending:
            return
        tried.add(offending)
        row, ch = offending
        if row == 0:
            continue  # row 1 keeps the chosen first name
        for other in sorted(range(max(1, row - 150), min(len(rows), row + 151)), key=lambda k: abs(k - row)):
            if other == row or ch in rows[other] or (rows[other] in whole) != (rows[row] in whole):
                continue
            rows[row], rows[other] = rows[other], rows[row]
            fits = all(fits_placed(rows, k)
                       for k in range(max(1, min(row, other) - 6), min(len(rows), max(row, other) + 7)))
            rows[row], rows[other] = rows[other], rows[row]
            if fits and presses.try_swap(row, other):
                break


def fits_placed(out, r):
    """Whether the name on row r shares its first character with none of the 6
    rows on either side and its second with none of the 3, and stands at least
    DOUBLE_GAP rows from its other rows."""
    n = out[r]
    for d in range(1, 7):
        for k in (r - d, r + d):
            if 0 <= k < len(out) and k != r and (out[k][0] == n[0] or (d <= 3 and out[k][1] == n[1])):
                return False
    return n not in out[max(0, r - DOUBLE_GAP + 1):r] and n not in out[r + 1:r + DOUBLE_GAP]


def double_table(sex, other_pool, checker, sound, rng):
    whole = whole_names(sex, checker, sound)
    candidates, plain_names, refused = generated_names(sex, whole, other_pool, checker, sound)
    judged = whole + candidates + plain_names
    fillers = filler_names(sex, judged, other_pool, sound, max(0, DOUBLE_ROWS - len(judged)) * 8)
    print(f"{sex}2: {len(whole)} whole names, {len(candidates)} pairs kept, {len(plain_names)} plain names, "
          f"{len(fillers)} fillers ready, {len(refused)} refused by the sound check")
    if os.environ.get("NAMEGEN_VERBOSE"):
        for problem in refused:
            print("  " + problem)
    common = common_names(sex)
    rows = place(select(whole, candidates, plain_names, DOUBLE_ROWS, rng, fillers, common), whole, plain_names,
                 FIRST_DOUBLE[sex], rng, fillers, common)
    relieve_crowded_presses(rows, set(whole))
    # Past the longest walk, where no press reaches, the judged names the walk's rows left out:
    # the functions that search a whole table for a character or an element still find them.
    shown = set(rows)
    return rows + [n for n in candidates + plain_names if n not in shown]


def generated_pool(sex):
    return set(grammar(sex)) | set(tokens(f"{sex}_whole.txt")) | set(plain(sex))


def text_of(rows):
    """A table's file: each name with its reading, as the program shows it."""
    pinyin.prepare(rows)
    return "".join(f"{row}\t{pinyin.marked(row)}\n" for row in rows).encode("utf-8")


def write(folder, name, data):
    path = os.path.join(folder, name)
    with open(path, "wb") as f:
        f.write(data)
    lines = data.count(b"\n")
    print(f"{path}: {lines} lines")


def differs(folder, name, data):
    path = os.path.join(folder, name)
    try:
        with open(path, "rb") as f:
            same = f.read() == data
    except OSError:
        same = False
    if not same:
        print(f"{path} is not what the generator makes: rerun tools/namegen/generate.py")
    return not same


def main(argv):
    parser = argparse.ArgumentParser(description="Generate the given-name lists.")
    parser.add_argument("--out", default=OUT, help="folder to write the four lists to")
    parser.add_argument("--compare", metavar="DIR", help="compare with the lists in DIR, write nothing")
    args = parser.parse_args(argv)

    checker = Checker()
    sound = sounds.SoundCheck()
    rng = random.Random(SEED)

    singles = {}
    for sex in ("male", "female"):
        singles[sex] = single_table(single_list(sex, checker, sound), FIRST_SINGLE[sex], SINGLE_ROWS, rng)
    doubles = {"male": double_table("male", generated_pool("female"), checker, sound, rng)}
    # The girls' fillers leave alone every name the boys' table took.
    doubles["female"] = double_table("female", generated_pool("male") | set(doubles["male"]), checker, sound, rng)
    files = {"male1.txt": text_of(singles["male"]), "female1.txt": text_of(singles["female"]),
             "male2.txt": text_of(doubles["male"]), "female2.txt": text_of(doubles["female"]),
             "avoid.txt": avoid.text(doubles["male"] + doubles["female"])}
    if args.compare:
        return 1 if sum(differs(args.compare, name, data) for name, data in files.items()) else 0
    os.makedirs(args.out, exist_ok=True)
    for name, data in files.items():
        write(args.out, name, data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

"""The rows that the start button visits, press after press.

The program's random generator starts from state 0 at every program start and
is never reseeded, and every press that reads a table draws 77 numbers from it,
whatever the table. So the k-th press of a run visits the same rows of a table
in every run, and the generator can place the single characters so that no
press shows one character on two different rows. This module mirrors the
program's generator and walk; a test of the program checks the two agree.
"""

ROWS_PER_PRESS = 11
NAMES_PER_ROW = 7
SINGLE_STEP_BOUND = 10   # the walk's step bound for the single-character tables
DOUBLE_STEP_BOUND = 20   # and for the two-character tables


def random_values(count, bound, state=0):
    """The first count values of the program's Random(bound) after a start,
    and the state after them."""
    out = []
    for _ in range(count):
        state = (state * 134775813 + 1) & 0xFFFFFFFF
        out.append((state * bound) >> 32)
    return out, state


def cursor_rows(count, bound, table_rows):
    """For each of the first count presses of a run, the 77 rows (0-based) the
    walk's cursor stands on, in order."""
    out = []
    state = 0
    for _ in range(count):
        values, state = random_values(ROWS_PER_PRESS * NAMES_PER_ROW, bound, state)
        draws = iter(values)
        row = 0
        stops = []
        for r in range(ROWS_PER_PRESS):
            for k in range(NAMES_PER_ROW):
                # The caption moves on by r, the k-th sub-item by r * k.
                row = min(row + next(draws) + r * max(k, 1), table_rows - 1)
                stops.append(row)
        out.append(stops)
    return out


def shown_rows(stops, table_rows):
    """The rows a press shows for the cursor's stops, when every row holds a
    name of its own and none is refused: the first row from the cursor on that
    the press has not shown yet; at the end of the table, the last such row."""
    shown, seen = [], set()
    for stop in stops:
        row = stop
        while row < table_rows and row in seen:
            row += 1
        if row == table_rows:
            row = next((r for r in range(table_rows - 1, -1, -1) if r not in seen), table_rows - 1)
        seen.add(row)
        shown.append(row)
    return shown


def shown_names(stops, names, sounds=None):
    """The rows a press shows on a table of names, by the program's rule: the
    first row from the cursor on whose name the press has not shown yet (at the
    end of the table, the last such row); and how many cells moved off their
    cursor's row for it. With sounds (each name's reading), as in the
    two-character tables, a name that sounds as one shown counts as shown."""
    shown, seen, heard, moved = [], set(), set(), 0

    def new(row):
        return names[row] not in seen and (sounds is None or sounds[names[row]] not in heard)

    for stop in stops:
        row = next((r for r in range(stop, len(names)) if new(r)), None)
        if row is None:
            row = next((r for r in range(len(names) - 1, -1, -1) if new(r)), len(names) - 1)
        moved += row != stop
        seen.add(names[row])
        if sounds is not None:
            heard.add(sounds[names[row]])
        shown.append(row)
    return shown, moved


def presses(count, bound, table_rows):
    """For each of the first count presses of a run, the 77 rows (0-based, in
    the order shown) that a press on a table of table_rows rows shows."""
    return [shown_rows(stops, table_rows) for stops in cursor_rows(count, bound, table_rows)]


def visits(count, bound, table_rows):
    """How often each row is shown in the first count presses of a run."""
    out = [0] * table_rows
    for shown in presses(count, bound, table_rows):
        for row in shown:
            out[row] += 1
    return out


def repeats(press_rows, names):
    """How many names of one press come from two or more different rows."""
    rows_of = {}
    for row in set(press_rows):
        rows_of.setdefault(names[row], set()).add(row)
    return sum(1 for rows in rows_of.values() if len(rows) > 1)

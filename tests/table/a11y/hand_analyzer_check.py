#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Hand Analyzer through the accessibility bus, as a screen reader reads it.

Started by on_accessibility_bus with the game's path. Opens View > Hand Analyzer from the menu,
types a hand, a seen card and a bad card into its fields as a screen reader's user would, and
checks that the hand field, the cut, the seen cards and the 32 holds (as the cells of a table)
are readable, and that bad input is named. Prints what it heard; exits 1 on the first thing
missing.
"""
import sys

import pyatspi

from screen_reader_check import expect, named, role, run_with_game, wait_for, walk


def table_cells(table):
    cells = table.queryTable()
    return cells.nRows, cells.nColumns, [
        [cells.getAccessibleAt(row, column).name for column in range(cells.nColumns)]
        for row in range(min(cells.nRows, 2))]


def read_the_hand_analyzer(app):
    item = wait_for("View > Hand Analyzer",
                    lambda: named(app, "^Hand Analyzer$", pyatspi.ROLE_MENU_ITEM))
    item.queryAction().doAction(0)
    window = wait_for("the Hand Analyzer", lambda: next(
        (n for n in walk(app, 38) if n.name == "Hand Analyzer"
         and role(n) != pyatspi.ROLE_MENU_ITEM), None))
    hand = wait_for("the hand field", lambda: named(window, "^Hand$", pyatspi.ROLE_TEXT))
    cut = named(window, "", pyatspi.ROLE_COMBO_BOX)
    expect("the cut: " + (cut.name if cut else "nothing"), cut and cut.name)
    seen = named(window, "^Seen cards$", pyatspi.ROLE_TEXT)
    expect("the seen cards field", seen)

    hand.queryEditableText().setTextContents("7h Ad 7d 7s 4c")
    seen.queryEditableText().setTextContents("- Qh")
    holds = named(window, "^Holds$", pyatspi.ROLE_TABLE)
    expect("the holds as a table", holds)
    rows, columns, first = wait_for(
        "32 holds", lambda: (lambda t: t if t[0] == 32 else None)(table_cells(holds)))
    expect("32 holds of %d cells, best first: %s" % (columns, " | ".join(first[0])),
           columns == 4 and first[0][0].startswith("7h 7d 7s"))
    expect("the hand field says the hand: " + hand.queryText().getText(0, -1),
           hand.queryText().getText(0, -1) == "7h Ad 7d 7s 4c")
    expect("the seen field says the seen card: " + seen.queryText().getText(0, -1),
           seen.queryText().getText(0, -1) == "- Qh")

    hand.queryEditableText().setTextContents("7h Ad 7d 7s 4x")
    error = wait_for("the bad card named", lambda: named(window, "^unknown card"))
    expect("bad input named: " + error.name, error)
    expect("and nothing answered", table_cells(holds)[0] == 0)


if __name__ == "__main__":
    sys.exit(run_with_game(sys.argv[1], read_the_hand_analyzer,
                           "A screen reader can read the Hand Analyzer."))

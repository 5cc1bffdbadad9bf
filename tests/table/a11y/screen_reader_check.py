#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the game through the accessibility bus, as a screen reader follows it.

Started by on_accessibility_bus with the game's path. Checks that the table after a deal, a
hold, the draw and a bonus offer gives every control a name a screen reader can read: the
cards, whether each is held (on the card and on its button), the money and the bet, the outcome
box and the bonus offer; that the windows of the View menu are windows, the Pay Table a table
with the hand just scored selected, the balance chart a chart with its last figures; that the
hint says what it holds; and that a taken bonus card waiting for its slot is named. Prints what
it heard; exits 1 on the first thing missing.
"""
import re
import subprocess
import sys
import time

import pyatspi

FACE = (r"(Two|Three|Four|Five|Six|Seven|Eight|Nine|Ten|Jack|Queen|King|Ace)"
        r" of (Clubs|Diamonds|Hearts|Spades)")
CARD = re.compile(r"^Card (\d), " + FACE + "(, held)?$")


class Missing(Exception):
    pass


def walk(node, depth=0):
    """The node and all below it; a window closing meanwhile leaves out what went with it."""
    if node is None or depth > 40:
        return
    yield node
    try:
        children = [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:
        return
    for child in children:
        yield from walk(child, depth + 1)


def role(node):
    try:
        return node.getRole()
    except Exception:
        return None


def wait_for(what, find, seconds=30.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    raise Missing(what)


def game():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "tabrill":
            return app
    return None


def first(app, matches):
    """The first control below app for which matches(node) holds, or None."""
    for node in walk(app):
        try:
            if matches(node):
                return node
        except Exception:
            continue
    return None


def named(app, pattern, kind=None):
    """The first control whose name matches the pattern (and of that role), or None."""
    regex = re.compile(pattern)
    return first(app, lambda node: regex.search(node.name or "") and
                 (kind is None or role(node) == kind))


def names(app, pattern):
    regex = re.compile(pattern)
    found = []
    for node in walk(app):
        try:
            if regex.search(node.name or ""):
                found.append(node.name)
        except Exception:
            continue
    return found


def described(app, pattern, kind=None):
    """The first control whose description matches the pattern (and of that role), or None."""
    regex = re.compile(pattern)
    return first(app, lambda node: regex.search(node.description or "") and
                 (kind is None or role(node) == kind))


# A top-level window reads as a frame, as the table itself does; a filler is no window.
WINDOWS = (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW)


def window_named(app, title):
    """The window of the program with this title, read as a window, or None."""
    for index in range(app.childCount):
        try:
            node = app.getChildAtIndex(index)
            if node is not None and node.name == title and role(node) in WINDOWS:
                return node
        except Exception:
            continue
    return None


def key(*keys):
    for each in keys:
        subprocess.run(["xdotool", "key", each], check=True)
        time.sleep(0.2)


def press(node):
    node.queryAction().doAction(0)


def expect(what, condition):
    if not condition:
        raise Missing(what)
    print("heard:", what)


BOXES = (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)


def box_with(app, button):
    """The message box that has this button, or None."""
    return next((n for n in walk(app) if role(n) in BOXES
                 and named(n, "^" + button + "$", pyatspi.ROLE_PUSH_BUTTON)), None)


def answer_box(app, button="OK"):
    """Waits for a message box and presses its button; returns what the box says."""
    boxes = BOXES
    box = wait_for("a message box", lambda: box_with(app, button))
    said = [n.name for n in walk(box) if role(n) == pyatspi.ROLE_LABEL and n.name]
    press(named(box, "^" + button + "$", pyatspi.ROLE_PUSH_BUTTON))
    wait_for("the box to close", lambda: not any(role(n) in boxes for n in walk(app, 39)), 10)
    return said


def deal_a_hand(app, deal):
    """Presses New Deal and waits until Go can draw."""
    press(deal)
    wait_for("the deal", lambda: named(app, "^Go$", pyatspi.ROLE_PUSH_BUTTON).getState()
             .contains(pyatspi.STATE_ENABLED))


def draw_to_the_outcome(app):
    """Presses Go, discards a bonus card if one is offered, and answers the outcome box;
    returns what the box says."""
    press(named(app, "^Go$", pyatspi.ROLE_PUSH_BUTTON))
    # The deck is cut at random: 3 times in 52 the draw ends where a bonus card is offered.
    wait_for("the outcome box or a bonus offer", lambda: box_with(app, "OK") or named(
        app, "^Discard Bonus$", pyatspi.ROLE_PUSH_BUTTON))
    discard = named(app, "^Discard Bonus$", pyatspi.ROLE_PUSH_BUTTON)
    if discard and not box_with(app, "OK"):
        press(discard)
    return answer_box(app)


def run_with_game(program, check, heard):
    """Starts the game, finds it on the accessibility bus and runs check(app) on it; prints
    `heard` at the end, or what was not heard. The game ends with it."""
    process = subprocess.Popen([program])
    try:
        check(wait_for("the game on the accessibility bus", game, 30))
        print(heard)
        return 0
    except Missing as missing:
        print("NOT HEARD:", missing, file=sys.stderr)
        return 1
    finally:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()


def follow_the_table(app):
    deal = wait_for("New Deal", lambda: named(app, "^New Deal$", pyatspi.ROLE_PUSH_BUTTON))
    expect("the money and the bet with their amounts",
           named(app, r"^Money \$5000$") and named(app, r"^Bet \$100$"))

    press(deal)
    cards = wait_for("five dealt cards", lambda: (lambda c: c if len(c) == 5 else None)(
        [n for n in names(app, "^Card ") if CARD.match(n)]))
    expect("five cards by name: " + "; ".join(cards), True)
    expect("five hold buttons, none held",
           len(names(app, r"^Hold card \d, not held$")) == 5)

    press(named(app, r"^Hold card 1, not held$", pyatspi.ROLE_PUSH_BUTTON))
    wait_for("the first card held", lambda: named(app, r"^Hold card 1, held$"))
    expect("the held card says so: " + named(app, "^Card 1, ").name,
           named(app, "^Card 1, ").name.endswith(", held"))

    outcome = draw_to_the_outcome(app)
    expect("the outcome box: " + " / ".join(outcome), outcome)
    money = named(app, r"^Money \$\d+$")
    expect("the money after the hand: " + money.name, money)
    expect("New Deal, where the keyboard is, tells it too",
           deal.description == money.name)

    # The windows of the View menu, opened from the keyboard at the table.
    key("alt+v", "p")
    pay = wait_for("the Pay Table as a window", lambda: window_named(app, "Pay Table"))
    expect("the Pay Table, a window: " + pay.getRoleName(), True)
    lines = wait_for("its lines as a table",
                     lambda: named(pay, "^Pay table$", pyatspi.ROLE_TABLE))
    table = lines.queryTable()
    expect("a table of %d hands by %d columns" % (table.nRows, table.nColumns),
           table.nRows == 10 and table.nColumns == 3)
    scored = named(lines, ", the hand just scored$", pyatspi.ROLE_TABLE_CELL)
    expect("the hand just scored: " + (scored.name if scored else "nothing"),
           scored and scored.getState().contains(pyatspi.STATE_SELECTED))
    key("alt+v", "s")
    statistics = wait_for("the Statistics as a window",
                          lambda: window_named(app, "Statistics"))
    expect("the Statistics, a window: " + statistics.getRoleName(), True)
    chart = wait_for("the balance chart", lambda: named(
        statistics, "^Balance after each hand$", pyatspi.ROLE_CHART))
    expect("the balance chart's last figures: " + chart.description,
           chart.description.startswith("After hand 1: $"))

    # The hint: what it holds is said on Go, where the keyboard is after the deal.
    deal_a_hand(app, deal)
    key("h")
    # The hint holds cards, or, on the few deals where best play looks at a coming card first
    # (a look pays at this money), names that look.
    hint = wait_for("the hint", lambda: described(app, r"^The hint( holds |: .+ before holding$)",
                                                  pyatspi.ROLE_PUSH_BUTTON), 90)
    expect("the hint: " + hint.description, True)
    if hint.description.startswith("The hint holds") and "no card" not in hint.description:
        frame = named(app, r"^The hint holds card \d$")
        expect("its gold frames by name: " + (frame.name if frame else "none"), frame)
    draw_to_the_outcome(app)

    # A bonus offer: cut at card 16, the deal takes 16 to 20, a draw of five 21 to 25, and
    # the next card lies at 26.
    subprocess.run(["xdotool", "key", "ctrl+o"], check=True)
    options = wait_for("the options", lambda: named(app, "^Cut Cards At Card Number:$"))
    press(options)
    field = wait_for("the card number field", lambda: named(app, "^Card number to cut at$"))
    field.queryEditableText().setTextContents("16")
    press(named(app, "^OK$", pyatspi.ROLE_PUSH_BUTTON))
    wait_for("the options to close", lambda: not named(app, "^Cut Cards At Card Number:$"))
    deal_a_hand(app, deal)
    press(named(app, "^Go$", pyatspi.ROLE_PUSH_BUTTON))
    offer = wait_for("the bonus offer", lambda: named(app, "^Take Bonus Card And Click"))
    expect("the bonus offer: " + offer.name, True)
    expect("its buttons", named(app, "^Take Bonus Card$", pyatspi.ROLE_PUSH_BUTTON)
           and named(app, "^Discard Bonus$", pyatspi.ROLE_PUSH_BUTTON))
    bonus = named(app, "^" + FACE + "$")
    expect("the bonus card by name: " + (bonus.name if bonus else "nothing"), bonus)
    press(named(app, "^Take Bonus Card$", pyatspi.ROLE_PUSH_BUTTON))
    waiting = wait_for("the taken bonus card waiting", lambda: described(
        app, "^The bonus card, " + FACE + ", waits"))
    expect("the card waiting for its slot: " + waiting.description,
           bonus.name in waiting.description)
    # The keyboard is on card 1, where Return puts the waiting card.
    key("Return")
    outcome = answer_box(app)
    expect("the outcome box after the card is placed: " + " / ".join(outcome), outcome)


if __name__ == "__main__":
    sys.exit(run_with_game(sys.argv[1], follow_the_table, "A screen reader can follow the table."))

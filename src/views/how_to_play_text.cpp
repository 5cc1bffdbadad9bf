// SPDX-License-Identifier: GPL-3.0-or-later
#include "how_to_play_text.h"

#include <QStringList>

#include "pay_lines.h"
#include "qt_text.h"

namespace tabrill {

namespace {

// Builds the rows of the help's pay table from the same line and pay functions that define the
// table, so the multiples shown follow the code, while the money figures and rules in the prose of
// HowToPlayHtml are typed in by hand and must be edited there when a rule changes. Nothing is
// cached: each call builds the markup anew.
QString PayTableHtml() {
  QString rows;
  for (int line = 0; line < kPayLines; ++line) {
    const std::string_view name = PayLineName(line);
    // A line has no payment of its own: it is first turned into the outcome that stands for it,
    // and the pay row of that outcome gives the multiple. On the shared last line one outcome
    // speaks for both, so this holds only while the two are paid alike.
    const int multiple = PayRowOf(PayLineOutcome(line)).multiplier;
    // The sign of the multiple picks the wording: 3 would read as wins 3 × your bet, 0 as nothing
    // won, nothing lost, and -1 as loses your bet. The negative case prints no number, so -2 would
    // read just like -1; a rule that took more than the bet would need wording of its own. The
    // number is filled in here, before the phrase goes into the row.
    const QString pays = multiple > 0    ? QString("wins %1 \u00d7 your bet").arg(multiple)
                         : multiple == 0 ? QString("nothing won, nothing lost")
                                         : QString("loses your bet");
    // Both texts go in through one call of arg, which fills the two markers in a single pass. With
    // two chained calls, a percent sign and digit inside the name would be taken for a marker by
    // the second call.
    rows += QString("<tr><td>%1</td><td>%2</td></tr>").arg(ToQString(name), pays);
  }
  return "<table class='pay' cellspacing='0' cellpadding='3'>" + rows + "</table>";
}

// Lays out the keys as a two-column table from one flat list. The list is only text: it binds no
// key, so a shortcut changed elsewhere in the program has to be changed here by hand as well.
QString KeysHtml() {
  // Entries alternate, key first and then what it does, so keys sit at even places and meanings at
  // odd ones. Add or remove them in twos, or every later row pairs a meaning with the wrong key.
  // Neighbouring literals with no comma between them join into one entry, as the two halves of the
  // text for Return do; a comma lost between two entries would join them the same way and shift
  // the rest. The entry for Tab and Space is a single key cell, its comma being inside the quotes.
  const QStringList keys = {
      "Alt+N",
      "New Deal",
      "Alt+G",
      "Go: draw to the cards not held",
      "1 to 5",
      "hold or unhold that card; with a bonus card taken, put it there",
      "Return",
      "play on: after the deal it draws, after the draw it deals again; "
      "a bonus card taken goes in place of the first card",
      "H",
      "a hint from the advisor",
      "F1",
      "this help",
      "F2",
      "New Games",
      "Ctrl+O",
      "the options: bet and cut",
      "Alt+V",
      "the View menu: advisor, hint, warn on mistakes, pay table, statistics, strategy chart, hand "
      "analyzer, this help, large cards",
      "Ctrl+X",
      "Exit",
      "Tab, Space",
      "move between the cards and buttons, press the one in focus",
      "Escape",
      "close the window of the View menu you are in",
  };
  QString rows;
  // Steps by two and asks for i + 1 to be inside the list, since the body reads both places. With
  // the 24 entries here i runs from 0 to 22 and gives 12 rows; an empty list gives none, and an
  // odd entry at the end would be left out instead of being read past.
  for (qsizetype i = 0; i + 1 < keys.size(); i += 2) {
    // Only the key's cell carries a class, so a style sheet can set the keys apart from their
    // meanings. As in the pay table, the texts are taken as markup and both markers are filled in
    // one pass.
    rows += QString("<tr><td class='key'>%1</td><td>%2</td></tr>").arg(keys[i], keys[i + 1]);
  }
  return "<table cellspacing='0' cellpadding='3'>" + rows + "</table>";
}

}  // namespace

// Returns the whole help as one piece of HTML: a fixed text with four gaps, two for pictures and
// two for the tables built above. The pictures are given only as the source of their img tags, so
// whatever displays the text must be able to resolve those names.
QString HowToPlayHtml() {
  // The text is a raw literal, so quotes and line breaks need no escapes, but a closing
  // parenthesis followed at once by a double quote would end it early; the prose writes its
  // quotation marks as entities and its attributes in single quotes. A percent sign followed by a
  // digit is a gap for arg, so the prose must not use one otherwise. The gaps are numbered in the
  // order of the arguments at the end: deal picture, pay table, bonus picture, keys. A new gap
  // needs its argument at the matching place.
  return QString(R"(
<h1>How to Play</h1>

<h2>The aim</h2>
<p>You start with $5000 and a bet of $100 a hand. Each hand you get five cards and one chance to
change some of them; the poker hand you end with is paid by the pay table. Play as long as your
money lasts, and try to end with more than you began with.</p>

<h2>A hand, step by step</h2>
<ol>
<li>Press <b>New Deal</b>. Five cards are dealt. No money is taken yet.</li>
<li>Choose the cards to keep: click a card, click the button under it, or press its number,
1 to 5 from the left. The button reads <b>Hold</b> for a card you keep and <b>UnHold</b> for
one that will be replaced. Click again to change your mind.</li>
<li>Press <b>Go</b>. Every card not held is replaced, and the hand is paid at once: a win adds
to your money, a lower pair or nothing takes your bet.</li>
</ol>
<p class='picture'><img src='%1'><br>After the deal: the two threes are held.</p>

<h2>The pay table</h2>
%2
<p>Jacks or better is a pair of jacks, queens, kings or aces. A straight may run from ace to
5 or from 10 to ace. <b>View &rarr; Pay Table</b> keeps the table beside the game, in dollars at
your bet, with the hand you just made marked.</p>

<h2>The bonus card</h2>
<p>After the draw, when the next card of the deck lies at position 1, 26 or 52, it is offered
to you as a bonus card. Choose <b>Take Bonus Card</b> and then click the card of your hand it
should replace (or press that card's number); the hand is paid after that. Choose
<b>Discard Bonus</b> to have the hand paid as drawn. A taken card must be placed before the
next deal.</p>
<p class='picture'><img src='%3'><br>The two of clubs offered after a draw that made two pairs.</p>

<h2>Looking at coming cards</h2>
<p>Between the deal and the draw, <b>Games &rarr; View Cards</b> shows the cards the draw
would give you: the next card of the deck and up to four beyond it. Opening it costs one bet
and shows the next card. After that, one move of the slider beyond the farthest place you have
paid for costs one bet, however far it goes, and every place up to the new farthest is then
paid for: <b>End</b> shows the fifth card, and the second, third and fourth are then free to
see. With $4000 and a bet of $100: open View Cards, $3900; End, $3800; Left, Left, Left, still
$3800, and the draw deals the cards you saw, in that order. Every move, even back to a card
you paid for, needs more money than the bet, so a look that leaves you no more than the bet is
the last card you see; when a look leaves you less than the bet, the bet comes down to what you
have. At a bet of $0 looking costs nothing. A new deal shuffles a new deck, so what you paid
for ends with the hand.</p>

<h2>The cut</h2>
<p><b>Games &rarr; Option</b> sets your bet, from $0 to $1000, between hands, and how the deck
is cut before each deal: at random, or at a card number from 1 to 52 that you choose. The deal
runs on from the cut and goes round from the 52nd card to the 1st, so the cut decides which
draws end where a bonus card waits.</p>

<h2>Money</h2>
<p>A hand that leaves you with some money but less than the bet raises your money to the bet.
At $0 or less the game is over and you are asked whether to play again.
<b>Games &rarr; New Games</b> starts afresh with $5000 at any time; when you are ahead, it asks
first. The cards on the table stay as they are, the bet goes back to $100, and a cut at a card
number goes back to card 1.</p>

<h2>Keys</h2>
%4

<h2>The advisor and the statistics</h2>
<p><b>View &rarr; Advisor</b> follows the hand on the table. After the deal it lists all 32 ways
of holding it, best first, each with what it wins on average in bets and in dollars at your bet,
and marks the holds whose draw ends where a bonus card waits. It marks the hold you have chosen
and what it costs against the best, says after the draw what your hold cost, and, when a bonus
card is offered, which card it should replace or whether to discard it. The cards you have seen
through View Cards are listed and count, each at its place. It also says what looks are worth under the rule
of View Cards (one bet to open, showing the next card; then one bet a move of the slider
however far, every place up to the highest paid then free): before any look, what opening View
Cards and playing best from there is worth against its one bet; with View Cards open, what
moving the slider to the fifth card (or a shorter move that could be best) is worth against its
one bet; and what best play does next. It also says what the cut you play returns under best
play, and which cut returns the most. It never holds a card for you.</p>
<p><b>H</b> (or <b>View &rarr; Hint</b>) frames the cards of the best hold in gold without holding
them; where best play looks first, a dashed gold frame round the row of cards names the look
instead (&ldquo;Hint: open View Cards&rdquo;). The marks go at your next hold, look, deal or
draw.</p>
<p><b>View &rarr; Warn on Mistakes</b> turns the trainer on for this run. When you press Go with
a hold that wins less on average than the best one, a box titled &ldquo;Mistake?&rdquo; comes up
before any card is drawn: what the hold gives up in bets and in dollars at your bet, the best
hold and its value, and your hold's. <b>Change Hold</b> (also Return and Escape) takes you back
to the hand with nothing drawn and nothing paid; <b>Draw Anyway</b> draws as you held. A hold
that ties the best is never a mistake. The values are the Advisor's, counting the cut, the cards
you have seen and a bonus card the draw may bring. Before that box, Go asks about a look that
pays and that you leave out: what drawing now gives up and the look best play takes first
(open View Cards, or move its slider to the fifth card); <b>Change Hold</b> takes you back to
the hand to look. A look that is worth less than best play without it is counted with its
cost. At a bonus card the same box comes when
discarding it, taking it or the card you put it in place of makes less than the best choice:
<b>Choose Again</b> goes back to the same choice, <b>Keep My Choice</b> carries it out. The first
Go after turning it on may wait a moment while the odds are worked out.</p>
<p><b>View &rarr; Statistics</b> keeps the record of this session: hands played, money bet,
won and lost, the net and the return, how often each hand came next to how often best play
would make it, the biggest win, bonus cards offered, taken and discarded, looks bought and
their cost, the longest runs of wins and of losses, and a chart of your money hand by hand with
each new game marked. Below the figures, <b>Mistakes</b> counts the holds and bonus choices
you carried out against best play and what they cost; the decisions judged and the share you
played best; the looks that cost against best play with looks; and the list of them all, hand by
hand. Every decision is judged, with the trainer on or off, from the hand on which the odds
were first ready. <b>Save Hands&hellip;</b> writes every hand of the record to a CSV file.
Nothing is kept when you quit, and <b>Reset</b> starts the record again once you have said
yes.</p>
<p><b>View &rarr; Strategy Chart</b> shows a page of kinds of holds for the cut in force, best
first, to play by without the Advisor: keep the hold of the first line that fits your hand (of
several holds it fits, the lower cards). After each deal the line that decides it is marked.
Each chart is worked out the first time its cut is chosen, in a few seconds, and says how little
it gives up against best play. The Statistics also give the standard deviation of a hand under
best play at the cut in force: how far one hand's result strays from the average.</p>
<p><b>View &rarr; Hand Analyzer</b> puts any hand on the table for you: type its five cards in
one line (&ldquo;7h Ad 7d 7s 4c&rdquo;: a rank 2 to 9, T, J, Q, K or A, and a suit c, d, h or s)
or click them in the grid of the 52, which adds a card to the field you were last in or takes it
out. Choose the cut (at random, or at a card number; a card number whose draws bring no bonus
card plays the plain game), the cards seen at the coming places (&ldquo;- Qh&rdquo; for the
second card alone) and the bet. It shows what the Advisor would: the 32 holds best first, in
dollars at the bet and in bets, which of them bring a bonus card, what a look at the next card
not seen is worth, and the Strategy Chart's line for the hand. With a bonus card set, the five
cards are the hand after the draw and it shows each place for the card and the discard, with
what each makes. A card it cannot read, a card twice, a seen card in the hand or fewer than five
cards is named beside its field, and what you typed stays. Opened from the menu, it shows the
hand on the table as it stands.</p>
<p>In the Statistics, <b>Every Hand</b> lists each hand of the record beside the
<b>Mistakes</b>: the cards dealt, what you held, the best hold, what your decisions cost, the
outcome and the net. Return or a double click on a hand of either list opens it in the Hand
Analyzer as it stood when you decided: the cut it was dealt at, the cards you had seen, the bonus
card offered. Beside the lists, <b>Expected from your play</b> adds up the exact value of each
decision you made (the hold at your bet, what the looks cost, the bonus choice),
<b>Expected from best play</b> the same had each been the best, and <b>Luck</b> is the net you
won, looks included, less what your play was expected to win. The mistakes' cost is the
difference of the two expectations, and the figures add up to the cent. Hands played before the
odds were ready are judged once they are.</p>
<p>The windows of the View menu stay in front of the table and leave the keyboard with it: the
table's keys play on while one of them is the window you are in, and Escape closes it. Opened
again, a window comes back where you left it.</p>

<h2>Large cards</h2>
<p><b>View &rarr; Large Cards</b> shows the cards at twice their size, pixel for pixel, when the
window has room for them, as it has maximized on a large screen; in a smaller window the cards
stay as they are until it grows.</p>
)")
      .arg(kDealPicture, PayTableHtml(), kBonusPicture, KeysHtml());
}

}  // namespace tabrill

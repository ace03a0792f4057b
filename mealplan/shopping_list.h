#pragma once

#include "shopping_lines.h"

#include "core/stock_changes.h"

#include <span>
#include <string>

class TDatabaza;

// What to buy so that every meal named by a meal-plan text can be cooked once
// per line that names it. The plan is read as PrecitajJedalnyListok reads it
// (plan_meals.h): slot lines only, names folded, trailing blanks forgiven.
//
// Needs are summed per folded ingredient name and unit family, in g, ml or
// pieces; a meal named on three lines counts three times. The food in stock of
// the same folded name is subtracted when its unit is of the same family; a
// negative stock counts as none, and a stock in another family or in a unit
// that is none of the seven subtracts nothing. Sums saturate at the largest
// 64-bit number instead of wrapping round, so even a plan of millions of lines
// cannot turn a need negative and drop it from the list.
//
// Each positive remainder is one line "name quantity unit": the name of the
// food in stock when there is one, else the ingredient's name as first met in
// the plan; the quantity as quantity_text.h writes it (1500 g is "1,5 kg",
// 1755 g "175,5 dag", 1300 ml "1,3 l"). Lines are ordered by folded name,
// then mass, volume, pieces.
//
// Each line goes under the section of the food in stock it was matched to,
// its category; a line with no such food, or whose food has no category,
// under "Ostatné". Sections follow the household's order (shop_sections.h),
// "Ostatné" last, each keeping the lines' order; when no line has a section
// the list has no headings at all (TextNakupnehoZoznamu).
//
// Names that match no meal follow under "Nenájdené jedlá:", each once, in the
// order they first appear; an empty line separates them from what to buy, and
// stands only when there is something to buy. When every need is covered but
// some names match nothing, the text is that section alone: "Všetko potrebné
// je doma." would claim what the unknown meals cannot tell. With nothing to
// buy and nothing unmatched, as for a plan without slot lines, the text is
// "Všetko potrebné je doma.". Every line ends in CR LF.
//
// With `osoby` above 0 every meal of the plan is bought for that many people:
// the needs of a meal that gives its portions are scaled by NaPorcie
// (core/portions.h), each summed over the meal in the family's smallest unit
// first, and counted again for every line that names the meal. Meals without
// portions, and an `osoby` of 0, keep their needs as written.
std::string NakupnyZoznam(const TDatabaza& databaza, const std::string& jedalnyListok, int osoby = 0);
// The same list as lines, for a window that shows, ticks and edits them.
TPolozkyNakupu PolozkyNakupu(const TDatabaza& databaza, const std::string& jedalnyListok, int osoby = 0);

// The stock as if exactly the shopping list of this plan text had been
// bought. The plan is read as NakupnyZoznam reads it, and each need (folded
// name and family, in the list's order) is settled so:
// - a food of that name and family with less than the need (a negative
//   amount counting as 0) is set to the need, in the largest unit no larger
//   than its own that keeps it whole (1 kg in stock, 150 dag needed: 150 dag);
//   a food at or above the need stays;
// - with no food of that name, a new one is added: the list's name, no
//   category, the need in the largest unit of its family that keeps it whole,
//   no picture. A name needed in several families gets its food from the
//   first of them;
// - what no food can take goes to Vynechane as the line the list shows for it
//   (its name as messages show names, NazovDoSpravy):
//   a food of that name in another family or a unit that is none of the seven,
//   the further families of a name, and an amount that would not fit 32 bits
//   in its unit (that food stays as it was).
// Afterwards the list of the same plan holds exactly the lines of Vynechane,
// and the meals it could not find. When anything changed the saved flag is
// cleared and the call is one undo step, "nákup podľa jedálneho lístka".
// The needs are those of NakupnyZoznam with the same `osoby`.
TZmenaZasob NakupDoZasob(TDatabaza& databaza, const std::string& jedalnyListok, int osoby = 0);

// The stock as if exactly these lines of a list had been bought, each with
// its quantity (what a window shows after the user edited it): the food of
// the line's name and family gets the quantity on top of its amount (a
// negative amount counting as 0), in the largest unit no larger than its own
// that keeps it whole; a line with no food adds one, as NakupDoZasob adds
// it. A line of quantity 0 buys nothing. What no food can take, as
// NakupDoZasob tells it, goes to Vynechane as the list writes the line (its
// name as messages show names). When anything changed the saved flag is
// cleared and the call is one undo step, "nákup podľa jedálneho lístka".
TZmenaZasob NakupVybraneDoZasob(TDatabaza& databaza, std::span<const TRiadokNakupu> riadky);

#pragma once

#include "ingredients.h"
#include "quantity_in_unit.h"
#include "week_plan.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TDatabaza;
class TJedlo;

// What a change of the stock did: whether any food changed or was added, and
// the needs that no food could take, each as a line "name quantity unit".
struct TZmenaZasob {
    bool Zmenene = false;               // a food changed or was added
    std::vector<std::string> Vynechane; // needs no food could take, as "name quantity unit" lines
};

// A quantity of a family, counted in its smallest unit, written in the largest
// unit of the family whose factor is at most `najviacNasobok` and which keeps
// it whole: 1500 g is 150 dag, and with at most 1 (g) it stays 1500 g. The
// smallest unit keeps every quantity whole, so there is always one.
TMnozstvoVJednotke VNajvacsejJednotke(int64_t mnozstvo, TRodinaJednotiek rodina, int64_t najviacNasobok);
// The quantity and its unit as the shopping list writes a need, in the
// largest unit of the family that keeps it whole: "150 dag", "2 kg".
std::string TextMnozstva(int64_t mnozstvo, TRodinaJednotiek rodina);

// Takes what a meal needs out of the stock, as cooking it once does.
//
// The meal's ingredients are summed per folded name and unit family, in the
// family's smallest unit, as the stock check sums them. Each sum above 0, by
// folded name and then mass, volume, pieces, is taken from the food of that
// folded name whose unit is of the same family: its new amount is its amount
// (a negative one counting as 0) less the need, and 0 when the need is
// larger. The amount is written in the largest unit, no larger than the
// food's own, that keeps it whole (1 kg less 20 dag is 80 dag, 500 g less
// 100 g stays 400 g). Name, category and picture never change.
//
// A need goes to Vynechane, named as the shopping list names it (as messages
// show names, NazovDoSpravy) and in the largest unit of its family that keeps
// it whole, when no food has its name,
// when that food's unit is of another family or none of the seven, or when
// the new amount does not fit 32 bits in its unit; such a food stays as it
// was. When anything changed the saved flag is cleared and the call is one
// undo step, "varenie jedla <name>".
//
// With `porcie` above 0 and a meal that gives its portions, the meal is
// cooked for that many: each summed need is scaled by NaPorcie (portions.h)
// before it is taken, and the step says so, "varenie jedla <name> (6
// porcií)". Otherwise the needs are taken as written.
//
// The meal records `dnes` (YYYYMMDD; 0 for today's local date) as the day it
// was last cooked, in the same step, and ticks the slot of the kept plan that
// ChodNaOznacenie (week_plan.h) finds for it on that day, if any.
TZmenaZasob UvarJedlo(TDatabaza& databaza, const TJedlo& jedlo, int porcie = 0, int dnes = 0);
// The same for the meal of one slot of the kept plan, which is the slot
// ticked.
TZmenaZasob UvarChodPlanu(TDatabaza& databaza, const TJedlo& jedlo, TMiestoChodu chod, int porcie = 0, int dnes = 0);

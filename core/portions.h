#pragma once

#include "quantity_in_unit.h"

#include <cstdint>
#include <string_view>

// Quantities of a meal for another number of portions than its ingredients
// were written for.

// potreba x porcie / povodne, rounded up, computed exactly and held within
// the 64-bit range. The need as it is when either count is not above 0 (the
// meal gives no portions, or no count was asked for) or the two are equal.
// The one rule for every place that cooks or buys for a count of people: the
// recipe, the shopping list, the buying and the cooking.
int64_t NaPorcie(int64_t potreba, int porcie, int povodne);

// An ingredient's quantity for `porcie` portions of a meal written for
// `povodne`: counted in the smallest unit of its family (g, ml, ks) and
// rounded up there, so pieces stay whole, then written in the ingredient's
// own unit when it is whole in it, else in the largest unit of the family in
// which it is (1 kg for 3 of 4 portions is 75 dag). A unit that is none of
// the seven is rounded up in itself. As written when NaPorcie leaves the
// need as it is.
TMnozstvoVJednotke MnozstvoNaPorcie(int64_t mnozstvo, std::string_view jednotka, int porcie, int povodne);

// The quantity in the smallest unit of its family (g, ml, ks), held within
// the 64-bit range; a unit that is none of the seven as it is.
TMnozstvoVJednotke VNajmensejJednotke(int64_t mnozstvo, std::string_view jednotka);

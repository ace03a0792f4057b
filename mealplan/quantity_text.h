#pragma once

#include "core/ingredients.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The quantities of the shopping list, in the units a cook reads: the largest
// unit of the family in which the quantity is at least 1 and has at most two
// decimals, exactly, with a decimal comma. 680 dag is "6,8 kg", 1750 g
// "1,75 kg", 1755 g "175,5 dag", 1700 ml "1,7 l", 3 ks "3 ks". A quantity
// below 1 of every unit (0) stays in the smallest one.

struct TMnozstvoNakupu {
    std::string Cislo;         // "1,75"
    std::string_view Jednotka; // one of JednotkyMnozstva
};

// `mnozstvo` is counted in the family's smallest unit and is not negative.
TMnozstvoNakupu MnozstvoNakupu(int64_t mnozstvo, TRodinaJednotiek rodina);
// The number, a blank and the unit: "1,75 kg".
std::string TextMnozstvaNakupu(int64_t mnozstvo, TRodinaJednotiek rodina);

// A quantity typed for a line of the list, in the line's unit, as the food
// editor reads a typed quantity: a whole number, or a decimal one with a
// comma or a point that is whole in some unit of the family ("0,5" kg is
// 50 dag). In the family's smallest unit; nothing for a text that is no such
// number, for a negative one, or for one beyond 32 bits in the unit it is
// whole in.
std::optional<int64_t> NacitajMnozstvoNakupu(std::string_view text, std::string_view jednotka);

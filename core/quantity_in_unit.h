#pragma once

#include <cstdint>
#include <string_view>

// A quantity and the unit it is written in: one of JednotkyMnozstva
// (ingredients.h), or a unit a caller passed in.
struct TMnozstvoVJednotke {
    int64_t Mnozstvo;
    std::string_view Jednotka;
};

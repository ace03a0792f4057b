#include "random_source.h"

#include <chrono>

TRovnomernaNahoda::TRovnomernaNahoda()
    : TRovnomernaNahoda(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())) {}

TRovnomernaNahoda::TRovnomernaNahoda(uint64_t semienko) : generator_(semienko) {}

int32_t TRovnomernaNahoda::Cislo(int32_t n) {
    // A fresh distribution per draw: n changes from slot to slot.
    return std::uniform_int_distribution<int32_t>(0, n - 1)(generator_);
}

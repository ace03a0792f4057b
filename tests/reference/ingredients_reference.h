#pragma once

// The ingredient parser written plainly: five passes over the text, each
// building a new text, then a scanner. The program parses in one pass; this
// plain one is the reference that the fast parser must match byte for byte,
// in the tests and in the benchmarks. It is never linked into the program.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace referencia {

struct TPolozka {
    std::string Nazov;
    int32_t Mnozstvo;
    std::string JednotkaMn;

    bool operator==(const TPolozka&) const = default;
};

// The items the text yields, in order; empty when it yields none.
std::vector<TPolozka> NacitajPotraviny(std::string_view text);

std::string OdstranUvodzovky(std::string_view text);
std::string ZlucCiarky(std::string_view text);
std::string OrezBiele(std::string_view text);
std::string ZlucMedzery(std::string_view text);
std::string OznacNazvy(std::string_view text);

} // namespace referencia

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <cstdint>

// What it costs to parse a page, counted without parsing it: its start tags,
// and the sum of the depths at which they stand. An HTML5 parser looks down
// its stack of open elements at most start tags, so a page nested deep costs
// the square of its depth: the reader refuses one that would take long.
struct TZlozitostStranky {
    std::uint64_t Znacky = 0;
    std::uint64_t Praca = 0;
};
TZlozitostStranky ZlozitostStranky(std::string_view html);
// Real recipe pages stay far below both.
inline constexpr std::uint64_t NajviacZnaciek = 500000;
inline constexpr std::uint64_t NajviacPrace = 100000000;

// The texts of the `<script type="application/ld+json">` elements of an
// HTML page, in the page's order, found by an HTML5 parser as a browser
// finds them.
std::vector<std::string> BlokyLdJson(std::string_view html);

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TDatabaza;
class TJedlo;

// The meals a meal-plan text names, read back from the text rather than
// remembered from the draw, so that lines the user deleted or changed count
// as they now stand.
//
// Lines are split at LF, and a CR right before the LF is dropped. A line that
// starts with one of the four slot labels, byte for byte, names a meal by the
// rest of the line; every other line (headings, separators, notes, a label in
// other letter case or without its blank) is ignored. The name is looked up
// folded among all meals, visible or not, first exactly as written and then,
// when that finds nothing, without the blanks and control bytes at its ends,
// which a user may type by accident: a meal whose own name ends in a blank
// still matches the line the generator wrote for it. A name that is empty, or
// blank once trimmed, names nothing.
struct TJedloListka {
    const TJedlo* Jedlo;
    // How many lines name it.
    int64_t Pocet;
};

struct TJedlaListka {
    // Each meal once, in the order of its first line.
    std::vector<TJedloListka> Najdene;
    // Names that match no meal, trimmed, each once by folded name (the first
    // spelling met), in the order of their first line.
    std::vector<std::string> Nenajdene;
};

TJedlaListka PrecitajJedalnyListok(const TDatabaza& databaza, std::string_view jedalnyListok);

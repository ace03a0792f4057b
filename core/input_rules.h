#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the food and meal editors accept before they hand the typed texts to
// the database. Lengths count characters exactly as typed (nothing is
// trimmed, blanks count); an optional field may also stay empty.

// A quantity: an optional "+" or "-" followed by decimal digits, nothing else
// (no blanks, no decimal point), whose value fits a signed 32-bit integer.
std::optional<int32_t> NacitajMnozstvo(std::string_view text);

// At least `minimum` characters.
bool MaDlzku(std::string_view text, std::size_t minimum);
// Empty, or at least `minimum` characters.
bool MaDlzkuAleboJePrazdny(std::string_view text, std::size_t minimum);

// The food editor's rules, in its order: name, category, quantity, unit,
// picture path.
bool SuUdajePotravinySpravne(std::string_view nazov, std::string_view kategoria, std::string_view mnozstvo,
                             bool jednotkaVybrata, std::string_view obrazok);
// The meal editor's rules: name, category, picture path, and at least seven
// characters of required foods (line breaks count as the editor holds them).
bool SuUdajeJedlaSpravne(std::string_view nazov, std::string_view kategoria, std::string_view obrazok,
                         std::string_view potraviny);

// A quantity written with a decimal comma or point ("0,5", "-1.25"; an
// optional sign, digits on both sides) in one of the seven units, written
// instead in the largest unit of the same family in which it is whole:
// 0,5 l is 5 dl, 1.5 kg is 150 dag, 1,0 kg stays 1 kg, and zero stays in its
// unit. Nothing when it is whole in no unit of its family (0,5 ks,
// 1,2345 kg), when the text is not such a number, or when the whole quantity
// does not fit 32 bits.
struct TCeleMnozstvo {
    int32_t Mnozstvo;
    std::string_view Jednotka; // one of JednotkyMnozstva
};
std::optional<TCeleMnozstvo> PrevedDesatinneMnozstvo(std::string_view cislo, std::string_view jednotka);

// The meal editor's ingredient text, prepared the way people type it.
//
// Its pieces are what stands between two separators: a line break, or a
// comma that does not stand between two digits (a decimal comma belongs to
// its number). A piece of nothing but blank and control characters is no
// piece, so a comma at the end of a line separates once.
std::vector<std::string_view> KusyPotravin(std::string_view text);

// The text with every decimal quantity that stands after a blank and before
// its unit ("Mlieko 0,5 l") written whole, as PrevedDesatinneMnozstvo writes
// it ("Mlieko 5 dl"); every other byte stays.
std::string PrevedDesatinneMnozstva(std::string_view text);

struct TNapisanePotraviny {
    // The canonical text of the items read: exactly what the database stores
    // for it. Empty when no piece reads as an item.
    std::string Precitane;
    // The pieces that read as no item, as typed, without blank and control
    // characters at either end, in the order they were typed.
    std::vector<std::string> Neprecitane;
};

// Reads each piece on its own, with its unit in the file's spelling
// (PrepisJednotkuKusu: "20 dkg" is "20 dag") and its decimal quantities
// written whole, as the ingredient text of a meal: a piece that yields an item adds it, one
// that yields none is not read. One piece that cannot be read thus never
// takes the items after it down with it.
TNapisanePotraviny PrecitajNapisanePotraviny(std::string_view text);

// The question before a meal is saved without the pieces that could not be
// read: those pieces one per line (the first ten, each cut to 80
// characters), each followed by why it could not be read where that is
// known, what was read (cut to 500 characters), and whether to save.
std::string OtazkaNaNeprecitanePotraviny(const TNapisanePotraviny& potraviny);

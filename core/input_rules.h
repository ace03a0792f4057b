#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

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

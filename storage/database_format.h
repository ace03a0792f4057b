#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The database file: "ZV", the format number, the name, the foods, the
// meals. Integers are 32-bit little-endian; a text is its byte count
// followed by its UTF-8 bytes.
inline constexpr std::string_view ZnackaSuboru = "ZV";
inline constexpr int32_t CisloFormatu = 32;

// The fewest bytes one entry can take: every field's count with no bytes
// after it, and for a food its quantity. A stored count of entries larger
// than the bytes left divided by this cannot be right.
inline constexpr std::size_t NajmensiZaznamPotraviny = 5 * 4;
inline constexpr std::size_t NajmensiZaznamJedla = 4 * 4;

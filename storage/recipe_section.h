#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class TDatabaza;
class TJedlo;

// The recipes of the extra block (extra_block.h): a count, then one entry
// for each meal, in chain order, whose portions are above 0 or whose method
// is not empty: the meal's name as its meal entry holds it, the portions and
// the method (count 0 when empty).

inline constexpr std::string_view ZnackaReceptov = "RCPT";

// The bytes of a meal's entry; 0 for a meal that has none.
uint64_t VelkostReceptu(const TJedlo& jedlo);

// Whether the section's bytes are whole: every count fits the bytes, every
// portion is 0 to 99 and every method within its limit, and nothing is left
// over.
bool SuReceptyCele(std::span<const char> obsah);

// Gives each entry's portions and method to the meal just read whose name
// folds alike, if it has no entry yet: the first entry wins, and one for a
// meal that was not read is dropped. The methods are lent from `obsah`, which
// the database keeps. Only for whole bytes, on meals read from the same file.
void PouziRecepty(TDatabaza& db, std::span<const char> obsah);

// Appends the section's content: the count and the entries.
void ZapisRecepty(const TDatabaza& db, int32_t pocet, std::string& obsah);

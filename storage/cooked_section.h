#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class TDatabaza;
class TJedlo;

// The days the meals were last cooked, in the extra block (extra_block.h):
// a count, then for each meal in chain order that has been cooked its name,
// as its meal entry holds it, and the day (YYYYMMDD).

inline constexpr std::string_view ZnackaVarenia = "VARE";

// The bytes of a meal's entry; 0 for a meal never cooked.
uint64_t VelkostVarenia(const TJedlo& jedlo);

// Whether the section's bytes are whole: every count fits the bytes, every
// day is a date of the calendar, and nothing is left over.
bool SuVareniaCele(std::span<const char> obsah);

// Gives each entry's day to the meal just read whose name folds alike, if it
// has none yet: the first entry wins, and one for a meal that was not read is
// dropped. Only for whole bytes.
void PouziVarenia(TDatabaza& db, std::span<const char> obsah);

// Appends the section's content: the count and the entries.
void ZapisVarenia(const TDatabaza& db, int32_t pocet, std::string& obsah);

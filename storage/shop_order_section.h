#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class TDatabaza;

// The household's order of its shop's sections in the extra block
// (extra_block.h): a count, then the category texts in order. Written only
// when an order has been set.

inline constexpr std::string_view ZnackaOddeleni = "ODDL";

// The bytes of the section's content; 0 when the database has no order.
uint64_t VelkostOddeleni(const TDatabaza& db);

// Whether the section's bytes are whole: every text within the bytes and
// nothing left over.
bool SuOddeleniaCele(std::span<const char> obsah);

// Gives the database the order of whole bytes.
void PouziOddelenia(TDatabaza& db, std::span<const char> obsah);

// Appends the section's content: the count and the texts.
void ZapisOddelenia(const TDatabaza& db, std::string& obsah);

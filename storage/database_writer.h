#pragma once

#include <cstdint>
#include <optional>
#include <string>

class TDatabaza;

// The bytes of the database file for the database as it is now: foods and
// meals in chain order, each meal's ingredients as its canonical text, then
// the extra block when the database has anything for it (extra_block.h).
// Nothing when a text is too long for the format's 32-bit byte count.
std::optional<std::string> VytvorObsahSuboru(const TDatabaza& db);

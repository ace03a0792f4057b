#pragma once

#include <cstdint>
#include <string>

class TDatabaza;

// The byte size of the file that saving the database now would write.
uint64_t VelkostSuboru(const TDatabaza& db);

// A byte size as the status bar shows it: "1023 B" below 1024 bytes, else
// the size in kB with a decimal comma whatever the locale, at most 15
// significant digits, the decimals cut (not rounded) after two places and no
// trailing zeros beyond that cut: "1 kB", "1,00 kB", "1,5 kB", "1205,63 kB".
std::string TextVelkosti(uint64_t bajty);

// TextVelkosti of VelkostSuboru.
std::string VelkostDatabazy(const TDatabaza& db);

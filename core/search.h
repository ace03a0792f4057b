#pragma once

#include <cstdint>
#include <string>

class TDatabaza;

// The list position of the first visible record after `start` whose folded
// name contains the folded text, counting visible records in list order from
// 0; -1 when there is none. A start of -1 searches from the top. The search
// never wraps around, an empty text never matches, and a start below -1
// finds nothing.
int32_t HladajPotravinu(const TDatabaza& databaza, const std::string& text, int32_t start);
int32_t HladajJedlo(const TDatabaza& databaza, const std::string& text, int32_t start);

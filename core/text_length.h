#pragma once

#include <cstddef>
#include <string_view>

// The number of characters of a UTF-8 text as the user typed it: every byte
// that does not continue a multi-byte sequence starts one, so a letter
// outside the Basic Multilingual Plane counts once, like "č" or "a".
std::size_t PocetZnakov(std::string_view text);

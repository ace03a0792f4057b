#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The number of characters of a UTF-8 text as the user typed it: every byte
// that does not continue a multi-byte sequence starts one, so a letter
// outside the Basic Multilingual Plane counts once, like "č" or "a".
std::size_t PocetZnakov(std::string_view text);

// The text cut to at most `znakov` characters, the ellipsis that marks the
// cut among them, so that a name pasted from a whole page still fits a
// message box.
std::string SkratText(std::string_view text, std::size_t znakov);

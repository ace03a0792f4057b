#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// How the program shows names it keeps. What is shown never changes the data:
// a stored name stays byte for byte as it was read or typed.

// Whether the text holds a direction control: the marks U+200E and U+200F,
// the embeddings and overrides U+202A to U+202E, and the isolates U+2066 to
// U+2069. Each of them, left open in a name, reorders what follows the name
// on its line.
bool MaRiadiaceZnakySmeru(std::string_view text);

// The text without its direction controls; every other byte stays.
std::string BezRiadiacichZnakovSmeru(std::string_view text);

// At most `znakov` characters (at least one): a longer text is cut at a
// character's start, never inside one, and its last character is "…".
std::string SkratenyText(std::string_view text, std::size_t znakov);

// The most characters of a name that a message or a notice shows, "…"
// included.
inline constexpr std::size_t NajdlhsiNazovVSprave = 80;

// A record's, database's or file's name as a message or a notice shows it:
// without direction controls, so that the words after it keep their place,
// and cut to NajdlhsiNazovVSprave characters, so that a name of a megabyte
// shows as a line rather than freezing the box that lays it out.
std::string NazovDoSpravy(std::string_view nazov);

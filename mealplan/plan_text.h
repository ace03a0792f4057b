#pragma once

#include <string>
#include <string_view>

// The meal-plan window edits the plan as a text box holds it, with LF alone
// between lines, while the generator and the saved file use CR LF.

// The generated plan as the window shows it: without its last four
// characters (the line break that ends the last day's last line and the empty
// line after it), each CR LF turned into LF.
std::string JedalnyListokNaUpravu(std::string_view vygenerovany);

// The window's text as the file stores it: each LF becomes CR LF, and nothing
// is added at the end.
std::string JedalnyListokDoSuboru(std::string_view text);

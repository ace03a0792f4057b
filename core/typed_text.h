#pragma once

#include "record_text.h"

#include <string>
#include <string_view>

class TPamatTextov;

// A name, category or ingredient text as it comes from the user's keyboard or
// from outside the program, made ready for the data: the direction controls
// dropped (they would reorder the quantity and unit shown after the name)
// and the letters in their composed Unicode form (NFC), so that "Múka" typed
// with a combining accent is the same name as "Múka" typed with "ú". Texts
// read from a database file never pass through here: they stay as stored.
//
// A text that is not valid UTF-8 keeps its letters as they are.
std::string PripravNapisanyText(std::string_view text);
// The same, placed in `pamat` and lent from there.
TText PripravNapisanyText(std::string_view text, TPamatTextov& pamat);

#pragma once

#include <string>
#include <string_view>

// The chosen path completed with a suffix: unchanged when the file's own name
// (the part after the last "/" or "\") holds the suffix anywhere, case
// sensitive; otherwise the suffix is appended. So "domov" becomes
// "domov.dat", "domov.dat.bak" stays, and a folder named "my.data" does not
// count: "my.data/recepty" becomes "my.data/recepty.dat".
std::string DoplnPriponu(const std::string& cesta, std::string_view pripona);

// The path of a name typed into a file dialog, taken as the user typed it: a
// name beginning with "/" is a whole path, any other lies in the dialog's
// folder `priecinok`. Quotes, blanks and the like are part of the name.
std::string CestaNapisanehoNazvu(const std::string& priecinok, const std::string& napisany);

// Where a copy of the database file at `cesta` is kept before a save replaces
// it: beside it, " (pôvodný)" before its ".dat" ("domov (pôvodný).dat"), or at
// the end of a name without one; the `poradie`-th of them from 2 on also
// counts ("domov (pôvodný 2).dat"), so that no earlier copy is replaced.
std::string CestaKopiePovodneho(const std::string& cesta, int poradie = 1);

#pragma once

#include "storage/file_system.h"

#include <ctime>
#include <optional>
#include <string>

// Where the earlier states of a database file are kept, and what they are
// called. The folder is hidden beside the database so that a user who looks
// at the folder sees the database alone, yet one who looks for its history
// finds it next to it: "kuchyna.dat" keeps its versions in
// ".kuchyna.dat.verzie/".

// The versions folder of the database file at `cestaDatabazy`.
std::string PriecinokVerzii(const std::string& cestaDatabazy);

// The name a version saved at `cas` (local time) by the computer `pocitac`
// gets: "2026-12-17 18-05-31 kuchyna-pc.dat". Characters a file name cannot
// hold or that would hide it ("/", control characters, a leading ".") are
// replaced, and an empty computer name becomes "počítač".
std::string NazovVerzie(std::time_t cas, const std::string& pocitac);

// What a version's name says; nothing when the name is not one NazovVerzie
// makes.
struct TNazovVerzie {
    int Rok = 0, Mesiac = 0, Den = 0;
    int Hodina = 0, Minuta = 0, Sekunda = 0;
    std::string Pocitac;
    // 2, 3 … for a name that took " (2)", " (3)" … because the plain one was
    // taken in the same second; 1 for the plain name.
    int Poradove = 1;
    // The order of the number of seconds, for sorting: later is greater.
    long long Poradie() const;
};
std::optional<TNazovVerzie> RozoberNazovVerzie(const std::string& nazov);

// Whether the version named `nazovA` (read as `a`) is newer than the one
// named `nazovB`: by the time in the name; within one second " (3)" came
// after " (2)" and that after the plain name; the rest by name, so that an
// order never depends on how a folder lists them.
bool NovsiaVerzia(const TNazovVerzie& a, const std::string& nazovA, const TNazovVerzie& b, const std::string& nazovB);

// This computer's name as the system knows it; "počítač" when it has none.
std::string NazovPocitaca();

// Moves the file at `cestaSuboru` into the versions folder of the database at
// `cestaDatabazy`, under the name NazovVerzie gives for `cas` and `pocitac`
// (" (2)", " (3)" … before ".dat" when that name is taken: a version is never
// replaced). The folder is created when missing. Returns 0 or an errno value;
// on success `novaCesta`, when given, gets where the file is now.
int PresunDoVerzii(const std::string& cestaDatabazy, const std::string& cestaSuboru, std::time_t cas,
                   const std::string& pocitac, std::string* novaCesta = nullptr);

// Creates the versions folder of the database at `cestaDatabazy` when it is
// missing. Returns 0 or an errno value (ENOTDIR where something else has
// its name).
int VytvorPriecinokVerzii(const std::string& cestaDatabazy, TSuborovySystem& system = SystemovySuborovySystem());

// A free path in the versions folder for a version named after `cas` and
// `pocitac`: the plain name, or the first of " (2)", " (3)" … that no file
// takes yet.
std::string VolnaCestaVerzie(const std::string& cestaDatabazy, std::time_t cas, const std::string& pocitac);

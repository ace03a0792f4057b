#pragma once

#include "storage/file_system.h"

#include <ctime>
#include <functional>
#include <string>
#include <vector>

// Keeping the file a save replaces as a version in the versions folder
// (version_folder.h), and letting old versions go.

// What the saves of one run of the program share: the clock and the computer
// a version is named after, and whether this run has kept a version yet.
struct TUchovavanieVerzii {
    std::function<std::time_t()> Hodiny = [] { return std::time(nullptr); };
    std::string Pocitac;
    // Only a run that has kept a version lets old ones go: an open, or a copy
    // of the program that merely looks at the file, never deletes one.
    bool UchovalVerziu = false;

    TUchovavanieVerzii();
};

// Keeps the file at `subor`, the database file at `cestaDatabazy` about to be
// replaced, as a version: a second name for the same bytes where the file
// system has them, a copy where it does not. 0 or an errno value; `verzia`
// gets the version's path.
int UchovajVerziu(const std::string& cestaDatabazy, const std::string& subor, const TUchovavanieVerzii& uchovavanie,
                  TSuborovySystem& system, std::string* verzia = nullptr);

// The names among `nazvy` (the versions folder's listing) that the keeping
// rule lets go at `teraz`: the 10 newest versions stay, and the newest of each
// day of the last 30 days (today among them). Names that are not versions'
// are never let go.
std::vector<std::string> VerzieNaOdstranenie(const std::vector<std::string>& nazvy, std::time_t teraz);

// Deletes from the versions folder of `cestaDatabazy` what VerzieNaOdstranenie
// lets go. A version that cannot be deleted stays until the next save.
void OdstranStareVerzie(const std::string& cestaDatabazy, std::time_t teraz, TSuborovySystem& system);

#pragma once

#include <ctime>
#include <string>
#include <vector>

// The copies of a database file that sync programs (Syncthing, Nextcloud,
// Dropbox, OneDrive…) leave beside it when two computers changed it while
// apart: "kuchyna.sync-conflict-20261217-180531-ABCDEFG.dat",
// "kuchyna (conflicted copy 2026-12-17 180531).dat".

// Whether `nazov`, a file's name in the database's folder, is a conflict
// copy of the database named `nazovDatabazy`: it begins with the database's
// name without its extension, ends with that extension and says "conflict"
// or "konflikt" somewhere between, case and accents aside. The database's
// own name is none.
bool JeKonfliktnaKopia(const std::string& nazovDatabazy, const std::string& nazov);

struct TKonfliktnaKopia {
    std::string Cesta;
    std::string Nazov;
    // When it was last written.
    std::time_t Cas = 0;
};

// The conflict copies beside the database at `cestaDatabazy`, oldest first;
// only regular files count.
std::vector<TKonfliktnaKopia> NajdiKonfliktneKopie(const std::string& cestaDatabazy);

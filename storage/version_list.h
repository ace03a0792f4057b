#pragma once

#include "storage/version_folder.h"

#include <cstdint>
#include <string>
#include <vector>

// The versions a database file has, as the window that brings one back
// lists them.

struct TVerziaDatabazy {
    std::string Cesta;
    TNazovVerzie Nazov;
    uint64_t Velkost = 0;
};

// The versions kept beside the database at `cestaDatabazy`, newest first;
// files in the folder that are not versions are left out.
std::vector<TVerziaDatabazy> ZoznamVerzii(const std::string& cestaDatabazy);

// What a version holds, read from its file.
struct TObsahVerzie {
    // It cannot be read, or some of its records could not.
    bool Poskodena = false;
    int64_t Potraviny = 0;
    int64_t Jedla = 0;
};
TObsahVerzie PrecitajObsahVerzie(const std::string& cesta);

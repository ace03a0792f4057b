#pragma once

#include "storage/file_system.h"
#include "storage/settings_text.h"

#include <string>

// The settings file's name; without a folder it is the one in the working
// directory.
inline constexpr const char* SuborNastaveni = "nastavenia.cfg";

// Reads the settings file at `cesta` with its line ends dropped and gives the
// settings it holds. No file is no settings and still true. False when the
// file exists but cannot be read; `najdene` is then empty and `dovod` holds
// the system's reason.
bool PrecitajSuborNastaveni(const std::string& cesta, TNajdeneNastavenia& najdene, std::string* dovod = nullptr);

// Writes the settings to `cesta`, replacing the file in one step, so a
// failed write keeps the previous settings. A symbolic link at `cesta` is
// left alone, and so is what it points at. False with the reason in `dovod`
// when the file was not written.
bool ZapisSuborNastaveni(const std::string& cesta, const TNastavenia& nastavenia, std::string* dovod = nullptr,
                         TSuborovySystem& system = SystemovySuborovySystem());

#pragma once

#include "storage/file_system.h"

#include <string>
#include <string_view>

// Replaces the file at `cesta` with `obsah` in one step: the content goes to
// a new file in the same folder, reaches the disk, and only then takes the
// old file's name. Until that rename the old file is untouched, so a crash,
// a full disk or any failed call leaves it as it was; the new file is then
// removed again. False on failure, with the system's reason in `dovod`.
bool ZapisSuborBezpecne(const std::string& cesta, std::string_view obsah, std::string* dovod = nullptr,
                        TSuborovySystem& system = SystemovySuborovySystem());

#pragma once

#include "storage/file_system.h"

#include <functional>
#include <string>
#include <string_view>

// What a save does with a symbolic link at the path it writes.
enum class TOdkazNaSubor {
    // The file the link points at gets the new content; the link stays.
    Nasledovat,
    // The link itself is replaced by the new file; what it pointed at stays.
    Nahradit,
};

// Called with the path of the file about to be replaced, right before the new
// content, complete on the disk, takes its name: 0 lets the save go on, any
// other value stops it with that reason and the file stays as it is.
using TPredNahradenim = std::function<int(const std::string& ciel)>;

// Replaces the file at `cesta` with `obsah` in one step: the content goes to
// a new file in the same folder, reaches the disk, and only then takes the
// old file's name. Until that rename the old file is untouched, so a crash,
// a full disk or any failed call leaves it as it was; the new file is then
// removed again. Where the system allows, the new file has no name until it
// is complete, so not even a crash leaves it behind; elsewhere the save
// first removes temporary files that earlier saves into the folder left
// (see storage/temporary_files.h). A file the user could not open for
// writing is not replaced. False on failure, with the reason in `dovod`.
bool ZapisSuborBezpecne(const std::string& cesta, std::string_view obsah, std::string* dovod = nullptr,
                        TSuborovySystem& system = SystemovySuborovySystem(),
                        TOdkazNaSubor odkaz = TOdkazNaSubor::Nasledovat, const TPredNahradenim& predNahradenim = {});

#pragma once

#include "core/file_stamp.h"
#include "storage/file_system.h"
#include "storage/save_lock.h"
#include "storage/version_keeping.h"

#include <chrono>
#include <optional>
#include <string>

class TDatabaza;

// A save over the database's own file, the one it was read from or last
// written to, which someone else (another copy of the program, another
// computer, another program) may have written meanwhile.
//
// - The save holds the save lock beside the file (save_lock.h) from its look
//   at the file until its new file has replaced the old one, so two copies
//   of the program saving at once take turns and the second one sees the
//   first one's file.
// - It looks at the file before anything is written, and again once the new
//   content is on the disk, right before it takes the file's name; a file
//   that is not `ocakavany` any more stops it with nothing written.
// - A symbolic link at the path is written through only when it is the link
//   the database was read or last written through, leading to the same file;
//   a link put in the file's place, or turned elsewhere, is replaced itself.
// - The first save over a file that holds records its reading left out
//   (TDatabaza::SuborMaNenacitane) first keeps a copy of that file beside it
//   (file_names.h, CestaKopiePovodneho).
struct TUlozenieDoVlastnehoSuboru {
    enum class TVysledok {
        Ulozena,
        // Someone else wrote the file since it was `ocakavany`; nothing of it
        // was replaced.
        Zmeneny,
        Chyba,
    } Vysledok = TVysledok::Chyba;
    // Chyba: the system's reason, and the file it concerns: the database's
    // own, or the copy of it that could not be kept (the save then wrote
    // nothing).
    std::string Dovod;
    std::string Subor;
    // Zmeneny: the file as the save found it, what a save over it that the
    // user then allows must still find; none when nothing is there.
    std::optional<TOdtlacokSuboru> Videny;
    // The copy of the file that was kept before it was replaced; empty when
    // none was made.
    std::string KopiaPovodneho;
    // Ulozena over a file that was there: the version the replaced file was
    // kept as, or, when it could not be kept, why (the save went on all the
    // same). Both empty when no versions were asked for or no file was
    // replaced.
    std::string Verzia;
    std::string ChybaVerzie;
};

// Saves `db` over the file at `cesta` as above. `ocakavany`: what the file
// must still be for the save to go on (none: whatever is there). Ulozena
// leaves the database as UlozDoSuboru does; otherwise it keeps its changes
// and its file texts. With `verzie`, the file the save replaces is kept as a
// version (version_keeping.h) right before the new one takes its name, and
// once the run has kept one, the versions the keeping rule lets go are
// deleted after the save.
TUlozenieDoVlastnehoSuboru UlozDoVlastnehoSuboru(TDatabaza& db, const std::string& cesta,
                                                 const std::optional<TOdtlacokSuboru>& ocakavany,
                                                 TSuborovySystem& system = SystemovySuborovySystem(),
                                                 std::chrono::milliseconds cakanie = TZamokUkladania::NajdlhsieCakanie,
                                                 TUchovavanieVerzii* verzie = nullptr);

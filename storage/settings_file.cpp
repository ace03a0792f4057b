#include "storage/settings_file.h"

#include "storage/file_contents.h"
#include "storage/safe_file_writer.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

bool PrecitajSuborNastaveni(const std::string& cesta, TNajdeneNastavenia& najdene, std::string* dovod) {
    najdene = {};
    std::string obsah;
    const int chyba = PrecitajSubor(cesta, obsah);
    if (chyba == ENOENT)
        return true;
    if (chyba) {
        if (dovod)
            *dovod = PopisChyby(chyba);
        return false;
    }
    // The lines are joined with nothing between them, whatever ends them.
    std::erase_if(obsah, [](char c) { return c == '\r' || c == '\n'; });
    najdene = NajdiNastavenia(obsah);
    return true;
}

bool ZapisSuborNastaveni(const std::string& cesta, const TNastavenia& nastavenia, std::string* dovod,
                         TSuborovySystem& system) {
    // A link in the settings file's place may point anywhere, for instance
    // at a file someone planted in a shared folder the program was started
    // from: it is read, but neither it nor its target is ever written.
    struct stat st {};
    if (::lstat(cesta.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (dovod)
            *dovod = PopisChyby(ChybaSymbolickyOdkaz);
        return false;
    }
    // A link made after that look is replaced itself, never written through.
    return ZapisSuborBezpecne(cesta, TextNastaveni(nastavenia), dovod, system, TOdkazNaSubor::Nahradit);
}

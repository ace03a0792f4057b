#include "storage/settings_file.h"

#include "storage/file_contents.h"
#include "storage/safe_file_writer.h"

#include <algorithm>
#include <cerrno>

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
    return ZapisSuborBezpecne(cesta, TextNastaveni(nastavenia), dovod, system);
}

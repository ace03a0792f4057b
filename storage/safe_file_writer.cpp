#include "storage/safe_file_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>

namespace {

// Big writes are split so that one call never has to move the whole file.
constexpr std::size_t VelkostKusu = 1 << 20;
constexpr int PocetPokusovOMeno = 16;

// The folder part of a path as the operating system sees it, with its "/".
std::string priecinokSuboru(const std::string& cesta) {
    const auto lomka = cesta.rfind('/');
    return lomka == std::string::npos ? std::string() : cesta.substr(0, lomka + 1);
}

std::string nahodnyNazov(const std::string& priecinok) {
    static std::mt19937_64 generator{std::random_device{}()};
    char pripona[17];
    std::snprintf(pripona, sizeof pripona, "%016llx", static_cast<unsigned long long>(generator()));
    // Hidden, and with an ending no user picks, so it never meets their files.
    return priecinok + ".zelvora-" + pripona + ".tmp";
}

int zapisVsetko(TSuborovySystem& system, int subor, std::string_view obsah) {
    while (!obsah.empty()) {
        std::size_t zapisane = 0;
        const int chyba = system.Zapis(subor, obsah.data(), std::min(obsah.size(), VelkostKusu), zapisane);
        if (chyba)
            return chyba;
        // A write that moves nothing would loop for ever; the disk is full.
        if (zapisane == 0)
            return ENOSPC;
        obsah.remove_prefix(zapisane);
    }
    return 0;
}

// Writes the new file completely and closes it; 0 or an errno value.
int naplnSubor(TSuborovySystem& system, int subor, const std::string& ciel, std::string_view obsah) {
    system.PrevezmiPrava(subor, ciel);
    int chyba = zapisVsetko(system, subor, obsah);
    if (!chyba)
        chyba = system.Synchronizuj(subor);
    const int chybaZatvorenia = system.Zatvor(subor);
    return chyba ? chyba : chybaZatvorenia;
}

} // namespace

bool ZapisSuborBezpecne(const std::string& cesta, std::string_view obsah, std::string* dovod, TSuborovySystem& system) {
    if (cesta.empty()) {
        // Without this the new file would be made in the working directory
        // only for the rename to refuse the empty name.
        if (dovod)
            *dovod = PopisChyby(ENOENT);
        return false;
    }
    const std::string ciel = system.Ciel(cesta);
    // The same folder, because a rename cannot cross file systems.
    const std::string priecinok = priecinokSuboru(ciel);

    std::string docasny;
    int subor = -1;
    int chyba = EEXIST;
    for (int pokus = 0; pokus < PocetPokusovOMeno && chyba == EEXIST; ++pokus) {
        docasny = nahodnyNazov(priecinok);
        chyba = system.VytvorNovy(docasny, subor);
    }
    if (!chyba) {
        chyba = naplnSubor(system, subor, ciel, obsah);
        if (!chyba)
            chyba = system.Premenuj(docasny, ciel);
        if (chyba)
            system.Odstran(docasny);
    }
    if (chyba) {
        if (dovod)
            *dovod = PopisChyby(chyba);
        return false;
    }
    // The rename has already replaced the old file, so a folder that cannot
    // be synced (some file systems refuse it) must not report the save as
    // failed: the caller would believe the old file is still there.
    system.SynchronizujPriecinok(priecinok.empty() ? "." : priecinok);
    return true;
}

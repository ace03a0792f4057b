#include "storage/safe_file_writer.h"

#include "storage/temporary_files.h"

#include <algorithm>
#include <cerrno>
#include <optional>

namespace {

// Big writes are split so that one call never has to move the whole file.
constexpr std::size_t VelkostKusu = 1 << 20;
constexpr int PocetPokusovOMeno = 16;

// The folder part of a path as the operating system sees it, with its "/".
std::string priecinokSuboru(const std::string& cesta) {
    const auto lomka = cesta.rfind('/');
    return lomka == std::string::npos ? std::string() : cesta.substr(0, lomka + 1);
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

// Writes the whole content into an open new file and makes sure it is on the
// disk; 0 or an errno value. The file stays open.
int naplnSubor(TSuborovySystem& system, int subor, const std::string& ciel, std::string_view obsah) {
    system.PrevezmiPrava(subor, ciel);
    const int chyba = zapisVsetko(system, subor, obsah);
    return chyba ? chyba : system.Synchronizuj(subor);
}

// The closed, complete file `docasny` takes the place of `ciel`; it is
// removed when that fails or the caller's last look stops it.
int nahrad(TSuborovySystem& system, const std::string& docasny, const std::string& ciel,
           const TPredNahradenim& predNahradenim) {
    int chyba = predNahradenim ? predNahradenim(ciel) : 0;
    if (!chyba)
        chyba = system.Premenuj(docasny, ciel);
    if (chyba)
        system.Odstran(docasny);
    return chyba;
}

// The content is written into a file without a name, which vanishes with its
// descriptor if anything fails or the program is killed. Only when it is
// complete does it get a temporary name, at once renamed over the target.
// Nothing when the system cannot make or name such a file: the caller then
// writes a named temporary file instead.
std::optional<int> zapisBezMena(TSuborovySystem& system, const std::string& priecinok, const std::string& ciel,
                                std::string_view obsah, const TPredNahradenim& predNahradenim) {
    int subor = -1;
    int chyba = system.VytvorBezmenny(priecinok, subor);
    // Older kernels and some file systems (network ones among them) have no
    // such files.
    if (chyba == EOPNOTSUPP || chyba == EISDIR || chyba == EINVAL)
        return std::nullopt;
    if (chyba)
        return chyba;
    chyba = naplnSubor(system, subor, ciel, obsah);
    if (chyba) {
        system.Zatvor(subor);
        return chyba;
    }
    std::string docasny;
    chyba = EEXIST;
    for (int pokus = 0; pokus < PocetPokusovOMeno && chyba == EEXIST; ++pokus) {
        docasny = NazovDocasnehoSuboru(priecinok);
        chyba = system.Pomenuj(subor, docasny);
    }
    if (chyba) {
        // Without /proc, and without the right to name a descriptor directly,
        // the file cannot get a name; the content is written again the other
        // way.
        system.Zatvor(subor);
        return std::nullopt;
    }
    chyba = system.Zatvor(subor);
    if (chyba) {
        system.Odstran(docasny);
        return chyba;
    }
    return nahrad(system, docasny, ciel, predNahradenim);
}

// The content is written into a new hidden file with a name of its own, which
// then takes the target's name; 0 or an errno value.
int zapisCezMeno(TSuborovySystem& system, const std::string& priecinok, const std::string& ciel, std::string_view obsah,
                 const TPredNahradenim& predNahradenim) {
    std::string docasny;
    int subor = -1;
    int chyba = EEXIST;
    for (int pokus = 0; pokus < PocetPokusovOMeno && chyba == EEXIST; ++pokus) {
        docasny = NazovDocasnehoSuboru(priecinok);
        chyba = system.VytvorNovy(docasny, subor);
    }
    if (chyba)
        return chyba;
    chyba = naplnSubor(system, subor, ciel, obsah);
    const int chybaZatvorenia = system.Zatvor(subor);
    if (!chyba)
        chyba = chybaZatvorenia;
    if (chyba) {
        system.Odstran(docasny);
        return chyba;
    }
    return nahrad(system, docasny, ciel, predNahradenim);
}

} // namespace

bool ZapisSuborBezpecne(const std::string& cesta, std::string_view obsah, std::string* dovod, TSuborovySystem& system,
                        TOdkazNaSubor odkaz, const TPredNahradenim& predNahradenim) {
    if (cesta.empty()) {
        // Without this the new file would be made in the working directory
        // only for the rename to refuse the empty name.
        if (dovod)
            *dovod = PopisChyby(ENOENT);
        return false;
    }
    const std::string ciel = odkaz == TOdkazNaSubor::Nasledovat ? system.Ciel(cesta) : cesta;
    // The same folder, because a rename cannot cross file systems.
    const std::string priecinok = priecinokSuboru(ciel);

    int chyba = system.OverZapis(ciel);
    if (!chyba) {
        // Before the new file is written, so that the room they took is free
        // for it.
        OdstranStareDocasneSubory(priecinok);
        const std::optional<int> bezMena = zapisBezMena(system, priecinok, ciel, obsah, predNahradenim);
        chyba = bezMena ? *bezMena : zapisCezMeno(system, priecinok, ciel, obsah, predNahradenim);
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

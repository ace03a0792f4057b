#include "storage/database_file.h"

#include "core/database.h"
#include "storage/database_reader.h"
#include "storage/database_writer.h"
#include "storage/file_contents.h"
#include "storage/file_stamping.h"
#include "storage/paths.h"
#include "storage/safe_file_writer.h"

#include <cerrno>

TChybaOtvoreniaSuboru::TChybaOtvoreniaSuboru(const std::string& cesta, const std::string& dovod)
    : std::runtime_error(cesta + ": " + dovod), cesta_(cesta), dovod_(dovod) {}

namespace {

bool nacitaj(TDatabaza& db, const std::string& cesta, TNenacitaneZaznamy* nenacitane, bool najprvSkusit) {
    // The whole file is in memory before the database is emptied, so a file
    // that fails to read leaves the database as it was.
    // Looked at before the read: a file that changes after this look differs
    // from the stamp in its time or identity, and its bytes then decide.
    auto odtlacok = VlastnostiSuboru(cesta);
    std::string obsah;
    if (const int chyba = PrecitajSubor(cesta, obsah))
        throw TChybaOtvoreniaSuboru(cesta, PopisChyby(chyba));
    // The reader empties the database it fails on; these same bytes, tried
    // first on a database of their own, cannot fail it.
    if (najprvSkusit) {
        TDatabaza skuska(db.Vypisx, db.VypisMnozstvo, db.AutoPotraviny, db.Nazov);
        if (!NacitajZBajtov(skuska, std::span(reinterpret_cast<const uint8_t*>(obsah.data()), obsah.size())))
            return false;
    }
    // Stamped before the database takes the bytes over.
    if (odtlacok) {
        odtlacok->Velkost = obsah.size();
        odtlacok->Hash = HashObsahu(obsah);
    }
    TNenacitaneZaznamy vynechane;
    if (!NacitajZBajtov(db, std::move(obsah), &vynechane))
        return false;
    NastavSubor(db, cesta);
    db.OdtlacokSuboru = odtlacok;
    db.SuborMaNenacitane = vynechane.Pocet > 0;
    if (nenacitane)
        *nenacitane = std::move(vynechane);
    return true;
}

} // namespace

bool NacitajZoSuboru(TDatabaza& db, const std::string& cesta, TNenacitaneZaznamy* nenacitane) {
    return nacitaj(db, cesta, nenacitane, false);
}

bool NacitajZnovaZoSuboru(TDatabaza& db, const std::string& cesta) {
    return nacitaj(db, cesta, nullptr, true);
}

bool UlozDoSuboru(TDatabaza& db, const std::string& cesta, std::string* dovod, TSuborovySystem& system) {
    return UlozDoSuboru(db, cesta, dovod, system, TOdkazNaSubor::Nasledovat, {});
}

bool UlozDoSuboru(TDatabaza& db, const std::string& cesta, std::string* dovod, TSuborovySystem& system,
                  TOdkazNaSubor odkaz, const TPredNahradenim& predNahradenim) {
    const auto obsah = VytvorObsahSuboru(db);
    if (!obsah) {
        if (dovod)
            *dovod = PopisChyby(EFBIG);
        return false;
    }
    if (!ZapisSuborBezpecne(cesta, *obsah, dovod, system, odkaz, predNahradenim))
        return false;
    NastavSubor(db, cesta);
    // The bytes are those just written; only the file's time and identity
    // need a look.
    auto odtlacok = VlastnostiSuboru(cesta);
    if (odtlacok) {
        odtlacok->Velkost = obsah->size();
        odtlacok->Hash = HashObsahu(*obsah);
    }
    db.OdtlacokSuboru = odtlacok;
    // The file holds the whole database now.
    db.SuborMaNenacitane = false;
    db.OznacUlozenu();
    return true;
}

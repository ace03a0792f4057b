#include "storage/own_file_save.h"

#include "core/database.h"
#include "storage/database_file.h"
#include "storage/file_contents.h"
#include "storage/file_identity.h"
#include "storage/file_names.h"
#include "storage/file_stamping.h"
#include "storage/safe_file_writer.h"

#include <cerrno>
#include <sys/stat.h>

namespace {

using TVysledok = TUlozenieDoVlastnehoSuboru::TVysledok;

// Copies beside one file, before the program gives up looking for a free
// name.
constexpr int NajviacKopii = 1000;

// Whether the save writes through a symbolic link at `cesta`: only through
// the one the database knows, to the same file.
bool nasledujeOdkaz(const TDatabaza& db, const std::string& cesta) {
    if (!db.OdtlacokSuboru || db.OdtlacokSuboru->CielOdkazu.empty())
        return false;
    return CielOdkazu(cesta) == db.OdtlacokSuboru->CielOdkazu;
}

// Keeps the file about to be replaced under the first free name of a copy
// beside it. False when it cannot; `vysledok` then tells why.
bool ponechajPovodny(const std::string& ciel, TSuborovySystem& system, TUlozenieDoVlastnehoSuboru& vysledok) {
    struct stat st {};
    // A link or anything else in the file's place is not what was read; the
    // save replaces the name, not what such a thing leads to.
    if (::lstat(ciel.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return true;
    std::string obsah;
    if (const int chyba = PrecitajSubor(ciel, obsah)) {
        vysledok.Subor = ciel;
        vysledok.Dovod = PopisChyby(chyba);
        return false;
    }
    std::string kopia;
    for (int poradie = 1;; ++poradie) {
        kopia = CestaKopiePovodneho(ciel, poradie);
        struct stat ina {};
        if (::lstat(kopia.c_str(), &ina) != 0 && errno == ENOENT)
            break;
        if (poradie == NajviacKopii) {
            vysledok.Subor = kopia;
            vysledok.Dovod = PopisChyby(EEXIST);
            return false;
        }
    }
    if (!ZapisSuborBezpecne(kopia, obsah, &vysledok.Dovod, system, TOdkazNaSubor::Nahradit)) {
        vysledok.Subor = kopia;
        return false;
    }
    vysledok.KopiaPovodneho = kopia;
    return true;
}

} // namespace

TUlozenieDoVlastnehoSuboru UlozDoVlastnehoSuboru(TDatabaza& db, const std::string& cesta,
                                                 const std::optional<TOdtlacokSuboru>& ocakavany,
                                                 TSuborovySystem& system, std::chrono::milliseconds cakanie,
                                                 TUchovavanieVerzii* verzie) {
    TUlozenieDoVlastnehoSuboru vysledok;
    const TOdkazNaSubor odkaz = nasledujeOdkaz(db, cesta) ? TOdkazNaSubor::Nasledovat : TOdkazNaSubor::Nahradit;
    const std::string ciel = odkaz == TOdkazNaSubor::Nasledovat ? system.Ciel(cesta) : cesta;

    TZamokUkladania zamok(ciel, system);
    if (!zamok.Zamkni(cakanie)) {
        vysledok.Subor = cesta;
        vysledok.Dovod = PopisChyby(ChybaUkladaInyProgram);
        return vysledok;
    }
    const auto zmeneny = [&] { return ocakavany && PorovnajSoSuborom(*ocakavany, cesta) == TZmenaSuboru::Zmeneny; };
    const auto zmenenyInym = [&] {
        vysledok.Vysledok = TVysledok::Zmeneny;
        vysledok.Videny = ZistiOdtlacok(cesta);
        return vysledok;
    };
    if (zmeneny())
        return zmenenyInym();

    if (db.SuborMaNenacitane) {
        if (!ponechajPovodny(ciel, system, vysledok))
            return vysledok;
        // Kept once; a later save replaces what this one writes.
        db.SuborMaNenacitane = false;
    }

    // The look again, once the new content is on the disk: whoever wrote the
    // file meanwhile without this lock (another program, an older copy of
    // this one) is not written over unseen.
    bool zmenilSa = false;
    const TPredNahradenim poslednyPohlad = [&](const std::string& nahradzany) {
        zmenilSa = zmeneny();
        if (zmenilSa)
            return ChybaSuborSaZmenil;
        // Kept now, after the look, so the version is the very file the new
        // one replaces; a version that cannot be kept never stops the save.
        struct stat st {};
        if (verzie && ::lstat(nahradzany.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
            if (const int chyba = UchovajVerziu(cesta, nahradzany, *verzie, system, &vysledok.Verzia))
                vysledok.ChybaVerzie = PopisChyby(chyba);
        }
        return 0;
    };
    if (UlozDoSuboru(db, cesta, &vysledok.Dovod, system, odkaz, poslednyPohlad)) {
        vysledok.Vysledok = TVysledok::Ulozena;
        vysledok.Dovod.clear();
        if (verzie) {
            verzie->UchovalVerziu = verzie->UchovalVerziu || !vysledok.Verzia.empty();
            if (verzie->UchovalVerziu)
                OdstranStareVerzie(cesta, verzie->Hodiny(), system);
        }
        return vysledok;
    }
    // The file stayed: a version of it would only repeat it.
    if (!vysledok.Verzia.empty()) {
        system.Odstran(vysledok.Verzia);
        vysledok.Verzia.clear();
    }
    if (zmenilSa) {
        vysledok.Dovod.clear();
        return zmenenyInym();
    }
    vysledok.Subor = cesta;
    return vysledok;
}

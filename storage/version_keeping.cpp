#include "storage/version_keeping.h"

#include "storage/file_contents.h"
#include "storage/folder_names.h"
#include "storage/safe_file_writer.h"
#include "storage/version_folder.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <set>

namespace {

constexpr std::size_t NajnovsichVerzii = 10;
constexpr long DniDennychVerzii = 30;
// Names another copy of the program may take between the look and the link.
constexpr int PocetPokusovOMeno = 16;

// Days since 1970-01-01 of a calendar date (proleptic Gregorian).
long DenOdEpochy(int rok, int mesiac, int den) {
    rok -= mesiac <= 2;
    const long era = (rok >= 0 ? rok : rok - 399) / 400;
    const long rokEry = rok - era * 400;
    const long denRoka = (153L * (mesiac + (mesiac > 2 ? -3 : 9)) + 2) / 5 + den - 1;
    const long denEry = rokEry * 365 + rokEry / 4 - rokEry / 100 + denRoka;
    return era * 146097 + denEry - 719468;
}

} // namespace

TUchovavanieVerzii::TUchovavanieVerzii() : Pocitac(NazovPocitaca()) {}

int UchovajVerziu(const std::string& cestaDatabazy, const std::string& subor, const TUchovavanieVerzii& uchovavanie,
                  TSuborovySystem& system, std::string* verzia) {
    if (const int chyba = VytvorPriecinokVerzii(cestaDatabazy, system))
        return chyba;
    const std::time_t cas = uchovavanie.Hodiny();
    int chyba = EEXIST;
    std::string ciel;
    for (int pokus = 0; pokus < PocetPokusovOMeno && chyba == EEXIST; ++pokus) {
        ciel = VolnaCestaVerzie(cestaDatabazy, cas, uchovavanie.Pocitac);
        chyba = system.Prepoj(subor, ciel);
    }
    if (chyba && chyba != EEXIST) {
        // No second names here (FAT, many network shares, a folder on
        // another file system): the version costs a copy.
        std::string obsah;
        chyba = PrecitajSubor(subor, obsah);
        if (chyba)
            return chyba;
        std::string dovod;
        ciel = VolnaCestaVerzie(cestaDatabazy, cas, uchovavanie.Pocitac);
        // The writer reports its reason only in words; a failed copy needs
        // no finer one than "not kept".
        if (!ZapisSuborBezpecne(ciel, obsah, &dovod, system, TOdkazNaSubor::Nahradit))
            return EIO;
    }
    if (chyba)
        return chyba;
    if (verzia)
        *verzia = ciel;
    return 0;
}

std::vector<std::string> VerzieNaOdstranenie(const std::vector<std::string>& nazvy, std::time_t teraz) {
    struct TVerzia {
        TNazovVerzie v;
        long den;
        const std::string* nazov;
    };
    std::vector<TVerzia> verzie;
    for (const std::string& nazov : nazvy)
        if (auto v = RozoberNazovVerzie(nazov)) {
            const long den = DenOdEpochy(v->Rok, v->Mesiac, v->Den);
            verzie.push_back({std::move(*v), den, &nazov});
        }
    // The choice never depends on the listing's order.
    std::sort(verzie.begin(), verzie.end(),
              [](const TVerzia& a, const TVerzia& b) { return NovsiaVerzia(a.v, *a.nazov, b.v, *b.nazov); });
    std::tm miestny{};
    ::localtime_r(&teraz, &miestny);
    const long dnes = DenOdEpochy(miestny.tm_year + 1900, miestny.tm_mon + 1, miestny.tm_mday);

    std::vector<std::string> odstranit;
    std::set<long> dniSVerziou;
    for (std::size_t i = 0; i < verzie.size(); ++i) {
        const bool najnovsiaDna = dniSVerziou.insert(verzie[i].den).second;
        if (i < NajnovsichVerzii)
            continue;
        if (najnovsiaDna && dnes - verzie[i].den < DniDennychVerzii)
            continue;
        odstranit.push_back(*verzie[i].nazov);
    }
    return odstranit;
}

void OdstranStareVerzie(const std::string& cestaDatabazy, std::time_t teraz, TSuborovySystem& system) {
    const std::string priecinok = PriecinokVerzii(cestaDatabazy);
    for (const std::string& nazov : VerzieNaOdstranenie(NazvyVPriecinku(priecinok), teraz))
        system.Odstran(priecinok + "/" + nazov);
}

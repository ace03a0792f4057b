#include "storage/version_keeping.h"

#include "storage/file_contents.h"
#include "storage/safe_file_writer.h"
#include "storage/version_folder.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <optional>
#include <set>
#include <sys/stat.h>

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

int VytvorPriecinokCez(TSuborovySystem& system, const std::string& priecinok) {
    const int chyba = system.VytvorPriecinok(priecinok);
    if (chyba != EEXIST)
        return chyba;
    struct stat st {};
    return ::stat(priecinok.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

std::vector<std::string> Nazvy(const std::string& priecinok) {
    std::vector<std::string> nazvy;
    DIR* d = ::opendir(priecinok.c_str());
    if (!d)
        return nazvy;
    while (const dirent* polozka = ::readdir(d))
        nazvy.emplace_back(polozka->d_name);
    ::closedir(d);
    return nazvy;
}

} // namespace

TUchovavanieVerzii::TUchovavanieVerzii() : Pocitac(NazovPocitaca()) {}

int UchovajVerziu(const std::string& cestaDatabazy, const std::string& subor, const TUchovavanieVerzii& uchovavanie,
                  TSuborovySystem& system, std::string* verzia) {
    if (const int chyba = VytvorPriecinokCez(system, PriecinokVerzii(cestaDatabazy)))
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
        long long poradie;
        int poradove;
        long den;
        const std::string* nazov;
    };
    std::vector<TVerzia> verzie;
    for (const std::string& nazov : nazvy)
        if (const auto v = RozoberNazovVerzie(nazov))
            verzie.push_back({v->Poradie(), v->Poradove, DenOdEpochy(v->Rok, v->Mesiac, v->Den), &nazov});
    // Newest first; within one second " (2)" came after the plain name, and
    // the rest by name, so the choice never depends on the listing's order.
    std::sort(verzie.begin(), verzie.end(), [](const TVerzia& a, const TVerzia& b) {
        if (a.poradie != b.poradie)
            return a.poradie > b.poradie;
        return a.poradove != b.poradove ? a.poradove > b.poradove : *a.nazov > *b.nazov;
    });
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
    for (const std::string& nazov : VerzieNaOdstranenie(Nazvy(priecinok), teraz))
        system.Odstran(priecinok + "/" + nazov);
}

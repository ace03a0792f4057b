/*
 * Builds and reads the names of kept versions and moves files into their folder. NazovVerzie
 * writes a local-time stamp and a cleaned computer name, RozoberNazovVerzie reads the same shape
 * back, and Poradie with NovsiaVerzia order what it reads. VolnaCestaVerzie looks for the first
 * name no entry takes. PresunDoVerzii creates the folder, then renames the file into it without
 * replacing anything, and tries again with a new name whenever another program has taken the one
 * found.
 */
#include "storage/version_folder.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <string>

namespace {

// Used both for a computer name that cleans to nothing and for one the system cannot give.
constexpr const char* predvolenyPocitac = "počítač";

// Splits a path into its folder (with the trailing "/", or "") and its name.
std::pair<std::string, std::string> Rozdel(const std::string& cesta) {
    // For example, "/data/kuchyna.dat" gives "/data/" and "kuchyna.dat", and a name without "/"
    // gives an empty folder.
    const auto lomka = cesta.find_last_of('/');
    if (lomka == std::string::npos)
        return {std::string(), cesta};
    return {cesta.substr(0, lomka + 1), cesta.substr(lomka + 1)};
}

std::string BezpecnyPocitac(const std::string& pocitac) {
    std::string vysledok;
    vysledok.reserve(pocitac.size());
    for (const char c : pocitac) {
        const auto b = static_cast<unsigned char>(c);
        // Bytes of 0x80 and above are kept, so a UTF-8 name such as "počítač" passes unchanged.
        vysledok += (c == '/' || c == '\\' || b < 0x20 || b == 0x7f) ? '_' : c;
    }
    // A name that began with "." would hide the version from the listing of
    // a user who looks into the folder by hand.
    if (!vysledok.empty() && vysledok.front() == '.')
        vysledok.front() = '_';
    return vysledok.empty() ? std::string(predvolenyPocitac) : vysledok;
}

// Fails when the digits would run past the string's end or one of them is not 0–9; hodnota may
// then hold part of the number.
bool Cislice(const std::string& s, std::size_t od, std::size_t pocet, int& hodnota) {
    if (od + pocet > s.size())
        return false;
    hodnota = 0;
    for (std::size_t i = od; i < od + pocet; ++i) {
        if (s[i] < '0' || s[i] > '9')
            return false;
        hodnota = hodnota * 10 + (s[i] - '0');
    }
    return true;
}

bool Existuje(const std::string& cesta) {
    struct stat st;
    // Uses lstat, so a link counts as taken even when it points nowhere.
    return ::lstat(cesta.c_str(), &st) == 0;
}

} // namespace

std::string PriecinokVerzii(const std::string& cestaDatabazy) {
    const auto [priecinok, nazov] = Rozdel(cestaDatabazy);
    // For example, "/data/kuchyna.dat" gives "/data/.kuchyna.dat.verzie" with no trailing "/";
    // callers add it themselves.
    return priecinok + "." + nazov + ".verzie";
}

std::string NazovVerzie(std::time_t cas, const std::string& pocitac) {
    std::tm miestny{};
    ::localtime_r(&cas, &miestny);
    char datum[64];
    // struct tm counts years from 1900 and months from 0, hence the additions. The stamp with its
    // trailing blank makes the 20 bytes that RozoberNazovVerzie expects before the computer name.
    std::snprintf(datum, sizeof datum, "%04d-%02d-%02d %02d-%02d-%02d ", miestny.tm_year + 1900, miestny.tm_mon + 1,
                  miestny.tm_mday, miestny.tm_hour, miestny.tm_min, miestny.tm_sec);
    return datum + BezpecnyPocitac(pocitac) + ".dat";
}

long long TNazovVerzie::Poradie() const {
    // Not a true count of seconds: months are spaced by 13 and days by 32, more than either field
    // reaches, so a later month or day always gives a greater result.
    return ((((Rok * 13LL + Mesiac) * 32 + Den) * 24 + Hodina) * 60 + Minuta) * 60 + Sekunda;
}

bool NovsiaVerzia(const TNazovVerzie& a, const std::string& nazovA, const TNazovVerzie& b, const std::string& nazovB) {
    // Equal stamps fall back to the " (n)" number, and then to a plain string comparison of the
    // names.
    if (const long long pa = a.Poradie(), pb = b.Poradie(); pa != pb)
        return pa > pb;
    return a.Poradove != b.Poradove ? a.Poradove > b.Poradove : nazovA > nazovB;
}

std::optional<TNazovVerzie> RozoberNazovVerzie(const std::string& nazov) {
    // "YYYY-MM-DD HH-MM-SS " is 20 bytes; then a computer and ".dat".
    constexpr std::size_t dlzkaDatumu = 20;
    const std::string pripona = ".dat";
    // The name must be longer than 24 bytes, so at least one byte of computer name is left between
    // the stamp and ".dat".
    if (nazov.size() <= dlzkaDatumu + pripona.size() || !nazov.ends_with(pripona))
        return std::nullopt;
    TNazovVerzie v;
    const bool datum = Cislice(nazov, 0, 4, v.Rok) && nazov[4] == '-' && Cislice(nazov, 5, 2, v.Mesiac) &&
                       nazov[7] == '-' && Cislice(nazov, 8, 2, v.Den) && nazov[10] == ' ' &&
                       Cislice(nazov, 11, 2, v.Hodina) && nazov[13] == '-' && Cislice(nazov, 14, 2, v.Minuta) &&
                       nazov[16] == '-' && Cislice(nazov, 17, 2, v.Sekunda) && nazov[19] == ' ';
    // Second 60 is let through, as a leap second may produce it; the year is not checked.
    if (!datum || v.Mesiac < 1 || v.Mesiac > 12 || v.Den < 1 || v.Den > 31 || v.Hodina > 23 || v.Minuta > 59 ||
        v.Sekunda > 60)
        return std::nullopt;
    v.Pocitac = nazov.substr(dlzkaDatumu, nazov.size() - dlzkaDatumu - pripona.size());
    // The " (2)" a taken name got belongs to the file, not to the computer.
    if (v.Pocitac.ends_with(')')) {
        const auto zatvorka = v.Pocitac.rfind(" (");
        if (zatvorka != std::string::npos && zatvorka > 0) {
            // For example, a computer part "kuchyna-pc (3)" becomes "kuchyna-pc" with Poradove 3.
            // The check zatvorka > 0 leaves a computer part that is nothing but " (3)" whole, and
            // fewer than 9 digits keep stoi within int.
            const std::string cislo = v.Pocitac.substr(zatvorka + 2, v.Pocitac.size() - zatvorka - 3);
            if (!cislo.empty() && cislo.size() < 9 && cislo.find_first_not_of("0123456789") == std::string::npos) {
                v.Pocitac.erase(zatvorka);
                v.Poradove = std::stoi(cislo);
            }
        }
    }
    return v;
}

std::string NazovPocitaca() {
    char nazov[HOST_NAME_MAX + 1] = {};
    // The array starts zeroed and gethostname gets one byte less than its size, so the last byte
    // stays a terminator even when the name is cut short.
    if (::gethostname(nazov, sizeof nazov - 1) != 0 || nazov[0] == '\0')
        return predvolenyPocitac;
    return nazov;
}

int VytvorPriecinokVerzii(const std::string& cestaDatabazy, TSuborovySystem& system) {
    const std::string priecinok = PriecinokVerzii(cestaDatabazy);
    const int chyba = system.VytvorPriecinok(priecinok);
    // Any result but EEXIST, 0 included, is returned as it is. An existing entry must then be a
    // folder; stat follows links, so a link to a folder passes.
    if (chyba != EEXIST)
        return chyba;
    struct stat st {};
    return ::stat(priecinok.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

std::string VolnaCestaVerzie(const std::string& cestaDatabazy, std::time_t cas, const std::string& pocitac) {
    const std::string priecinok = PriecinokVerzii(cestaDatabazy) + "/";
    const std::string nazov = NazovVerzie(cas, pocitac);
    std::string cesta = priecinok + nazov;
    // This is the name without its 4-byte ".dat". When the plain name is taken, the loop tries "
    // (2)", then " (3)", and so on.
    const std::string zaklad = nazov.substr(0, nazov.size() - 4);
    for (int poradie = 2; Existuje(cesta); ++poradie)
        cesta = priecinok + zaklad + " (" + std::to_string(poradie) + ").dat";
    return cesta;
}

int PresunDoVerzii(const std::string& cestaDatabazy, const std::string& cestaSuboru, std::time_t cas,
                   const std::string& pocitac, std::string* novaCesta) {
    // Uses the default file system given in VytvorPriecinokVerzii's declaration.
    if (const int chyba = VytvorPriecinokVerzii(cestaDatabazy))
        return chyba;
    // Up to 100 names. Each EEXIST means another program took the name just found, and a fresh
    // search starts.
    for (int pokus = 0; pokus < 100; ++pokus) {
        const std::string ciel = VolnaCestaVerzie(cestaDatabazy, cas, pocitac);
        // Never over a version another copy of the program put there since
        // the name was found free.
        if (::renameat2(AT_FDCWD, cestaSuboru.c_str(), AT_FDCWD, ciel.c_str(), RENAME_NOREPLACE) == 0) {
            if (novaCesta)
                *novaCesta = ciel;
            return 0;
        }
        if (errno == EEXIST)
            continue;
        // EINVAL or ENOSYS means the no-replace flag is not supported; any other error ends the
        // move.
        if (errno != EINVAL && errno != ENOSYS)
            return errno;
        // A file system without the no-replace rename: the name was free a
        // moment ago, which is as good as it gets there.
        if (::rename(cestaSuboru.c_str(), ciel.c_str()) != 0)
            return errno;
        if (novaCesta)
            *novaCesta = ciel;
        return 0;
    }
    // All 100 tries met a taken name.
    return EEXIST;
}

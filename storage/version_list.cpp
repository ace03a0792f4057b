#include "storage/version_list.h"

#include "core/database.h"
#include "storage/database_file.h"
#include "storage/unread_records.h"

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

std::vector<TVerziaDatabazy> ZoznamVerzii(const std::string& cestaDatabazy) {
    std::vector<TVerziaDatabazy> verzie;
    // A database that has never had a file has no versions.
    if (cestaDatabazy.empty())
        return verzie;
    const std::string priecinok = PriecinokVerzii(cestaDatabazy);
    DIR* d = ::opendir(priecinok.c_str());
    if (!d)
        return verzie;
    while (const dirent* polozka = ::readdir(d)) {
        const auto nazov = RozoberNazovVerzie(polozka->d_name);
        if (!nazov)
            continue;
        const std::string cesta = priecinok + "/" + polozka->d_name;
        struct stat st {};
        if (::stat(cesta.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        verzie.push_back({cesta, *nazov, static_cast<uint64_t>(st.st_size)});
    }
    ::closedir(d);
    std::sort(verzie.begin(), verzie.end(), [](const TVerziaDatabazy& a, const TVerziaDatabazy& b) {
        const auto pa = a.Nazov.Poradie(), pb = b.Nazov.Poradie();
        if (pa != pb)
            return pa > pb;
        // Within one second, " (3)" came after " (2)" and that after the
        // plain name.
        return a.Nazov.Poradove != b.Nazov.Poradove ? a.Nazov.Poradove > b.Nazov.Poradove : a.Cesta > b.Cesta;
    });
    return verzie;
}

TObsahVerzie PrecitajObsahVerzie(const std::string& cesta) {
    TObsahVerzie obsah;
    TDatabaza db(false, false, false, "verzia");
    TNenacitaneZaznamy nenacitane;
    try {
        if (!NacitajZoSuboru(db, cesta, &nenacitane)) {
            obsah.Poskodena = true;
            return obsah;
        }
    } catch (const TChybaOtvoreniaSuboru&) {
        obsah.Poskodena = true;
        return obsah;
    }
    obsah.Poskodena = nenacitane.Pocet > 0;
    obsah.Potraviny = db.PocetPotravin();
    obsah.Jedla = db.PocetJedal();
    return obsah;
}

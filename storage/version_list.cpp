/*
 * Lists the versions of a database for the restore window and reads what one of them holds.
 * ZoznamVerzii keeps only folder entries that RozoberNazovVerzie accepts and that are regular
 * files, records their sizes, and sorts them newest first. PrecitajObsahVerzie loads one version
 * into a throwaway database and counts its foods and meals.
 */
#include "storage/version_list.h"

#include "core/database.h"
#include "storage/database_file.h"
#include "storage/folder_names.h"
#include "storage/unread_records.h"

#include <algorithm>
#include <sys/stat.h>

std::vector<TVerziaDatabazy> ZoznamVerzii(const std::string& cestaDatabazy) {
    std::vector<TVerziaDatabazy> verzie;
    // A database that has never had a file has no versions.
    if (cestaDatabazy.empty())
        return verzie;
    const std::string priecinok = PriecinokVerzii(cestaDatabazy);
    for (const std::string& meno : NazvyVPriecinku(priecinok)) {
        const auto nazov = RozoberNazovVerzie(meno);
        if (!nazov)
            continue;
        const std::string cesta = priecinok + "/" + meno;
        struct stat st {};
        // stat follows links, so a link to a regular file is listed with that file's size.
        if (::stat(cesta.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        verzie.push_back({cesta, *nazov, static_cast<uint64_t>(st.st_size)});
    }
    // The paths share the folder, so they order as the names do.
    std::sort(verzie.begin(), verzie.end(), [](const TVerziaDatabazy& a, const TVerziaDatabazy& b) {
        return NovsiaVerzia(a.Nazov, a.Cesta, b.Nazov, b.Cesta);
    });
    return verzie;
}

TObsahVerzie PrecitajObsahVerzie(const std::string& cesta) {
    TObsahVerzie obsah;
    TDatabaza db(false, false, false, "verzia");
    TNenacitaneZaznamy nenacitane;
    try {
        // A false return and an open failure both mark the version damaged, with counts of 0; any
        // other exception passes out of this function.
        if (!NacitajZoSuboru(db, cesta, &nenacitane)) {
            obsah.Poskodena = true;
            return obsah;
        }
    } catch (const TChybaOtvoreniaSuboru&) {
        obsah.Poskodena = true;
        return obsah;
    }
    // Records left unread also mark the version damaged, but the counts of what did load are still
    // given.
    obsah.Poskodena = nenacitane.Pocet > 0;
    obsah.Potraviny = db.PocetPotravin();
    obsah.Jedla = db.PocetJedal();
    return obsah;
}

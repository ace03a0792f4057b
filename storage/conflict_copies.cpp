/*
 * Recognizes and lists the conflict copies a sync leaves beside a database file. JeKonfliktnaKopia
 * folds both names with BezDiakritiky, splits the database's name into stem and extension, and
 * accepts a name that starts with the stem, ends with the extension and has "conflict" or
 * "konflikt" in the part between. NajdiKonfliktneKopie splits the path into folder and name, tests
 * every name NazvyVPriecinku lists there, keeps only regular files, and sorts them by modification
 * time, then by name.
 */
#include "storage/conflict_copies.h"

#include "core/folding.h"
#include "storage/folder_names.h"

#include <algorithm>
#include <sys/stat.h>

bool JeKonfliktnaKopia(const std::string& nazovDatabazy, const std::string& nazov) {
    const std::string databaza = BezDiakritiky(nazovDatabazy);
    const std::string kopia = BezDiakritiky(nazov);
    if (kopia == databaza)
        return false;
    // A dot at position 0, as in ".kuchyna", counts as no extension, so the whole name is the
    // stem; "kuchyna.dat" gives "kuchyna" and ".dat".
    const auto bodka = databaza.rfind('.');
    const std::string kmen = bodka == std::string::npos || bodka == 0 ? databaza : databaza.substr(0, bodka);
    const std::string pripona = bodka == std::string::npos || bodka == 0 ? std::string() : databaza.substr(bodka);
    // The name must be strictly longer than stem and extension together, so some text lies between
    // them to search.
    if (kopia.size() <= kmen.size() + pripona.size() || !kopia.starts_with(kmen) || !kopia.ends_with(pripona))
        return false;
    const std::string_view medzi =
        std::string_view(kopia).substr(kmen.size(), kopia.size() - kmen.size() - pripona.size());
    return medzi.find("conflict") != std::string_view::npos || medzi.find("konflikt") != std::string_view::npos;
}

std::vector<TKonfliktnaKopia> NajdiKonfliktneKopie(const std::string& cestaDatabazy) {
    std::vector<TKonfliktnaKopia> kopie;
    const auto lomka = cestaDatabazy.rfind('/');
    // A path without a slash means the current folder, and a path like "/kuchyna.dat" leaves an
    // empty folder, which is listed as "/".
    const std::string priecinok = lomka == std::string::npos ? std::string(".") : cestaDatabazy.substr(0, lomka);
    const std::string nazovDatabazy = lomka == std::string::npos ? cestaDatabazy : cestaDatabazy.substr(lomka + 1);
    if (nazovDatabazy.empty())
        return kopie;
    for (const std::string& nazov : NazvyVPriecinku(priecinok.empty() ? "/" : priecinok)) {
        if (!JeKonfliktnaKopia(nazovDatabazy, nazov))
            continue;
        const std::string cesta = (lomka == std::string::npos ? std::string() : priecinok + "/") + nazov;
        struct stat st {};
        if (::stat(cesta.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        kopie.push_back({cesta, nazov, st.st_mtime});
    }
    // Copies with the same time are ordered by name, so the result does not depend on the listing
    // order.
    std::sort(kopie.begin(), kopie.end(), [](const TKonfliktnaKopia& a, const TKonfliktnaKopia& b) {
        return a.Cas != b.Cas ? a.Cas < b.Cas : a.Nazov < b.Nazov;
    });
    return kopie;
}

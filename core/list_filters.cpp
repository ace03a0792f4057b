/*
 * Sets the Zobrazit flag on each food or meal from a category and a set of names, and takes the
 * names from a list selection. The food filter gathers the folded ingredient names of every named
 * visible meal. The meal filter folds the given food names. Each filter then walks its chain once,
 * checking the category and then looking the record's folded name up in the set. The name helpers
 * read the visible records that the selection flags mark.
 */
#include "list_filters.h"

#include "all_categories.h"
#include "database.h"
#include "folding.h"

#include <string_view>
#include <unordered_set>

// Both filters gather the folded names they look for into a hash set first,
// so that one pass over the chain decides every record: with thousands of
// records selected, testing each record against each name would be quadratic.

namespace {

// A set of folded names that finds views too, without building a text.
struct THashTextu {
    using is_transparent = void;
    // Together with std::equal_to<>, this makes contains take a std::string_view directly.
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using TMnozinaMien = std::unordered_set<std::string, THashTextu, std::equal_to<>>;

bool jeVKategorii(const std::string& kategoria, const std::string& kategoriaZaznamu) {
    return kategoria == VsetkyKategorie || kategoria == kategoriaZaznamu;
}

template <typename T> std::vector<std::string> nazvy(TZobrazeneZaznamy<T> zobrazene, const std::vector<bool>& vyber) {
    std::vector<std::string> nazvy;
    for (const T* z : VybraneZaznamy(zobrazene, vyber))
        nazvy.emplace_back(std::string_view(z->Nazov));
    return nazvy;
}

} // namespace

void FiltrujPotravinyPodlaJedla(TDatabaza& databaza, const std::string& kategoria,
                                const std::vector<std::string>& jedla) {
    TMnozinaMien potrebne;
    // One string, passed to every SkladanyNazovPolozky call, serves the whole loop.
    std::string pomocny;
    for (const std::string& nazov : jedla) {
        // Names are folded before lookup. A hidden meal, or a name with no meal, adds no
        // ingredient.
        const TJedlo* jedlo = databaza.NajdiJedlo(BezDiakritiky(nazov));
        if (!jedlo || !jedlo->Zobrazit)
            continue;
        for (const TPotravina* i = jedlo->Potraviny; i; i = i->Dalsi)
            potrebne.emplace(SkladanyNazovPolozky(*i, pomocny));
    }
    // Only an empty name list lets the category decide alone. Names that match no visible meal
    // leave the set empty, so no food passes.
    const bool bezMien = jedla.empty();
    for (TPotravina* p = databaza.PrvaPotravina(); p; p = p->Dalsi)
        p->Zobrazit = jeVKategorii(kategoria, p->Kategoria) && (bezMien || potrebne.contains(p->SkladanyNazov()));
}

void FiltrujJedlaPodlaPotraviny(TDatabaza& databaza, const std::string& kategoria,
                                const std::vector<std::string>& potraviny) {
    TMnozinaMien hladane;
    for (const std::string& nazov : potraviny)
        hladane.insert(BezDiakritiky(nazov));
    const bool bezMien = potraviny.empty();
    std::string pomocny;
    for (TJedlo* j = databaza.PrveJedlo(); j; j = j->Dalsi) {
        bool zobrazit = jeVKategorii(kategoria, j->Kategoria);
        if (zobrazit && !bezMien) {
            zobrazit = false;
            // Stops at the first ingredient found in the set.
            for (const TPotravina* i = j->Potraviny; i && !zobrazit; i = i->Dalsi)
                zobrazit = hladane.contains(SkladanyNazovPolozky(*i, pomocny));
        }
        j->Zobrazit = zobrazit;
    }
}

std::vector<std::string> NazvyVybranychJedal(const TDatabaza& databaza, const std::vector<bool>& vyber) {
    return nazvy(databaza.ZobrazeneJedla(), vyber);
}

std::vector<std::string> NazvyVybranychPotravin(const TDatabaza& databaza, const std::vector<bool>& vyber) {
    return nazvy(databaza.ZobrazenePotraviny(), vyber);
}

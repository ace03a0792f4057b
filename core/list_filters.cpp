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

bool jeVKategorii(const std::string& kategoria, const std::string& kategoriaZaznamu) {
    return kategoria == VsetkyKategorie || kategoria == kategoriaZaznamu;
}

} // namespace

void FiltrujPotravinyPodlaJedla(TDatabaza& databaza, const std::string& kategoria,
                                const std::vector<std::string>& jedla) {
    // Views into the ingredients' own folded names: the meals stay untouched
    // while the foods are filtered.
    std::unordered_set<std::string_view> potrebne;
    for (const std::string& nazov : jedla) {
        const TJedlo* jedlo = databaza.NajdiJedlo(BezDiakritiky(nazov));
        if (!jedlo || !jedlo->Zobrazit)
            continue;
        for (const TPotravina* i = jedlo->Potraviny; i; i = i->Dalsi)
            potrebne.insert(i->SkladanyNazov());
    }
    const bool bezMien = jedla.empty();
    for (TPotravina* p = databaza.PrvaPotravina(); p; p = p->Dalsi)
        p->Zobrazit = jeVKategorii(kategoria, p->Kategoria) && (bezMien || potrebne.contains(p->SkladanyNazov()));
}

void FiltrujJedlaPodlaPotraviny(TDatabaza& databaza, const std::string& kategoria,
                                const std::vector<std::string>& potraviny) {
    std::unordered_set<std::string> hladane;
    for (const std::string& nazov : potraviny)
        hladane.insert(BezDiakritiky(nazov));
    const bool bezMien = potraviny.empty();
    for (TJedlo* j = databaza.PrveJedlo(); j; j = j->Dalsi) {
        bool zobrazit = jeVKategorii(kategoria, j->Kategoria);
        if (zobrazit && !bezMien) {
            zobrazit = false;
            for (const TPotravina* i = j->Potraviny; i && !zobrazit; i = i->Dalsi)
                zobrazit = hladane.contains(i->SkladanyNazov());
        }
        j->Zobrazit = zobrazit;
    }
}

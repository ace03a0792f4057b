/*
 * Builds the shortage lines for an ingredient list. The list's needs come grouped by folded name
 * and unit family. Each need is scaled to the portions, looked up in the stock by that name, and
 * weighed in the family's smallest unit. Only a need the stock does not cover becomes a line.
 */
#include "stock_shortage.h"

#include "database.h"
#include "meal_needs.h"
#include "portions.h"
#include "shown_names.h"
#include "stock_changes.h"

#include <cstdint>

std::vector<std::string> ChybajucePotraviny(const TDatabaza& databaza, const TPotravina* potraviny, int porcie,
                                            int povodne) {
    std::vector<std::string> riadky;
    for (TPotrebaJedla& potreba : PotrebyJedla(potraviny)) {
        potreba.Mnozstvo = NaPorcie(potreba.Mnozstvo, porcie, povodne);
        const TPotravina* zasoba = databaza.NajdiPotravinu(potreba.Skladany);
        const auto j = zasoba ? RodinaJednotky(zasoba->JednotkaMn) : std::nullopt;
        // The stock is widened to 64 bits, so a large stock times its unit's multiple cannot
        // overflow. A stock food of another family, or with an unknown unit, fails this test.
        if (j && j->Rodina == potreba.Rodina && int64_t{zasoba->Mnozstvo} * j->Nasobok >= potreba.Mnozstvo)
            continue;
        const TMnozstvoVJednotke treba = VNajvacsejJednotke(potreba.Mnozstvo, potreba.Rodina, potreba.NajvacsiNasobok);
        std::string riadok = NazovDoSpravy(zasoba ? std::string_view(zasoba->Nazov) : potreba.Prva->Nazov);
        riadok += ": treba " + std::to_string(treba.Mnozstvo) + ' ' + std::string(treba.Jednotka) + ", ";
        if (zasoba)
            riadok += "doma " + std::to_string(zasoba->Mnozstvo) + ' ' + NazovDoSpravy(zasoba->JednotkaMn);
        else
            riadok += "nie je doma";
        riadky.push_back(std::move(riadok));
    }
    return riadky;
}

#include "meal_needs.h"

#include "records.h"

#include <algorithm>

namespace {

// Each item adds less than 2^42 in the smallest unit, so a sum held within
// +-2^62 never overflows; a need clamped there is still beyond any stock.
constexpr int64_t HranicaSuctu = int64_t{1} << 62;

} // namespace

std::vector<TPotrebaJedla> PotrebyJedla(const TPotravina* potraviny) {
    // A meal has a handful of ingredients: a sorted vector is all it takes.
    std::vector<TPotrebaJedla> potreby;
    std::string pomocny;
    for (const TPotravina* p = potraviny; p; p = p->Dalsi) {
        const auto j = RodinaJednotky(p->JednotkaMn);
        if (!j) // the ingredient parser never keeps such a unit
            continue;
        const std::string_view skladany = SkladanyNazovPolozky(*p, pomocny);
        auto it = std::find_if(potreby.begin(), potreby.end(),
                               [&](const TPotrebaJedla& n) { return n.Rodina == j->Rodina && n.Skladany == skladany; });
        if (it == potreby.end())
            it = potreby.insert(potreby.end(), TPotrebaJedla{std::string(skladany), j->Rodina, p, 0, 1});
        it->Mnozstvo = std::clamp(it->Mnozstvo + p->Mnozstvo * j->Nasobok, -HranicaSuctu, HranicaSuctu);
        it->NajvacsiNasobok = std::max(it->NajvacsiNasobok, j->Nasobok);
    }
    std::sort(potreby.begin(), potreby.end(), [](const TPotrebaJedla& a, const TPotrebaJedla& b) {
        return a.Skladany != b.Skladany ? a.Skladany < b.Skladany : a.Rodina < b.Rodina;
    });
    return potreby;
}

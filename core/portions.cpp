/*
 * Scales ingredient quantities to another number of portions, using a ceiling division done in
 * 128-bit arithmetic and clamped back to int64_t. MnozstvoNaPorcie converts a quantity to its
 * family's smallest unit through VNajmensejJednotke and scales it there with NaPorcie. It then
 * walks JednotkyMnozstva to pick the unit to write the result in.
 */
#include "portions.h"

#include "ingredients.h"

#include <limits>

namespace {

using TSiroke = __int128;

// Saturates to the int64_t range; a product of an int64_t with an int or another int64_t always
// fits in __int128, so nothing overflows before this.
int64_t obmedz(TSiroke hodnota) {
    constexpr auto najmenej = std::numeric_limits<int64_t>::min();
    constexpr auto najviac = std::numeric_limits<int64_t>::max();
    return hodnota < najmenej ? najmenej : hodnota > najviac ? najviac : static_cast<int64_t>(hodnota);
}

} // namespace

int64_t NaPorcie(int64_t potreba, int porcie, int povodne) {
    if (povodne <= 0 || porcie <= 0 || porcie == povodne)
        return potreba;
    const TSiroke sucin = TSiroke{potreba} * porcie;
    // Division truncates toward zero, which rounds a negative share up
    // already.
    TSiroke podiel = sucin / povodne;
    // Only a positive remainder raises the quotient: 10 for 1 of 3 portions gives 10 / 3 = 3,
    // rounded up to 4.
    if (sucin > 0 && sucin % povodne != 0)
        ++podiel;
    return obmedz(podiel);
}

TMnozstvoVJednotke MnozstvoNaPorcie(int64_t mnozstvo, std::string_view jednotka, int porcie, int povodne) {
    if (povodne <= 0 || porcie <= 0 || porcie == povodne)
        return {mnozstvo, jednotka};
    const auto vlastna = RodinaJednotky(jednotka);
    if (!vlastna)
        return {NaPorcie(mnozstvo, porcie, povodne), jednotka};
    const int64_t najmensie = NaPorcie(VNajmensejJednotke(mnozstvo, jednotka).Mnozstvo, porcie, povodne);
    // The ingredient's own unit is kept when the scaled smallest-unit amount divides evenly by
    // that unit's factor.
    if (najmensie % vlastna->Nasobok == 0)
        return {najmensie / vlastna->Nasobok, jednotka};
    // The units of a family come largest first, and its smallest divides
    // every quantity.
    for (std::string_view ina : JednotkyMnozstva) {
        const auto r = RodinaJednotky(ina);
        // The first unit of the family that divides the amount is the largest such unit.
        if (r->Rodina == vlastna->Rodina && najmensie % r->Nasobok == 0)
            return {najmensie / r->Nasobok, ina};
    }
    return {najmensie, jednotka};
}

TMnozstvoVJednotke VNajmensejJednotke(int64_t mnozstvo, std::string_view jednotka) {
    const auto rodina = RodinaJednotky(jednotka);
    if (!rodina)
        return {mnozstvo, jednotka};
    // The last unit of each family is its smallest.
    std::string_view najmensia;
    for (std::string_view ina : JednotkyMnozstva)
        if (RodinaJednotky(ina)->Rodina == rodina->Rodina)
            najmensia = ina;
    return {obmedz(TSiroke{mnozstvo} * rodina->Nasobok), najmensia};
}

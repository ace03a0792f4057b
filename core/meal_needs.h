#pragma once

#include "ingredients.h"

#include <cstdint>
#include <string>
#include <vector>

class TPotravina;

// What a meal needs of one folded name in one unit family.
struct TPotrebaJedla {
    std::string Skladany;
    TRodinaJednotiek Rodina;
    // The ingredient met first, whose name stands when no food has it.
    const TPotravina* Prva;
    // In the family's smallest unit.
    int64_t Mnozstvo;
    // The factor of the largest unit its items were written in: the need
    // reads best in a unit no larger than that.
    int64_t NajvacsiNasobok;
};

// The needs of an ingredient list, summed per folded name and unit family in
// the family's smallest unit as the stock check sums them, by folded name and
// then mass, volume, pieces. Items whose unit is none of the seven are left
// out.
std::vector<TPotrebaJedla> PotrebyJedla(const TPotravina* potraviny);

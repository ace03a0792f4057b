#include "generator.h"

#include "meal_candidates.h"
#include "slot_labels.h"

#include "core/database.h"

#include <array>
#include <vector>

namespace {

const std::string KategoriaRanajok = "Raňajky";
const std::string KategoriaPolievok = "Polievky";
const std::vector<std::string> VylucneKategorie = {"Raňajky", "Polievky", "Dezerty", "Šaláty", "Múčniky", "Koláče"};

constexpr std::string_view NovyRiadok = "\r\n";

struct Chod {
    bool ziadany;
    std::string_view popis;
    const std::vector<const TJedlo*>* kandidati;
};

} // namespace

std::string GenerujJedalnyListok(const TDatabaza& databaza, bool ranajky, bool polievka, bool obed, bool vecera,
                                 int32_t dni) {
    TRovnomernaNahoda nahoda;
    return GenerujJedalnyListok(databaza, ranajky, polievka, obed, vecera, dni, nahoda);
}

std::string GenerujJedalnyListok(const TDatabaza& databaza, bool ranajky, bool polievka, bool obed, bool vecera,
                                 int32_t dni, TNahoda& nahoda) {
    // The candidates cannot change during a call, so they are gathered once
    // instead of once per slot and day; candidate r is still the r-th in chain
    // order, as a walk of the chain would number it.
    const std::vector<const TJedlo*> ziadne;
    const auto ranajkove = ranajky ? JedlaVKategorii(databaza, KategoriaRanajok) : ziadne;
    const auto polievkove = polievka ? JedlaVKategorii(databaza, KategoriaPolievok) : ziadne;
    const auto hlavne = obed || vecera ? JedlaMimoKategorii(databaza, VylucneKategorie) : ziadne;
    const std::array<Chod, 4> chody = {{
        {ranajky, PopisyChodov[0], &ranajkove},
        {polievka, PopisyChodov[1], &polievkove},
        {obed, PopisyChodov[2], &hlavne},
        {vecera, PopisyChodov[3], &hlavne},
    }};

    std::string text;
    for (int32_t den = 1; den <= dni; ++den) {
        text += std::to_string(den);
        text += ". deň";
        text += NovyRiadok;
        text += "---------";
        text += NovyRiadok;
        for (const Chod& chod : chody) {
            const auto& kandidati = *chod.kandidati;
            if (!chod.ziadany || kandidati.empty())
                continue;
            const TJedlo* jedlo = kandidati[static_cast<size_t>(nahoda.Cislo(static_cast<int32_t>(kandidati.size())))];
            text += chod.popis;
            text += jedlo->Nazov;
            text += NovyRiadok;
        }
        text += NovyRiadok;
    }
    return text;
}

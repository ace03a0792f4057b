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

// The candidates that feed one or more slots, in chain order.
class Zasobnik {
public:
    Zasobnik(std::vector<const TJedlo*> kandidati, bool bezOpakovania)
        : kandidati_(std::move(kandidati)), bezOpakovania_(bezOpakovania) {}

    bool Prazdny() const { return kandidati_.empty(); }

    // Must not be called on an empty pool.
    const TJedlo* Vyber(TNahoda& nahoda) {
        if (!bezOpakovania_)
            return kandidati_[tah(nahoda, kandidati_.size())];
        // Started over only when a draw finds nothing left, so the meal last
        // used may come up again first in the next round.
        if (nepouzite_.empty())
            nepouzite_ = kandidati_;
        // Erasing keeps the rest in chain order. A plan has at most a few
        // dozen slots, so the linear erase costs no more than gathering the
        // candidates did.
        const auto poloha = nepouzite_.begin() + static_cast<std::ptrdiff_t>(tah(nahoda, nepouzite_.size()));
        const TJedlo* jedlo = *poloha;
        nepouzite_.erase(poloha);
        return jedlo;
    }

private:
    static size_t tah(TNahoda& nahoda, size_t n) { return static_cast<size_t>(nahoda.Cislo(static_cast<int32_t>(n))); }

    const std::vector<const TJedlo*> kandidati_;
    std::vector<const TJedlo*> nepouzite_;
    const bool bezOpakovania_;
};

struct Chod {
    bool ziadany;
    std::string_view popis;
    Zasobnik* zasobnik;
};

} // namespace

std::string GenerujJedalnyListok(const TDatabaza& databaza, bool ranajky, bool polievka, bool obed, bool vecera,
                                 int32_t dni, bool bezOpakovania) {
    TRovnomernaNahoda nahoda;
    return GenerujJedalnyListok(databaza, ranajky, polievka, obed, vecera, dni, bezOpakovania, nahoda);
}

std::string GenerujJedalnyListok(const TDatabaza& databaza, bool ranajky, bool polievka, bool obed, bool vecera,
                                 int32_t dni) {
    return GenerujJedalnyListok(databaza, ranajky, polievka, obed, vecera, dni, false);
}

std::string GenerujJedalnyListok(const TDatabaza& databaza, bool ranajky, bool polievka, bool obed, bool vecera,
                                 int32_t dni, TNahoda& nahoda) {
    return GenerujJedalnyListok(databaza, ranajky, polievka, obed, vecera, dni, false, nahoda);
}

std::string GenerujJedalnyListok(const TDatabaza& databaza, bool ranajky, bool polievka, bool obed, bool vecera,
                                 int32_t dni, bool bezOpakovania, TNahoda& nahoda) {
    // The candidates cannot change during a call, so they are gathered once,
    // all three pools in one walk, instead of once per slot and day;
    // candidate r is still the r-th in chain order, as a walk of the chain
    // would number it. A slot not asked for gathers nothing.
    auto pooly = JedlaPodlaVyberov(databaza,
                                   {
                                       {ranajky ? std::vector{KategoriaRanajok} : std::vector<std::string>{}},
                                       {polievka ? std::vector{KategoriaPolievok} : std::vector<std::string>{}},
                                       {obed || vecera ? VylucneKategorie : std::vector<std::string>{}, obed || vecera},
                                   });
    Zasobnik ranajkove(std::move(pooly[0]), bezOpakovania);
    Zasobnik polievkove(std::move(pooly[1]), bezOpakovania);
    Zasobnik hlavne(std::move(pooly[2]), bezOpakovania);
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
            if (!chod.ziadany || chod.zasobnik->Prazdny())
                continue;
            text += chod.popis;
            text += chod.zasobnik->Vyber(nahoda)->Nazov;
            text += NovyRiadok;
        }
        text += NovyRiadok;
    }
    return text;
}

/*
 * Generates a meal-plan text for a number of days. The public overloads only fill in defaults: a
 * uniform generator made at each call, repetition allowed, options built from bezOpakovania alone.
 * All of them end in the overload that takes TVolbyListka and a TNahoda. That one builds the three
 * candidate pools once through ZasobnikyChodov and maps the four slots onto them, lunch and dinner
 * onto the same pool. For each day it then appends a heading and one line per wanted slot, drawn
 * from that slot's pool.
 */
#include "generator.h"

#include "meal_candidates.h"
#include "plan_options.h"
#include "slot_labels.h"

#include "core/database.h"

#include <array>
#include <vector>

namespace {

const std::string KategoriaRanajok = "Raňajky";
const std::string KategoriaPolievok = "Polievky";
// Lunch and dinner draw from meals outside these six categories, so this list goes into the third
// selection together with the true flag.
const std::vector<std::string> VylucneKategorie = {"Raňajky", "Polievky", "Dezerty", "Šaláty", "Múčniky", "Koláče"};

// The kept-plan reader accepts these line ends by dropping the CR before each LF.
constexpr std::string_view NovyRiadok = "\r\n";

// One of a day's four slots: whether it is asked for, the label that begins its line, and the pool
// it draws from; two slots may point at one pool.
struct Chod {
    bool ziadany;
    std::string_view popis;
    TZasobnikJedal* zasobnik;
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
    return GenerujJedalnyListok(databaza, ranajky, polievka, obed, vecera, dni,
                                TVolbyListka{.bezOpakovania = bezOpakovania}, nahoda);
}

std::string GenerujJedalnyListok(const TDatabaza& databaza, bool ranajky, bool polievka, bool obed, bool vecera,
                                 int32_t dni, const TVolbyListka& volby) {
    TRovnomernaNahoda nahoda;
    return GenerujJedalnyListok(databaza, ranajky, polievka, obed, vecera, dni, volby, nahoda);
}

std::vector<TZasobnikJedal> ZasobnikyChodov(const TDatabaza& databaza, const std::array<bool, 4>& chody,
                                            const TVolbyListka& volby) {
    // The candidates cannot change during a plan, so they are gathered once,
    // all three pools in one walk, instead of once per slot and day;
    // candidate r is still the r-th in chain order, as a walk of the chain
    // would number it. A slot not asked for gathers nothing.
    const bool hlavne = chody[2] || chody[3];
    // The generator indexes the result as 0 breakfast, 1 soup and 2 lunch with dinner, so these
    // three selections must stay in this order.
    auto pooly =
        JedlaPodlaVyberov(databaza, {
                                        {chody[0] ? std::vector{KategoriaRanajok} : std::vector<std::string>{}},
                                        {chody[1] ? std::vector{KategoriaPolievok} : std::vector<std::string>{}},
                                        {hlavne ? VylucneKategorie : std::vector<std::string>{}, hlavne},
                                    });
    std::vector<TZasobnikJedal> zasobniky;
    zasobniky.reserve(pooly.size());
    // Each pool is moved into PripravKandidatov with the options; the result, together with the
    // no-repeat flag, becomes one stack per pool.
    for (std::vector<const TJedlo*>& pool : pooly)
        zasobniky.emplace_back(PripravKandidatov(databaza, std::move(pool), volby), volby.bezOpakovania);
    return zasobniky;
}

std::string GenerujJedalnyListok(const TDatabaza& databaza, bool ranajky, bool polievka, bool obed, bool vecera,
                                 int32_t dni, const TVolbyListka& volby, TNahoda& nahoda) {
    std::vector<TZasobnikJedal> zasobniky = ZasobnikyChodov(databaza, {ranajky, polievka, obed, vecera}, volby);
    // Lunch and dinner both point at zasobniky[2], so with bezOpakovania a meal drawn for lunch is
    // not drawn again for dinner until that pool starts over.
    const std::array<Chod, 4> chody = {{
        {ranajky, PopisyChodov[0], &zasobniky[0]},
        {polievka, PopisyChodov[1], &zasobniky[1]},
        {obed, PopisyChodov[2], &zasobniky[2]},
        {vecera, PopisyChodov[3], &zasobniky[2]},
    }};

    std::string text;
    // Days are numbered from 1; with dni zero or negative the loop never runs and the result is an
    // empty string.
    for (int32_t den = 1; den <= dni; ++den) {
        text += std::to_string(den);
        text += ". deň";
        text += NovyRiadok;
        text += "---------";
        text += NovyRiadok;
        for (const Chod& chod : chody) {
            // A wanted slot whose pool has no candidate is left out, so a day may consist of its
            // heading, the hyphen line and the empty line alone.
            if (!chod.ziadany || chod.zasobnik->Prazdny())
                continue;
            text += chod.popis;
            // Reached only for a non-empty pool, after the check above; draws happen in slot order
            // within each day.
            text += chod.zasobnik->Vyber(nahoda)->Nazov;
            text += NovyRiadok;
        }
        text += NovyRiadok;
    }
    return text;
}

#include "meal_swap.h"

#include "generator.h"
#include "plan_meals.h"
#include "slot_labels.h"

#include "core/records.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

// Where line `riadok` starts and how long it is, without its LF and a CR
// before it; none past the last line.
std::optional<std::pair<size_t, size_t>> miestoRiadku(std::string_view text, int32_t riadok) {
    if (riadok < 0)
        return std::nullopt;
    size_t zaciatok = 0;
    for (int32_t i = 0; i < riadok; ++i) {
        const size_t lf = text.find('\n', zaciatok);
        if (lf == std::string_view::npos)
            return std::nullopt;
        zaciatok = lf + 1;
    }
    size_t koniec = text.find('\n', zaciatok);
    if (koniec == std::string_view::npos)
        koniec = text.size();
    if (koniec > zaciatok && text[koniec - 1] == '\r')
        --koniec;
    return std::pair{zaciatok, koniec - zaciatok};
}

// The slot whose label opens the line, or -1.
int chodRiadku(std::string_view riadok) {
    for (size_t i = 0; i < PopisyChodov.size(); ++i)
        if (riadok.starts_with(PopisyChodov[i]))
            return static_cast<int>(i);
    return -1;
}

} // namespace

bool JeRiadokChodu(std::string_view text, int32_t riadok) {
    const auto miesto = miestoRiadku(text, riadok);
    return miesto && chodRiadku(text.substr(miesto->first, miesto->second)) >= 0;
}

std::optional<std::string> NovyRiadokChodu(const TDatabaza& databaza, std::string_view text, int32_t riadok,
                                           const TVolbyListka& volby, TNahoda& nahoda) {
    const auto miesto = miestoRiadku(text, riadok);
    if (!miesto)
        return std::nullopt;
    const int chod = chodRiadku(text.substr(miesto->first, miesto->second));
    if (chod < 0)
        return std::nullopt;
    std::array<bool, 4> chody{};
    chody[static_cast<size_t>(chod)] = true;
    // The meals the plan names are used up whether or not the plan was drawn
    // without repeats: a swap is asked for to get something else.
    TVolbyListka bezOpakovania = volby;
    bezOpakovania.bezOpakovania = true;
    std::vector<TZasobnikJedal> zasobniky = ZasobnikyChodov(databaza, chody, bezOpakovania);
    // The pool of the slot: breakfast, soup, or lunch and dinner together.
    TZasobnikJedal& zasobnik = zasobniky[static_cast<size_t>(std::min(chod, 2))];
    if (zasobnik.Prazdny())
        return std::nullopt;
    for (const TJedloListka& j : PrecitajJedalnyListok(databaza, text).Najdene)
        zasobnik.Pouzi(j.Jedlo);
    std::string novy(PopisyChodov[static_cast<size_t>(chod)]);
    novy += zasobnik.Vyber(nahoda)->Nazov;
    return novy;
}

std::optional<std::string> VymenJedloVListku(const TDatabaza& databaza, std::string_view text, int32_t riadok,
                                             const TVolbyListka& volby, TNahoda& nahoda) {
    const std::optional<std::string> novy = NovyRiadokChodu(databaza, text, riadok, volby, nahoda);
    if (!novy)
        return std::nullopt;
    const auto [zaciatok, dlzka] = *miestoRiadku(text, riadok);
    std::string vysledok(text.substr(0, zaciatok));
    vysledok += *novy;
    vysledok += text.substr(zaciatok + dlzka);
    return vysledok;
}

#include "shopping_list.h"

#include "plan_meals.h"

#include "core/database.h"
#include "core/ingredients.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

constexpr std::string_view NovyRiadok = "\r\n";

// Needs are keyed by the ingredients' folded names (ingredients keep none of
// their own).
struct Kluc {
    std::string skladany;
    TRodinaJednotiek rodina;

    bool operator==(const Kluc&) const = default;
    bool operator<(const Kluc& iny) const {
        if (skladany != iny.skladany)
            return skladany < iny.skladany;
        return rodina < iny.rodina;
    }
};

struct HashKluca {
    size_t operator()(const Kluc& k) const {
        return std::hash<std::string_view>{}(k.skladany) * 3 + static_cast<size_t>(k.rodina);
    }
};

struct Potreba {
    // The ingredient met first, whose name stands when no food matches.
    const TPotravina* prva;
    // In the family's smallest unit.
    int64_t mnozstvo;
};

constexpr int64_t Najviac = std::numeric_limits<int64_t>::max();

// Both for numbers that are not negative.
int64_t Sucet(int64_t a, int64_t b) {
    return a > Najviac - b ? Najviac : a + b;
}
int64_t Sucin(int64_t a, int64_t b) {
    return b != 0 && a > Najviac / b ? Najviac : a * b;
}

// The quantity in the largest unit of its family that keeps it whole. The unit
// table lists each family from its largest unit down to its smallest, whose
// factor 1 keeps every quantity whole.
std::string SJednotkou(int64_t mnozstvo, TRodinaJednotiek rodina) {
    for (std::string_view jednotka : JednotkyMnozstva) {
        const TJednotkaVRodine j = *RodinaJednotky(jednotka);
        if (j.Rodina == rodina && mnozstvo % j.Nasobok == 0)
            return std::to_string(mnozstvo / j.Nasobok) + " " + std::string(jednotka);
    }
    return std::to_string(mnozstvo);
}

// What is at home of one need, in the family's smallest unit.
int64_t Doma(const TPotravina* zasoba, TRodinaJednotiek rodina) {
    if (!zasoba)
        return 0;
    const auto j = RodinaJednotky(zasoba->JednotkaMn);
    if (!j || j->Rodina != rodina)
        return 0;
    return std::max<int64_t>(zasoba->Mnozstvo, 0) * j->Nasobok;
}

struct Riadok {
    Kluc kluc;
    std::string text;
};

} // namespace

std::string NakupnyZoznam(const TDatabaza& databaza, const std::string& jedalnyListok) {
    const TJedlaListka listok = PrecitajJedalnyListok(databaza, jedalnyListok);

    // Each meal's ingredients are walked once however many lines name it, so
    // the work grows with the lines and the distinct meals' ingredients only.
    std::unordered_map<Kluc, Potreba, HashKluca> potreby;
    std::string pomocny;
    for (const auto& [jedlo, pocet] : listok.Najdene)
        for (const TPotravina* p = jedlo->Potraviny; p; p = p->Dalsi) {
            const auto j = RodinaJednotky(p->JednotkaMn);
            if (!j) // the ingredient parser never keeps such a unit
                continue;
            auto& potreba =
                potreby.try_emplace(Kluc{std::string(SkladanyNazovPolozky(*p, pomocny)), j->Rodina}, Potreba{p, 0})
                    .first->second;
            const int64_t naJedlo = std::max<int64_t>(p->Mnozstvo, 0) * j->Nasobok;
            potreba.mnozstvo = Sucet(potreba.mnozstvo, Sucin(naJedlo, pocet));
        }

    std::vector<Riadok> riadky;
    for (const auto& [kluc, potreba] : potreby) {
        const TPotravina* zasoba = databaza.NajdiPotravinu(kluc.skladany);
        const int64_t kupit = potreba.mnozstvo - Doma(zasoba, kluc.rodina);
        if (kupit <= 0)
            continue;
        const std::string& nazov = zasoba ? zasoba->Nazov : potreba.prva->Nazov;
        riadky.push_back({kluc, nazov + " " + SJednotkou(kupit, kluc.rodina)});
    }
    std::sort(riadky.begin(), riadky.end(), [](const Riadok& a, const Riadok& b) { return a.kluc < b.kluc; });

    std::string text;
    for (const Riadok& r : riadky) {
        text += r.text;
        text += NovyRiadok;
    }
    if (!listok.Nenajdene.empty()) {
        if (!text.empty())
            text += NovyRiadok;
        text += "Nenájdené jedlá:";
        text += NovyRiadok;
        for (const std::string& nazov : listok.Nenajdene) {
            text += nazov;
            text += NovyRiadok;
        }
    }
    if (text.empty()) {
        text = "Všetko potrebné je doma.";
        text += NovyRiadok;
    }
    return text;
}

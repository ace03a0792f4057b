#include "shopping_list.h"

#include "plan_meals.h"

#include "core/database.h"
#include "core/history_texts.h"
#include "core/ingredients.h"
#include "core/portions.h"
#include "core/shown_names.h"
#include "core/stock_changes.h"

#include <algorithm>
#include <limits>
#include <optional>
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

constexpr int64_t Najviac = std::numeric_limits<int64_t>::max();

// Both for numbers that are not negative.
int64_t Sucet(int64_t a, int64_t b) {
    return a > Najviac - b ? Najviac : a + b;
}
int64_t Sucin(int64_t a, int64_t b) {
    return b != 0 && a > Najviac / b ? Najviac : a * b;
}

// What the plan needs of one folded name in one family.
struct Potreba {
    // The map's own key, which stays where it is while the map lives.
    const Kluc* kluc;
    // The ingredient met first, whose name stands when no food matches.
    const TPotravina* prva;
    // In the family's smallest unit.
    int64_t mnozstvo;
};

using TPoradiePotrieb = std::unordered_map<Kluc, size_t, HashKluca>;

// The needs of a plan's meals, in the list's order; their keys live in
// `poradie`. A meal that gives its portions is scaled to `osoby` (NaPorcie)
// need by need, each summed over the meal first, then counted for every line
// that names it.
std::vector<Potreba> PotrebyListka(const TJedlaListka& listok, TPoradiePotrieb& poradie, int osoby) {
    // Each meal's ingredients are walked once however many lines name it, so
    // the work grows with the lines and the distinct meals' ingredients only.
    std::vector<Potreba> potreby;
    std::string pomocny;
    // One meal's sums, by the index of their need; a meal has a handful.
    std::vector<std::pair<size_t, int64_t>> jedla;
    for (const auto& [jedlo, pocet] : listok.Najdene) {
        jedla.clear();
        for (const TPotravina* p = jedlo->Potraviny; p; p = p->Dalsi) {
            const auto j = RodinaJednotky(p->JednotkaMn);
            if (!j) // the ingredient parser never keeps such a unit
                continue;
            const auto [it, nova] =
                poradie.try_emplace(Kluc{std::string(SkladanyNazovPolozky(*p, pomocny)), j->Rodina}, potreby.size());
            if (nova)
                potreby.push_back({&it->first, p, 0});
            const int64_t naJedlo = std::max<int64_t>(p->Mnozstvo, 0) * j->Nasobok;
            auto sucet = std::find_if(jedla.begin(), jedla.end(), [&](const auto& s) { return s.first == it->second; });
            if (sucet == jedla.end())
                jedla.emplace_back(it->second, naJedlo);
            else
                sucet->second = Sucet(sucet->second, naJedlo);
        }
        // Summing before multiplying gives what adding each item on every
        // line gave, saturation included.
        for (const auto& [index, mnozstvo] : jedla)
            potreby[index].mnozstvo =
                Sucet(potreby[index].mnozstvo, Sucin(NaPorcie(mnozstvo, osoby, jedlo->Porcie), pocet));
    }
    std::sort(potreby.begin(), potreby.end(), [](const Potreba& a, const Potreba& b) { return *a.kluc < *b.kluc; });
    return potreby;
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

// The list's line for a need: the food's name when there is one, else the
// ingredient's; for a message, the name as messages show it.
std::string Riadok(const TPotravina* zasoba, const Potreba& potreba, int64_t kupit, bool doSpravy = false) {
    const std::string& nazov = zasoba ? zasoba->Nazov : potreba.prva->Nazov;
    return (doSpravy ? NazovDoSpravy(nazov) : nazov) + " " + TextMnozstva(kupit, potreba.kluc->rodina);
}

} // namespace

std::string NakupnyZoznam(const TDatabaza& databaza, const std::string& jedalnyListok, int osoby) {
    const TJedlaListka listok = PrecitajJedalnyListok(databaza, jedalnyListok);
    TPoradiePotrieb poradie;
    std::string text;
    for (const Potreba& potreba : PotrebyListka(listok, poradie, osoby)) {
        const TPotravina* zasoba = databaza.NajdiPotravinu(potreba.kluc->skladany);
        const int64_t kupit = potreba.mnozstvo - Doma(zasoba, potreba.kluc->rodina);
        if (kupit > 0) {
            text += Riadok(zasoba, potreba, kupit);
            text += NovyRiadok;
        }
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

TZmenaZasob NakupDoZasob(TDatabaza& databaza, const std::string& jedalnyListok, int osoby) {
    const TJedlaListka listok = PrecitajJedalnyListok(databaza, jedalnyListok);
    TPoradiePotrieb poradie;
    const std::vector<Potreba> potreby = PotrebyListka(listok, poradie, osoby);
    TZmenaZasob zmena;
    TDatabaza::TSkupinaZmien skupina(databaza, PopisNakupu());
    // The folded name of the last need the list had a line for: the needs of
    // one name stand together, and only the first of them may add its food.
    const std::string* predoslyNazov = nullptr;
    for (const Potreba& potreba : potreby) {
        const TRodinaJednotiek rodina = potreba.kluc->rodina;
        TPotravina* zasoba = databaza.NajdiPotravinu(potreba.kluc->skladany);
        const int64_t kupit = potreba.mnozstvo - Doma(zasoba, rodina);
        if (kupit <= 0)
            continue;
        const bool dalsiaRodina = predoslyNazov && *predoslyNazov == potreba.kluc->skladany;
        predoslyNazov = &potreba.kluc->skladany;
        // Named by the food as it stands now, so the line is the one the list
        // shows afterwards.
        auto vynechaj = [&] { zmena.Vynechane.push_back(Riadok(zasoba, potreba, kupit, true)); };
        const auto j = zasoba ? RodinaJednotky(zasoba->JednotkaMn) : std::nullopt;
        if ((zasoba && (!j || j->Rodina != rodina)) || (!zasoba && dalsiaRodina)) {
            vynechaj();
            continue;
        }
        const TMnozstvoVJednotke nove = VNajvacsejJednotke(potreba.mnozstvo, rodina, zasoba ? j->Nasobok : Najviac);
        if (nove.Mnozstvo > std::numeric_limits<int32_t>::max()) {
            vynechaj();
            continue;
        }
        const int32_t mnozstvo = static_cast<int32_t>(nove.Mnozstvo);
        if (zasoba) {
            // Copies: the edit takes the record's own fields by reference.
            const std::string nazov = zasoba->Nazov, kategoria = zasoba->Kategoria, obrazok = zasoba->Obrazok;
            databaza.UpravPotravinu(*zasoba, nazov, kategoria, mnozstvo, std::string(nove.Jednotka), obrazok);
        } else {
            databaza.PridajPotravinu(potreba.prva->Nazov, "", mnozstvo, std::string(nove.Jednotka), "");
        }
        zmena.Zmenene = true;
    }
    return zmena;
}

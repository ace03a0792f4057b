#include "shopping_list.h"

#include "plan_meals.h"
#include "quantity_text.h"

#include "core/database.h"
#include "core/history_texts.h"
#include "core/ingredients.h"
#include "core/portions.h"
#include "core/shop_sections.h"
#include "core/shown_names.h"
#include "core/stock_changes.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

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

// Brings needs into the stock one by one, as buying them does.
class TNakupovanie {
public:
    TNakupovanie(TDatabaza& databaza, TZmenaZasob& zmena) : databaza_(databaza), zmena_(zmena) {}

    // Sets the food of this name and family to `ciel` (in the family's
    // smallest unit), in the largest unit no larger than its own that keeps
    // it whole, or adds it under `nazov` without a category when there is
    // none. False when no food can take it: a food of that name in another
    // family or in a unit that is none of the seven, a further family of a
    // name that had no food, or an amount beyond 32 bits in its unit.
    bool Kup(TPotravina* zasoba, const std::string& skladany, TRodinaJednotiek rodina, std::string_view nazov,
             int64_t ciel) {
        // The needs of one name stand together, and only the first of them
        // may add its food.
        const bool dalsiaRodina = predoslyNazov_ && *predoslyNazov_ == skladany;
        predoslyNazov_ = &skladany;
        const auto j = zasoba ? RodinaJednotky(zasoba->JednotkaMn) : std::nullopt;
        if ((zasoba && (!j || j->Rodina != rodina)) || (!zasoba && dalsiaRodina))
            return false;
        const TMnozstvoVJednotke nove = VNajvacsejJednotke(ciel, rodina, zasoba ? j->Nasobok : Najviac);
        if (nove.Mnozstvo > std::numeric_limits<int32_t>::max())
            return false;
        const int32_t mnozstvo = static_cast<int32_t>(nove.Mnozstvo);
        if (zasoba) {
            // Copies: the edit takes the record's own fields by reference.
            const std::string nazovZasoby = zasoba->Nazov, kategoria = zasoba->Kategoria, obrazok = zasoba->Obrazok;
            databaza_.UpravPotravinu(*zasoba, nazovZasoby, kategoria, mnozstvo, std::string(nove.Jednotka), obrazok);
        } else {
            databaza_.PridajPotravinu(std::string(nazov), "", mnozstvo, std::string(nove.Jednotka), "");
        }
        zmena_.Zmenene = true;
        return true;
    }

private:
    TDatabaza& databaza_;
    TZmenaZasob& zmena_;
    // The folded name of the last need bought or left out; the caller's
    // text, which outlives the buying.
    const std::string* predoslyNazov_ = nullptr;
};

} // namespace

TPolozkyNakupu PolozkyNakupu(const TDatabaza& databaza, const std::string& jedalnyListok, int osoby) {
    TJedlaListka listok = PrecitajJedalnyListok(databaza, jedalnyListok);
    TPoradiePotrieb poradie;
    const TPoradieOddeleni oddelenia(databaza);
    TPolozkyNakupu polozky;
    // Each line's section, by its place in the household's order.
    std::vector<std::size_t> miesta;
    for (const Potreba& potreba : PotrebyListka(listok, poradie, osoby)) {
        const TPotravina* zasoba = databaza.NajdiPotravinu(potreba.kluc->skladany);
        const int64_t kupit = potreba.mnozstvo - Doma(zasoba, potreba.kluc->rodina);
        if (kupit <= 0)
            continue;
        miesta.push_back(zasoba ? oddelenia.Miesto(zasoba->Kategoria) : TPoradieOddeleni::Ostatne);
        polozky.Riadky.push_back({zasoba ? std::string(zasoba->Nazov) : std::string(potreba.prva->Nazov),
                                  potreba.kluc->skladany, potreba.kluc->rodina, kupit});
    }
    polozky.Nenajdene = std::move(listok.Nenajdene);
    if (std::all_of(miesta.begin(), miesta.end(), [](std::size_t m) { return m == TPoradieOddeleni::Ostatne; }))
        return polozky;
    // Sections in the household's order, "Ostatné" last, each keeping the
    // lines' order.
    std::vector<std::size_t> poradieRiadkov(polozky.Riadky.size());
    for (std::size_t i = 0; i < poradieRiadkov.size(); ++i)
        poradieRiadkov[i] = i;
    std::stable_sort(poradieRiadkov.begin(), poradieRiadkov.end(),
                     [&](std::size_t a, std::size_t b) { return miesta[a] < miesta[b]; });
    std::vector<TRiadokNakupu> zoradene;
    zoradene.reserve(polozky.Riadky.size());
    for (std::size_t i : poradieRiadkov) {
        const std::size_t miesto = miesta[i];
        if (miesto != TPoradieOddeleni::Ostatne &&
            (zoradene.empty() || miesta[poradieRiadkov[zoradene.size() - 1]] != miesto))
            polozky.Oddelenia.push_back(oddelenia.Nazov(miesto));
        zoradene.push_back(std::move(polozky.Riadky[i]));
        if (miesto != TPoradieOddeleni::Ostatne)
            zoradene.back().Oddelenie = polozky.Oddelenia.size() - 1;
    }
    polozky.Riadky = std::move(zoradene);
    return polozky;
}

std::string NakupnyZoznam(const TDatabaza& databaza, const std::string& jedalnyListok, int osoby) {
    return TextNakupnehoZoznamu(PolozkyNakupu(databaza, jedalnyListok, osoby));
}

TZmenaZasob NakupDoZasob(TDatabaza& databaza, const std::string& jedalnyListok, int osoby) {
    const TJedlaListka listok = PrecitajJedalnyListok(databaza, jedalnyListok);
    TPoradiePotrieb poradie;
    const std::vector<Potreba> potreby = PotrebyListka(listok, poradie, osoby);
    TZmenaZasob zmena;
    TDatabaza::TSkupinaZmien skupina(databaza, PopisNakupu());
    TNakupovanie nakup(databaza, zmena);
    for (const Potreba& potreba : potreby) {
        TPotravina* zasoba = databaza.NajdiPotravinu(potreba.kluc->skladany);
        const int64_t kupit = potreba.mnozstvo - Doma(zasoba, potreba.kluc->rodina);
        if (kupit <= 0)
            continue;
        // Named by the food as it stands now, so the line is the one the list
        // shows afterwards.
        if (!nakup.Kup(zasoba, potreba.kluc->skladany, potreba.kluc->rodina, potreba.prva->Nazov, potreba.mnozstvo))
            zmena.Vynechane.push_back(Riadok(zasoba, potreba, kupit, true));
    }
    return zmena;
}

TZmenaZasob NakupVybraneDoZasob(TDatabaza& databaza, std::span<const TRiadokNakupu> riadky) {
    TZmenaZasob zmena;
    TDatabaza::TSkupinaZmien skupina(databaza, PopisNakupu());
    TNakupovanie nakup(databaza, zmena);
    for (const TRiadokNakupu& r : riadky) {
        if (r.Mnozstvo <= 0)
            continue;
        TPotravina* zasoba = databaza.NajdiPotravinu(r.SkladanyNazov);
        const int64_t ciel = Sucet(Doma(zasoba, r.Rodina), r.Mnozstvo);
        if (!nakup.Kup(zasoba, r.SkladanyNazov, r.Rodina, r.Nazov, ciel))
            zmena.Vynechane.push_back(NazovDoSpravy(zasoba ? std::string(zasoba->Nazov) : r.Nazov) + " " +
                                      TextMnozstvaNakupu(r.Mnozstvo, r.Rodina));
    }
    return zmena;
}

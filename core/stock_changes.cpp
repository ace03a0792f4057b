#include "stock_changes.h"

#include "database.h"
#include "history_texts.h"
#include "ingredients.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

// What a meal needs of one folded name in one family.
struct TPotreba {
    std::string skladany;
    TRodinaJednotiek rodina;
    // The ingredient met first, whose name stands when no food has it.
    const TPotravina* prva;
    // In the family's smallest unit.
    int64_t mnozstvo;
};

// Each item adds less than 2^42 in the smallest unit, so a sum held within
// +-2^62 never overflows; a need clamped there is still beyond any stock.
constexpr int64_t HranicaSuctu = int64_t{1} << 62;

// The needs of a list, by folded name and then mass, volume, pieces. A meal
// has a handful of ingredients: a sorted vector is all it takes.
std::vector<TPotreba> PotrebyJedla(const TPotravina* potraviny) {
    std::vector<TPotreba> potreby;
    std::string pomocny;
    for (const TPotravina* p = potraviny; p; p = p->Dalsi) {
        const auto j = RodinaJednotky(p->JednotkaMn);
        if (!j) // the ingredient parser never keeps such a unit
            continue;
        const std::string_view skladany = SkladanyNazovPolozky(*p, pomocny);
        auto it = std::find_if(potreby.begin(), potreby.end(),
                               [&](const TPotreba& n) { return n.rodina == j->Rodina && n.skladany == skladany; });
        if (it == potreby.end())
            it = potreby.insert(potreby.end(), TPotreba{std::string(skladany), j->Rodina, p, 0});
        it->mnozstvo = std::clamp(it->mnozstvo + p->Mnozstvo * j->Nasobok, -HranicaSuctu, HranicaSuctu);
    }
    std::sort(potreby.begin(), potreby.end(), [](const TPotreba& a, const TPotreba& b) {
        return a.skladany != b.skladany ? a.skladany < b.skladany : a.rodina < b.rodina;
    });
    return potreby;
}

} // namespace

TMnozstvoVJednotke VNajvacsejJednotke(int64_t mnozstvo, TRodinaJednotiek rodina, int64_t najviacNasobok) {
    // The table lists each family from its largest unit down to its smallest,
    // whose factor 1 keeps every quantity whole and is always allowed.
    std::string_view najmensia;
    for (std::string_view jednotka : JednotkyMnozstva) {
        const TJednotkaVRodine j = *RodinaJednotky(jednotka);
        if (j.Rodina != rodina)
            continue;
        najmensia = jednotka;
        if (j.Nasobok <= najviacNasobok && mnozstvo % j.Nasobok == 0)
            return {mnozstvo / j.Nasobok, jednotka};
    }
    return {mnozstvo, najmensia};
}

std::string TextMnozstva(int64_t mnozstvo, TRodinaJednotiek rodina) {
    const TMnozstvoVJednotke m = VNajvacsejJednotke(mnozstvo, rodina, std::numeric_limits<int64_t>::max());
    std::string text = std::to_string(m.Mnozstvo);
    text += ' ';
    text += m.Jednotka;
    return text;
}

TZmenaZasob UvarJedlo(TDatabaza& databaza, const TJedlo& jedlo) {
    TZmenaZasob zmena;
    const std::vector<TPotreba> potreby = PotrebyJedla(jedlo.Potraviny);
    TDatabaza::TSkupinaZmien skupina(databaza, PopisVareniaJedal(1, jedlo.Nazov));
    for (const TPotreba& potreba : potreby) {
        if (potreba.mnozstvo <= 0)
            continue;
        TPotravina* zasoba = databaza.NajdiPotravinu(potreba.skladany);
        const auto j = zasoba ? RodinaJednotky(zasoba->JednotkaMn) : std::nullopt;
        std::optional<TMnozstvoVJednotke> nove;
        if (j && j->Rodina == potreba.rodina) {
            const int64_t mame = std::max<int64_t>(zasoba->Mnozstvo, 0) * j->Nasobok;
            nove = VNajvacsejJednotke(std::max<int64_t>(mame - potreba.mnozstvo, 0), potreba.rodina, j->Nasobok);
            if (nove->Mnozstvo > std::numeric_limits<int32_t>::max())
                nove.reset();
        }
        if (!nove) {
            zmena.Vynechane.push_back((zasoba ? zasoba->Nazov : potreba.prva->Nazov) + " " +
                                      TextMnozstva(potreba.mnozstvo, potreba.rodina));
            continue;
        }
        const int32_t mnozstvo = static_cast<int32_t>(nove->Mnozstvo);
        const std::string jednotka(nove->Jednotka);
        if (mnozstvo == zasoba->Mnozstvo && jednotka == zasoba->JednotkaMn)
            continue;
        // Copies: the edit takes the record's own fields by reference.
        const std::string nazov = zasoba->Nazov, kategoria = zasoba->Kategoria, obrazok = zasoba->Obrazok;
        databaza.UpravPotravinu(*zasoba, nazov, kategoria, mnozstvo, jednotka, obrazok);
        zmena.Zmenene = true;
    }
    return zmena;
}

#include "storage/recipe_section.h"

#include "core/database.h"
#include "core/folding.h"
#include "core/recipe_limits.h"
#include "storage/block_fields.h"
#include "storage/meal_lookup.h"

#include <limits>
#include <unordered_set>

namespace {

// An entry with both texts empty: their counts and the portions.
constexpr std::size_t NajmensiRecept = 3 * 4;

// Walks the entries, giving each to `naRecept` (name, portions, the method
// at its byte count); false at the first damage.
template <typename F> bool prejdi(std::span<const char> obsah, F naRecept) {
    TCitacBloku c(obsah);
    int32_t pocet = 0;
    if (!c.Pocet(pocet, NajmensiRecept))
        return false;
    for (int32_t i = 0; i < pocet; ++i) {
        std::string_view nazov, postup;
        int32_t porcie = 0;
        if (!c.Text(std::numeric_limits<int32_t>::max(), nazov) || !c.Cislo(porcie) || porcie < 0 ||
            porcie > NajviacPorcii)
            return false;
        const char* postupSPoctom = c.Miesto();
        if (!c.Text(NajdlhsiPostup, postup))
            return false;
        naRecept(nazov, static_cast<uint8_t>(porcie), postupSPoctom, postup);
    }
    return c.Zostava() == 0;
}

bool maRecept(const TJedlo& j) {
    return j.Porcie > 0 || !j.Postup.empty();
}

} // namespace

uint64_t VelkostReceptu(const TJedlo& jedlo) {
    return maRecept(jedlo) ? NajmensiRecept + jedlo.Nazov.size() + jedlo.Postup.size() : 0;
}

bool SuReceptyCele(std::span<const char> obsah) {
    return prejdi(obsah, [](std::string_view, uint8_t, const char*, std::string_view) {});
}

void PouziRecepty(TDatabaza& db, std::span<const char> obsah) {
    THladacJedalVPoradi hladac(db);
    // Meals given an entry that left them as they were, which their fields
    // cannot tell from meals given none.
    std::unordered_set<const TJedlo*> bezZmeny;
    prejdi(obsah, [&](std::string_view nazov, uint8_t porcie, const char* postupSPoctom, std::string_view postup) {
        TJedlo* jedlo = hladac.Najdi(nazov);
        if (!jedlo)
            return;
        if (maRecept(*jedlo) || bezZmeny.contains(jedlo))
            return;
        if (porcie == 0 && postup.empty()) {
            bezZmeny.insert(jedlo);
            return;
        }
        TText text;
        if constexpr (TextySuboruSaDajuPozicat)
            text = TText::Pozicany(postupSPoctom);
        else
            text = postup;
        TDatabaza::NastavReceptZoSuboru(*jedlo, porcie, std::move(text));
    });
}

void ZapisRecepty(const TDatabaza& db, int32_t pocet, std::string& obsah) {
    PripojCislo(obsah, pocet);
    for (const TJedlo* j = db.PrveJedlo(); j; j = j->Dalsi) {
        if (!maRecept(*j))
            continue;
        PripojText(obsah, j->Nazov);
        PripojCislo(obsah, j->Porcie);
        PripojText(obsah, j->Postup);
    }
}

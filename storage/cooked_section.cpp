/*
 * Reads, checks and writes the extra block's section of last-cooked days. prejdi walks the bytes
 * once and hands each entry's name and day to a callback; it fails on a count the bytes cannot
 * hold, a broken entry, an invalid day or leftover bytes. SuVareniaCele runs it only for that
 * verdict, and PouziVarenia uses it to give days to meals.
 */
#include "storage/cooked_section.h"

#include "core/cooking_day.h"
#include "core/database.h"
#include "core/folding.h"
#include "storage/block_fields.h"
#include "storage/meal_lookup.h"

#include <limits>

namespace {

// An entry with an empty name: its count and the day.
constexpr std::size_t NajmensieVarenie = 2 * 4;

template <typename F> bool prejdi(std::span<const char> obsah, F naVarenie) {
    TCitacBloku c(obsah);
    int32_t pocet = 0;
    // Pocet caps the count at the remaining bytes divided by 8, so a huge count fails before any
    // loop.
    if (!c.Pocet(pocet, NajmensieVarenie))
        return false;
    for (int32_t i = 0; i < pocet; ++i) {
        std::string_view nazov;
        int32_t den = 0;
        if (!c.Text(std::numeric_limits<int32_t>::max(), nazov) || !c.Cislo(den) || !JePlatnyDen(den))
            return false;
        naVarenie(nazov, den);
    }
    return c.Zostava() == 0;
}

} // namespace

uint64_t VelkostVarenia(const TJedlo& jedlo) {
    // A 4-byte length, a 4-byte day and the name's bytes: "Polievka" takes 16.
    return jedlo.NaposledyVarene > 0 ? NajmensieVarenie + jedlo.Nazov.size() : 0;
}

bool SuVareniaCele(std::span<const char> obsah) {
    return prejdi(obsah, [](std::string_view, int32_t) {});
}

void PouziVarenia(TDatabaza& db, std::span<const char> obsah) {
    THladacJedalVPoradi hladac(db);
    prejdi(obsah, [&](std::string_view nazov, int32_t den) {
        TJedlo* jedlo = hladac.Najdi(nazov);
        if (!jedlo)
            return;
        // Only a meal still at 0 takes the day, so the first entry for a name wins.
        if (jedlo->NaposledyVarene == 0)
            TDatabaza::NastavNaposledyVareneZoSuboru(*jedlo, den);
    });
}

void ZapisVarenia(const TDatabaza& db, int32_t pocet, std::string& obsah) {
    // The count is written as given, so it must equal the number of meals with a day above 0.
    PripojCislo(obsah, pocet);
    for (const TJedlo* j = db.PrveJedlo(); j; j = j->Dalsi) {
        if (j->NaposledyVarene <= 0)
            continue;
        PripojText(obsah, j->Nazov);
        PripojCislo(obsah, j->NaposledyVarene);
    }
}

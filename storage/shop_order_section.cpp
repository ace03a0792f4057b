/*
 * Reads and writes the section that holds the household's order of shop sections. VelkostOddeleni
 * sizes it, ZapisOddelenia appends a count and then each text, SuOddeleniaCele checks that bytes
 * parse whole, and PouziOddelenia hands the parsed names to the database. Both readers share one
 * walk, prejdi.
 */
#include "storage/shop_order_section.h"

#include "core/database.h"
#include "storage/block_fields.h"

#include <limits>
#include <vector>

namespace {

// A text's byte count.
constexpr std::size_t NajmensiText = 4;

// Calls naOddelenie for each text read. Returns false as soon as the count or a text fails to
// read, and true only when no byte is left after the last text.
template <typename F> bool prejdi(std::span<const char> obsah, F naOddelenie) {
    TCitacBloku c(obsah);
    int32_t pocet = 0;
    if (!c.Pocet(pocet, NajmensiText))
        return false;
    for (int32_t i = 0; i < pocet; ++i) {
        std::string_view nazov;
        if (!c.Text(std::numeric_limits<int32_t>::max(), nazov))
            return false;
        naOddelenie(nazov);
    }
    return c.Zostava() == 0;
}

} // namespace

uint64_t VelkostOddeleni(const TDatabaza& db) {
    if (db.PoradieOddeleni().empty())
        return 0;
    // 4 bytes go to the count, and each text adds NajmensiText plus its characters, so {"Mlieko",
    // "Pecivo"} gives 4 + 10 + 10 = 24.
    uint64_t v = 4;
    for (const std::string& n : db.PoradieOddeleni())
        v += NajmensiText + n.size();
    return v;
}

bool SuOddeleniaCele(std::span<const char> obsah) {
    return prejdi(obsah, [](std::string_view) {});
}

void PouziOddelenia(TDatabaza& db, std::span<const char> obsah) {
    std::vector<std::string> poradie;
    prejdi(obsah, [&](std::string_view nazov) { poradie.emplace_back(nazov); });
    db.NastavPoradieOddeleniZoSuboru(std::move(poradie));
}

void ZapisOddelenia(const TDatabaza& db, std::string& obsah) {
    PripojCislo(obsah, static_cast<int32_t>(db.PoradieOddeleni().size()));
    for (const std::string& n : db.PoradieOddeleni())
        PripojText(obsah, n);
}

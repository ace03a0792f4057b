/*
 * Reads and writes the optional block that follows the meals. Reading checks the block's tag and
 * format, then walks the sections twice: a copy of the reader first checks every known section and
 * refuses repeats, and only then does the original reader apply them, keeping unknown tags as
 * read. Writing is split across a meal-by-meal tally (Pridaj), a size prediction (Velkost) and the
 * append itself (Zapis). Velkost and Zapis must count the same sections and bytes for the reported
 * file size to match what is written.
 */
#include "storage/extra_block.h"

#include "core/database.h"
#include "storage/block_fields.h"
#include "storage/cooked_section.h"
#include "storage/plan_section.h"
#include "storage/recipe_section.h"
#include "storage/shop_order_section.h"

#include <limits>
#include <string_view>
#include <utility>

namespace {

constexpr std::string_view ZnackaBloku = "ZVEX";
constexpr int32_t FormatBloku = 1;
// The tag, the format and the number of sections.
constexpr uint64_t HlavickaBloku = 4 + 4 + 4;
// A section's tag and byte count.
constexpr uint64_t HlavickaSekcie = 4 + 4;
// The largest byte count a section header can hold, as a signed 32-bit integer.
constexpr uint64_t NajdlhsiaSekcia = std::numeric_limits<int32_t>::max();

// Walks the sections after the block's header, giving each to `naSekciu`
// (tag, bytes), which answers whether it is whole; false at the first damage.
template <typename F> bool prejdiSekcie(TCitacBloku& c, F naSekciu) {
    int32_t pocet = 0;
    // Each section needs at least its 8 header bytes, so a stored count larger than the bytes left
    // divided by 8 is refused before the loop.
    if (!c.Pocet(pocet, HlavickaSekcie))
        return false;
    for (int32_t i = 0; i < pocet; ++i) {
        std::span<const char> znacka, obsah;
        int32_t dlzka = 0;
        // A negative length, or one longer than the bytes left, ends the walk as damaged.
        if (!c.Bajty(4, znacka) || !c.Cislo(dlzka) || dlzka < 0 || !c.Bajty(static_cast<std::size_t>(dlzka), obsah))
            return false;
        if (!naSekciu(std::string_view(znacka.data(), znacka.size()), obsah))
            return false;
    }
    return true;
}

} // namespace

TDoplnkySuboru CitajDoplnky(TDatabaza& db, std::span<const char> bajty) {
    TCitacBloku c(bajty);
    std::span<const char> znacka;
    int32_t format = 0;
    // Bytes after the meals that are too short or begin otherwise are not this block and are
    // ignored, not treated as damage.
    if (!c.Bajty(ZnackaBloku.size(), znacka) || std::string_view(znacka.data(), znacka.size()) != ZnackaBloku ||
        !c.Cislo(format) || format != FormatBloku)
        return TDoplnkySuboru::Ziadne;

    // First the whole block is checked, and only then applied: a damaged
    // block leaves the records as the first format reads them.
    TCitacBloku kontrola = c;
    bool recepty = false, oddelenia = false, varenia = false, plan = false;
    // The writer writes each known section once.
    const auto raz = [](bool& videna) { return !std::exchange(videna, true); };
    const bool cely = prejdiSekcie(kontrola, [&](std::string_view z, std::span<const char> obsah) {
        if (z == ZnackaReceptov)
            return raz(recepty) && SuReceptyCele(obsah);
        if (z == ZnackaOddeleni)
            return raz(oddelenia) && SuOddeleniaCele(obsah);
        if (z == ZnackaVarenia)
            return raz(varenia) && SuVareniaCele(obsah);
        if (z == ZnackaPlanu)
            return raz(plan) && JePlanCely(obsah);
        // Unknown tags pass the check unread; only their framing has been checked.
        return true;
    });
    if (!cely)
        return TDoplnkySuboru::Poskodene;

    // The walk's result is not looked at, because the first walk has already found the same bytes
    // whole.
    prejdiSekcie(c, [&](std::string_view z, std::span<const char> obsah) {
        if (z == ZnackaReceptov)
            PouziRecepty(db, obsah);
        else if (z == ZnackaOddeleni)
            PouziOddelenia(db, obsah);
        else if (z == ZnackaVarenia)
            PouziVarenia(db, obsah);
        else if (z == ZnackaPlanu)
            PouziPlan(db, obsah);
        else
            db.NeznameSekcie.push_back({std::string(z), std::string(obsah.data(), obsah.size())});
        return true;
    });
    return TDoplnkySuboru::Precitane;
}

void TObsahDoplnkov::Pridaj(const TJedlo& jedlo) {
    // A size of 0 means the meal has nothing for this section, so it is neither counted nor
    // written.
    if (const uint64_t v = VelkostReceptu(jedlo)) {
        ++receptov_;
        bajtovReceptov_ += v;
    }
    if (const uint64_t v = VelkostVarenia(jedlo)) {
        ++vareni_;
        bajtovVareni_ += v;
    }
}

uint64_t TObsahDoplnkov::Velkost(const TDatabaza& db) const {
    uint64_t v = 0;
    // Header, the 4-byte count of recipes, then their bytes. For example, recipes of 10 and 20
    // bytes give 8 + 4 + 30 = 42.
    if (receptov_ > 0)
        v += HlavickaSekcie + 4 + bajtovReceptov_;
    if (const uint64_t oddelenia = VelkostOddeleni(db))
        v += HlavickaSekcie + oddelenia;
    if (vareni_ > 0)
        v += HlavickaSekcie + 4 + bajtovVareni_;
    if (const uint64_t plan = VelkostPlanu(db))
        v += HlavickaSekcie + plan;
    for (const TDatabaza::TNeznamaSekcia& s : db.NeznameSekcie)
        v += HlavickaSekcie + s.Obsah.size();
    // With no section there is no block header either, so the file stays byte for byte in the
    // first format.
    return v == 0 ? 0 : HlavickaBloku + v;
}

bool TObsahDoplnkov::Zapis(const TDatabaza& db, std::string& obsah) const {
    const uint64_t oddelenia = VelkostOddeleni(db);
    const uint64_t plan = VelkostPlanu(db);
    // Counted in 64 bits, so that many unknown sections cannot overflow the sum before the limit
    // check.
    const int64_t sekcii = (receptov_ > 0 ? 1 : 0) + (oddelenia > 0 ? 1 : 0) + (vareni_ > 0 ? 1 : 0) +
                           (plan > 0 ? 1 : 0) + static_cast<int64_t>(db.NeznameSekcie.size());
    if (sekcii == 0)
        return true;
    // Every limit is checked before anything is appended, so a false result leaves `obsah` as it
    // was.
    if (receptov_ > std::numeric_limits<int32_t>::max() || 4 + bajtovReceptov_ > NajdlhsiaSekcia ||
        oddelenia > NajdlhsiaSekcia || vareni_ > std::numeric_limits<int32_t>::max() ||
        4 + bajtovVareni_ > NajdlhsiaSekcia || plan > NajdlhsiaSekcia || sekcii > std::numeric_limits<int32_t>::max())
        return false;
    obsah.reserve(obsah.size() + Velkost(db));
    obsah.append(ZnackaBloku);
    PripojCislo(obsah, FormatBloku);
    PripojCislo(obsah, static_cast<int32_t>(sekcii));
    if (receptov_ > 0) {
        obsah.append(ZnackaReceptov);
        // The count covers the 4-byte recipe count that ZapisRecepty writes, as well as the
        // recipes themselves.
        PripojCislo(obsah, static_cast<int32_t>(4 + bajtovReceptov_));
        ZapisRecepty(db, static_cast<int32_t>(receptov_), obsah);
    }
    if (oddelenia > 0) {
        obsah.append(ZnackaOddeleni);
        PripojCislo(obsah, static_cast<int32_t>(oddelenia));
        ZapisOddelenia(db, obsah);
    }
    if (vareni_ > 0) {
        obsah.append(ZnackaVarenia);
        PripojCislo(obsah, static_cast<int32_t>(4 + bajtovVareni_));
        ZapisVarenia(db, static_cast<int32_t>(vareni_), obsah);
    }
    if (plan > 0) {
        obsah.append(ZnackaPlanu);
        PripojCislo(obsah, static_cast<int32_t>(plan));
        ZapisPlan(db, obsah);
    }
    for (const TDatabaza::TNeznamaSekcia& s : db.NeznameSekcie) {
        obsah.append(s.Znacka);
        PripojText(obsah, s.Obsah);
    }
    return true;
}

/*
 * Builds the database file's bytes in memory, in the order the reader expects: tag, format number,
 * name, each food's five fields, each meal's four, then the extra block. The writer only appends
 * little-endian integers and counted texts, and remembers whether any text or section was too
 * long. In that case the whole result is dropped rather than returned cut short.
 */
#include "storage/database_writer.h"

#include "core/database.h"
#include "storage/database_format.h"
#include "storage/extra_block.h"

#include <limits>
#include <string_view>

namespace {

class TZapisovac {
public:
    void Cislo(int32_t hodnota) {
        const auto u = static_cast<uint32_t>(hodnota);
        for (int posun = 0; posun < 32; posun += 8)
            obsah_.push_back(static_cast<char>((u >> posun) & 0xFF));
    }

    // An empty text is its count 0 alone, whether the field is optional or not.
    void Text(std::string_view text) {
        // A text whose byte count cannot fit a signed 32-bit count is left out entirely. The flag
        // then turns the whole result into nothing, so a file with a missing field is never
        // produced.
        if (text.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
            prilisDlhy_ = true;
            return;
        }
        Cislo(static_cast<int32_t>(text.size()));
        obsah_.append(text);
    }

    void Bajty(std::string_view bajty) { obsah_.append(bajty); }

    void Doplnky(const TDatabaza& db, const TObsahDoplnkov& doplnky) {
        if (!doplnky.Zapis(db, obsah_))
            prilisDlhy_ = true;
    }

    // Callable only on an rvalue, so the buffer is moved out once instead of copied.
    std::optional<std::string> Vysledok() && {
        if (prilisDlhy_)
            return std::nullopt;
        return std::move(obsah_);
    }

private:
    std::string obsah_;
    bool prilisDlhy_ = false;
};

} // namespace

std::optional<std::string> VytvorObsahSuboru(const TDatabaza& db) {
    TZapisovac z;
    z.Bajty(ZnackaSuboru);
    z.Cislo(CisloFormatu);
    z.Text(db.Nazov);
    z.Cislo(db.PocetPotravin());
    for (const TPotravina* p = db.PrvaPotravina(); p; p = p->Dalsi) {
        z.Text(p->Nazov);
        z.Text(p->Kategoria);
        z.Cislo(p->Mnozstvo);
        z.Text(p->JednotkaMn);
        z.Text(p->Obrazok);
    }
    z.Cislo(db.PocetJedal());
    // The extra block's contents are tallied in the same walk over the meals that writes them, and
    // appended only after the last meal.
    TObsahDoplnkov doplnky;
    for (const TJedlo* j = db.PrveJedlo(); j; j = j->Dalsi) {
        z.Text(j->Nazov);
        z.Text(j->Kategoria);
        z.Text(j->PotravinyAkoText());
        z.Text(j->Obrazok);
        doplnky.Pridaj(*j);
    }
    z.Doplnky(db, doplnky);
    return std::move(z).Vysledok();
}

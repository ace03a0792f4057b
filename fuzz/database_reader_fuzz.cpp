// Feeds arbitrary bytes to the database reader. Besides what the sanitizers
// catch, it checks that a failed read leaves an empty database, that a
// damaged extra block gives no meal anything of it, and that a successful
// read saves to bytes that read back, block and all, to the very same bytes.

#include "core/database.h"
#include "core/recipe_limits.h"
#include "storage/database_reader.h"
#include "storage/database_size.h"
#include "storage/database_writer.h"

#include <cstdint>
#include <cstdlib>
#include <span>

namespace {

bool jePrazdna(const TDatabaza& db) {
    return !db.PrvaPotravina() && !db.PrveJedlo() && db.PocetPotravin() == 0 && db.PocetJedal() == 0 &&
           !db.KategoriePotravin() && !db.KategorieJedal();
}

// Every recipe within its limits; none at all, and no section kept, after a
// damaged block.
bool receptySuPlatne(const TDatabaza& db) {
    if (db.PoskodeneDoplnky && !db.NeznameSekcie.empty())
        return false;
    for (const TJedlo* j = db.PrveJedlo(); j; j = j->Dalsi) {
        if (!JeReceptPlatny(j->Porcie, j->Postup))
            return false;
        if (db.PoskodeneDoplnky && (j->Porcie != 0 || !j->Postup.empty()))
            return false;
    }
    return true;
}

std::span<const uint8_t> bajty(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TDatabaza db(true, true, true, "fuzz");
    db.Ulozena = false;
    if (!NacitajZBajtov(db, {data, size})) {
        if (!jePrazdna(db) || db.Nazov != "fuzz" || db.Ulozena)
            std::abort();
        return 0;
    }
    if (!receptySuPlatne(db))
        std::abort();
    const auto obsah = VytvorObsahSuboru(db);
    if (!obsah || VelkostSuboru(db) != obsah->size() || VelkostDatabazy(db).empty())
        std::abort();
    TDatabaza znova(true, true, true, "fuzz");
    if (!NacitajZBajtov(znova, bajty(*obsah)) || znova.PoskodeneDoplnky || VytvorObsahSuboru(znova) != obsah)
        std::abort();
    return 0;
}

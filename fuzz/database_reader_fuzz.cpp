// Feeds arbitrary bytes to the database reader. Besides what the sanitizers
// catch, it checks that a failed read leaves an empty database and that a
// successful one saves to bytes that read back to the very same bytes.

#include "core/database.h"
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
    const auto obsah = VytvorObsahSuboru(db);
    if (!obsah || VelkostSuboru(db) != obsah->size() || VelkostDatabazy(db).empty())
        std::abort();
    TDatabaza znova(true, true, true, "fuzz");
    if (!NacitajZBajtov(znova, bajty(*obsah)) || VytvorObsahSuboru(znova) != obsah)
        std::abort();
    return 0;
}

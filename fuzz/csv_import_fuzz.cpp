// Feeds arbitrary bytes to the table import. Besides what the sanitizers
// catch, it checks that a table refused as a whole has no rows, that every
// row is either read or told, that the import adds what the preview said,
// and that the database stays whole.

#include "core/database.h"
#include "core/ingredients.h"
#include "exchange/csv_import.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bajty(reinterpret_cast<const char*>(data), size);
    const TTabulkaNaImport tabulka = PrecitajTabulku(bajty);
    if (!tabulka.Chyba.empty() && (!tabulka.Potraviny.empty() || !tabulka.Jedla.empty() || !tabulka.Chyby.empty()))
        std::abort();
    for (const TJedloZTabulky& j : tabulka.Jedla) {
        // Every meal's ingredients are in the database's own form, read whole.
        bool vynechane = false;
        const TVlastnenyZoznamPotravin polozky(NacitajZoznamPotravin(j.Potraviny, vynechane));
        if (!polozky || vynechane || ZoznamPotravinAkoText(polozky.get()) != j.Potraviny)
            std::abort();
    }
    TDatabaza db(false, false, true, "fuzz");
    {
        TDatabaza::TBezHistorie bezHistorie(db);
        db.PridajPotravinu("Mlieko", "", 1, "l", "");
        db.PridajJedlo("Čaj", "", "Voda 3 dl", "", false);
    }
    const TImport nahlad = NahladImportu(db, tabulka, true);
    const int32_t potravin = db.PocetPotravin();
    const int32_t jedal = db.PocetJedal();
    const TImport import = ImportujTabulku(db, tabulka, true);
    if (import.PridanePotraviny != nahlad.PridanePotraviny || import.PridaneJedla != nahlad.PridaneJedla)
        std::abort();
    // Meals may bring their ingredients as foods.
    if (db.PocetJedal() != jedal + static_cast<int32_t>(import.PridaneJedla) ||
        db.PocetPotravin() < potravin + static_cast<int32_t>(import.PridanePotraviny))
        std::abort();
    // Undo gives back the database as it was.
    if (db.MozeSpat()) {
        db.Spat();
        if (db.PocetPotravin() != potravin || db.PocetJedal() != jedal)
            std::abort();
    }
    return 0;
}

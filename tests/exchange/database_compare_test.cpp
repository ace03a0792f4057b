// Two databases compared record by record: what only one has, what differs
// in a field, what folds alike, and taking the other's side of differences.

#include "core/database.h"
#include "exchange/database_compare.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Fills the same two foods and two meals on every call, inside the guard's scope, so both
// databases of a case start alike.
void naplnKuchynu(TDatabaza& d) {
    TDatabaza::TBezHistorie bez(d);
    d.PridajPotravinu("Múka", "Pečivo", 3, "kg", "muka.jpg");
    d.PridajPotravinu("Mlieko", "Nápoje", 2, "l", "");
    d.PridajJedlo("Palacinky", "Sladké", "Múka 20 dag, Mlieko 5 dl", "pal.jpg", false);
    d.UpravRecept(*d.NajdiJedlo("palacinky"), 4, "Zmiešať.\nUpiecť.");
    d.PridajJedlo("Čaj", "Nápoje", "Voda 1 l", "", false);
}

// One difference as "name here | name there", a missing side as "-".
template <typename Rozdiel> std::string zapis(const Rozdiel& r) {
    // One kind of difference names its sides Nasa and Ina, the other Nase and Ine. The requires
    // test picks whichever member the type has at compile time, so one template prints both kinds.
    const auto* a = [&] {
        if constexpr (requires { r.Nasa; })
            return r.Nasa;
        else
            return r.Nase;
    }();
    const auto* b = [&] {
        if constexpr (requires { r.Ina; })
            return r.Ina;
        else
            return r.Ine;
    }();
    // A null side is a record missing there and prints as '-'.
    std::string text(a ? std::string_view(a->Nazov) : "-");
    return text.append(" | ").append(b ? std::string_view(b->Nazov) : "-");
}

struct TPripad {
    const char* Popis;
    // Applied only to the copy; the lists then read ours on the left and the copy's on the right.
    std::function<void(TDatabaza&)> Zmen;
    std::vector<std::string> Potraviny;
    std::vector<std::string> Jedla;
};

// Each case changes one field or record of the copy and expects just that record listed. Quantity,
// unit, category and picture each count for foods. Ingredients, their units, picture, method and
// portions count for meals, while the day cooked does not.
TEST(DatabaseCompare, ListsOnlyTheRecordsThatDiffer) {
    const std::vector<TPripad> pripady = {
        {"identical", [](TDatabaza&) {}, {}, {}},
        {"only here", [](TDatabaza& d) { d.OdstranPotravinu(*d.NajdiPotravinu("mlieko")); }, {"Mlieko | -"}, {}},
        {"only there", [](TDatabaza& d) { d.PridajPotravinu("Vajcia", "", 6, "ks", ""); }, {"- | Vajcia"}, {}},
        {"quantity",
         [](TDatabaza& d) { d.UpravPotravinu(*d.NajdiPotravinu("muka"), "Múka", "Pečivo", 4, "kg", "muka.jpg"); },
         {"Múka | Múka"},
         {}},
        {"unit",
         [](TDatabaza& d) { d.UpravPotravinu(*d.NajdiPotravinu("muka"), "Múka", "Pečivo", 3, "g", "muka.jpg"); },
         {"Múka | Múka"},
         {}},
        {"category",
         [](TDatabaza& d) { d.UpravPotravinu(*d.NajdiPotravinu("muka"), "Múka", "Špajza", 3, "kg", "muka.jpg"); },
         {"Múka | Múka"},
         {}},
        {"picture",
         [](TDatabaza& d) { d.UpravPotravinu(*d.NajdiPotravinu("muka"), "Múka", "Pečivo", 3, "kg", ""); },
         {"Múka | Múka"},
         {}},
        {"name written otherwise, folding alike",
         [](TDatabaza& d) {
             // Added back as 'MUKA', the food folds like 'Múka', so the two pair as one
             // difference, not one record on each side.
             d.OdstranPotravinu(*d.NajdiPotravinu("muka"));
             d.PridajPotravinu("MUKA", "Pečivo", 3, "kg", "muka.jpg");
         },
         {"Múka | MUKA"},
         {}},
        {"ingredients",
         [](TDatabaza& d) {
             d.UpravJedlo(*d.NajdiJedlo("palacinky"), "Palacinky", "Sladké", "Múka 25 dag, Mlieko 5 dl", "pal.jpg");
         },
         {},
         {"Palacinky | Palacinky"}},
        {"ingredient's unit",
         [](TDatabaza& d) {
             // 20 dag to 20 g is a difference though the number stays.
             d.UpravJedlo(*d.NajdiJedlo("palacinky"), "Palacinky", "Sladké", "Múka 20 g, Mlieko 5 dl", "pal.jpg");
         },
         {},
         {"Palacinky | Palacinky"}},
        {"meal's picture",
         [](TDatabaza& d) {
             d.UpravJedlo(*d.NajdiJedlo("palacinky"), "Palacinky", "Sladké", "Múka 20 dag, Mlieko 5 dl", "");
         },
         {},
         {"Palacinky | Palacinky"}},
        {"method",
         [](TDatabaza& d) { d.UpravRecept(*d.NajdiJedlo("palacinky"), 4, "Zmiešať.\nUpiecť na masle."); },
         {},
         {"Palacinky | Palacinky"}},
        {"portions",
         [](TDatabaza& d) { d.UpravRecept(*d.NajdiJedlo("palacinky"), 6, "Zmiešať.\nUpiecť."); },
         {},
         {"Palacinky | Palacinky"}},
        {"the day cooked is no difference",
         [](TDatabaza& d) { d.NastavNaposledyVarene(*d.NajdiJedlo("caj"), 20261217); },
         {},
         {}},
        {"several at once",
         [](TDatabaza& d) {
             // Three changes in one copy give three differences, one per record, spread over both
             // lists.
             d.OdstranJedlo(*d.NajdiJedlo("caj"));
             d.PridajJedlo("Praženica", "", "Vajcia 3 ks", "", false);
             d.PridajPotravinu("Vajcia", "", 6, "ks", "");
         },
         {"- | Vajcia"},
         {"Čaj | -", "- | Praženica"}},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Popis);
        TDatabaza nasa(false, false, false, "Naša");
        TDatabaza ina(false, false, false, "Kópia");
        naplnKuchynu(nasa);
        naplnKuchynu(ina);
        p.Zmen(ina);
        // Two states of one file share its picture folder: pictures go
        // across by name.
        nasa.KorenovyAdresarObrazkov = ina.KorenovyAdresarObrazkov = "/kuchyna/kuchyna_obr/";
        const TPorovnanieDatabaz porovnanie = PorovnajDatabazy(nasa, ina);
        std::vector<std::string> potraviny, jedla;
        for (const auto& r : porovnanie.Potraviny)
            potraviny.push_back(zapis(r));
        for (const auto& r : porovnanie.Jedla)
            jedla.push_back(zapis(r));
        EXPECT_EQ(potraviny, p.Potraviny);
        EXPECT_EQ(jedla, p.Jedla);
        // Prazdne must be true exactly when neither list holds a difference, which only the
        // 'identical' and day-cooked cases expect.
        EXPECT_EQ(porovnanie.Prazdne(), p.Potraviny.empty() && p.Jedla.empty());

        // Taking the other's side of every difference leaves none.
        PrevezmiRozdiely(nasa, ina, porovnanie.Potraviny, porovnanie.Jedla);
        EXPECT_TRUE(PorovnajDatabazy(nasa, ina).Prazdne());
    }
}

} // namespace

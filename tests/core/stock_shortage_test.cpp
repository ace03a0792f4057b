// What the stock lacks for a meal, one line per short food, as the question
// before cooking lists it.

#include "core/database.h"
#include "core/stock_check.h"
#include "core/stock_shortage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// One food put in stock before the meal is added. Its name, quantity and unit go straight to
// PridajPotravinu, with an empty category and picture.
struct Zasoba {
    std::string nazov;
    int32_t mnozstvo;
    std::string jednotka;
};

// Builds a database with the given stock and a single meal "Guláš" whose ingredient text is
// potraviny. The last false adds the meal without its foods, so only the Zasoba entries are at
// home. EXPECT rather than ASSERT names a refused food or meal and still returns the database.
std::unique_ptr<TDatabaza> Databaza(const std::vector<Zasoba>& zasoby, const std::string& potraviny) {
    auto db = std::make_unique<TDatabaza>(true, true, false, "Domov");
    for (const Zasoba& z : zasoby)
        EXPECT_TRUE(db->PridajPotravinu(z.nazov, "", z.mnozstvo, z.jednotka, "")) << z.nazov;
    EXPECT_TRUE(db->PridajJedlo("Guláš", "", potraviny, "", false)) << potraviny;
    return db;
}

// In the summing case, 1 kg and 250 g make 1250 g. In kg that is 1.25, which is not whole, so the
// line uses dag: 125 dag. Foods are matched by folded name, so "mlieko" finds "Mlieko", and a unit
// of another family, or an unknown one, never counts as stock.
TEST(StockShortage, OneLinePerShortFoodInReadableUnits) {
    const struct {
        const char* co;
        std::vector<Zasoba> zasoby;
        std::string potraviny;
        std::vector<std::string> riadky;
    } pripady[] = {
        {"same unit", {{"Cesnak", 1, "ks"}}, "Cesnak 2 ks", {"Cesnak: treba 2 ks, doma 1 ks"}},
        {"units of one family, each as written", {{"Múka", 1, "dag"}}, "Múka 250 g", {"Múka: treba 250 g, doma 1 dag"}},
        {"a need in kg stays in kg", {{"Múka", 50, "dag"}}, "Múka 1 kg", {"Múka: treba 1 kg, doma 50 dag"}},
        {"items of one food summed, in the largest unit written that keeps them whole",
         {{"Múka", 1, "kg"}},
         "Múka 1 kg, múka 250 g",
         {"Múka: treba 125 dag, doma 1 kg"}},
        {"no food of the name", {}, "Cesnak 2 ks", {"Cesnak: treba 2 ks, nie je doma"}},
        {"a food at 0", {{"Mlieko", 0, "l"}}, "Mlieko 5 dl", {"Mlieko: treba 5 dl, doma 0 l"}},
        {"a food in another family never covers",
         {{"Mlieko", 2, "kg"}},
         "mlieko 1 l",
         {"Mlieko: treba 1 l, doma 2 kg"}},
        {"a unit that is none of the seven never covers",
         {{"Smotana", 3, "fľaše"}},
         "Smotana 2 dl",
         {"Smotana: treba 2 dl, doma 3 fľaše"}},
        {"covered foods give no line; short ones by folded name",
         {{"Vajcia", 6, "ks"}, {"Cibuľa", 0, "ks"}},
         "Vajcia 2 ks, Zemiaky 1 kg, Cibuľa 1 ks",
         {"Cibuľa: treba 1 ks, doma 0 ks", "Zemiaky: treba 1 kg, nie je doma"}},
        {"everything at home", {{"Vajcia", 6, "ks"}, {"Múka", 1, "kg"}}, "Vajcia 6 ks, Múka 100 dag", {}},
    };
    for (const auto& p : pripady) {
        const auto db = Databaza(p.zasoby, p.potraviny);
        // The meal is the only one, so PrveJedlo gives it, and Potraviny is its parsed list of
        // ingredients.
        const TPotravina* potraviny = db->PrveJedlo()->Potraviny;
        EXPECT_EQ(ChybajucePotraviny(*db, potraviny), p.riadky) << p.co;
        // The list of lines and MaDostatokPotravin must agree: no lines exactly when the meal is
        // covered.
        EXPECT_EQ(ChybajucePotraviny(*db, potraviny).empty(), MaDostatokPotravin(*db, potraviny)) << p.co;
    }
}

// A 200-character name is cut to its first 79 characters plus "…", the same cut the messages use.
TEST(StockShortage, LongNamesAreCutAsInMessages) {
    const std::string nazov(200, 'm');
    const auto db = Databaza({}, nazov + " 2 ks");
    EXPECT_EQ(ChybajucePotraviny(*db, db->PrveJedlo()->Potraviny),
              std::vector<std::string>{std::string(79, 'm') + "…: treba 2 ks, nie je doma"});
}

// Over many stocks and meals: lines exactly when the stock check finds the
// meal short.
TEST(StockShortage, LinesExactlyWhenTheStockCheckFindsTheMealShort) {
    // A fixed seed makes the 2000 trials repeat exactly, so the bounds at the end are stable.
    std::mt19937 gen(28);
    auto nahoda = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); };
    // Index 4 is drawn only when nahoda(10) is 0, one time in ten; otherwise one of the first four
    // names is drawn, two of them spellings of one folded name.
    const char* nazvy[] = {"Múka", "muka", "Cukor", "Soľ", "Mlieko"};
    // Mostly mass, so that about half the meals are covered.
    const char* jednotky[] = {"kg", "dag", "g", "kg", "dag", "g", "l", "dl", "ml", "ks", "fľaše"};
    // Meal units draw from the first ten only, leaving out "fľaše"; a stock food can also get that
    // unknown unit.
    auto jednotka = [&](bool ajCudzia) { return jednotky[nahoda(ajCudzia ? 11 : 10)]; };
    int kratke = 0;
    for (int pokus = 0; pokus < 2000; ++pokus) {
        std::vector<Zasoba> zasoby;
        // Each food is in stock with chance 5/6, at a quantity from -2 to 37, so zero and negative
        // stock come up.
        for (const char* n : {"Múka", "Cukor", "Soľ"})
            if (nahoda(6) > 0)
                zasoby.push_back({n, nahoda(40) - 2, jednotka(true)});
        std::string potraviny;
        // Each meal gets one to three ingredients, with quantities from 0 to 9.
        for (int i = 0, n = 1 + nahoda(3); i < n; ++i)
            potraviny += std::string(i ? ", " : "") + nazvy[nahoda(10) == 0 ? 4 : nahoda(4)] + " " +
                         std::to_string(nahoda(10)) + " " + jednotka(false);
        const auto db = Databaza(zasoby, potraviny);
        const TPotravina* zoznam = db->PrveJedlo()->Potraviny;
        const bool pokryte = MaDostatokPotravin(*db, zoznam);
        ASSERT_EQ(ChybajucePotraviny(*db, zoznam).empty(), pokryte) << potraviny;
        kratke += !pokryte;
    }
    // Both answers are reached.
    EXPECT_GT(kratke, 200);
    EXPECT_LT(kratke, 1900);
}

} // namespace

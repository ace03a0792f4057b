// Buying what a meal plan needs: the stock as if its shopping list had been
// bought.

#include "core/database_snapshot.h"
#include "core/one_step_check.h"
#include "stock_fixture.h"

#include "core/database.h"
#include "mealplan/quantity_text.h"
#include "mealplan/shopping_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

// The stock as "name quantity unit [category] <picture>", in chain order.
std::vector<std::string> Zasoby(const TDatabaza& d) {
    std::vector<std::string> zasoby;
    // The expected stock lists in the cases fix the order this chain must have.
    for (const TPotravina* p = d.PrvaPotravina(); p; p = p->Dalsi)
        zasoby.push_back(p->Nazov + " " + std::to_string(p->Mnozstvo) + " " + p->JednotkaMn + " [" + p->Kategoria +
                         "] <" + p->Obrazok + ">");
    return zasoby;
}

// A database as read from its file: no history, nothing unsaved. The foods
// in stock have a category and a picture, which buying must leave alone.
std::unique_ptr<TDatabaza> Databaza(const std::vector<Zasoba>& zasoby, const std::vector<Jedlo>& jedla) {
    auto db = std::make_unique<TDatabaza>(true, true, true, "Domov");
    {
        // The guard is scoped so that it ends before the database is marked saved. The setup then
        // leaves neither history nor unsaved changes, and the buying is the only change left to
        // see.
        const TDatabaza::TBezHistorie bezHistorie(*db);
        for (const Zasoba& z : zasoby)
            EXPECT_TRUE(db->PridajPotravinu(z.nazov, "Špajza", z.mnozstvo, z.jednotka, "z.jpg")) << z.nazov;
        for (const Jedlo& j : jedla)
            EXPECT_TRUE(db->PridajJedlo(j.nazov, "", j.potraviny, "", false)) << j.nazov;
    }
    db->OznacUlozenu();
    return db;
}

// One buying case: the stock and meals to load, the plan, the stock lines expected afterwards, and
// the lines the buying must leave out, in "name quantity unit" form.
struct Nakup {
    const char* co;
    std::vector<Zasoba> zasoby;
    std::vector<Jedlo> jedla;
    std::string listok;
    std::vector<std::string> potom;
    std::vector<std::string> vynechane;
    // Makes gtest print the case's description instead of the bytes of the struct.
    friend void PrintTo(const Nakup& p, std::ostream* os) { *os << p.co; }
};

// Vajcia starts negative. Three Palacinky need 6 ks, and the stock is set to that need rather than
// added to. Mlieko goes the same way: 3 × 5 dl = 15 dl against 2 dl. Múka needs 3 × 20 dag + 1 dag
// = 61 dag, which is under 1 kg, so it stays.
const std::vector<Zasoba> ZasobyPalaciniek = {{"Múka", 1, "kg"}, {"Mlieko", 2, "dl"}, {"Vajcia", -3, "ks"}};
const std::vector<Jedlo> JedlaPalaciniek = {{"Palacinky", "Múka 20 dag, Mlieko 5 dl, Vajcia 2 ks"},
                                            {"Guláš", "Mäso 50 dag, Cibuľa 2 ks, muka 1 dag"}};

// In the 32-bit case the two slots need 2 × 2147483647 kg. Less the 1 g in stock, that is
// 4294967293999 g, too much for the food, which keeps 1 g. The same doubling gives Soľ 4294967294
// g and soľ 2 ks.
const Nakup Pripady[] = {
    {"the pancakes: milk and eggs topped up, meat and onions new, flour covered and unknown meals skipped",
     ZasobyPalaciniek,
     JedlaPalaciniek,
     "Raňajky: Palacinky\r\nObed: gulas\r\nVečera: Palacinky\r\nObed: Pizza\r\nVečera: Palacinky\r\n",
     {"Cibuľa 2 ks [] <>", "Mäso 50 dag [] <>", "Mlieko 15 dl [Špajza] <z.jpg>", "Múka 1 kg [Špajza] <z.jpg>",
      "Vajcia 6 ks [Špajza] <z.jpg>"},
     {}},
    {"set to the need in the largest unit no larger than the food's own",
     {{"Múka", 1, "kg"}, {"Cukor", 100, "g"}, {"Olej", 1, "l"}},
     {{"Koláč", "Múka 150 dag, Cukor 1 kg, Olej 2 l"}},
     "Obed: Koláč",
     {"Cukor 1000 g [Špajza] <z.jpg>", "Múka 150 dag [Špajza] <z.jpg>", "Olej 2 l [Špajza] <z.jpg>"},
     {}},
    {"a food at or above the need stays",
     {{"Múka", 2, "kg"}, {"Vajcia", 4, "ks"}},
     {{"Koláč", "Múka 150 dag, Vajcia 4 ks"}},
     "Obed: Koláč",
     {"Múka 2 kg [Špajza] <z.jpg>", "Vajcia 4 ks [Špajza] <z.jpg>"},
     {}},
    {"a food in another family or an unknown unit stays, its line left out",
     {{"MLIEKO", 5, "ks"}, {"Smotana", 3, "fľaše"}},
     {{"Kakao", "mlieko 1 l, smotana 2 dl"}},
     "Večera: Kakao",
     {"MLIEKO 5 ks [Špajza] <z.jpg>", "Smotana 3 fľaše [Špajza] <z.jpg>"},
     {"MLIEKO 1 l", "Smotana 2 dl"}},
    {"a new food in the largest unit of its family",
     {},
     {{"Zmes", "Cukor 1500 g, Voda 2500 ml, Múka 2000 g"}},
     "Obed: Zmes",
     {"Cukor 150 dag [] <>", "Múka 2 kg [] <>", "Voda 25 dl [] <>"},
     {}},
    {"a new name needed in two families: the first family's food, the other left out",
     {},
     {{"Sladké", "cukor 2 ks, Cukor 20 dag"}},
     "Obed: Sladké",
     {"Cukor 20 dag [] <>"},
     {"Cukor 2 ks"}},
    {"an amount beyond 32 bits in the food's unit: the food stays, the line left out",
     {{"Múka", 1, "g"}},
     {{"Hostina", "Múka 2147483647 kg"}},
     "Obed: Hostina\nObed: Hostina",
     {"Múka 1 g [Špajza] <z.jpg>"},
     {"Múka 4294967293999 g"}},
    {"a new food beyond 32 bits is not added, nor a food of its other family",
     {},
     {{"Hostina", "Soľ 2147483647 g, soľ 1 ks"}},
     "Obed: Hostina\nObed: Hostina",
     {},
     {"Soľ 4294967294 g", "soľ 2 ks"}},
    {"nothing to buy",
     {{"Chlieb", 1, "ks"}},
     {{"Hrianka", "Chlieb 1 ks"}},
     "Raňajky: Hrianka\r\nObed: Pizza",
     {"Chlieb 1 ks [Špajza] <z.jpg>"},
     {}},
};

class Buying : public testing::TestWithParam<Nakup> {};

TEST_P(Buying, SetsTheStockToTheListAsOneStep) {
    const Nakup& p = GetParam();
    const auto db = Databaza(p.zasoby, p.jedla);
    TDatabaza& d = *db;
    const TObrazDatabazy pred = Obraz(d);

    // Buys according to the plan.
    const TZmenaZasob zmena = NakupDoZasob(d, p.listok);

    EXPECT_EQ(Zasoby(d), p.potom);
    EXPECT_EQ(zmena.Vynechane, p.vynechane);
    const TObrazDatabazy po = Obraz(d);
    const bool zmenene = po != pred;
    // The reported change flag must agree with whether the snapshot moved at all.
    EXPECT_EQ(zmena.Zmenene, zmenene);
    // Buying touches only foods: meals and the category list must come out unchanged.
    EXPECT_EQ(po.Jedla, pred.Jedla);
    EXPECT_EQ(po.KategoriePotravin, pred.KategoriePotravin);
    EXPECT_TRUE(DatabazaSuhlasi(d));

    // Checks the buying, pred to po, as a single step under the given step text.
    OverJedenKrok(d, zmenene, "nákup podľa jedálneho lístka", pred, po);
}

// Instances are named by index, since the descriptions hold spaces and non-ASCII letters that
// gtest does not allow in test names.
INSTANTIATE_TEST_SUITE_P(Cases, Buying, testing::ValuesIn(Pripady),
                         [](const testing::TestParamInfo<Nakup>& info) { return std::to_string(info.index); });

// Random stocks, meals and plans: names that fold alike, all seven units and
// one that is none, negative, zero and huge amounts. After buying, the list of
// the same plan holds exactly what the buying left out.
TEST(Buying, AfterwardsTheListHoldsOnlyWhatWasLeftOut) {
    for (uint32_t semienko = 1; semienko <= 300; ++semienko) {
        SCOPED_TRACE("seed " + std::to_string(semienko));
        TNahodnaKuchyna k(semienko);
        const std::vector<Zasoba> zasoby = k.Zasoby();
        std::vector<Jedlo> jedla;
        for (int i = 0; i < 4; ++i)
            jedla.push_back({"Jedlo " + std::to_string(i), k.Potraviny([&] { return std::max(k.Mnozstvo(), 0); })});
        const std::string listok = k.Listok();

        TDatabaza d(true, true, true, "Domov");
        for (const Zasoba& z : zasoby)
            d.PridajPotravinu(z.nazov, "", z.mnozstvo, z.jednotka, "");
        for (const Jedlo& j : jedla)
            ASSERT_TRUE(d.PridajJedlo(j.nazov, "", j.potraviny, "", false)) << j.potraviny;
        // The list before buying is kept for its "Nenájdené jedlá" part, which buying cannot
        // change.
        const std::string zoznamPred = NakupnyZoznam(d, listok);
        const TObrazDatabazy pred = Obraz(d);

        const TZmenaZasob zmena = NakupDoZasob(d, listok);

        // The core property: after buying, the same plan's list holds exactly the left-out lines,
        // written as the list writes them, plus the unknown meals.
        EXPECT_EQ(NakupnyZoznam(d, listok), ZoznamZVynechanych(zmena.Vynechane, zoznamPred)) << listok;
        EXPECT_TRUE(DatabazaSuhlasi(d));
        const TObrazDatabazy po = Obraz(d);
        EXPECT_EQ(zmena.Zmenene, po != pred);
        // When the buying changed something, Spat must give back the snapshot from before it and
        // Znova the one after, so the buying is exactly one step.
        if (zmena.Zmenene) {
            ASSERT_TRUE(d.Spat());
            EXPECT_EQ(Obraz(d), pred);
            ASSERT_TRUE(d.Znova());
            EXPECT_EQ(Obraz(d), po);
        }
    }
}

} // namespace

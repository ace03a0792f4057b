// Cooking a meal for another number of portions than its ingredients were
// written for.

#include "database_snapshot.h"
#include "one_step_check.h"

#include "core/database.h"
#include "core/history_texts.h"
#include "core/stock_changes.h"
#include "core/stock_shortage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// One stock row used to seed a test database: a food name, its amount and the unit that amount is
// counted in.
struct Zasoba {
    std::string nazov;
    int32_t mnozstvo;
    std::string jednotka;
};

// Renders the stock as "name amount unit" lines in chain order, so a whole stock compares with one
// vector; amounts read as stored after cooking, e.g. 1 kg less 375 g reads "Múka 625 g".
std::vector<std::string> Zasoby(const TDatabaza& d) {
    std::vector<std::string> zasoby;
    for (const TPotravina* p = d.PrvaPotravina(); p; p = p->Dalsi)
        zasoby.push_back(p->Nazov + " " + std::to_string(p->Mnozstvo) + " " + p->JednotkaMn);
    return zasoby;
}

// As just read from its file: a meal "Palacinky" of these ingredients
// written for `porcie` portions, and nothing unsaved.
std::unique_ptr<TDatabaza> Databaza(const std::vector<Zasoba>& zasoby, const std::string& potraviny, int porcie) {
    auto db = std::make_unique<TDatabaza>(true, true, false, "Domov");
    {
        // The adds run while this TBezHistorie guard is alive; it ends at the closing brace,
        // before OznacUlozenu marks the fresh database saved.
        const TDatabaza::TBezHistorie bezHistorie(*db);
        for (const Zasoba& z : zasoby)
            EXPECT_TRUE(db->PridajPotravinu(z.nazov, "", z.mnozstvo, z.jednotka, "")) << z.nazov;
        EXPECT_TRUE(db->PridajJedlo("Palacinky", "", potraviny, "", false)) << potraviny;
        // UpravRecept sets the portion count the ingredients are written for; passing 0 gives the
        // meal without portions that one case needs.
        EXPECT_TRUE(db->UpravRecept(*db->PrveJedlo(), porcie, ""));
    }
    db->OznacUlozenu();
    return db;
}

// A need is the sum of all items of one food, times cooked over written portions, rounded up: 25
// dag for 4 cooked for 6 is 250 × 6 / 4 = 375 g, 2 eggs for 4 cooked for 3 is 1.5, taken as 2, and
// 1 l for 2 cooked for 5 is 2500 ml, leaving 500 ml that reads 5 dl. A count of 0 on either side
// takes the amounts as written.
TEST(CookingPortions, EachSummedNeedIsScaledAndRoundedUpBeforeItIsTaken) {
    const struct {
        const char* co;
        std::vector<Zasoba> zasoby;
        std::string potraviny;
        int povodne, porcie;
        std::vector<std::string> potom;
        std::vector<std::string> vynechane;
        const char* krok;
    } pripady[] = {
        {"25 dag for 4, cooked for 6: 375 g",
         {{"Múka", 1, "kg"}},
         "Múka 25 dag",
         4,
         6,
         {"Múka 625 g"},
         {},
         "varenie jedla Palacinky (6 porcií)"},
        {"2 eggs for 4, cooked for 3: 1.5 rounds up to 2",
         {{"Vajcia", 6, "ks"}},
         "Vajcia 2 ks",
         4,
         3,
         {"Vajcia 4 ks"},
         {},
         "varenie jedla Palacinky (3 porcie)"},
        {"1 l for 2, cooked for 5: 2500 ml",
         {{"Mlieko", 3, "l"}},
         "Mlieko 1 l",
         2,
         5,
         {"Mlieko 5 dl"},
         {},
         "varenie jedla Palacinky (5 porcií)"},
        {"items of one food are summed first: 105 g for 3 is 35 g, not 34 g and 2 g",
         {{"Múka", 1, "kg"}},
         "Múka 10 dag, muka 5 g",
         3,
         1,
         {"Múka 965 g"},
         {},
         "varenie jedla Palacinky (1 porcia)"},
        {"as many portions as written",
         {{"Múka", 1, "kg"}},
         "Múka 25 dag",
         4,
         4,
         {"Múka 75 dag"},
         {},
         "varenie jedla Palacinky (4 porcie)"},
        {"no count: as written",
         {{"Múka", 1, "kg"}},
         "Múka 25 dag",
         4,
         0,
         {"Múka 75 dag"},
         {},
         "varenie jedla Palacinky"},
        {"a meal without portions: as written, and the step names none",
         {{"Múka", 1, "kg"}},
         "Múka 25 dag",
         0,
         6,
         {"Múka 75 dag"},
         {},
         "varenie jedla Palacinky"},
        {"what no food takes is left out scaled",
         {{"Múka", 1, "kg"}},
         "Soľ 1 dag, Múka 1 g",
         1,
         3,
         {"Múka 997 g"},
         {"Soľ 3 dag"},
         "varenie jedla Palacinky (3 porcie)"},
        {"a scaled need beyond the stock leaves 0",
         {{"Maslo", 10, "dag"}},
         "Maslo 10 dag",
         1,
         99,
         {"Maslo 0 dag"},
         {},
         "varenie jedla Palacinky (99 porcií)"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        const auto db = Databaza(p.zasoby, p.potraviny, p.povodne);
        TDatabaza& d = *db;
        // The snapshot before cooking lets the one-step check compare the data before and after.
        const TObrazDatabazy pred = Obraz(d);

        // Folded names join "Múka 10 dag, muka 5 g" into 105 g, exactly 35 g for 1 of 3 portions,
        // where scaling each item alone would round 33.3 up to 34 g and 1.7 up to 2 g. Soľ, which
        // no stock row takes, comes back in Vynechane already scaled, 1 dag × 3. For the butter,
        // 990 dag against 10 dag leaves 0, not a negative amount.
        const TZmenaZasob zmena = UvarJedlo(d, *d.PrveJedlo(), p.porcie);

        EXPECT_EQ(Zasoby(d), p.potom);
        EXPECT_EQ(zmena.Vynechane, p.vynechane);
        // Every case takes some stock, so each reports a change.
        EXPECT_TRUE(zmena.Zmenene);
        OverJedenKrok(d, true, p.krok, pred, Obraz(d));
    }
}

// The question before cooking weighs the stock against what cooking will
// take.
TEST(CookingPortions, TheShortFoodsAreThoseOfTheScaledNeeds) {
    const auto db = Databaza({{"Múka", 30, "dag"}, {"Vajcia", 2, "ks"}}, "Múka 25 dag, Vajcia 2 ks", 4);
    const TPotravina* potraviny = db->PrveJedlo()->Potraviny;
    // Without a portion pair the written amounts are weighed: 25 dag and 2 ks both fit 30 dag and
    // 2 ks.
    EXPECT_TRUE(ChybajucePotraviny(*db, potraviny).empty());
    EXPECT_TRUE(ChybajucePotraviny(*db, potraviny, 4, 4).empty());
    // A cooked count of 0 also means as written.
    EXPECT_TRUE(ChybajucePotraviny(*db, potraviny, 0, 4).empty());
    // For 6 of 4, 250 × 6 / 4 = 375 g of flour exceeds 300 g and 2 × 6 / 4 = 3 eggs exceed 2; each
    // line states the scaled need beside the stock in its own unit.
    EXPECT_EQ(ChybajucePotraviny(*db, potraviny, 6, 4),
              (std::vector<std::string>{"Múka: treba 375 g, doma 30 dag", "Vajcia: treba 3 ks, doma 2 ks"}));
    // For 3 of 4 the needs round up to 188 g and 2 eggs, which both fit, so nothing is short.
    EXPECT_EQ(ChybajucePotraviny(*db, potraviny, 3, 4), (std::vector<std::string>{}));
    // For 5 of 4, 312.5 g rounds up to 313 g and 2.5 eggs to 3, both beyond the stock.
    EXPECT_EQ(ChybajucePotraviny(*db, potraviny, 5, 4),
              (std::vector<std::string>{"Múka: treba 313 g, doma 30 dag", "Vajcia: treba 3 ks, doma 2 ks"}));
}

// For the counts listed, 1 takes the singular, 2 to 4 one plural form and 5 and above another, 11,
// 20 and 99 included.
TEST(CookingPortions, CountsOfPortionsAndPeopleInSlovak) {
    const struct {
        int64_t pocet;
        const char* porcie;
        const char* osoby;
    } pripady[] = {
        {1, "1 porcia", "pre 1 osobu"},   {2, "2 porcie", "pre 2 osoby"},   {4, "4 porcie", "pre 4 osoby"},
        {5, "5 porcií", "pre 5 osôb"},    {6, "6 porcií", "pre 6 osôb"},    {11, "11 porcií", "pre 11 osôb"},
        {20, "20 porcií", "pre 20 osôb"}, {99, "99 porcií", "pre 99 osôb"},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(PocetPorciiSlovom(p.pocet), p.porcie);
        EXPECT_EQ(PocetOsobPoPre(p.pocet), p.osoby);
    }
    // PopisVareniaJedal takes a number of meals, a name and a portion count; one meal with a count
    // gets it in parentheses, a count of 0 leaves it out, and several meals are only counted.
    EXPECT_EQ(PopisVareniaJedal(1, "Palacinky", 6), "varenie jedla Palacinky (6 porcií)");
    EXPECT_EQ(PopisVareniaJedal(1, "Palacinky", 0), "varenie jedla Palacinky");
    EXPECT_EQ(PopisVareniaJedal(3, "Palacinky", 6), "varenie 3 jedál") << "several meals are counted only";
}

} // namespace

// Cooking a meal takes what it needs out of the stock, as written or for
// another number of portions.

#include "database_snapshot.h"
#include "one_step_check.h"

#include "core/cooking_day.h"
#include "core/database.h"
#include "core/history_texts.h"
#include "core/stock_changes.h"
#include "core/stock_shortage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// One food put into the stock before cooking; the unit is kept as written, so it can be one
// outside the seven the cooking knows, as "fľaše" below.
struct Zasoba {
    std::string nazov;
    int32_t mnozstvo;
    std::string jednotka;
};

// The stock as "name quantity unit", in chain order.
std::vector<std::string> Zasoby(const TDatabaza& d) {
    // Walks from PrvaPotravina through Dalsi, so the order is the one the chain keeps, not the
    // order of adding: in the volume case Smotana, added before Ocot, is expected after it.
    std::vector<std::string> zasoby;
    for (const TPotravina* p = d.PrvaPotravina(); p; p = p->Dalsi)
        zasoby.push_back(p->Nazov + " " + std::to_string(p->Mnozstvo) + " " + p->JednotkaMn);
    return zasoby;
}

// A database just read from its file: the foods with a category and a
// picture, which cooking must leave alone, and the meal to cook; no history,
// nothing unsaved.
std::unique_ptr<TDatabaza> Databaza(const std::vector<Zasoba>& zasoby, const std::string& potraviny) {
    auto db = std::make_unique<TDatabaza>(true, true, false, "Domov");
    {
        // While this guard lives, the additions make no undo step, so undo in the tests never goes
        // back past the database built here, and MozeSpat is false once the cooking is undone.
        const TDatabaza::TBezHistorie bezHistorie(*db);
        for (const Zasoba& z : zasoby)
            EXPECT_TRUE(db->PridajPotravinu(z.nazov, "Špajza", z.mnozstvo, z.jednotka, z.nazov + ".jpg")) << z.nazov;
        EXPECT_TRUE(db->PridajJedlo("Guláš", "Hlavné", potraviny, "", false)) << potraviny;
    }
    // Marked as saved after the guard ends, so any unsaved state the checks see afterwards comes
    // from the cooking alone.
    db->OznacUlozenu();
    return db;
}

// One parameterized case: potom is the stock expected afterwards and vynechane the needs cooking
// left out, each as "name amount unit"; PrintTo makes gtest show only the case's description.
struct Varenie {
    const char* co;
    std::vector<Zasoba> zasoby;
    std::string potraviny;
    std::vector<std::string> potom;
    std::vector<std::string> vynechane;
    friend void PrintTo(const Varenie& p, std::ostream* os) { *os << p.co; }
};

// Largest int32_t. Múka at Max32 kg less 1 g is 2147483646999 g, which is no whole kg and too
// large for 32 bits in g, so the food stays and the need is left out; Soľ at Max32 kg less 1 kg is
// 2147483646 kg and fits.
constexpr int32_t Max32 = 2147483647;

// Worked example of the unit choice: 1 kg less 20 dag is 80 dag, no whole kg, so dag; in the "no
// food" case 1500 g is 1.5 kg but 150 dag, so it is left out as 150 dag, and 1 kg less 1 dag
// leaves 99 dag.
const Varenie Pripady[] = {
    {"mass, written in dag when kg no longer keeps it whole", {{"Múka", 1, "kg"}}, "Múka 20 dag", {"Múka 80 dag"}, {}},
    {"grams stay grams rather than going up to dag", {{"Cukor", 500, "g"}}, "Cukor 100 g", {"Cukor 400 g"}, {}},
    {"kilograms stay kilograms while they are whole", {{"Múka", 2, "kg"}}, "Múka 1000 g", {"Múka 1 kg"}, {}},
    {"volume across l, dl and ml",
     {{"Mlieko", 1, "l"}, {"Smotana", 2, "l"}, {"Ocot", 5, "dl"}},
     "Mlieko 3 dl, Smotana 500 ml, Ocot 5 ml",
     {"Mlieko 7 dl", "Ocot 495 ml", "Smotana 15 dl"},
     {}},
    {"pieces", {{"Vajcia", 6, "ks"}}, "Vajcia 2 ks", {"Vajcia 4 ks"}, {}},
    {"items of one food are summed, names folded", {{"Múka", 1, "kg"}}, "Múka 20 dag, muka 300 g", {"Múka 50 dag"}, {}},
    {"a negative stock counts as none", {{"Maslo", -5, "dag"}}, "Maslo 10 dag", {"Maslo 0 dag"}, {}},
    {"a need larger than the stock leaves 0 in the food's unit",
     {{"Múka", 1, "kg"}},
     "Múka 150 dag",
     {"Múka 0 kg"},
     {}},
    {"a food in another family stays; the need is left out under its name",
     {{"MLIEKO", 5, "ks"}},
     "mlieko 1 l",
     {"MLIEKO 5 ks"},
     {"MLIEKO 1 l"}},
    {"a food in a unit that is none of the seven stays",
     {{"Smotana", 3, "fľaše"}},
     "Smotana 2 dl",
     {"Smotana 3 fľaše"},
     {"Smotana 2 dl"}},
    {"a need no food has is left out, in the largest unit that keeps it whole",
     {{"Múka", 1, "kg"}},
     "Soľ 1500 g, Múka 1 dag",
     {"Múka 99 dag"},
     {"Soľ 150 dag"}},
    {"a name needed in two families: the food's family is taken, the other left out",
     {{"Cukor", 1, "kg"}},
     "Cukor 20 dag, cukor 2 ks",
     {"Cukor 80 dag"},
     {"Cukor 2 ks"}},
    {"left out in order of folded name, then mass, volume, pieces",
     {},
     "Zemiaky 1 kg, Cukor 2 ks, cukor 1 l, Čaj 3 ks",
     {},
     {"Čaj 3 ks", "cukor 1 l", "Cukor 2 ks", "Zemiaky 1 kg"}},
    {"an amount beyond 32 bits in the unit that keeps it whole: the food stays",
     {{"Múka", Max32, "kg"}, {"Soľ", Max32, "kg"}},
     "Múka 1 g, Soľ 1 kg",
     {"Múka 2147483647 kg", "Soľ 2147483646 kg"},
     {"Múka 1 g"}},
    {"a need of nothing changes nothing and is not left out",
     {{"Soľ", 2, "g"}},
     "Soľ 0 g, Korenie 0 g",
     {"Soľ 2 g"},
     {}},
    {"a food already at 0 stays as it is", {{"Soľ", 0, "kg"}}, "Soľ 5 g", {"Soľ 0 kg"}, {}},
};

// Holds no state: each case builds its own database from its parameter.
class Cooking : public testing::TestWithParam<Varenie> {};

TEST_P(Cooking, TakesTheNeedsOutOfTheStockAsOneStep) {
    const Varenie& p = GetParam();
    const auto db = Databaza(p.zasoby, p.potraviny);
    TDatabaza& d = *db;
    // Snapshot taken before cooking; the checks below compare against it field by field and hand
    // it to OverJedenKrok.
    const TObrazDatabazy pred = Obraz(d);

    // A portion count of 0 cooks the amounts as written; the day passed here is what
    // NaposledyVarene must hold afterwards.
    const TZmenaZasob zmena = UvarJedlo(d, *d.PrveJedlo(), 0, 20261217);

    EXPECT_EQ(Zasoby(d), p.potom);
    EXPECT_EQ(zmena.Vynechane, p.vynechane);
    // Only amounts and units change, and the meal's day of cooking: every
    // other field is as it was.
    const TObrazDatabazy po = Obraz(d);
    // Zmenene must match whether the foods differ at all, so a need of nothing or a food already
    // at 0 reports no change to the stock even though the day still changes.
    EXPECT_EQ(zmena.Zmenene, po.Potraviny != pred.Potraviny);
    // Sizes are asserted first so the loop below never indexes past either vector; cooking adds
    // and removes no food.
    ASSERT_EQ(po.Potraviny.size(), pred.Potraviny.size());
    for (size_t i = 0; i < po.Potraviny.size(); ++i) {
        EXPECT_EQ(po.Potraviny[i].Nazov, pred.Potraviny[i].Nazov);
        EXPECT_EQ(po.Potraviny[i].Kategoria, pred.Potraviny[i].Kategoria);
        EXPECT_EQ(po.Potraviny[i].Obrazok, pred.Potraviny[i].Obrazok);
    }
    ASSERT_EQ(po.Jedla.size(), 1u);
    EXPECT_EQ(po.Jedla[0].NaposledyVarene, 20261217);
    // The day is zeroed on a copy so the rest of the meal is compared in one equality; the meal
    // had day 0 before, as the setup never cooked it.
    TObrazJedla bezDna = po.Jedla[0];
    bezDna.NaposledyVarene = 0;
    EXPECT_EQ(bezDna, pred.Jedla[0]);
    EXPECT_EQ(po.KategoriePotravin, pred.KategoriePotravin);
    EXPECT_TRUE(DatabazaSuhlasi(d));

    // The day is recorded even when the stock had nothing to give.
    OverJedenKrok(d, true, "varenie jedla Guláš", pred, po);
}

// The name generator gives the index, since gtest takes only letters, digits and underscores in
// test names and the descriptions hold spaces and diacritics.
INSTANTIATE_TEST_SUITE_P(Cases, Cooking, testing::ValuesIn(Pripady),
                         [](const testing::TestParamInfo<Varenie>& info) { return std::to_string(info.index); });

// Traced: 1 kg less 30 dag leaves 70 dag and 3 ks less 2 leaves 1; the second time 40 dag stays
// and eggs fall to 0, a shortage that is not listed in Vynechane.
TEST(Cooking, AMealCookedTwiceTakesItsNeedsTwiceInTwoSteps) {
    const auto db = Databaza({{"Múka", 1, "kg"}, {"Vajcia", 3, "ks"}}, "Múka 30 dag, Vajcia 2 ks");
    TDatabaza& d = *db;
    const TObrazDatabazy pred = Obraz(d);
    const TJedlo& gulas = *d.PrveJedlo();

    EXPECT_TRUE(UvarJedlo(d, gulas).Zmenene);
    const TObrazDatabazy raz = Obraz(d);
    EXPECT_EQ(Zasoby(d), (std::vector<std::string>{"Múka 70 dag", "Vajcia 1 ks"}));
    const TZmenaZasob druhe = UvarJedlo(d, gulas);
    EXPECT_TRUE(druhe.Zmenene);
    EXPECT_TRUE(druhe.Vynechane.empty()) << "a food run short is no food missing";
    EXPECT_EQ(Zasoby(d), (std::vector<std::string>{"Múka 40 dag", "Vajcia 0 ks"}));

    // Each cooking is its own step, so one undo returns to the state after the first cooking and a
    // second reaches the start.
    ASSERT_TRUE(d.Spat());
    EXPECT_EQ(Obraz(d), raz);
    ASSERT_TRUE(d.Spat());
    EXPECT_EQ(Obraz(d), pred);
    EXPECT_FALSE(d.MozeSpat());
}

// Inside the group's scope the three cookings are one undo step described by the group's text: 1
// kg less three times 30 dag leaves 10 dag, and one undo restores it all.
TEST(Cooking, SeveralMealsInOneGroupAreOneStepNamedByTheGroup) {
    const auto db = Databaza({{"Múka", 1, "kg"}}, "Múka 30 dag");
    TDatabaza& d = *db;
    const TObrazDatabazy pred = Obraz(d);
    {
        TDatabaza::TSkupinaZmien skupina(d, "varenie 3 jedál");
        UvarJedlo(d, *d.PrveJedlo());
        UvarJedlo(d, *d.PrveJedlo());
        UvarJedlo(d, *d.PrveJedlo());
    }
    EXPECT_EQ(Zasoby(d), (std::vector<std::string>{"Múka 10 dag"}));
    EXPECT_EQ(d.PopisSpat(), "varenie 3 jedál");
    ASSERT_TRUE(d.Spat());
    EXPECT_EQ(Obraz(d), pred);
    EXPECT_FALSE(d.MozeSpat());
}

// Cooking for another number of portions than the ingredients were written
// for: the meal of the database gives `porcie`, with nothing unsaved.
std::unique_ptr<TDatabaza> NaPorcie(std::unique_ptr<TDatabaza> db, int porcie) {
    {
        // The portion count is set outside history and then marked saved, so it belongs to the
        // starting state and the cooking is the only step.
        const TDatabaza::TBezHistorie bezHistorie(*db);
        EXPECT_TRUE(db->UpravRecept(*db->PrveJedlo(), porcie, ""));
    }
    db->OznacUlozenu();
    return db;
}

// The summed need is multiplied by porcie and divided by the written count, rounding up: 25 dag
// for 4 is 250 g, times 6 over 4 is 375 g, and 1 kg less 375 g is 625 g, no whole dag; 1 l for 2
// cooked for 5 is 2500 ml, and 3 l less that is 5 dl.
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
         "varenie jedla Guláš (6 porcií)"},
        {"2 eggs for 4, cooked for 3: 1.5 rounds up to 2",
         {{"Vajcia", 6, "ks"}},
         "Vajcia 2 ks",
         4,
         3,
         {"Vajcia 4 ks"},
         {},
         "varenie jedla Guláš (3 porcie)"},
        {"1 l for 2, cooked for 5: 2500 ml",
         {{"Mlieko", 3, "l"}},
         "Mlieko 1 l",
         2,
         5,
         {"Mlieko 5 dl"},
         {},
         "varenie jedla Guláš (5 porcií)"},
        {"items of one food are summed first: 105 g for 3 is 35 g, not 34 g and 2 g",
         {{"Múka", 1, "kg"}},
         "Múka 10 dag, muka 5 g",
         3,
         1,
         {"Múka 965 g"},
         {},
         "varenie jedla Guláš (1 porcia)"},
        {"as many portions as written",
         {{"Múka", 1, "kg"}},
         "Múka 25 dag",
         4,
         4,
         {"Múka 75 dag"},
         {},
         "varenie jedla Guláš (4 porcie)"},
        {"no count: as written", {{"Múka", 1, "kg"}}, "Múka 25 dag", 4, 0, {"Múka 75 dag"}, {}, "varenie jedla Guláš"},
        {"a meal without portions: as written, and the step names none",
         {{"Múka", 1, "kg"}},
         "Múka 25 dag",
         0,
         6,
         {"Múka 75 dag"},
         {},
         "varenie jedla Guláš"},
        {"what no food takes is left out scaled",
         {{"Múka", 1, "kg"}},
         "Soľ 1 dag, Múka 1 g",
         1,
         3,
         {"Múka 997 g"},
         {"Soľ 3 dag"},
         "varenie jedla Guláš (3 porcie)"},
        {"a scaled need beyond the stock leaves 0",
         {{"Maslo", 10, "dag"}},
         "Maslo 10 dag",
         1,
         99,
         {"Maslo 0 dag"},
         {},
         "varenie jedla Guláš (99 porcií)"},
    };
    // One test runs every case, so the trace puts the case's description on each failure within
    // the loop body.
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        const auto db = NaPorcie(Databaza(p.zasoby, p.potraviny), p.povodne);
        TDatabaza& d = *db;
        const TObrazDatabazy pred = Obraz(d);

        const TZmenaZasob zmena = UvarJedlo(d, *d.PrveJedlo(), p.porcie);

        EXPECT_EQ(Zasoby(d), p.potom);
        EXPECT_EQ(zmena.Vynechane, p.vynechane);
        // Every case here takes something from the stock, so each must report a change.
        EXPECT_TRUE(zmena.Zmenene);
        OverJedenKrok(d, true, p.krok, pred, Obraz(d));
    }
}

// The question before cooking weighs the stock against what cooking will
// take.
TEST(CookingPortions, TheShortFoodsAreThoseOfTheScaledNeeds) {
    // Stock of 30 dag and 2 eggs against 25 dag and 2 eggs written for 4; the last two arguments
    // are the portions cooked and the portions written, and 0 cooked means as written.
    const auto db = NaPorcie(Databaza({{"Múka", 30, "dag"}, {"Vajcia", 2, "ks"}}, "Múka 25 dag, Vajcia 2 ks"), 4);
    const TPotravina* potraviny = db->PrveJedlo()->Potraviny;
    EXPECT_TRUE(ChybajucePotraviny(*db, potraviny).empty());
    EXPECT_TRUE(ChybajucePotraviny(*db, potraviny, 4, 4).empty());
    EXPECT_TRUE(ChybajucePotraviny(*db, potraviny, 0, 4).empty());
    // For 6: 250 g times 6 over 4 is 375 g, above 300 g, and 2 eggs become 3; each short food
    // shows the scaled need and the stock in its own unit.
    EXPECT_EQ(ChybajucePotraviny(*db, potraviny, 6, 4),
              (std::vector<std::string>{"Múka: treba 375 g, doma 30 dag", "Vajcia: treba 3 ks, doma 2 ks"}));
    // For 3: 187.5 g rounds up to 188 g and 1.5 eggs to 2, both covered, so nothing is short.
    EXPECT_EQ(ChybajucePotraviny(*db, potraviny, 3, 4), (std::vector<std::string>{}));
    // For 5: 312.5 g rounds up to 313 g and 2.5 eggs to 3.
    EXPECT_EQ(ChybajucePotraviny(*db, potraviny, 5, 4),
              (std::vector<std::string>{"Múka: treba 313 g, doma 30 dag", "Vajcia: treba 3 ks, doma 2 ks"}));
}

// The Slovak forms split as 1, then 2 to 4, then 5 and above, teens and 20 included, for portions
// and people alike.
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
    EXPECT_EQ(PopisVareniaJedal(1, "Palacinky", 6), "varenie jedla Palacinky (6 porcií)");
    EXPECT_EQ(PopisVareniaJedal(1, "Palacinky", 0), "varenie jedla Palacinky");
    EXPECT_EQ(PopisVareniaJedal(3, "Palacinky", 6), "varenie 3 jedál") << "several meals are counted only";
}

} // namespace

// The day of cooking is part of the cooking's step: undo takes it back to
// the meal's earlier day, redo sets it again, and cooking on the same day
// again with nothing left to take makes no step.
TEST(Cooking, RecordsTheDayOfCookingInTheSameStep) {
    // Traced: 1 kg less 60 dag leaves 40 dag; the second cooking needs more than is left and takes
    // the food to 0 dag.
    const auto db = Databaza({{"Múka", 1, "kg"}}, "Múka 60 dag");
    TDatabaza& d = *db;
    const TJedlo& gulas = *d.PrveJedlo();
    EXPECT_EQ(gulas.NaposledyVarene, 0);

    UvarJedlo(d, gulas, 0, 20261210);
    EXPECT_EQ(gulas.NaposledyVarene, 20261210);
    UvarJedlo(d, gulas, 0, 20261217);
    EXPECT_EQ(gulas.NaposledyVarene, 20261217);
    EXPECT_EQ(Zasoby(d), (std::vector<std::string>{"Múka 0 dag"}));
    EXPECT_EQ(d.PopisSpat(), "varenie jedla Guláš");

    // Undo takes back both the stock and the day in one step.
    ASSERT_TRUE(d.Spat());
    EXPECT_EQ(gulas.NaposledyVarene, 20261210);
    EXPECT_EQ(Zasoby(d), (std::vector<std::string>{"Múka 40 dag"}));
    ASSERT_TRUE(d.Znova());
    EXPECT_EQ(gulas.NaposledyVarene, 20261217);

    // Nothing left to take and the same day: nothing changes.
    UvarJedlo(d, gulas, 0, 20261217);
    // Had the third cooking made a step, this undo would remove it and the day would still be the
    // later one.
    ASSERT_TRUE(d.Spat());
    EXPECT_EQ(gulas.NaposledyVarene, 20261210);
    ASSERT_TRUE(d.Spat());
    EXPECT_EQ(gulas.NaposledyVarene, 0);
    EXPECT_FALSE(d.MozeSpat());

    // No day given: today's local date.
    UvarJedlo(d, gulas);
    EXPECT_EQ(gulas.NaposledyVarene, DnesnyDen());
}

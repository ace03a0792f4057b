// Cooking a meal takes what it needs out of the stock.

#include "database_snapshot.h"
#include "one_step_check.h"

#include "core/database.h"
#include "core/stock_changes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Zasoba {
    std::string nazov;
    int32_t mnozstvo;
    std::string jednotka;
};

// The stock as "name quantity unit", in chain order.
std::vector<std::string> Zasoby(const TDatabaza& d) {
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
        const TDatabaza::TBezHistorie bezHistorie(*db);
        for (const Zasoba& z : zasoby)
            EXPECT_TRUE(db->PridajPotravinu(z.nazov, "Špajza", z.mnozstvo, z.jednotka, z.nazov + ".jpg")) << z.nazov;
        EXPECT_TRUE(db->PridajJedlo("Guláš", "Hlavné", potraviny, "", false)) << potraviny;
    }
    db->OznacUlozenu();
    return db;
}

struct Varenie {
    const char* co;
    std::vector<Zasoba> zasoby;
    std::string potraviny;
    std::vector<std::string> potom;
    std::vector<std::string> vynechane;
    friend void PrintTo(const Varenie& p, std::ostream* os) { *os << p.co; }
};

constexpr int32_t Max32 = 2147483647;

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

class Cooking : public testing::TestWithParam<Varenie> {};

TEST_P(Cooking, TakesTheNeedsOutOfTheStockAsOneStep) {
    const Varenie& p = GetParam();
    const auto db = Databaza(p.zasoby, p.potraviny);
    TDatabaza& d = *db;
    const TObrazDatabazy pred = Obraz(d);

    const TZmenaZasob zmena = UvarJedlo(d, *d.PrveJedlo());

    EXPECT_EQ(Zasoby(d), p.potom);
    EXPECT_EQ(zmena.Vynechane, p.vynechane);
    const bool zmenene = Obraz(d) != pred;
    EXPECT_EQ(zmena.Zmenene, zmenene);
    // Only amounts and units change: every other field is as it was.
    const TObrazDatabazy po = Obraz(d);
    ASSERT_EQ(po.Potraviny.size(), pred.Potraviny.size());
    for (size_t i = 0; i < po.Potraviny.size(); ++i) {
        EXPECT_EQ(po.Potraviny[i].Nazov, pred.Potraviny[i].Nazov);
        EXPECT_EQ(po.Potraviny[i].Kategoria, pred.Potraviny[i].Kategoria);
        EXPECT_EQ(po.Potraviny[i].Obrazok, pred.Potraviny[i].Obrazok);
    }
    EXPECT_EQ(po.Jedla, pred.Jedla);
    EXPECT_EQ(po.KategoriePotravin, pred.KategoriePotravin);
    EXPECT_TRUE(DatabazaSuhlasi(d));

    OverJedenKrok(d, zmenene, "varenie jedla Guláš", pred, po);
}

INSTANTIATE_TEST_SUITE_P(Cases, Cooking, testing::ValuesIn(Pripady),
                         [](const testing::TestParamInfo<Varenie>& info) { return std::to_string(info.index); });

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

    ASSERT_TRUE(d.Spat());
    EXPECT_EQ(Obraz(d), raz);
    ASSERT_TRUE(d.Spat());
    EXPECT_EQ(Obraz(d), pred);
    EXPECT_FALSE(d.MozeSpat());
}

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

} // namespace

// The plan's options: meals cooked lately left out, the meals the stock
// covers drawn first, and with every option off the plan of old, draw for
// draw.

#include "scripted_draws.h"

#include "core/database.h"
#include "core/folding.h"
#include "mealplan/generator.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

using Riadky = std::vector<std::string>;

using SkriptovanaNahoda = test::SkriptovanaNahoda;

// The slot lines of a plan, headings and empty lines left out.
Riadky Chody(const std::string& text) {
    // Lines are split only at CR LF, the generator's line ending.
    Riadky riadky;
    size_t zaciatok = 0;
    // Only lines ended by "\r\n" are taken; any text after the last CR LF is never examined.
    for (size_t koniec; (koniec = text.find("\r\n", zaciatok)) != std::string::npos; zaciatok = koniec + 2) {
        std::string r = text.substr(zaciatok, koniec - zaciatok);
        // Slot lines are recognised by ": ". Day headings and dash rules contain none, so they are
        // skipped.
        if (r.find(": ") != std::string::npos)
            riadky.push_back(std::move(r));
    }
    return riadky;
}

// The fixed today given as `.dnes` in every case but one. The cooking days set in SetUp are
// counted back from it.
constexpr int32_t Dnes = 20261217;

// Lunch and dinner, in chain order: Bryndzové halušky and Omeleta the stock
// covers, Guláš and Rezeň it does not. Guláš was cooked two days ago,
// Omeleta 16 days ago, Rezeň 37 days ago. The one breakfast, Kaša, was
// cooked yesterday.
class PlanOptions : public testing::Test {
protected:
    TDatabaza d{true, true, false, "test"};

    void SetUp() override {
        // Only Múka, Vajcia and Hovädzie are in stock. Hovädzie's 10 dag falls short of Guláš's 50
        // dag, so a stock that only partly covers a meal does not make it cookable.
        d.PridajPotravinu("Múka", "", 1, "kg", "");
        d.PridajPotravinu("Vajcia", "", 10, "ks", "");
        d.PridajPotravinu("Hovädzie", "", 10, "dag", "");
        // A cooking day of 0 leaves Bryndzové halušky never cooked, so no vynechatDni can leave it
        // out, as the 60-days case relies on.
        jedlo("Bryndzové halušky", "", "Múka 50 dag", 0);
        jedlo("Guláš", "", "Hovädzie 50 dag", 20261215);
        jedlo("Omeleta", "", "Vajcia 3 ks", 20261201);
        jedlo("Rezeň", "", "Bravčové 50 dag", 20261110);
        jedlo("Kaša", "Raňajky", "Ovsené vločky 5 dag", 20261216);
    }

    // The meal is looked up by its diacritic-free name to set its last cooking day; a day of 0
    // sets nothing.
    void jedlo(const std::string& nazov, const std::string& kategoria, const std::string& potraviny, int32_t den) {
        ASSERT_TRUE(d.PridajJedlo(nazov, kategoria, potraviny, "", false));
        if (den)
            d.NastavNaposledyVarene(*d.NajdiJedlo(BezDiakritiky(nazov)), den);
    }
};

// tahy are the draws handed out in order. rozsahy are the candidate counts each draw is expected
// to choose from. chody are the expected slot lines.
struct Pripad {
    const char* popis;
    TVolbyListka volby;
    bool ranajky, obed, vecera;
    int32_t dni;
    std::deque<int32_t> tahy;
    std::vector<int32_t> rozsahy;
    Riadky chody;
};

TEST_F(PlanOptions, ScriptedDrawsFollowTheOptions) {
    const Pripad pripady[] = {
        {"cooked within 7 days left out",
         {.vynechatDni = 7, .dnes = Dnes},
         false,
         true,
         false,
         2,
         {2, 0},
         {3, 3},
         {"Obed: Rezeň", "Obed: Bryndzové halušky"}},
        {"the day N days before today is within them",
         {.vynechatDni = 2, .dnes = Dnes},
         false,
         true,
         false,
         1,
         {1},
         {3},
         {"Obed: Omeleta"}},
        {"one day fewer keeps it", {.vynechatDni = 1, .dnes = Dnes}, false, true, false, 1, {1}, {4}, {"Obed: Guláš"}},
        {"60 days leave one",
         {.vynechatDni = 60, .dnes = Dnes},
         false,
         true,
         false,
         2,
         {0, 0},
         {1, 1},
         {"Obed: Bryndzové halušky", "Obed: Bryndzové halušky"}},
        {"a pool that would be empty is kept whole",
         {.vynechatDni = 7, .dnes = Dnes},
         true,
         false,
         false,
         1,
         {0},
         {1},
         {"Raňajky: Kaša"}},
        {"a day later than today counts as lately",
         {.vynechatDni = 7, .dnes = 20261214},
         false,
         true,
         false,
         1,
         {0},
         {3},
         {"Obed: Bryndzové halušky"}},
        {"cookable first, every time with repeats",
         {.najprvZoDoma = true, .dnes = Dnes},
         false,
         true,
         true,
         2,
         {1, 0, 1, 1},
         {2, 2, 2, 2},
         {"Obed: Omeleta", "Večera: Bryndzové halušky", "Obed: Omeleta", "Večera: Omeleta"}},
        {"cookable first, then the rest, then over again, without repeats",
         {.bezOpakovania = true, .najprvZoDoma = true, .dnes = Dnes},
         false,
         true,
         true,
         3,
         {1, 0, 1, 0, 0, 0},
         {2, 1, 2, 1, 2, 1},
         {"Obed: Omeleta", "Večera: Bryndzové halušky", "Obed: Rezeň", "Večera: Guláš", "Obed: Bryndzové halušky",
          "Večera: Omeleta"}},
        {"both options without repeats",
         {.bezOpakovania = true, .vynechatDni = 7, .najprvZoDoma = true, .dnes = Dnes},
         false,
         true,
         true,
         2,
         {0, 0, 0, 1},
         {2, 1, 1, 2},
         {"Obed: Bryndzové halušky", "Večera: Omeleta", "Obed: Rezeň", "Večera: Omeleta"}},
        {"both options with repeats",
         {.vynechatDni = 20, .najprvZoDoma = true, .dnes = Dnes},
         false,
         true,
         false,
         2,
         {0, 0},
         {1, 1},
         {"Obed: Bryndzové halušky", "Obed: Bryndzové halušky"}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        SkriptovanaNahoda nahoda(p.tahy);
        // The same database and scripted draws go into the options overload of the generator.
        const std::string text = GenerujJedalnyListok(d, p.ranajky, false, p.obed, p.vecera, p.dni, p.volby, nahoda);
        EXPECT_EQ(Chody(text), p.chody);
        // Comparing the candidate counts checks that each option reshapes or reorders the pool,
        // not only that the drawn meals happen to match.
        EXPECT_EQ(nahoda.rozsahy, p.rozsahy);
        // Every scripted draw must have been consumed, so a plan that asks for fewer draws also
        // fails.
        EXPECT_TRUE(nahoda.Minula());
    }
}

// With every option off, or with options that find nothing to do (no meal
// cooked within the days, none the stock covers), the plan is today's,
// draw for draw.
TEST_F(PlanOptions, OptionsThatChangeNothingDrawTheSamePlan) {
    // Holds the same meals, but with no cooking days set and no foods in stock. Recency then has
    // nothing to leave out, and stock-first has nothing to put first.
    TDatabaza prazdna{true, true, false, "x"};
    for (const TJedlo* j = d.PrveJedlo(); j; j = j->Dalsi)
        prazdna.PridajJedlo(j->Nazov, j->Kategoria, j->PotravinyAkoText(), "", false);
    const struct {
        const char* popis;
        const TDatabaza& db;
        bool bezOpakovania;
        TVolbyListka volby;
    } pripady[] = {
        {"every option off", d, false, {}},
        {"every option off, without repeats", d, true, {.bezOpakovania = true}},
        {"nothing cooked", prazdna, false, {.vynechatDni = 60, .dnes = Dnes}},
        {"nothing in stock", prazdna, true, {.bezOpakovania = true, .najprvZoDoma = true}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        const std::deque<int32_t> tahy = {0, 1, 2, 0, 1, 0, 0, 3, 2, 0, 0, 0};
        SkriptovanaNahoda stara(tahy), nova(tahy);
        // The overload taking only the repeats flag is the reference plan. The options overload
        // must reproduce its text and its candidate counts from the same script.
        const std::string predtym = GenerujJedalnyListok(p.db, true, true, true, true, 4, p.bezOpakovania, stara);
        EXPECT_EQ(GenerujJedalnyListok(p.db, true, true, true, true, 4, p.volby, nova), predtym);
        EXPECT_EQ(nova.rozsahy, stara.rozsahy);
    }
}

} // namespace

#include "scripted_draws.h"

#include "core/database.h"
#include "mealplan/generator.h"
#include "mealplan/meal_candidates.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Riadky = std::vector<std::string>;

using PevnaNahoda = test::SkriptovanaNahoda;

// Splits at CR LF; a bare CR or LF inside a line fails the test.
Riadky RozdelRiadky(const std::string& text) {
    Riadky riadky;
    size_t zaciatok = 0;
    for (size_t koniec; (koniec = text.find("\r\n", zaciatok)) != std::string::npos; zaciatok = koniec + 2)
        riadky.push_back(text.substr(zaciatok, koniec - zaciatok));
    EXPECT_EQ(zaciatok, text.size()) << "text does not end with CR LF";
    for (const std::string& r : riadky)
        EXPECT_EQ(r.find_first_of("\r\n"), std::string::npos) << r;
    return riadky;
}

Riadky IbaNadpisy(int32_t dni) {
    Riadky riadky;
    for (int32_t d = 1; d <= dni; ++d)
        riadky.insert(riadky.end(), {std::to_string(d) + ". deň", "---------", ""});
    return riadky;
}

void PridajJedlo(TDatabaza& d, const std::string& nazov, const std::string& kategoria) {
    ASSERT_TRUE(d.PridajJedlo(nazov, kategoria, "Voda 1 l", "", false)) << nazov;
}

// Breakfast candidates in chain order: Ovsená kaša, Praženica; soup:
// Cesnačka; lunch and dinner: Bravčový rezeň, Segedínsky guláš. The first
// meal of each category fixes how the category is written.
class MealPlan : public testing::Test {
protected:
    TDatabaza d{true, true, false, "test"};

    void SetUp() override {
        PridajJedlo(d, "Praženica", "ranajky");
        PridajJedlo(d, "Ovsená kaša", "Raňajky");
        PridajJedlo(d, "Cesnačka", "POLIEVKY");
        PridajJedlo(d, "Segedínsky guláš", "");
        PridajJedlo(d, "Bravčový rezeň", "Mäsité jedlá");
        PridajJedlo(d, "Tiramisu", "Dezerty");
        PridajJedlo(d, "Šopský šalát", "salaty");
        PridajJedlo(d, "Buchty", "MÚČNIKY");
        PridajJedlo(d, "Makovník", "Koláče");
        // What the main window shows has no say in the plan.
        for (TJedlo* j = d.PrveJedlo(); j; j = j->Dalsi)
            j->Zobrazit = false;
    }
};

// The plan with repeats is drawn alike whether the caller leaves the choice
// out or passes false for it.
using Generator = std::string (*)(const TDatabaza&, bool, bool, bool, bool, int32_t, TNahoda&);
const struct {
    const char* nazov;
    Generator generuj;
} sOpakovanim[] = {
    {"without the choice", [](const TDatabaza& d, bool r, bool p, bool o, bool v, int32_t dni,
                              TNahoda& n) { return GenerujJedalnyListok(d, r, p, o, v, dni, n); }},
    {"with repeats chosen", [](const TDatabaza& d, bool r, bool p, bool o, bool v, int32_t dni,
                               TNahoda& n) { return GenerujJedalnyListok(d, r, p, o, v, dni, false, n); }},
};

TEST_F(MealPlan, EachSlotTakesTheDrawnCandidateInChainOrder) {
    for (const auto& g : sOpakovanim) {
        SCOPED_TRACE(g.nazov);
        PevnaNahoda nahoda({1, 0, 0, 1, 0, 0, 1, 1});
        const Riadky riadky = RozdelRiadky(g.generuj(d, true, true, true, true, 2, nahoda));
        EXPECT_EQ(riadky, (Riadky{
                              "1. deň",
                              "---------",
                              "Raňajky: Praženica",
                              "Polievka na obed: Cesnačka",
                              "Obed: Bravčový rezeň",
                              "Večera: Segedínsky guláš",
                              "",
                              "2. deň",
                              "---------",
                              "Raňajky: Ovsená kaša",
                              "Polievka na obed: Cesnačka",
                              "Obed: Segedínsky guláš",
                              "Večera: Segedínsky guláš",
                              "",
                          }));
        // The excluded categories never widen lunch or dinner, and a meal
        // drawn once stays in the draw.
        EXPECT_EQ(nahoda.rozsahy, (std::vector<int32_t>{2, 1, 2, 2, 2, 1, 2, 2}));
        EXPECT_TRUE(nahoda.Minula());
    }
}

TEST_F(MealPlan, OnlyTheAskedSlotsDraw) {
    for (const auto& g : sOpakovanim) {
        SCOPED_TRACE(g.nazov);
        PevnaNahoda nahoda({0, 1});
        const Riadky riadky = RozdelRiadky(g.generuj(d, false, false, false, true, 2, nahoda));
        EXPECT_EQ(riadky, (Riadky{"1. deň", "---------", "Večera: Bravčový rezeň", "", "2. deň", "---------",
                                  "Večera: Segedínsky guláš", ""}));
        EXPECT_EQ(nahoda.rozsahy, (std::vector<int32_t>{2, 2}));
        EXPECT_TRUE(nahoda.Minula());
    }
}

TEST_F(MealPlan, NoSlotAskedGivesOnlyHeadings) {
    PevnaNahoda nahoda({});
    EXPECT_EQ(RozdelRiadky(GenerujJedalnyListok(d, false, false, false, false, 5, nahoda)), IbaNadpisy(5));
    EXPECT_TRUE(nahoda.rozsahy.empty());
}

TEST(MealPlanWithoutCandidates, EmptyDatabaseGivesOnlyHeadings) {
    TDatabaza d(true, true, false, "test");
    for (bool bezOpakovania : {false, true})
        for (int32_t dni : {5, 7}) {
            PevnaNahoda nahoda({});
            EXPECT_EQ(RozdelRiadky(GenerujJedalnyListok(d, true, true, true, true, dni, bezOpakovania, nahoda)),
                      IbaNadpisy(dni));
            EXPECT_TRUE(nahoda.rozsahy.empty());
        }
}

// A single candidate fills every slot of its pool, with or without repeats:
// without them its pool starts over at every draw.
TEST(MealPlanWithoutCandidates, SlotWithoutCandidatesLeavesNoLine) {
    TDatabaza d(true, true, false, "test");
    PridajJedlo(d, "Rezeň", "Mäsité jedlá");
    PridajJedlo(d, "Tiramisu", "Dezerty");
    for (bool bezOpakovania : {false, true}) {
        PevnaNahoda nahoda({0, 0, 0, 0});
        EXPECT_EQ(RozdelRiadky(GenerujJedalnyListok(d, true, true, true, true, 2, bezOpakovania, nahoda)),
                  (Riadky{"1. deň", "---------", "Obed: Rezeň", "Večera: Rezeň", "", "2. deň", "---------",
                          "Obed: Rezeň", "Večera: Rezeň", ""}))
            << bezOpakovania;
        EXPECT_EQ(nahoda.rozsahy, (std::vector<int32_t>{1, 1, 1, 1})) << bezOpakovania;
    }
}

// Lunch and dinner of `dni` days from a plan with only those two slots, in
// the order they were drawn.
std::vector<std::string> ObedyAVecere(const std::string& text, int32_t dni) {
    std::vector<std::string> jedla;
    const Riadky riadky = RozdelRiadky(text);
    EXPECT_EQ(riadky.size(), static_cast<size_t>(5 * dni)) << text;
    for (size_t den = 0; den < static_cast<size_t>(dni) && 5 * den + 4 < riadky.size(); ++den) {
        const std::string& obed = riadky[5 * den + 2];
        const std::string& vecera = riadky[5 * den + 3];
        EXPECT_TRUE(obed.starts_with("Obed: ")) << obed;
        EXPECT_TRUE(vecera.starts_with("Večera: ")) << vecera;
        jedla.push_back(obed.substr(obed.find(": ") + 2));
        jedla.push_back(vecera.substr(vecera.find(": ") + 2));
    }
    return jedla;
}

// Ten lunch-and-dinner candidates, added out of order, so that chain order
// (A to J) is not the order of adding; a breakfast and a dessert stay out of
// their pool.
class MealPlanWithoutRepeats : public testing::Test {
protected:
    TDatabaza d{true, true, false, "test"};

    void SetUp() override {
        for (const char* pismeno : {"H", "C", "J", "A", "F", "D", "I", "B", "G", "E"})
            PridajJedlo(d, std::string("Jedlo ") + pismeno, *pismeno < 'E' ? "" : "Mäsité jedlá");
        PridajJedlo(d, "Praženica", "Raňajky");
        PridajJedlo(d, "Tiramisu", "Dezerty");
    }

    static std::vector<std::string> Jedla(const char* pismena) {
        std::vector<std::string> jedla;
        for (const char* p = pismena; *p; ++p)
            jedla.push_back(std::string("Jedlo ") + *p);
        return jedla;
    }
};

TEST_F(MealPlanWithoutRepeats, TenCandidatesOverFiveDaysComeOnceEach) {
    const struct {
        std::deque<int32_t> tahy;
        const char* poradie;
    } pripady[] = {
        // The r-th of those still unused, in chain order.
        {{3, 3, 0, 6, 2, 4, 1, 0, 1, 0}, "DEAJFICBHG"},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "ABCDEFGHIJ"},
        {{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, "JIHGFEDCBA"},
    };
    for (const auto& p : pripady) {
        PevnaNahoda nahoda(p.tahy);
        const auto jedla = ObedyAVecere(GenerujJedalnyListok(d, false, false, true, true, 5, true, nahoda), 5);
        EXPECT_EQ(jedla, Jedla(p.poradie));
        EXPECT_EQ(nahoda.rozsahy, (std::vector<int32_t>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1})) << p.poradie;
    }
}

TEST(MealPlanWithoutRepeatsInRounds, ThreeCandidatesComeInRounds) {
    TDatabaza d(true, true, false, "test");
    for (const char* nazov : {"Guláš", "Bryndzové halušky", "Čalamáda rezeň"})
        PridajJedlo(d, nazov, "");
    // Chain order: Bryndzové halušky, Čalamáda rezeň (folded "c"), Guláš.
    PevnaNahoda nahoda({2, 0, 0, 1, 1, 0, 0, 1, 0, 2});
    const auto jedla = ObedyAVecere(GenerujJedalnyListok(d, false, false, true, true, 5, true, nahoda), 5);
    // Each round of three holds all three. A new round draws among all of
    // them, so its first meal may be the last one of the round before: here
    // day 2 has the same meal for lunch and dinner, once the pool ran out.
    EXPECT_EQ(jedla,
              (std::vector<std::string>{"Guláš", "Bryndzové halušky", "Čalamáda rezeň", "Čalamáda rezeň", "Guláš",
                                        "Bryndzové halušky", "Bryndzové halušky", "Guláš", "Čalamáda rezeň", "Guláš"}));
    EXPECT_EQ(nahoda.rozsahy, (std::vector<int32_t>{3, 2, 1, 3, 2, 1, 3, 2, 1, 3}));
    EXPECT_TRUE(nahoda.Minula());
}

TEST_F(MealPlan, WithoutRepeatsBreakfastSoupAndMainMealsArePoolsOfTheirOwn) {
    PevnaNahoda nahoda({1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0});
    const Riadky riadky = RozdelRiadky(GenerujJedalnyListok(d, true, true, true, true, 3, true, nahoda));
    EXPECT_EQ(riadky, (Riadky{
                          "1. deň",
                          "---------",
                          "Raňajky: Praženica",
                          "Polievka na obed: Cesnačka",
                          "Obed: Bravčový rezeň",
                          "Večera: Segedínsky guláš",
                          "",
                          "2. deň",
                          "---------",
                          "Raňajky: Ovsená kaša",
                          "Polievka na obed: Cesnačka",
                          "Obed: Segedínsky guláš",
                          "Večera: Bravčový rezeň",
                          "",
                          "3. deň",
                          "---------",
                          "Raňajky: Ovsená kaša",
                          "Polievka na obed: Cesnačka",
                          "Obed: Bravčový rezeň",
                          "Večera: Segedínsky guláš",
                          "",
                      }));
    // Breakfast: 2, 1, then over again; soup: its one meal each day; lunch
    // and dinner share 2 between them.
    EXPECT_EQ(nahoda.rozsahy, (std::vector<int32_t>{2, 1, 2, 1, 1, 1, 2, 1, 2, 1, 2, 1}));
    EXPECT_TRUE(nahoda.Minula());
}

TEST_F(MealPlan, CountsCompareCategoriesFolded) {
    const std::vector<std::string> vylucne = {"Raňajky", "Polievky", "Dezerty", "Šaláty", "Múčniky", "Koláče"};
    EXPECT_EQ(PocetJedalVKategorii(d, "Raňajky"), 2);
    EXPECT_EQ(PocetJedalVKategorii(d, "RANAJKY"), 2);
    EXPECT_EQ(PocetJedalVKategorii(d, "Polievky"), 1);
    EXPECT_EQ(PocetJedalVKategorii(d, "Šaláty"), 1);
    EXPECT_EQ(PocetJedalVKategorii(d, "Večere"), 0);
    EXPECT_EQ(PocetJedalMimoKategorii(d, vylucne), 2);
    EXPECT_EQ(PocetJedalMimoKategorii(d, {}), 9);
    EXPECT_EQ(PocetJedalMimoKategorii(d, {"masite jedla", "KOLACE"}), 7);
}

// The plan's pools come from one walk; each must be what its own walk gives,
// in the same order, whatever the other selections are.
TEST_F(MealPlan, SelectionsFromOneWalkEqualTheirOwnWalks) {
    const std::vector<std::string> vylucne = {"Raňajky", "Polievky", "Dezerty", "Šaláty", "Múčniky", "Koláče"};
    const std::vector<TVyberJedal> vybery = {
        {{"Raňajky"}}, {{"RANAJKY"}}, {{"Šaláty"}}, {{"Večere"}}, {vylucne, true}, {{}, true}, {{}},
    };
    const auto jedla = JedlaPodlaVyberov(d, vybery);
    ASSERT_EQ(jedla.size(), vybery.size());
    for (size_t i = 0; i < vybery.size(); ++i) {
        const TVyberJedal& v = vybery[i];
        const auto vlastne = v.Mimo                ? JedlaMimoKategorii(d, v.Kategorie)
                             : v.Kategorie.empty() ? std::vector<const TJedlo*>{}
                                                   : JedlaVKategorii(d, v.Kategorie.front());
        EXPECT_EQ(jedla[i], vlastne) << i;
    }
    EXPECT_EQ(jedla[0].size(), 2u);
    EXPECT_EQ(jedla[5].size(), 9u);
    EXPECT_THROW(JedlaPodlaVyberov(d, std::vector<TVyberJedal>(33)), std::length_error);
}

TEST(MealPlanRandomSource, DrawsStayInRangeAndReachEveryValue) {
    TRovnomernaNahoda nahoda(12345);
    for (int32_t n : {1, 2, 7}) {
        std::set<int32_t> videne;
        for (int i = 0; i < 500; ++i) {
            const int32_t r = nahoda.Cislo(n);
            ASSERT_TRUE(r >= 0 && r < n) << r << " of " << n;
            videne.insert(r);
        }
        EXPECT_EQ(static_cast<int32_t>(videne.size()), n);
    }
}

TEST(MealPlanRandomSource, ClockSeededPlanWithSingleCandidates) {
    TDatabaza d(true, true, false, "test");
    PridajJedlo(d, "Praženica", "Raňajky");
    PridajJedlo(d, "Cesnačka", "Polievky");
    PridajJedlo(d, "Rezeň", "");
    Riadky ocakavane;
    for (int32_t den = 1; den <= 7; ++den)
        ocakavane.insert(ocakavane.end(), {std::to_string(den) + ". deň", "---------", "Raňajky: Praženica",
                                           "Polievka na obed: Cesnačka", "Obed: Rezeň", "Večera: Rezeň", ""});
    EXPECT_EQ(RozdelRiadky(GenerujJedalnyListok(d, true, true, true, true, 7)), ocakavane);
    EXPECT_EQ(RozdelRiadky(GenerujJedalnyListok(d, true, true, true, true, 7, true)), ocakavane);
}

TEST(MealPlanRandomSource, ClockSeededPlanWithoutRepeatsShowsEachCandidateOnce) {
    TDatabaza d(true, true, false, "test");
    std::multiset<std::string> vsetky;
    for (const char* nazov : {"Guláš", "Rezeň", "Rizoto", "Halušky", "Pirohy", "Segedín", "Kuracie prsia", "Lečo",
                              "Francúzske zemiaky", "Sviečková"}) {
        PridajJedlo(d, nazov, "Mäsité jedlá");
        vsetky.insert(nazov);
    }
    for (int pokus = 0; pokus < 20; ++pokus) {
        const auto jedla = ObedyAVecere(GenerujJedalnyListok(d, false, false, true, true, 5, true), 5);
        EXPECT_EQ(std::multiset<std::string>(jedla.begin(), jedla.end()), vsetky);
    }
}

} // namespace

#include "core/database.h"
#include "mealplan/generator.h"
#include "mealplan/meal_candidates.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

namespace {

using Riadky = std::vector<std::string>;

// Hands out a fixed sequence of draws and records how many candidates each
// draw was asked to choose from.
class PevnaNahoda : public TNahoda {
public:
    explicit PevnaNahoda(std::deque<int32_t> tahy) : tahy_(std::move(tahy)) {}

    std::vector<int32_t> rozsahy;

    int32_t Cislo(int32_t n) override {
        rozsahy.push_back(n);
        if (tahy_.empty()) {
            ADD_FAILURE() << "more draws than scripted";
            return 0;
        }
        const int32_t r = tahy_.front();
        tahy_.pop_front();
        EXPECT_TRUE(r >= 0 && r < n) << r << " of " << n;
        return r;
    }

    bool Minula() const { return tahy_.empty(); }

private:
    std::deque<int32_t> tahy_;
};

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

TEST_F(MealPlan, EachSlotTakesTheDrawnCandidateInChainOrder) {
    PevnaNahoda nahoda({1, 0, 0, 1, 0, 0, 1, 1});
    const Riadky riadky = RozdelRiadky(GenerujJedalnyListok(d, true, true, true, true, 2, nahoda));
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
    // The excluded categories never widen lunch or dinner.
    EXPECT_EQ(nahoda.rozsahy, (std::vector<int32_t>{2, 1, 2, 2, 2, 1, 2, 2}));
    EXPECT_TRUE(nahoda.Minula());
}

TEST_F(MealPlan, OnlyTheAskedSlotsDraw) {
    PevnaNahoda nahoda({0, 1});
    const Riadky riadky = RozdelRiadky(GenerujJedalnyListok(d, false, false, false, true, 2, nahoda));
    EXPECT_EQ(riadky, (Riadky{"1. deň", "---------", "Večera: Bravčový rezeň", "", "2. deň", "---------",
                              "Večera: Segedínsky guláš", ""}));
    EXPECT_TRUE(nahoda.Minula());
}

TEST_F(MealPlan, NoSlotAskedGivesOnlyHeadings) {
    PevnaNahoda nahoda({});
    EXPECT_EQ(RozdelRiadky(GenerujJedalnyListok(d, false, false, false, false, 5, nahoda)), IbaNadpisy(5));
    EXPECT_TRUE(nahoda.rozsahy.empty());
}

TEST(MealPlanWithoutCandidates, EmptyDatabaseGivesOnlyHeadings) {
    TDatabaza d(true, true, false, "test");
    for (int32_t dni : {5, 7}) {
        PevnaNahoda nahoda({});
        EXPECT_EQ(RozdelRiadky(GenerujJedalnyListok(d, true, true, true, true, dni, nahoda)), IbaNadpisy(dni));
        EXPECT_TRUE(nahoda.rozsahy.empty());
    }
}

TEST(MealPlanWithoutCandidates, SlotWithoutCandidatesLeavesNoLine) {
    TDatabaza d(true, true, false, "test");
    PridajJedlo(d, "Rezeň", "Mäsité jedlá");
    PridajJedlo(d, "Tiramisu", "Dezerty");
    PevnaNahoda nahoda({0, 0});
    EXPECT_EQ(RozdelRiadky(GenerujJedalnyListok(d, true, true, true, true, 1, nahoda)),
              (Riadky{"1. deň", "---------", "Obed: Rezeň", "Večera: Rezeň", ""}));
    EXPECT_EQ(nahoda.rozsahy, (std::vector<int32_t>{1, 1}));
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
}

} // namespace

// The kept week in the extra block: written byte for byte only while a plan
// is kept, read back whole, and a damaged section costing nothing of the
// records.

#include "test_files.h"

#include "core/database.h"
#include "storage/database_reader.h"
#include "storage/database_size.h"
#include "storage/database_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace std::string_literals;
using test::AkoBajty;
using test::Popis;
using test::Subor;

namespace {

// Two meals with no plan and no cooking dates: the records that every file in these tests starts
// with.
void Zaklad(TDatabaza& db) {
    db.Nazov = "Domov";
    db.PridajJedlo("Toast", "", "Chlieb 2 ks", "", false);
    db.PridajJedlo("Guláš", "Hlavné", "Mäso 50 dag", "", false);
}

// The bytes of the base database with no extra block, the prefix each case expects before any
// section.
std::string zakladneBajty() {
    TDatabaza db(true, true, true, "x");
    Zaklad(db);
    return test::ZapisaneBajty(db);
}

// Two days from 21 December 2026: Toast for breakfast, done, on the first;
// Guláš for dinner on the second.
TPlanTyzdna DvaDni() {
    // Each day holds four slots, each a name and a done flag; slot 0 of day 0 and slot 3 of day 1
    // are filled, and the rest stay empty.
    TPlanTyzdna plan{20261221, {{}, {}}};
    plan.Dni[0][0] = {"Toast", true};
    plan.Dni[1][3] = {"Guláš", false};
    return plan;
}

// The PLAN section's bytes for DvaDni: the first day and the count of days, then for each day four
// name-and-flag pairs in slot order, so Toast with flag 1 opens the first day and Guláš with flag
// 0 closes the second.
std::string ObsahDvochDni() {
    Subor s;
    s.Cislo(20261221).Cislo(2);
    s.Text("Toast").Cislo(1).Text("").Cislo(0).Text("").Cislo(0).Text("").Cislo(0);
    s.Text("").Cislo(0).Text("").Cislo(0).Text("").Cislo(0).Text("Guláš").Cislo(0);
    return s.Obsah();
}

} // namespace

// A kept date of cooking adds its VARE section before PLAN in the same block; without a plan, the
// file is the base alone.
TEST(PlanSection, WrittenByteForByteOnlyWhileAPlanIsKeptAndReadBack) {
    const struct {
        const char* popis;
        bool plan;
        bool varene;
        std::string blok;
    } pripady[] = {
        {"no plan", false, false, ""},
        {"a plan", true, false, test::BlokDoplnkov({{"PLAN", ObsahDvochDni()}})},
        {"after the days of cooking", true, true,
         test::BlokDoplnkov(
             {{"VARE", Subor().Cislo(1).Text("Toast").Cislo(20261221).Obsah()}, {"PLAN", ObsahDvochDni()}})},
    };
    const std::string zaklad = zakladneBajty();
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        TDatabaza db(true, true, true, "x");
        Zaklad(db);
        if (p.plan)
            db.NastavPlanTyzdna(DvaDni());
        if (p.varene)
            db.NastavNaposledyVarene(*db.NajdiJedlo("toast"), 20261221);
        const std::string obsah = test::ZapisaneBajty(db);
        EXPECT_EQ(obsah, zaklad + p.blok);
        // VelkostSuboru must predict the written size exactly, block included.
        EXPECT_EQ(VelkostSuboru(db), obsah.size());

        TDatabaza precitana(true, true, true, "x");
        ASSERT_TRUE(NacitajZBajtov(precitana, AkoBajty(obsah)));
        EXPECT_FALSE(precitana.PoskodeneDoplnky);
        EXPECT_TRUE(precitana.NeznameSekcie.empty());
        EXPECT_EQ(Popis(precitana), Popis(db));
        EXPECT_EQ(precitana.PlanTyzdna(), db.PlanTyzdna());
        EXPECT_FALSE(precitana.MozeSpat()) << "what the file holds is no step";
        // Writing what was read gives the same bytes, so a round trip loses nothing of the plan.
        EXPECT_EQ(test::ZapisaneBajty(precitana), obsah);
    }
}

// Undoing the plan with Spat must drop its section from what is written.
TEST(PlanSection, APlanTakenBackByUndoLeavesTheFileAsBefore) {
    TDatabaza db(true, true, true, "x");
    Zaklad(db);
    const std::string bezPlanu = test::ZapisaneBajty(db);
    db.NastavPlanTyzdna(DvaDni());
    ASSERT_NE(test::ZapisaneBajty(db), bezPlanu);
    ASSERT_TRUE(db.Spat());
    EXPECT_EQ(test::ZapisaneBajty(db), bezPlanu);
}

// Each case puts one bad PLAN section into an extra block: the file still opens, the damage is
// flagged, no plan is kept, the records read as they do without the block, and a save writes the
// base bytes alone.
TEST(PlanSection, ADamagedSectionOpensTheRecordsWithoutAnyExtra) {
    const std::string zaklad = zakladneBajty();
    const auto sekcia = [](const Subor& s) { return test::BlokDoplnkov({{"PLAN", s.Obsah()}}); };
    // A day of four empty slots, as many times as asked.
    const auto prazdneDni = [](Subor s, int dni) {
        for (int i = 0; i < dni * 4; ++i)
            s.Text("").Cislo(0);
        return s;
    };
    const auto hlavicka = [](int32_t den, int32_t dni) { return Subor().Cislo(den).Cislo(dni); };
    // For example, "more days than the bytes hold" announces two days but carries the slots of
    // only one, "a name runs past the section" gives 40 before only five bytes, and two valid PLAN
    // sections count as damage.
    const std::pair<const char*, std::string> pripady[] = {
        {"no count of days", sekcia(Subor().Cislo(20261221))},
        {"first day 0", sekcia(prazdneDni(hlavicka(0, 1), 1))},
        {"30 February", sekcia(prazdneDni(hlavicka(20260230, 1), 1))},
        {"no days", sekcia(hlavicka(20261221, 0))},
        {"a negative count of days", sekcia(hlavicka(20261221, -1))},
        {"more days than a year", sekcia(prazdneDni(hlavicka(20261221, 367), 367))},
        {"more days than the bytes hold", sekcia(prazdneDni(hlavicka(20261221, 2), 1))},
        {"a name runs past the section", sekcia(hlavicka(20261221, 1).Cislo(40).Bajty("Toast"))},
        {"a flag of 2", sekcia(prazdneDni(hlavicka(20261221, 1).Text("Toast").Cislo(2), 1))},
        {"an empty slot done", sekcia(prazdneDni(hlavicka(20261221, 1).Text("").Cislo(1), 1))},
        {"bytes left over", sekcia(prazdneDni(hlavicka(20261221, 1), 1).Bajty("x"))},
        {"a second section", test::BlokDoplnkov({{"PLAN", ObsahDvochDni()}, {"PLAN", ObsahDvochDni()}})},
    };
    // The plain file, read on its own, is the reference every damaged case must match.
    TDatabaza bezBloku(true, true, true, "x");
    ASSERT_TRUE(NacitajZBajtov(bezBloku, AkoBajty(zaklad)));
    for (const auto& [popis, blok] : pripady) {
        SCOPED_TRACE(popis);
        TDatabaza db(true, true, true, "x");
        ASSERT_TRUE(NacitajZBajtov(db, AkoBajty(zaklad + blok)));
        EXPECT_TRUE(db.PoskodeneDoplnky);
        EXPECT_FALSE(db.PlanTyzdna());
        EXPECT_EQ(Popis(db), Popis(bezBloku));
        EXPECT_EQ(test::ZapisaneBajty(db), zaklad);
    }
}

// Every cut from the end of the records up to one byte short of the full file, the first cut being
// the plain file itself, must read as the plain records and write back only the base bytes.
TEST(PlanSection, EveryCutOfTheSectionKeepsTheRecords) {
    TDatabaza zdroj(true, true, true, "x");
    Zaklad(zdroj);
    zdroj.NastavPlanTyzdna(DvaDni());
    const std::string obsah = test::ZapisaneBajty(zdroj);
    const std::string zaklad = zakladneBajty();
    TDatabaza bezBloku(true, true, true, "x");
    ASSERT_TRUE(NacitajZBajtov(bezBloku, AkoBajty(zaklad)));
    for (std::size_t dlzka = zaklad.size(); dlzka < obsah.size(); ++dlzka) {
        SCOPED_TRACE(testing::Message() << "cut at " << dlzka);
        TDatabaza db(true, true, true, "x");
        ASSERT_TRUE(NacitajZBajtov(db, AkoBajty(obsah.substr(0, dlzka))));
        ASSERT_EQ(Popis(db), Popis(bezBloku));
        ASSERT_EQ(test::ZapisaneBajty(db), zaklad);
    }
}

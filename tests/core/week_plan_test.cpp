// The kept week: which slot a cooking ticks, ticking as part of the cooking's
// one step, keeping a plan as a step of its own, and a renamed meal's slots.

#include "database_snapshot.h"
#include "one_step_check.h"

#include "core/database.h"
#include "core/history_texts.h"
#include "core/stock_changes.h"
#include "core/week_plan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

// A plan from 21 December 2026 of one text per day: each day's four slots
// as the letters say, "G" Guláš, "g" Guláš done, "T" Toast, "." nothing.
TPlanTyzdna Plan(const std::vector<std::string>& dni) {
    // The plan starts on 20261221, a yyyymmdd number, and each text appends one day, so text 0 is
    // 21 December and text 1 is 22 December.
    TPlanTyzdna plan{20261221, {}};
    for (const std::string& den : dni) {
        auto& chody = plan.Dni.emplace_back();
        for (std::size_t c = 0; c < chody.size(); ++c) {
            const char z = den[c];
            if (z == '.')
                continue;
            // Any letter other than '.' and 'T' plans Guláš, so 'G' and 'g' both do; only 'g' also
            // sets Hotovo.
            chody[c].Jedlo = (z == 'T' ? "Toast" : "Guláš");
            chody[c].Hotovo = z == 'g';
        }
    }
    return plan;
}

// A database just read from its file, which keeps this plan.
std::unique_ptr<TDatabaza> Databaza(const std::vector<std::string>& dni) {
    auto db = std::make_unique<TDatabaza>(true, true, false, "Domov");
    {
        // Setup runs inside the guard's scope, and the database is marked saved only after the
        // guard ends. Each test therefore starts from a saved database holding just these records
        // and this plan.
        const TDatabaza::TBezHistorie bezHistorie(*db);
        db->PridajPotravinu("Mäso", "", 1, "kg", "");
        // Guláš takes 50 dag of Mäso, half of the 1 kg stocked, which the cooking of a plan slot
        // below checks.
        db->PridajJedlo("Guláš", "Hlavné", "Mäso 50 dag", "", false);
        db->PridajJedlo("Toast", "", "Chlieb 2 ks", "", false);
        db->NastavPlanTyzdna(Plan(dni));
    }
    db->OznacUlozenu();
    return db;
}

} // namespace

// Cases are traced from the plan's start on 20261221. On 20261222 (day 1), day 0 slot 3 and day 1
// slot 2 are both due, and the earlier day wins. On 20261223 both 'g' slots of day 0 are skipped,
// leaving day 1 slot 2. Before the plan starts nothing is due, so the earliest slot of all is
// chosen. 'guláš' and 'TOAST' show that names match folded.
TEST(WeekPlan, ACookingTicksTheEarliestSlotUpToTodayElseTheEarliestLater) {
    const struct {
        const char* popis;
        std::vector<std::string> dni;
        std::string jedlo;
        int32_t dnes;
        std::optional<TMiestoChodu> miesto;
    } pripady[] = {
        {"today's slot", {"TG..", "...G"}, "Guláš", 20261221, TMiestoChodu{0, 1}},
        {"a slot of a day gone by before today's", {"...G", "..G."}, "Guláš", 20261222, TMiestoChodu{0, 3}},
        {"done slots are passed over", {"g..g", "..G."}, "guláš", 20261223, TMiestoChodu{1, 2}},
        {"the earliest later slot when none is due", {"T...", ".G..", "G..."}, "Guláš", 20261221, TMiestoChodu{1, 1}},
        {"before the plan begins", {"..G.", "G..."}, "Guláš", 20261201, TMiestoChodu{0, 2}},
        {"the name folded", {"T..."}, "TOAST", 20261221, TMiestoChodu{0, 0}},
        {"every slot done", {"g...", "..g."}, "Guláš", 20261221, std::nullopt},
        {"a meal the plan does not name", {"T..."}, "Guláš", 20261221, std::nullopt},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        const auto miesto = ChodNaOznacenie(Plan(p.dni), p.jedlo, p.dnes);
        ASSERT_EQ(miesto.has_value(), p.miesto.has_value());
        if (miesto) {
            EXPECT_EQ(miesto->Den, p.miesto->Den);
            EXPECT_EQ(miesto->Chod, p.miesto->Chod);
        }
    }
}

TEST(WeekPlan, CookingTicksItsSlotInTheSameStepAndUndoUnticksIt) {
    auto db = Databaza({"..G.", "..G."});
    const TObrazDatabazy pred = Obraz(*db);
    // 20261222 is day 1 of the plan, so slot 2 is due on both days; only day 0's slot, the earlier
    // one, is ticked.
    UvarJedlo(*db, *db->NajdiJedlo("gulas"), 0, 20261222);
    EXPECT_TRUE(db->PlanTyzdna()->Dni[0][2].Hotovo) << "the slot due earliest";
    EXPECT_FALSE(db->PlanTyzdna()->Dni[1][2].Hotovo);
    OverJedenKrok(*db, true, PopisVareniaJedal(1, "Guláš"), pred, Obraz(*db));
}

TEST(WeekPlan, CookingASlotOfThePlanTicksThatSlot) {
    auto db = Databaza({"..G.", "...G"});
    const TObrazDatabazy pred = Obraz(*db);
    // Day 1 slot 3 is ticked as given, although on 20261221 day 0 slot 2 is due today and
    // ChodNaOznacenie would pick it.
    UvarChodPlanu(*db, *db->NajdiJedlo("gulas"), {1, 3}, 0, 20261221);
    EXPECT_FALSE(db->PlanTyzdna()->Dni[0][2].Hotovo);
    EXPECT_TRUE(db->PlanTyzdna()->Dni[1][3].Hotovo);
    // 1 kg less the recipe's 50 dag leaves 50, so the amount reads in dag.
    EXPECT_EQ(db->PrvaPotravina()->Mnozstvo, 50) << "cooked as from the list";
    OverJedenKrok(*db, true, PopisVareniaJedal(1, "Guláš"), pred, Obraz(*db));
}

TEST(WeekPlan, KeepingAPlanReplacesTheOldOneAsOneStep) {
    auto db = Databaza({"T..."});
    const TObrazDatabazy pred = Obraz(*db);
    db->NastavPlanTyzdna(Plan({"..G.", "G..."}));
    EXPECT_EQ(db->PlanTyzdna(), Plan({"..G.", "G..."}));
    OverJedenKrok(*db, true, "plán týždňa", pred, Obraz(*db));

    db->OznacUlozenu();
    // After a save, keeping an identical plan leaves the database saved and the undo description
    // as before, so no step is added.
    db->NastavPlanTyzdna(Plan({"..G.", "G..."}));
    EXPECT_TRUE(db->Ulozena) << "the same plan again is no step";
    EXPECT_EQ(db->PopisSpat(), "plán týždňa");
}

TEST(WeekPlan, ARenamedMealsSlotsFollowItAndADeletedMealsSlotsKeepTheName) {
    auto db = Databaza({"G.T.", "g..."});
    const TObrazDatabazy pred = Obraz(*db);
    // The rename must reach both Guláš slots, day 0's open one and day 1's done one, and keep the
    // done flag. The Toast slot stays as it was.
    ASSERT_TRUE(db->UpravJedlo(*db->NajdiJedlo("gulas"), "Hovädzí guláš", "Hlavné", "Mäso 50 dag", ""));
    const TPlanTyzdna& plan = *db->PlanTyzdna();
    EXPECT_EQ(plan.Dni[0][0].Jedlo, "Hovädzí guláš");
    EXPECT_EQ(plan.Dni[1][0], (TChodPlanu{"Hovädzí guláš", true}));
    EXPECT_EQ(plan.Dni[0][2].Jedlo, "Toast");
    OverJedenKrok(*db, true, PopisUpravyJedla("Hovädzí guláš"), pred, Obraz(*db));

    db->OdstranJedla({true, false});
    ASSERT_EQ(db->NajdiJedlo("hovadzi gulas"), nullptr);
    EXPECT_EQ(db->PlanTyzdna()->Dni[0][0].Jedlo, "Hovädzí guláš") << "the plan says what was planned";
}

TEST(WeekPlan, ADayIsHeadedByItsWeekdayAndDate) {
    // Covers a Monday at the plan's start, a Sunday, a leap day and a new year. Day and month
    // carry no leading zeros.
    const std::pair<int32_t, const char*> pripady[] = {{20261221, "Pondelok 21. 12."},
                                                       {20261227, "Nedeľa 27. 12."},
                                                       {20240229, "Štvrtok 29. 2."},
                                                       {20270101, "Piatok 1. 1."}};
    for (const auto& [den, nadpis] : pripady)
        EXPECT_EQ(NadpisDnaPlanu(den), nadpis) << den;
}

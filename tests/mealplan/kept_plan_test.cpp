// A plan text laid out on days to be kept, and the list of what to buy for
// the kept plan's days still to come.

#include "core/database.h"
#include "core/stock_changes.h"
#include "mealplan/kept_plan.h"
#include "mealplan/shopping_list.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// None of these ingredients is in stock, so every need of a planned meal shows up in the shopping
// list.
void Jedla(TDatabaza& db) {
    db.PridajJedlo("Guláš", "Hlavné", "Mäso 50 dag, Cibuľa 2 ks", "", false);
    db.PridajJedlo("Toast", "Raňajky", "Chlieb 2 ks", "", false);
    db.PridajJedlo("Rizoto", "Hlavné", "Ryža 20 dag", "", false);
    db.PridajJedlo("Kapustnica", "Polievky", "Kapusta 1 kg", "", false);
}

// A plan's days as texts of four slots, "-" for an empty one.
std::vector<std::vector<std::string>> Dni(const TPlanTyzdna& plan) {
    // Slot order, as the cases show: breakfast, soup, lunch, dinner.
    std::vector<std::vector<std::string>> dni;
    for (const auto& den : plan.Dni) {
        auto& d = dni.emplace_back();
        for (const TChodPlanu& chod : den)
            d.push_back(chod.Jedlo.empty() ? "-" : chod.Jedlo);
    }
    return dni;
}

} // namespace

TEST(KeptPlan, APlanTextIsLaidOutOnDays) {
    TDatabaza db(true, true, false, "x");
    Jedla(db);
    using D = std::vector<std::vector<std::string>>;
    const struct {
        const char* popis;
        std::string text;
        // nullopt means no plan is made from the text.
        std::optional<D> dni;
    } pripady[] = {
        {"as generated",
         "1. deň\n---------\nRaňajky: Toast\nObed: Guláš\n\n2. deň\n---------\nRaňajky: Toast\nVečera: Rizoto",
         D{{"Toast", "-", "Guláš", "-"}, {"Toast", "-", "-", "Rizoto"}}},
        {"CR LF, the user's spelling and blanks, a note",
         "1. deň\r\nPolievka na obed: KAPUSTNICA  \r\nmoja poznámka\r\nObed: Pečené kura ",
         D{{"-", "Kapustnica", "Pečené kura", "-"}}},
        {"headings deleted: a slot met again opens a day", "Obed: Guláš\nObed: Rizoto\nVečera: Guláš",
         D{{"-", "-", "Guláš", "-"}, {"-", "-", "Rizoto", "Guláš"}}},
        {"an empty slot line still counts its day", "1. deň\nObed: \n2. deň\nObed: Guláš",
         D{{"-", "-", "-", "-"}, {"-", "-", "Guláš", "-"}}},
        {"days after the last meal are dropped", "1. deň\nObed: Guláš\n2. deň\nObed:  ", D{{"-", "-", "Guláš", "-"}}},
        {"no slot line", "1. deň\n---------\nobed: Guláš\nObed:Guláš", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        // The first day is passed in and kept as given; it is not read from the text.
        const auto plan = PlanZListka(db, p.text, 20261221);
        ASSERT_EQ(plan.has_value(), p.dni.has_value());
        if (!plan)
            continue;
        EXPECT_EQ(plan->PrvyDen, 20261221);
        EXPECT_EQ(Dni(*plan), *p.dni);
        // A freshly laid-out plan has no course marked as cooked.
        for (const auto& den : plan->Dni)
            for (const TChodPlanu& chod : den)
                EXPECT_FALSE(chod.Hotovo);
    }
}

TEST(KeptPlan, APlanLongerThanAYearIsNotKept) {
    TDatabaza db(true, true, false, "x");
    Jedla(db);
    std::string text;
    // With no headings, each repeated lunch line opens a new day, so this text spans exactly
    // NajviacDniPlanu days.
    for (int i = 0; i < NajviacDniPlanu; ++i)
        text += "Obed: Guláš\n";
    EXPECT_EQ(PlanZListka(db, text, 20261221)->Dni.size(), static_cast<std::size_t>(NajviacDniPlanu));
    // One day more than the limit, and no plan is made at all.
    EXPECT_FALSE(PlanZListka(db, text + "Obed: Rizoto", 20261221).has_value());
}

// Three days from 21 December; on the 22nd two of the plan's meals were
// cooked: the list for the days left holds neither's needs, nor those of the
// day gone by, and still those of the meal not cooked yet.
TEST(KeptPlan, TheRemainingDaysListLeavesOutCookedMealsAndDaysGoneBy) {
    TDatabaza db(true, true, false, "x");
    Jedla(db);
    db.NastavPlanTyzdna(PlanZListka(db,
                                    "1. deň\nObed: Rizoto\n2. deň\nRaňajky: Toast\nObed: Guláš\n"
                                    "3. deň\nPolievka na obed: Kapustnica",
                                    20261221));
    // From the 22nd, day one's Rizoto drops out, so Ryža is not listed; lines come sorted by name,
    // each ended by CR LF.
    const std::string pred = NakupnyZoznam(db, ListokZostavajucichDni(*db.PlanTyzdna(), 20261222));
    EXPECT_EQ(pred, "Chlieb 2 ks\r\nCibuľa 2 ks\r\nKapusta 1 kg\r\nMäso 50 dag\r\n");

    // The meals are found by their names without diacritics, and both are cooked on the 22nd, the
    // plan's second day.
    UvarJedlo(db, *db.NajdiJedlo("toast"), 0, 20261222);
    UvarJedlo(db, *db.NajdiJedlo("gulas"), 0, 20261222);
    // Only day three's soup is still to come.
    EXPECT_EQ(ListokZostavajucichDni(*db.PlanTyzdna(), 20261222), "Polievka na obed: Kapustnica");
    EXPECT_EQ(NakupnyZoznam(db, ListokZostavajucichDni(*db.PlanTyzdna(), 20261222)), "Kapusta 1 kg\r\n");
    // From the 24th the plan's three days are all past, so the list reports that nothing is
    // needed.
    EXPECT_EQ(NakupnyZoznam(db, ListokZostavajucichDni(*db.PlanTyzdna(), 20261224)), "Všetko potrebné je doma.\r\n");
}

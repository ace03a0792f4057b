// The sections of the household's shop: which categories the order window
// lists, in what order, and the order kept after it moved them.

#include "core/database.h"
#include "core/shop_sections.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texty = std::vector<std::string>;

// Sections are the food categories, matched folded and written as a food spells them: "Pečivo" and
// "PEČIVO" give one section shown as Pečivo, and the order's "Mäso" shows as mäso. Categories
// named in the stored order come first, at the place of their first mention. The rest follow A-Z
// by folded name, which puts Čaj before Drogéria.
TEST(ShopSections, TheOrderedCategoriesFirstThenTheOthersAToZ) {
    const struct {
        const char* co;
        Texty poradie;
        Texty zobrazene;
    } pripady[] = {
        {"never ordered: A-Z by folded name", {}, {"Čaj a káva", "Drogéria", "mäso", "Pečivo", "Zelenina"}},
        {"ordered ones first, matched folded and spelled as the list spells them",
         {"ZELENINA", "pecivo"},
         {"Zelenina", "Pečivo", "Čaj a káva", "Drogéria", "mäso"}},
        {"a category no food has is left out, the rest keep their places",
         {"Drogéria", "Ryby", "Čaj a káva"},
         {"Drogéria", "Čaj a káva", "mäso", "Pečivo", "Zelenina"}},
        {"a category ordered twice stands once, at its first place",
         {"Mäso", "Zelenina", "MÄSO"},
         {"mäso", "Zelenina", "Čaj a káva", "Drogéria", "Pečivo"}},
        {"all ordered",
         {"Pečivo", "mäso", "Zelenina", "Drogéria", "Čaj a káva"},
         {"Pečivo", "mäso", "Zelenina", "Drogéria", "Čaj a káva"}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        // A fresh database per case keeps one case's order from leaking into the next.
        TDatabaza d(true, true, false, "Domov");
        // Meals' categories are no sections; a food without one is in none.
        ASSERT_TRUE(d.PridajJedlo("Guláš", "Hlavné jedlá", "Mäso 50 dag", "", false));
        for (const auto& [nazov, kategoria] : std::vector<std::pair<std::string, std::string>>{{"Mlieko", ""},
                                                                                               {"Chlieb", "Pečivo"},
                                                                                               {"Rožky", "PEČIVO"},
                                                                                               {"Mäso", "mäso"},
                                                                                               {"Mrkva", "Zelenina"},
                                                                                               {"Mydlo", "Drogéria"},
                                                                                               {"Čaj", "Čaj a káva"}})
            ASSERT_TRUE(d.PridajPotravinu(nazov, kategoria, 1, "ks", "")) << nazov;
        // The order may name categories no food has, like Ryby; they are skipped in the shown list
        // but stay in the order.
        d.NastavPoradieOddeleni(p.poradie);
        EXPECT_EQ(ZobrazeneOddelenia(d), p.zobrazene);
    }
}

// Merges the window's new order of the shown sections into the old stored order, which may also
// hold categories the window did not show. Each hidden category stays directly after the shown one
// it followed, and hidden ones at the start stay at the front. Shown names are matched folded, so
// "pecivo" finds "Pečivo" and Ryby moves with it. Old A,x,B,C shown as C,B,A gives C,B,A,x.
TEST(ShopSections, ACategoryNotShownKeepsItsPlaceAfterTheOneItFollowed) {
    const struct {
        const char* co;
        Texty stare;
        Texty zobrazene;
        Texty nove;
    } pripady[] = {
        {"nothing ordered before", {}, {"B", "A"}, {"B", "A"}},
        {"nothing hidden", {"A", "B", "C"}, {"C", "A", "B"}, {"C", "A", "B"}},
        {"a hidden one goes with the shown one before it", {"A", "x", "B", "C"}, {"C", "B", "A"}, {"C", "B", "A", "x"}},
        {"hidden ones at the start stay first", {"x", "y", "A", "B"}, {"B", "A"}, {"x", "y", "B", "A"}},
        {"several after one", {"A", "x", "y", "B"}, {"B", "A"}, {"B", "A", "x", "y"}},
        {"folded names tell what was shown",
         {"Pečivo", "Ryby", "mäso"},
         {"MÄSO", "pecivo"},
         {"MÄSO", "pecivo", "Ryby"}},
        {"a shown category newly ordered", {"A", "x"}, {"N", "A"}, {"N", "A", "x"}},
        {"all hidden, none shown", {"x", "y"}, {}, {"x", "y"}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        EXPECT_EQ(NovePoradieOddeleni(p.stare, p.zobrazene), p.nove);
    }
}

// The section order is kept in the undo history like a record change, with its own description.
TEST(ShopSections, SettingTheOrderIsOneStepAndClearsTheSavedFlag) {
    TDatabaza d(true, true, false, "Domov");
    ASSERT_TRUE(d.PridajPotravinu("Chlieb", "Pečivo", 1, "ks", ""));
    d.OznacUlozenu();
    d.NastavPoradieOddeleni({"Pečivo", "Ryby"});
    EXPECT_FALSE(d.Ulozena);
    EXPECT_EQ(d.PopisSpat(), "poradie oddelení");
    d.OznacUlozenu();
    // The same order again is no change.
    d.NastavPoradieOddeleni({"Pečivo", "Ryby"});
    EXPECT_TRUE(d.Ulozena);
    d.NastavPoradieOddeleni({"Ryby", "Pečivo"});
    // The first undo returns to the order marked saved, so Ulozena is true again. The next undo
    // reaches the empty order from before the first set, which is not the saved state.
    ASSERT_TRUE(d.Spat());
    EXPECT_EQ(d.PoradieOddeleni(), (Texty{"Pečivo", "Ryby"}));
    EXPECT_TRUE(d.Ulozena);
    ASSERT_TRUE(d.Spat());
    EXPECT_TRUE(d.PoradieOddeleni().empty());
    EXPECT_FALSE(d.Ulozena);
    // Two redos reapply both orders in turn and end on the last one set.
    ASSERT_TRUE(d.Znova());
    ASSERT_TRUE(d.Znova());
    EXPECT_EQ(d.PoradieOddeleni(), (Texty{"Ryby", "Pečivo"}));
    // A database emptied forgets it with its records.
    d.Vycisti();
    EXPECT_TRUE(d.PoradieOddeleni().empty());
}

} // namespace

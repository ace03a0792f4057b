// A meal's portions and method: the one operation that sets them, and the
// other operations that must carry them along.

#include "database_snapshot.h"
#include "one_step_check.h"

#include "core/database.h"
#include "core/folding.h"
#include "core/recipe_limits.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each test starts from the same two meals. Naplň can be called again inside a loop to reset
// between cases.
class RecipeTest : public testing::Test {
protected:
    void SetUp() override { Naplň(); }

    // Two meals, no step, just saved.
    void Naplň() const {
        // Clearing first makes a repeated Naplň start from empty rather than add second copies of
        // both meals.
        d.Vycisti();
        {
            // While bezHistorie is alive, the two additions record no undo step. Its scope ends
            // before OznacUlozenu, so the fixture begins with nothing to undo.
            const TDatabaza::TBezHistorie bezHistorie(d);
            d.PridajJedlo("Guláš", "Hlavné", "Mäso 50 dag, Cibuľa 2 ks", "", false);
            d.PridajJedlo("Toast", "", "Chlieb 2 ks", "", false);
        }
        d.OznacUlozenu();
    }

    TJedlo& Jedlo(const std::string& nazov) const {
        // Lookup goes by the diacritic-free form of the name. A missing meal throws, so a test
        // fails at once instead of dereferencing null.
        TJedlo* j = d.NajdiJedlo(BezDiakritiky(nazov));
        if (!j)
            throw std::invalid_argument(nazov);
        return *j;
    }

    // Being mutable lets the const helpers Naplň and Jedlo reset the database and hand out
    // references into it.
    mutable TDatabaza d{true, true, false, "Domov"};
};

TEST_F(RecipeTest, ANewMealHasNoRecipe) {
    EXPECT_EQ(Jedlo("Guláš").Porcie, 0);
    EXPECT_TRUE(Jedlo("Guláš").Postup.empty());
}

TEST_F(RecipeTest, EachChangeIsOneStepThatUndoAndRedoTakeBackAndRepeat) {
    // dlhy is exactly NajdlhsiPostup bytes. The other cases cover portions without a method, a
    // method without portions, and 99 portions.
    const std::string dlhy(NajdlhsiPostup, 'x');
    const struct {
        int porcie;
        std::string postup;
    } pripady[] = {{4, ""}, {0, "Mäso opražiť.\nPodliať vodou."}, {99, "Variť."}, {1, dlhy}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::to_string(p.porcie) + " portions, " + std::to_string(p.postup.size()) + " bytes");
        const TObrazDatabazy pred = Obraz(d);
        ASSERT_TRUE(d.UpravRecept(Jedlo("Guláš"), p.porcie, p.postup));
        EXPECT_EQ(Jedlo("Guláš").Porcie, p.porcie);
        EXPECT_EQ(Jedlo("Guláš").Postup, p.postup);
        // pred is taken before the edit and Obraz(d) after it. OverJedenKrok can then check that
        // undo restores the fresh two-meal state and redo the edited one.
        OverJedenKrok(d, true, "úprava receptu Guláš", pred, Obraz(d));
        // The same values again change nothing, and a saved database stays
        // saved.
        d.OznacUlozenu();
        // This still returns true though nothing changes; the saved flag staying set shows that no
        // step was recorded.
        ASSERT_TRUE(d.UpravRecept(Jedlo("Guláš"), p.porcie, p.postup));
        EXPECT_TRUE(d.Ulozena);
        // Resets, so the next case again starts from a meal with no recipe.
        Naplň();
    }
}

TEST_F(RecipeTest, ARenameCarriesTheRecipeAndItsUndoGivesTheOldMealBackWithIt) {
    ASSERT_TRUE(d.UpravRecept(Jedlo("Guláš"), 4, "Variť."));
    const TObrazDatabazy pred = Obraz(d);
    // The rename goes through UpravJedlo, which takes no portions or method. The checks below show
    // both stay with the meal under its new name.
    ASSERT_TRUE(d.UpravJedlo(Jedlo("Guláš"), "Segedínsky guláš", "Hlavné", "Mäso 50 dag, Kapusta 1 kg", ""));
    const TObrazDatabazy po = Obraz(d);
    EXPECT_EQ(Jedlo("Segedínsky guláš").Porcie, 4);
    EXPECT_EQ(Jedlo("Segedínsky guláš").Postup, "Variť.");
    ASSERT_TRUE(d.Spat());
    EXPECT_EQ(Obraz(d), pred);
    ASSERT_TRUE(d.Znova());
    EXPECT_EQ(Obraz(d), po);
}

TEST_F(RecipeTest, ADeletedMealComesBackWithItsRecipe) {
    ASSERT_TRUE(d.UpravRecept(Jedlo("Toast"), 2, "Opiecť."));
    const TObrazDatabazy pred = Obraz(d);
    // The second flag selects Toast, so only Guláš is left.
    d.OdstranJedla({false, true});
    ASSERT_EQ(d.PocetJedal(), 1);
    ASSERT_TRUE(d.Spat());
    EXPECT_EQ(Obraz(d), pred);
    EXPECT_EQ(Jedlo("Toast").Porcie, 2);
}

TEST_F(RecipeTest, AnEditOfTheOtherFieldsLeavesTheRecipe) {
    ASSERT_TRUE(d.UpravRecept(Jedlo("Guláš"), 3, "Variť."));
    // The name stays Guláš while the category, ingredients and picture all change.
    ASSERT_TRUE(d.UpravJedlo(Jedlo("Guláš"), "Guláš", "Polievky", "Mäso 60 dag", "g.jpg"));
    EXPECT_EQ(Jedlo("Guláš").Porcie, 3);
    EXPECT_EQ(Jedlo("Guláš").Postup, "Variť.");
}

} // namespace

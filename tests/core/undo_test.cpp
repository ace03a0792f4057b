// Undo and redo of the operations that change a database.

#include "database_snapshot.h"

#include "core/database.h"
#include "core/recipe_limits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Five foods in three categories (one without), three meals; the meals were
// added without their foods.
std::unique_ptr<TDatabaza> Zaklad() {
    // The meals are added without their foods, so Guláš's foods and Palacinky's Múka are not in
    // stock. "sunka" is lower case, so the edit steps can rename it to another form of the same
    // folded name.
    auto db = std::make_unique<TDatabaza>(true, true, true, "Domov");
    TDatabaza& d = *db;
    d.PridajPotravinu("Jablko", "Ovocie", 3, "ks", "j.jpg");
    d.PridajPotravinu("Hruška", "Ovocie", 2, "ks", "");
    d.PridajPotravinu("Mlieko", "Mliečne", 1, "l", "");
    d.PridajPotravinu("Chlieb", "", 2, "ks", "");
    d.PridajPotravinu("sunka", "Mäso", 10, "dag", "");
    d.PridajJedlo("Guláš", "Hlavné", "Mäso 50 dag, Cibuľa 2 ks", "", false);
    d.PridajJedlo("Palacinky", "Sladké", "Mlieko 1 l, Múka 20 dag", "p.jpg", false);
    d.PridajJedlo("Toast", "Raňajky", "Chlieb 2 ks, sunka 5 dag", "", false);
    return db;
}

// Linear search of the food chain by exact name. If no food has the name, it throws, so a wrong
// name fails the test instead of leaving a null reference.
TPotravina& Potravina(TDatabaza& d, const std::string& nazov) {
    for (TPotravina* p = d.PrvaPotravina(); p; p = p->Dalsi)
        if (p->Nazov == nazov)
            return *p;
    throw std::invalid_argument(nazov);
}

// The same exact-name search over the meal chain.
TJedlo& Jedlo(TDatabaza& d, const std::string& nazov) {
    for (TJedlo* j = d.PrveJedlo(); j; j = j->Dalsi)
        if (j->Nazov == nazov)
            return *j;
    throw std::invalid_argument(nazov);
}

// One parameterised case. meno names the generated test and is what PrintTo prints, popis is the
// undo description expected, and zmena applies the change.
struct TKrok {
    const char* meno;
    // The menu's description of the step.
    const char* popis;
    std::function<void(TDatabaza&)> zmena;
    friend void PrintTo(const TKrok& k, std::ostream* os) { *os << k.meno; }
};

class EveryKindOfStep : public testing::TestWithParam<TKrok> {};

// Takes snapshots before and after the change. ASSERT_NE makes sure the change did something;
// otherwise undo would trivially give back the same data.
TEST_P(EveryKindOfStep, UndoGivesTheDataBeforeAndRedoTheDataAfter) {
    const TKrok& k = GetParam();
    const auto db = Zaklad();
    TDatabaza& d = *db;
    const TObrazDatabazy pred = Obraz(d);
    k.zmena(d);
    const TObrazDatabazy po = Obraz(d);
    ASSERT_NE(pred, po);
    EXPECT_EQ(d.PopisSpat(), k.popis);
    EXPECT_FALSE(d.MozeZnova());
    EXPECT_EQ(d.PopisZnova(), "");
    // Twice: the records that undo and redo move are the same objects each
    // time, and must come and go as often as asked.
    for (int kolo = 0; kolo < 2; ++kolo) {
        // DatabazaSuhlasi checks after every move that the restored records fit together, not only
        // that the snapshot matches.
        ASSERT_TRUE(d.Spat());
        EXPECT_EQ(Obraz(d), pred);
        EXPECT_TRUE(DatabazaSuhlasi(d));
        EXPECT_TRUE(d.MozeZnova());
        EXPECT_EQ(d.PopisZnova(), k.popis);
        ASSERT_TRUE(d.Znova());
        EXPECT_EQ(Obraz(d), po);
        EXPECT_TRUE(DatabazaSuhlasi(d));
        EXPECT_FALSE(d.MozeZnova());
        EXPECT_EQ(d.PopisSpat(), k.popis);
    }
    // After the last redo the history has nothing ahead, so a further Znova returns false.
    EXPECT_FALSE(d.Znova());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EveryKindOfStep,
    testing::Values(
        TKrok{"AddFoodWithANewCategory", "pridanie potraviny Múka",
              [](TDatabaza& d) { d.PridajPotravinu("Múka", "Suroviny", 2, "kg", "m.jpg"); }},
        TKrok{"AddFoodInAnotherFormOfACategory", "pridanie potraviny Slivka",
              [](TDatabaza& d) { d.PridajPotravinu("Slivka", "ovocie", 5, "ks", ""); }},
        TKrok{"AddImportedFoodInAnotherFormOfACategory", "pridanie potraviny Slivka",
              [](TDatabaza& d) { d.PridajDovezenuPotravinu("Slivka", "slivka", "ovocie", 5, "ks", "s.jpg"); }},
        TKrok{"AddMealWithTheFoodsItAdds", "pridanie jedla Praženica",
              [](TDatabaza& d) {
                  // An ASSERT here returns only from the lambda; the test still fails, but it
                  // skips the remaining checks of that step.
                  ASSERT_TRUE(d.PridajJedlo("Praženica", "Raňajky", "Vajce 3 ks, Mlieko 1 dl, Soľ 1 g", "", true));
                  // 5 foods plus Vajce and Soľ make 7. Mlieko is already in stock, so it adds
                  // nothing.
                  ASSERT_EQ(d.PocetPotravin(), 7);
              }},
        TKrok{"EditFoodQuantity", "úprava potraviny Jablko",
              [](TDatabaza& d) { d.UpravPotravinu(Potravina(d, "Jablko"), "Jablko", "Ovocie", 4, "ks", "j.jpg"); }},
        TKrok{"EditFoodQuantityUnitAndPicture", "úprava potraviny Jablko",
              [](TDatabaza& d) { d.UpravPotravinu(Potravina(d, "Jablko"), "Jablko", "Ovocie", 40, "dag", ""); }},
        // The node "Mliečne" goes with its only food and "mliečne" comes:
        // undo must bring back the first spelling.
        TKrok{"EditFoodCategorySpellingOfItsOnlyFood", "úprava potraviny Mlieko",
              [](TDatabaza& d) {
                  d.UpravPotravinu(Potravina(d, "Mlieko"), "Mlieko", "mliečne", 1, "l", "");
                  // The second category node must now hold the new spelling, which shows the old
                  // node was replaced rather than kept.
                  ASSERT_EQ(d.KategoriePotravin()->Dalsi->Nazov, "mliečne");
              }},
        TKrok{"EditFoodCategoryLeavingAnotherFoodInIt", "úprava potraviny Jablko",
              [](TDatabaza& d) { d.UpravPotravinu(Potravina(d, "Jablko"), "Jablko", "Zelenina", 3, "ks", "j.jpg"); }},
        TKrok{"EditFoodCategoryToNone", "úprava potraviny sunka",
              [](TDatabaza& d) { d.UpravPotravinu(Potravina(d, "sunka"), "sunka", "", 10, "dag", ""); }},
        TKrok{"RenameFoodInAnotherFormWithANewCategory", "úprava potraviny Šunka",
              [](TDatabaza& d) { d.UpravPotravinu(Potravina(d, "sunka"), "Šunka", "Údeniny", 8, "dag", "s.jpg"); }},
        TKrok{"RenameFoodToAnotherPlaceOfTheChain", "úprava potraviny Rohlík",
              [](TDatabaza& d) { d.UpravPotravinu(Potravina(d, "Chlieb"), "Rohlík", "", 2, "ks", ""); }},
        TKrok{"EditMealIngredientsAddingFoods", "úprava jedla Guláš",
              [](TDatabaza& d) {
                  d.UpravJedlo(Jedlo(d, "Guláš"), "Guláš", "Hlavné", "Mäso 60 dag, Cibuľa 2 ks, Paprika 1 ks", "");
                  // None of Guláš's three foods was in stock, so all three are added: 5 + 3 = 8.
                  ASSERT_EQ(d.PocetPotravin(), 8);
              }},
        TKrok{"EditMealCategorySpellingAndPicture", "úprava jedla Palacinky",
              [](TDatabaza& d) {
                  // Only the category's letter case and the picture change, and that is still a
                  // step.
                  d.UpravJedlo(Jedlo(d, "Palacinky"), "Palacinky", "sladké", "Mlieko 1 l, Múka 20 dag", "q.jpg");
              }},
        TKrok{"RenameMealWithNewIngredients", "úprava jedla Topinka",
              [](TDatabaza& d) {
                  // The description uses the new name, Topinka, and Cesnak is a food new to the
                  // stock.
                  d.UpravJedlo(Jedlo(d, "Toast"), "Topinka", "Raňajky", "Chlieb 2 ks, Cesnak 1 ks", "t.jpg");
              }},
        TKrok{"EditRecipe", "úprava receptu Guláš",
              [](TDatabaza& d) { ASSERT_TRUE(d.UpravRecept(Jedlo(d, "Guláš"), 4, "Variť.\nPodávať teplé.")); }},
        TKrok{"EditMealAndItsRecipeAsOneStep", "úprava jedla Guláš",
              [](TDatabaza& d) {
                  // While the group lives, the meal edit and the recipe edit are recorded as one
                  // step under the group's description, so a single undo reverts both.
                  TDatabaza::TSkupinaZmien skupina(d, "úprava jedla Guláš");
                  d.UpravJedlo(Jedlo(d, "Guláš"), "Guláš", "Polievky", "Mäso 50 dag, Cibuľa 2 ks", "");
                  d.UpravRecept(Jedlo(d, "Guláš"), 6, "");
              }},
        TKrok{"DeleteTheLastFoodOfACategory", "odstránenie potraviny Mlieko",
              // Chlieb, Hruška, Jablko, Mlieko, sunka.
              [](TDatabaza& d) {
                  // The flags follow the list order named in the comment above. The fourth one
                  // picks Mlieko, and sunka, which has no flag, stays, as the single-food
                  // description shows.
                  d.OdstranPotraviny({false, false, false, true});
              }},
        TKrok{"DeleteThreeFoodsZToAWithOneHidden", "odstránenie 3 potravín",
              [](TDatabaza& d) {
                  // Descending order and a hidden Hruška mean the flags index only visible foods,
                  // from Z to A. Removing sunka, Mlieko and Chlieb leaves 2: Jablko and the hidden
                  // Hruška.
                  d.PotravinyVzostupne = false;
                  Potravina(d, "Hruška").Zobrazit = false;
                  // sunka, Mlieko, Jablko, Chlieb.
                  d.OdstranPotraviny({true, true, false, true});
                  ASSERT_EQ(d.PocetPotravin(), 2);
              }},
        TKrok{"DeleteEveryFood", "odstránenie 5 potravín",
              [](TDatabaza& d) { d.OdstranPotraviny(std::vector<bool>(5, true)); }},
        TKrok{"DeleteOneMeal", "odstránenie jedla Guláš", [](TDatabaza& d) { d.OdstranJedla({true}); }},
        TKrok{"DeleteTwoMeals", "odstránenie 2 jedál",
              [](TDatabaza& d) {
                  // The first flag is false, so two of the three meals go and one step describes
                  // both.
                  d.OdstranJedla({false, true, true});
              }},
        TKrok{"RenameTheDatabase", "premenovanie databázy", [](TDatabaza& d) { d.PremenujDatabazu("Chata"); }},
        TKrok{"OrderTheSections", "poradie oddelení",
              [](TDatabaza& d) {
                  // The order may name a category that no food has, such as Zelenina.
                  d.NastavPoradieOddeleni({"Zelenina", "Ovocie", "Mliečne"});
              }},
        TKrok{"GroupOfOperations", "varenie 3 jedál",
              [](TDatabaza& d) {
                  // The description of the inner group does not replace that of the outer group.
                  // Both groups end with the lambda, and all four changes undo as one step.
                  TDatabaza::TSkupinaZmien skupina(d, "varenie 3 jedál");
                  d.UpravPotravinu(Potravina(d, "Mlieko"), "Mlieko", "Mliečne", 0, "l", "");
                  d.UpravPotravinu(Potravina(d, "Chlieb"), "Chlieb", "", 0, "ks", "");
                  // A nested group adds to the outer step.
                  TDatabaza::TSkupinaZmien vnorena(d, "nákup");
                  d.PridajPotravinu("Cukor", "Suroviny", 1, "kg", "");
                  d.OdstranJedla({true});
              }}),
    [](const testing::TestParamInfo<TKrok>& info) { return std::string(info.param.meno); });

// Calls that change nothing make no step, and so keep the step that could be
// redone, and leave a saved database saved: the exit question would ask about
// nothing.
class NoStep : public testing::TestWithParam<TKrok> {};

// Adding Cukor and undoing it leaves a step to redo, and OznacUlozenu then marks the current data
// as saved. The call under test must leave the saved flag, the data and both descriptions
// unchanged.
TEST_P(NoStep, LeavesTheDataTheHistoryAndTheSavedFlagAsTheyWere) {
    const auto db = Zaklad();
    TDatabaza& d = *db;
    d.PridajPotravinu("Cukor", "", 1, "kg", "");
    ASSERT_TRUE(d.Spat());
    d.OznacUlozenu();
    const TObrazDatabazy pred = Obraz(d);
    GetParam().zmena(d);
    EXPECT_TRUE(d.Ulozena);
    EXPECT_EQ(Obraz(d), pred);
    // Zaklad's own additions are steps in the history, and "pridanie jedla Toast" is its last one.
    EXPECT_EQ(d.PopisSpat(), "pridanie jedla Toast");
    EXPECT_EQ(d.PopisZnova(), "pridanie potraviny Cukor");
}

// A name is taken when it matches in folded form, so "jablko" and "gulas" are refused. "Chlieb dva
// ks" and "nič" give no readable food, so those meals are refused too.
INSTANTIATE_TEST_SUITE_P(
    Cases, NoStep,
    testing::Values(
        TKrok{"RefusedFoodOfATakenName", "", [](TDatabaza& d) { d.PridajPotravinu("jablko", "Nové", 1, "ks", ""); }},
        TKrok{"RefusedMealWithoutIngredients", "",
              [](TDatabaza& d) { d.PridajJedlo("Nič", "Nové", "Chlieb dva ks", "", true); }},
        TKrok{"RefusedMealOfATakenName", "",
              [](TDatabaza& d) { d.PridajJedlo("gulas", "Nové", "Ryža 1 kg", "", true); }},
        TKrok{"FoodEditWithTheSameValues", "",
              [](TDatabaza& d) { d.UpravPotravinu(Potravina(d, "Jablko"), "Jablko", "Ovocie", 3, "ks", "j.jpg"); }},
        // Another food keeps "Ovocie", so the edited food keeps its text.
        TKrok{"FoodCategoryInAnotherFormThatOthersKeep", "",
              [](TDatabaza& d) { d.UpravPotravinu(Potravina(d, "Jablko"), "Jablko", "OVOCIE", 3, "ks", "j.jpg"); }},
        TKrok{"RefusedFoodRenameOntoAnotherFood", "",
              [](TDatabaza& d) { d.UpravPotravinu(Potravina(d, "Jablko"), "hruska", "", 1, "g", ""); }},
        TKrok{"MealEditWithTheSameValues", "",
              [](TDatabaza& d) { d.UpravJedlo(Jedlo(d, "Guláš"), "Guláš", "Hlavné", "Mäso 50 dag, Cibuľa 2 ks", ""); }},
        // Without adding foods, which a changed text would.
        TKrok{"MealIngredientsWrittenOtherwise", "",
              [](TDatabaza& d) {
                  // With AutoPotraviny off, a text that differs only in the blank after the comma
                  // parses to the same foods, so no step is made.
                  d.AutoPotraviny = false;
                  d.UpravJedlo(Jedlo(d, "Guláš"), "Guláš", "Hlavné", "Mäso 50 dag,Cibuľa 2 ks", "");
              }},
        TKrok{"RefusedMealEditWithoutIngredients", "",
              [](TDatabaza& d) { d.UpravJedlo(Jedlo(d, "Guláš"), "Guláš", "Iné", "nič", "x.jpg"); }},
        TKrok{"DeleteOfNothing", "",
              [](TDatabaza& d) {
                  // Three false flags for five foods, and an empty meal list, select nothing.
                  d.OdstranPotraviny({false, false, false});
                  d.OdstranJedla({});
              }},
        TKrok{"RenameToTheSameName", "", [](TDatabaza& d) { d.PremenujDatabazu("Domov"); }},
        TKrok{"NoOrderOfSectionsAgain", "", [](TDatabaza& d) { d.NastavPoradieOddeleni({}); }},
        TKrok{"RecipeAsItWas", "", [](TDatabaza& d) { EXPECT_TRUE(d.UpravRecept(Jedlo(d, "Guláš"), 0, "")); }},
        TKrok{"RefusedRecipes", "",
              [](TDatabaza& d) {
                  // Portions above NajviacPorcii or below 0, and a method longer than
                  // NajdlhsiPostup, are refused with false.
                  EXPECT_FALSE(d.UpravRecept(Jedlo(d, "Guláš"), NajviacPorcii + 1, ""));
                  EXPECT_FALSE(d.UpravRecept(Jedlo(d, "Guláš"), -1, "Variť."));
                  EXPECT_FALSE(d.UpravRecept(Jedlo(d, "Guláš"), 2, std::string(NajdlhsiPostup + 1, 'a')));
              }},
        TKrok{"GroupWithoutChanges", "",
              [](TDatabaza& d) {
                  // The group's only call is refused, because Jablko is taken, so the group ends
                  // with no change and makes no step.
                  TDatabaza::TSkupinaZmien skupina(d, "varenie jedla Guláš");
                  d.PridajPotravinu("Jablko", "", 1, "ks", "");
              }}),
    [](const testing::TestParamInfo<TKrok>& info) { return std::string(info.param.meno); });

TEST(Undo, NothingToUndoInANewDatabase) {
    TDatabaza d(true, true, true, "Domov");
    EXPECT_FALSE(d.MozeSpat());
    EXPECT_FALSE(d.MozeZnova());
    EXPECT_FALSE(d.Spat());
    EXPECT_FALSE(d.Znova());
    EXPECT_EQ(d.PopisSpat(), "");
}

// After two undos only A is left. Adding D drops the redo steps of B and C, and undoing D comes
// back to A alone.
TEST(Undo, ANewChangeAfterAnUndoDropsTheStepsThatCouldBeRedone) {
    TDatabaza d(true, true, true, "Domov");
    d.PridajPotravinu("A", "", 1, "ks", "");
    d.PridajPotravinu("B", "", 1, "ks", "");
    d.PridajPotravinu("C", "", 1, "ks", "");
    ASSERT_TRUE(d.Spat());
    ASSERT_TRUE(d.Spat());
    d.PridajPotravinu("D", "", 1, "ks", "");
    EXPECT_FALSE(d.MozeZnova());
    ASSERT_TRUE(d.Spat());
    EXPECT_EQ(Obraz(d).Potraviny, (std::vector<TObrazPotraviny>{{"A", "", 1, "ks", ""}}));
    EXPECT_EQ(d.PopisZnova(), "pridanie potraviny D");
}

// Adding 150 foods makes 150 steps, but only 100 are kept: undo stops at stavy[50], the state
// after 50 additions, and redo returns to stavy[150]. Odd i gets the category "Párne", so category
// nodes come and go too.
TEST(Undo, KeepsTheLastHundredSteps) {
    TDatabaza d(true, true, true, "Domov");
    std::vector<TObrazDatabazy> stavy{Obraz(d)};
    for (int i = 0; i < 150; ++i) {
        d.PridajPotravinu("Potravina " + std::to_string(i), i % 2 ? "Párne" : "", i, "g", "");
        stavy.push_back(Obraz(d));
    }
    int spat = 0;
    while (d.Spat())
        ++spat;
    EXPECT_EQ(spat, 100);
    EXPECT_EQ(Obraz(d), stavy[50]);
    int znova = 0;
    while (d.Znova())
        ++znova;
    EXPECT_EQ(znova, 100);
    EXPECT_EQ(Obraz(d), stavy[150]);
}

// After Vycisti nothing can be undone. A new addition is the only step, and undoing it leaves no
// foods and no further step.
TEST(Undo, ClearingTheDatabaseEmptiesTheHistory) {
    const auto db = Zaklad();
    TDatabaza& d = *db;
    d.OdstranJedla({true});
    d.Vycisti();
    EXPECT_FALSE(d.MozeSpat());
    d.PridajPotravinu("A", "", 1, "ks", "");
    ASSERT_TRUE(d.Spat());
    EXPECT_EQ(d.PocetPotravin(), 0);
    EXPECT_FALSE(d.MozeSpat());
}

// Undo and redo leave the views as they are: what the user filtered and
// ordered stays so.
TEST(Undo, LeavesListOrdersAndSettingCopies) {
    // The orders and AutoPotraviny are set after the step. Undo must keep these settings rather
    // than restore them to what they were when the step was made.
    const auto db = Zaklad();
    TDatabaza& d = *db;
    d.OdstranPotraviny({true});
    d.PotravinyVzostupne = false;
    d.JedlaVzostupne = false;
    d.AutoPotraviny = false;
    ASSERT_TRUE(d.Spat());
    EXPECT_FALSE(d.PotravinyVzostupne);
    EXPECT_FALSE(d.JedlaVzostupne);
    EXPECT_FALSE(d.AutoPotraviny);
}

// Random operations, each followed at random by undos and redos, against the
// copies of the data taken along the way. Names, categories and units come
// from small sets of alike forms, so that refusals, other spellings of a
// category and renames within one folded name come up often.
class RandomOperations {
public:
    // The seed fixes the whole sequence of draws, so a failing run repeats exactly.
    explicit RandomOperations(uint32_t semienko) : g_(semienko) {}

    // A group gets the description given, so that a test can tell its step
    // even when the group's changes cancel out.
    void Zmen(TDatabaza& d, const std::string& popisSkupiny, int hlbka = 0) {
        switch (cislo(hlbka == 0 ? 9 : 8)) {
        case 0:
        case 1:
            // The quantity ranges from -2 to 4, so negative and zero amounts are tried.
            d.PridajPotravinu(vyber(potraviny_), vyber(kategorie_), cislo(7) - 2, vyber(jednotky_), vyber(obrazky_));
            break;
        case 2:
            d.PridajJedlo(vyber(jedla_), vyber(kategorie_), ingrediencie(), vyber(obrazky_), cislo(2) == 0);
            break;
        case 3:
            // The index can be one past the count. The edit runs only when ZobrazenaPotravina
            // returns a food, and which food that is depends on the views ZmenPohlady set.
            if (TPotravina* p = d.ZobrazenaPotravina(cislo(d.PocetPotravin() + 1))) {
                // The old name is kept three times in four; each other field is kept half the
                // time, so some edits change nothing and must make no step.
                const std::string nazov = cislo(4) ? p->Nazov : vyber(potraviny_);
                const std::string kategoria = cislo(2) ? p->Kategoria : vyber(kategorie_);
                const std::string jednotka = cislo(2) ? p->JednotkaMn : vyber(jednotky_);
                const std::string obrazok = cislo(2) ? p->Obrazok : vyber(obrazky_);
                d.UpravPotravinu(*p, nazov, kategoria, cislo(2) ? p->Mnozstvo : cislo(5), jednotka, obrazok);
            }
            break;
        case 4:
            if (TJedlo* j = d.ZobrazeneJedlo(cislo(d.PocetJedal() + 1))) {
                const std::string nazov = cislo(4) ? j->Nazov : vyber(jedla_);
                const std::string kategoria = cislo(2) ? j->Kategoria : vyber(kategorie_);
                // PotravinyAkoText writes the current foods back as text, so keeping it tests an
                // edit with the same ingredients.
                const std::string text = cislo(2) ? j->PotravinyAkoText() : ingrediencie();
                d.UpravJedlo(*j, nazov, kategoria, text, cislo(2) ? j->Obrazok : vyber(obrazky_));
            }
            break;
        case 5:
            (cislo(2) ? d.OdstranPotraviny(vyberZoznamu(d.PocetPotravin()))
                      : d.OdstranJedla(vyberZoznamu(d.PocetJedal())));
            break;
        case 6:
            d.PremenujDatabazu(vyber(databazy_));
            break;
        case 7:
            if (TJedlo* j = d.ZobrazeneJedlo(cislo(d.PocetJedal() + 1)))
                d.UpravRecept(*j, cislo(2) ? j->Porcie : cislo(4) * 2,
                              cislo(2) ? std::string(j->Postup) : vyber(postupy_));
            break;
        case 8: {
            // Every nested group gets the same description. The loop runs 0 to 3 times, so empty
            // groups occur as well.
            TDatabaza::TSkupinaZmien skupina(d, popisSkupiny);
            for (int i = cislo(4); i > 0; --i)
                Zmen(d, popisSkupiny, hlbka + 1);
            break;
        }
        }
    }

    // What the list views change: orders, visible flags, the setting copy.
    void ZmenPohlady(TDatabaza& d) {
        // Orders are ascending two times in three, and each item is shown four times in five. The
        // settings change before each operation and before each undo, so history steps are tried
        // under varying views.
        d.PotravinyVzostupne = cislo(3) > 0;
        d.JedlaVzostupne = cislo(3) > 0;
        d.AutoPotraviny = cislo(2) > 0;
        for (TPotravina* p = d.PrvaPotravina(); p; p = p->Dalsi)
            p->Zobrazit = cislo(5) > 0;
        for (TJedlo* j = d.PrveJedlo(); j; j = j->Dalsi)
            j->Zobrazit = cislo(5) > 0;
    }

    // A number from 0 to pocet-1. It is public so that the test draws its saved marks and its undo
    // and redo counts from the same generator.
    int cislo(int pocet) { return std::uniform_int_distribution<int>(0, pocet - 1)(g_); }

private:
    // Returns a reference into one of the const member lists, so it stays valid as long as this
    // object.
    const std::string& vyber(const std::vector<std::string>& z) { return z[static_cast<size_t>(cislo(int(z.size())))]; }

    // One time in eight the text is the unreadable "nič"; otherwise it has 1 to 3 pieces with
    // quantities from 1 to 4.
    std::string ingrediencie() {
        if (cislo(8) == 0)
            return "nič";
        std::string text;
        for (int i = cislo(3) + 1; i > 0; --i)
            text += (text.empty() ? "" : ", ") + vyber(potraviny_) + " " + std::to_string(cislo(4) + 1) + " " +
                    vyber(jednotky_);
        return text;
    }

    std::vector<bool> vyberZoznamu(int32_t pocet) {
        std::vector<bool> v(static_cast<size_t>(pocet));
        // podiel from 0 to 2 makes each flag true with chance 0, 1/4 or 1/2, so a call may delete
        // nothing.
        const int podiel = cislo(3);
        for (size_t i = 0; i < v.size(); ++i)
            v[i] = cislo(4) < podiel;
        return v;
    }

    std::mt19937 g_;
    // The lists hold several spellings of one folded name or category, so refusals, renames and
    // category spellings come up often.
    const std::vector<std::string> potraviny_{"Jablko", "jablko", "Hruška", "Hruska", "Mlieko", "Chlieb",
                                              "Šunka",  "sunka",  "Vajce",  "Múka",   "Cibuľa", "Soľ"};
    const std::vector<std::string> jedla_{"Guláš", "gulas", "Toast", "Palacinky", "Šalát", "Polievka", "Omeleta"};
    const std::vector<std::string> kategorie_{"", "Ovocie", "ovocie", "OVOCIE", "Zelenina", "Mliečne", "mliecne"};
    const std::vector<std::string> jednotky_{"ks", "g", "kg", "l"};
    const std::vector<std::string> obrazky_{"", "a.jpg", "b.png"};
    const std::vector<std::string> databazy_{"Domov", "domov", "Chata"};
    const std::vector<std::string> postupy_{"", "Variť.", "Piecť.\nPodávať."};
};

TEST(UndoProperty, UndoAndRedoComeBackToTheStatesPassedOnTheWay) {
    for (uint32_t semienko = 1; semienko <= 25; ++semienko) {
        SCOPED_TRACE("seed " + std::to_string(semienko));
        RandomOperations nahoda(semienko);
        TDatabaza d(true, true, true, "Domov");
        // The states the history can reach and where the data is; the file's
        // state when it is among them.
        std::deque<TObrazDatabazy> stavy{Obraz(d)};
        size_t pozicia = 0;
        constexpr size_t ziadna = SIZE_MAX;
        size_t cista = ziadna;
        for (int krok = 0; krok < 250; ++krok) {
            SCOPED_TRACE("operation " + std::to_string(krok));
            nahoda.ZmenPohlady(d);
            const bool mohloZnova = d.MozeZnova();
            const std::string popisSkupiny = "skupina " + std::to_string(krok);
            nahoda.Zmen(d, popisSkupiny);
            ASSERT_TRUE(DatabazaSuhlasi(d));
            TObrazDatabazy teraz = Obraz(d);
            // A group whose changes cancel out is still a step.
            if (teraz == stavy[pozicia] && d.PopisSpat() != popisSkupiny) {
                EXPECT_EQ(d.MozeZnova(), mohloZnova);
            } else {
                EXPECT_NE(d.PopisSpat(), "");
                EXPECT_FALSE(d.MozeZnova());
                // A new step drops the redo tail. If the saved state was in that tail it can no
                // longer be reached, so cista is cleared.
                stavy.erase(stavy.begin() + static_cast<std::ptrdiff_t>(pozicia) + 1, stavy.end());
                if (cista != ziadna && cista > pozicia)
                    cista = ziadna;
                stavy.push_back(std::move(teraz));
                ++pozicia;
                // The model keeps NajviacKrokov + 1 states, one per step plus the start. Dropping
                // the oldest shifts every index down by one, and a saved state at index 0 falls
                // out of reach.
                if (stavy.size() > THistoria::NajviacKrokov + 1) {
                    stavy.pop_front();
                    --pozicia;
                    if (cista != ziadna)
                        cista = cista == 0 ? ziadna : cista - 1;
                }
            }
            // One operation in twenty is followed by saving, which marks the current model state.
            if (nahoda.cislo(20) == 0) {
                d.OznacUlozenu();
                cista = pozicia;
            }
            // Ulozena is compared after a call that moved: one that found no
            // step leaves it as the last operation did, and a delete of
            // nothing clears it though the data is unchanged.
            for (int i = nahoda.cislo(4); i > 0; --i) {
                nahoda.ZmenPohlady(d);
                // Undo must succeed exactly when the model is not at its first state.
                const bool moze = pozicia > 0;
                ASSERT_EQ(d.Spat(), moze);
                if (moze)
                    --pozicia;
                ASSERT_EQ(Obraz(d), stavy[pozicia]);
                ASSERT_TRUE(DatabazaSuhlasi(d));
                if (moze) {
                    // The saved flag must be true exactly when the history is back at the state
                    // that was last saved.
                    EXPECT_EQ(d.Ulozena, cista == pozicia);
                }
            }
            for (int i = nahoda.cislo(4); i > 0; --i) {
                // Redo must succeed exactly when the model has states after the current one.
                const bool moze = pozicia + 1 < stavy.size();
                ASSERT_EQ(d.Znova(), moze);
                if (moze)
                    ++pozicia;
                ASSERT_EQ(Obraz(d), stavy[pozicia]);
                ASSERT_TRUE(DatabazaSuhlasi(d));
                if (moze) {
                    EXPECT_EQ(d.Ulozena, cista == pozicia);
                }
            }
        }
    }
}

} // namespace

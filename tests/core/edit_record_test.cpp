/*
 * Checks the edit calls that take a record reference instead of a visible position. Each test
 * first makes position and record disagree, by hiding a food or turning the meal order, then edits
 * through the reference and checks that only that record changed and that a rename re-sorts it by
 * folded name. A rename onto another record's folded name is refused, changing nothing and keeping
 * the saved flag.
 */
#include "chain_helpers.h"

#include "core/folding.h"

#include <gtest/gtest.h>

// Editing a record itself rather than a list position: an editor keeps the
// record it opened while the user hides, reorders or deletes in the lists.

namespace {

using Nazvy = std::vector<std::string>;

TEST(EditRecord, HiddenFoodIsEditedAndRenamed) {
    TDatabaza d(true, true, true, "Domov");
    d.PridajPotravinu("Chlieb", "Pečivo", 1, "ks", "");
    d.PridajPotravinu("Mlieko", "Nápoje", 1, "l", "");
    d.PridajPotravinu("Šunka", "Mäso", 10, "dag", "");
    // NajdiPotravinu looks up by folded name, so the key is passed through BezDiakritiky.
    TPotravina* mlieko = d.NajdiPotravinu(BezDiakritiky("Mlieko"));
    ASSERT_NE(mlieko, nullptr);
    mlieko->Zobrazit = false;
    // The position the editor was opened with now names Šunka.
    ASSERT_EQ(d.ZobrazenaPotravina(1)->Nazov, "Šunka");

    EXPECT_TRUE(d.UpravPotravinu(*mlieko, "Mlieko", "Nápoje", 3, "l", "m.jpg"));
    EXPECT_EQ(mlieko->Mnozstvo, 3);
    EXPECT_EQ(mlieko->Obrazok, "m.jpg");
    EXPECT_EQ(d.NajdiPotravinu(BezDiakritiky("Šunka"))->Mnozstvo, 10);

    // Acidko sorts before Chlieb, so the rename moves the record to the front of the chain.
    EXPECT_TRUE(d.UpravPotravinu(*mlieko, "Acidko", "Nápoje", 3, "l", "m.jpg"));
    EXPECT_EQ(Potraviny(d), (Nazvy{"Acidko", "Chlieb", "Šunka"}));
    EXPECT_TRUE(DatabazaJeSpravna(d));
}

TEST(EditRecord, RefusedFoodRenameKeepsTheFood) {
    TDatabaza d(true, true, true, "Domov");
    d.PridajPotravinu("Chlieb", "Pečivo", 1, "ks", "");
    d.PridajPotravinu("Mlieko", "Nápoje", 1, "l", "");
    d.Ulozena = true;
    TPotravina* chlieb = d.NajdiPotravinu(BezDiakritiky("Chlieb"));
    // MLIEKO folds like the existing Mlieko, so the whole edit is refused, category, amount and
    // unit included.
    EXPECT_FALSE(d.UpravPotravinu(*chlieb, "MLIEKO", "Mäso", 5, "kg", "x.jpg"));
    EXPECT_EQ(Potraviny(d), (Nazvy{"Chlieb", "Mlieko"}));
    EXPECT_EQ(chlieb->Kategoria, "Pečivo");
    EXPECT_EQ(chlieb->Mnozstvo, 1);
    EXPECT_TRUE(d.Ulozena);
}

TEST(EditRecord, MealEditedAfterTheOrderTurned) {
    TDatabaza d(true, true, false, "Domov");
    d.PridajJedlo("Guláš", "Hlavné", "Mäso 1 kg", "", false);
    d.PridajJedlo("Palacinky", "Dezerty", "Múka 20 dag", "", false);
    TJedlo* gulas = d.NajdiJedlo(BezDiakritiky("Guláš"));
    // Turning the order makes position 0 Palacinky, but the reference still reaches Guláš.
    d.JedlaVzostupne = false;
    ASSERT_EQ(d.ZobrazeneJedlo(0)->Nazov, "Palacinky");

    EXPECT_TRUE(d.UpravJedlo(*gulas, "Guláš", "Hlavné", "Mäso 2 kg, Cibuľa 1 ks", "g.jpg"));
    EXPECT_EQ(gulas->PotravinyAkoText(), "Mäso 2 kg, Cibuľa 1 ks");
    EXPECT_EQ(gulas->Obrazok, "g.jpg");
    EXPECT_EQ(d.NajdiJedlo(BezDiakritiky("Palacinky"))->PotravinyAkoText(), "Múka 20 dag");

    // Segedín sorts after Palacinky, so the rename moves the record to the end.
    EXPECT_TRUE(d.UpravJedlo(*gulas, "Segedín", "Hlavné", "Mäso 2 kg", ""));
    EXPECT_EQ(Jedla(d), (Nazvy{"Palacinky", "Segedín"}));
    EXPECT_TRUE(DatabazaJeSpravna(d));
}

} // namespace

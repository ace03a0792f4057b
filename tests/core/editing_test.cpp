/*
 * Checks how foods and meals are added, edited and deleted by list position. Names are unique by
 * folded form, so an add or rename onto a name folding like another's is refused whole and leaves
 * the saved flag; a real change marks the database unsaved, while a call that changes nothing
 * keeps the flag. Categories are registered when first used, later look-alikes take the registered
 * spelling, and a node goes with its last user. When a meal is added, its ingredients become foods
 * only if the database and the call both allow it. Fixtures reseed their records through Nanovo so
 * each table row starts alike.
 */
#include "chain_helpers.h"
#include "core/folding.h"
#include "core/stock_check.h"
#include "database_snapshot.h"

#include <gtest/gtest.h>

namespace {

using Nazvy = std::vector<std::string>;

// Only the automatic-foods flag varies; the two other flags are on for every test here.
TDatabaza NovaDatabaza(bool autoPotraviny = true) {
    return TDatabaza(true, true, autoPotraviny, "Domov");
}

// Walks the chain for an exact spelling, unlike NajdiPotravinu's folded key; null when no record
// has that spelling.
const TPotravina* Potravina(const TDatabaza& d, const std::string& nazov) {
    for (const TPotravina* p = d.PrvaPotravina(); p; p = p->Dalsi)
        if (p->Nazov == nazov)
            return p;
    return nullptr;
}

// The same exact-name walk over meals.
const TJedlo* Jedlo(const TDatabaza& d, const std::string& nazov) {
    for (const TJedlo* j = d.PrveJedlo(); j; j = j->Dalsi)
        if (j->Nazov == nazov)
            return j;
    return nullptr;
}

TEST(AddFood, SortedByFoldedName) {
    TDatabaza d(true, true, true, "Domov");
    for (const char* n : {"b", "A", "č", "ab", "Ä", "C"})
        d.PridajPotravinu(n, "", 0, "ks", "");
    // "Ä" folds like "A" and is refused; "č" and "C" are equal as well.
    EXPECT_EQ(Potraviny(d), (Nazvy{"A", "ab", "b", "č"}));
    // The count agrees with the chain: the two refused adds are not counted.
    EXPECT_EQ(d.PocetPotravin(), 4);
    EXPECT_FALSE(d.Ulozena);
    EXPECT_TRUE(DatabazaJeSpravna(d));
}

TEST(AddFood, TakesTheRegisteredCategoryForm) {
    TDatabaza d(true, true, true, "Domov");
    d.PridajPotravinu("Jablko", "Ovocie", 1, "ks", "");
    // ovocie folds like the registered Ovocie, so Hruška takes that spelling and no second node is
    // made.
    d.PridajPotravinu("Hruška", "ovocie", 1, "ks", "");
    EXPECT_EQ(Potravina(d, "Hruška")->Kategoria, "Ovocie");
    EXPECT_EQ(KategoriePotravin(d), (Nazvy{"Ovocie"}));
}

TEST(AddMeal, AddsMissingIngredientsAsFoods) {
    TDatabaza d = NovaDatabaza();
    d.PridajPotravinu("chlieb", "Pečivo", 5, "kg", "c.jpg");
    // Chlieb in the text meets the existing chlieb by folded name, so only Šunka is new.
    ASSERT_TRUE(d.PridajJedlo("Toast", "Raňajky", "Chlieb 2 ks, Šunka 5 dag", "t.jpg", true));
    EXPECT_EQ(Potraviny(d), (Nazvy{"chlieb", "Šunka"}));
    const TPotravina* chlieb = Potravina(d, "chlieb");
    // The existing food keeps its 5 kg; the meal's 2 ks does not overwrite amount or unit.
    EXPECT_EQ(chlieb->Mnozstvo, 5);
    EXPECT_EQ(chlieb->JednotkaMn, "kg");
    const TPotravina* sunka = Potravina(d, "Šunka");
    // A food created from an ingredient starts at 0 in the ingredient's unit, with no category or
    // picture.
    EXPECT_EQ(sunka->Mnozstvo, 0);
    EXPECT_EQ(sunka->JednotkaMn, "dag");
    EXPECT_EQ(sunka->Kategoria, "");
    EXPECT_EQ(sunka->Obrazok, "");
    // The meal keeps the spelling of its own text, Chlieb, not the food's chlieb.
    EXPECT_EQ(Jedlo(d, "Toast")->PotravinyAkoText(), "Chlieb 2 ks, Šunka 5 dag");
    EXPECT_EQ(KategorieJedal(d), (Nazvy{"Raňajky"}));
}

// One food per line, as the multi-line ingredient box invites: the meal must
// meet the foods already there, not add look-alikes with a line break.
TEST(AddMeal, IngredientsOnePerLineMeetTheExistingFoods) {
    TDatabaza d = NovaDatabaza();
    d.PridajPotravinu("Chlieb", "", 2, "ks", "");
    d.PridajPotravinu("Mlieko", "", 1, "l", "");
    ASSERT_TRUE(d.PridajJedlo("Raňajky", "", "Chlieb 2 ks,\r\nMlieko 1 l", "", true));
    EXPECT_EQ(Potraviny(d), (Nazvy{"Chlieb", "Mlieko"}));
    const TJedlo* ranajky = Jedlo(d, "Raňajky");
    // The stored text is rebuilt with a single ", " between items.
    EXPECT_EQ(ranajky->PotravinyAkoText(), "Chlieb 2 ks, Mlieko 1 l");
    EXPECT_TRUE(ranajky->ObsahujePotravinu("Mlieko"));
    // The 2 ks and 1 l on hand cover the 2 ks and 1 l needed.
    EXPECT_TRUE(MaDostatokPotravin(d, ranajky->Potraviny));
}

TEST(AddMeal, IngredientsBecomeFoodsOnlyWhenBothFlagsAllow) {
    struct {
        bool autoPotraviny, pridatPotraviny;
        int32_t potraviny;
    } pripady[] = {{true, true, 1}, {true, false, 0}, {false, true, 0}, {false, false, 0}};
    for (const auto& p : pripady) {
        TDatabaza d = NovaDatabaza(p.autoPotraviny);
        EXPECT_TRUE(d.PridajJedlo("Toast", "", "Chlieb 2 ks", "", p.pridatPotraviny));
        EXPECT_EQ(d.PocetPotravin(), p.potraviny) << p.autoPotraviny << p.pridatPotraviny;
    }
}

// A refused add registers no category, and a meal refused for its name adds
// none of its ingredients as foods: otherwise a misspelled category of the
// refused attempt would win over the corrected retry.
TEST(RefusedAdd, ChangesNothing) {
    struct {
        const char* pokus;
        bool jedlo;
        const char *nazov, *text;
    } pripady[] = {
        {"food whose name folds like another", false, "MLIEKO", ""},
        {"meal whose name folds like another", true, "GULAS", "Ryža 1 kg, Mlieko 1 l"},
        {"meal whose text yields no ingredient", true, "Ryža", "Ryža jeden kg"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pokus);
        // Each case starts from a fresh database with one food and one meal, marked saved, so any
        // change from the refused call shows.
        TDatabaza d = NovaDatabaza();
        ASSERT_TRUE(d.PridajPotravinu("Mlieko", "Nápoje", 1, "l", ""));
        ASSERT_TRUE(d.PridajJedlo("Guláš", "Hlavné", "Mäso 1 kg", "", false));
        d.Ulozena = true;

        // Prilohy, without its accent, is the category a refused call would have registered.
        EXPECT_FALSE(p.jedlo ? d.PridajJedlo(p.nazov, "Prilohy", p.text, "r.jpg", true)
                             : d.PridajPotravinu(p.nazov, "Prilohy", 2, "l", "m.jpg"));
        // In the second case the text parses, so Ryža would appear here if ingredients were added
        // before the name was checked.
        EXPECT_EQ(Potraviny(d), (Nazvy{"Mlieko"}));
        EXPECT_EQ(Potravina(d, "Mlieko")->Mnozstvo, 1);
        EXPECT_EQ(Jedla(d), (Nazvy{"Guláš"}));
        EXPECT_EQ(Jedlo(d, "Guláš")->PotravinyAkoText(), "Mäso 1 kg");
        EXPECT_EQ(KategoriePotravin(d), (Nazvy{"Nápoje"}));
        EXPECT_EQ(KategorieJedal(d), (Nazvy{"Hlavné"}));
        EXPECT_TRUE(d.Ulozena);

        // The corrected retry registers its own spelling.
        ASSERT_TRUE(p.jedlo ? d.PridajJedlo("Ryžový nákyp", "Prílohy", "Ryža 1 kg", "", true)
                            : d.PridajPotravinu("Ryža", "Prílohy", 1, "kg", ""));
        const std::string kategoria = p.jedlo ? Jedlo(d, "Ryžový nákyp")->Kategoria : Potravina(d, "Ryža")->Kategoria;
        EXPECT_EQ(kategoria, "Prílohy");
        // The list pairs the fixture's category with the retry's spelling, accent included.
        EXPECT_EQ(p.jedlo ? KategorieJedal(d) : KategoriePotravin(d),
                  (Nazvy{p.jedlo ? "Hlavné" : "Nápoje", "Prílohy"}));
        EXPECT_TRUE(DatabazaJeSpravna(d));
    }
}

// An import adds its foods with their texts kept by the database: the data,
// the answers and the undo steps are those of the add of one food, and the
// records stay whole through edits, undo and the drop of a step to redo.
TEST(AddImportedFood, AsTheAddOfOneFood) {
    struct {
        const char *nazov, *kategoria;
        int32_t mnozstvo;
        const char *jednotka, *obrazok;
    } pridania[] = {
        {"Jablko", "Ovocie", 3, "ks", "j.jpg"},
        {"Hruška", "ovocie", 2, "ks", ""},
        {"Mlieko", "", 1, "l", ""},
        {"Chlieb", "Pečivo", 2, "krajce", "obrázky/chlieb.png"},
        {"JABLKO", "Zelenina", 1, "kg", ""},
        {"Ďatle sušené bez kôstok z dovozu", "Sušené ovocie a orechy", 20, "dag", ""},
    };
    // jedna gets each food through PridajPotravinu, and dovezena gets it through
    // PridajDovezenuPotravinu with a precomputed folded name; after every add both must answer
    // alike and show the same saved flag, undo text and snapshot.
    TDatabaza jedna = NovaDatabaza(), dovezena = NovaDatabaza();
    for (const auto& p : pridania) {
        SCOPED_TRACE(p.nazov);
        // Both are marked saved before each add, so the flag compared afterwards reflects that add
        // alone.
        jedna.Ulozena = dovezena.Ulozena = true;
        // Hruška's ovocie must take Ovocie, and JABLKO must be refused as a fold of Jablko, in
        // both databases alike.
        EXPECT_EQ(dovezena.PridajDovezenuPotravinu(p.nazov, BezDiakritiky(p.nazov), p.kategoria, p.mnozstvo, p.jednotka,
                                                   p.obrazok),
                  jedna.PridajPotravinu(p.nazov, p.kategoria, p.mnozstvo, p.jednotka, p.obrazok));
        EXPECT_EQ(dovezena.Ulozena, jedna.Ulozena);
        EXPECT_EQ(dovezena.PopisSpat(), jedna.PopisSpat());
        EXPECT_EQ(Obraz(dovezena), Obraz(jedna));
    }
    EXPECT_TRUE(DatabazaSuhlasi(dovezena));

    // The same sequence runs on both: three edits, two undos taking back the rename and the Hruška
    // edit, a delete of the first visible row, which in A-Z order is Chlieb, then two undos and a
    // redo.
    auto upravy = [](TDatabaza& d) {
        // NajdiPotravinu takes the folded key, lower case without accents, as hruska for Hruška.
        d.UpravPotravinu(*d.NajdiPotravinu("chlieb"), "Chlieb", "Pečivo", 1, "ks", "");
        d.UpravPotravinu(*d.NajdiPotravinu("hruska"), "Hruška", "Zelenina", 2, "ks", "h.jpg");
        d.UpravPotravinu(*d.NajdiPotravinu("jablko"), "Jablká", "Ovocie", 3, "ks", "j.jpg");
        d.Spat();
        d.Spat();
        // Drops the rename that could be redone, and frees its records.
        d.OdstranPotraviny({true});
        d.Spat();
        d.Spat();
        d.Znova();
    };
    upravy(jedna);
    upravy(dovezena);
    // After undo and redo the records must still match, and so must the text offered for redo.
    EXPECT_EQ(Obraz(dovezena), Obraz(jedna));
    EXPECT_EQ(dovezena.PopisZnova(), jedna.PopisZnova());
    EXPECT_TRUE(DatabazaSuhlasi(dovezena));
}

class EditFood : public ::testing::Test {
protected:
    // Table rows start again from the fixture's records, in A-Z order.
    void Nanovo() {
        // Vycisti keeps PotravinyVzostupne, so a row that turned the order would otherwise leave
        // it turned for the next.
        d.Vycisti();
        d.PotravinyVzostupne = true;
        SetUp();
    }
    void SetUp() override {
        d.PridajPotravinu("Chlieb", "Pečivo", 2, "ks", "chlieb.jpg");
        d.PridajPotravinu("Mlieko", "Nápoje", 1, "l", "");
        d.PridajPotravinu("Šunka", "Mäso", 10, "dag", "");
        // Toast is added without making foods; its ingredient Chlieb exists anyway.
        d.PridajJedlo("Toast", "", "Chlieb 2 ks", "", false);
        d.Ulozena = true;
    }
    TDatabaza d = NovaDatabaza();
};

TEST_F(EditFood, UnchangedValuesChangeNothing) {
    const TPotravina* pred = d.PrvaPotravina();
    // Values equal to the stored ones succeed but change nothing, so Ulozena stays set and the
    // record is not replaced.
    EXPECT_TRUE(d.UpravPotravinu(0, "Chlieb", "Pečivo", 2, "ks", "chlieb.jpg"));
    EXPECT_TRUE(d.Ulozena);
    EXPECT_EQ(d.PrvaPotravina(), pred);
}

TEST_F(EditFood, EachFieldInPlace) {
    struct {
        int32_t mnozstvo;
        const char *jednotka, *obrazok;
    } pripady[] = {{5, "ks", "chlieb.jpg"}, {2, "kg", "chlieb.jpg"}, {2, "ks", ""}, {-3, "g", "x.png"}};
    for (const auto& p : pripady) {
        // Reseeded per row, because the previous row left its values in the record.
        Nanovo();
        const TPotravina* chlieb = d.PrvaPotravina();
        d.Ulozena = true;
        EXPECT_TRUE(d.UpravPotravinu(0, "Chlieb", "Pečivo", p.mnozstvo, p.jednotka, p.obrazok));
        EXPECT_FALSE(d.Ulozena);
        EXPECT_EQ(d.PrvaPotravina(), chlieb); // same record, same place
        EXPECT_EQ(chlieb->Mnozstvo, p.mnozstvo);
        EXPECT_EQ(chlieb->JednotkaMn, p.jednotka);
        EXPECT_EQ(chlieb->Obrazok, p.obrazok);
    }
}

TEST_F(EditFood, RenameMovesItAndLeavesMeals) {
    // Position 0 is Chlieb; as Rohlík it sorts between Mlieko and Šunka.
    EXPECT_TRUE(d.UpravPotravinu(0, "Rohlík", "Pečivo", 2, "ks", "chlieb.jpg"));
    EXPECT_EQ(Potraviny(d), (Nazvy{"Mlieko", "Rohlík", "Šunka"}));
    EXPECT_EQ(Potravina(d, "Rohlík")->Obrazok, "chlieb.jpg");
    // The meal keeps its ingredient text; the rename does not follow into Toast.
    EXPECT_EQ(Jedlo(d, "Toast")->PotravinyAkoText(), "Chlieb 2 ks");
    EXPECT_FALSE(d.Ulozena);
    EXPECT_TRUE(DatabazaJeSpravna(d));
}

TEST_F(EditFood, RenameToOwnFoldedFormSucceeds) {
    // sunka folds to the same key as Šunka itself, so there is no clash and only the spelling
    // changes.
    EXPECT_TRUE(d.UpravPotravinu(2, "sunka", "Mäso", 10, "dag", ""));
    EXPECT_EQ(Potraviny(d), (Nazvy{"Chlieb", "Mlieko", "sunka"}));
}

TEST_F(EditFood, RenameOntoAnotherNameIsRefusedWhole) {
    // Every other field of the refused call differs too, and none of them is taken.
    EXPECT_FALSE(d.UpravPotravinu(0, "MLIEKO", "Zelenina", 7, "g", "y.jpg"));
    EXPECT_EQ(Potraviny(d), (Nazvy{"Chlieb", "Mlieko", "Šunka"}));
    const TPotravina* chlieb = Potravina(d, "Chlieb");
    EXPECT_EQ(chlieb->Kategoria, "Pečivo");
    EXPECT_EQ(chlieb->Mnozstvo, 2);
    EXPECT_EQ(chlieb->JednotkaMn, "ks");
    EXPECT_EQ(chlieb->Obrazok, "chlieb.jpg");
    // Zelenina, the refused category, is not registered.
    EXPECT_EQ(KategoriePotravin(d), (Nazvy{"Mäso", "Nápoje", "Pečivo"}));
    EXPECT_TRUE(d.Ulozena);
}

TEST_F(EditFood, PositionWithoutRecordDoesNothing) {
    // Positions 3 and -1 name no record: the call reports success and changes nothing, not even
    // the saved flag.
    EXPECT_TRUE(d.UpravPotravinu(3, "X", "", 1, "g", ""));
    EXPECT_TRUE(d.UpravPotravinu(-1, "X", "", 1, "g", ""));
    EXPECT_EQ(d.PocetPotravin(), 3);
    EXPECT_TRUE(d.Ulozena);
}

TEST_F(EditFood, RenameWithArgumentsTakenFromTheRecordItself) {
    const TPotravina* chlieb = d.PrvaPotravina();
    // Every argument is read from the very record being renamed, and the renamed food must still
    // carry those values.
    EXPECT_TRUE(
        d.UpravPotravinu(0, "Bageta", chlieb->Kategoria, chlieb->Mnozstvo, chlieb->JednotkaMn, chlieb->Obrazok));
    const TPotravina* bageta = Potravina(d, "Bageta");
    ASSERT_NE(bageta, nullptr);
    EXPECT_EQ(bageta->Kategoria, "Pečivo");
    EXPECT_EQ(bageta->Obrazok, "chlieb.jpg");
}

TEST(EditCategory, NodeFollowsItsRecords) {
    TDatabaza d = NovaDatabaza();
    d.PridajPotravinu("Jablko", "Ovocie", 1, "ks", "");
    // Jablko was Ovocie's only user, so the edit drops the Ovocie node.
    d.UpravPotravinu(0, "Jablko", "Zelenina", 1, "ks", "");
    EXPECT_EQ(KategoriePotravin(d), (Nazvy{"Zelenina"}));

    d.UpravPotravinu(0, "Jablko", "Ovocie", 1, "ks", "");
    // With Jablko still the only user, the spelling ovocie replaces the node's name instead of
    // adding a node.
    d.UpravPotravinu(0, "Jablko", "ovocie", 1, "ks", "");
    EXPECT_EQ(KategoriePotravin(d), (Nazvy{"ovocie"}));
    EXPECT_EQ(d.PrvaPotravina()->Kategoria, "ovocie");

    d.PridajPotravinu("Hruška", "ovocie", 1, "ks", "");
    // Hruška now sorts first, so Jablko sits at position 1, and OVOCIE takes the spelling the node
    // already has.
    d.UpravPotravinu(1, "Jablko", "OVOCIE", 1, "ks", ""); // another food still holds the node
    EXPECT_EQ(KategoriePotravin(d), (Nazvy{"ovocie"}));
    EXPECT_EQ(Potravina(d, "Jablko")->Kategoria, "ovocie");

    // An empty category detaches Jablko, and the node stays for Hruška.
    d.UpravPotravinu(1, "Jablko", "", 1, "ks", "");
    EXPECT_EQ(Potravina(d, "Jablko")->Kategoria, "");
    EXPECT_EQ(KategoriePotravin(d), (Nazvy{"ovocie"}));
}

class EditMeal : public ::testing::Test {
protected:
    void SetUp() override {
        // Added without making foods, so any food later present comes from an edit.
        d.PridajJedlo("Guláš", "Hlavné", "Mäso 1 kg, Cibuľa 2 ks", "gulas.jpg", false);
        d.PridajJedlo("Toast", "Raňajky", "Chlieb 2 ks", "", false);
        d.Ulozena = true;
    }
    TDatabaza d = NovaDatabaza();
};

TEST_F(EditMeal, SameCanonicalTextKeepsTheList) {
    const TPotravina* zoznam = Jedlo(d, "Toast")->Potraviny;
    // Text equal to the stored canonical form keeps the very ingredient list and adds no food,
    // even with automatic foods on.
    EXPECT_TRUE(d.UpravJedlo(1, "Toast", "Raňajky", "Chlieb 2 ks", ""));
    EXPECT_EQ(Jedlo(d, "Toast")->Potraviny, zoznam);
    EXPECT_TRUE(d.Ulozena);
    EXPECT_EQ(d.PocetPotravin(), 0);
}

TEST_F(EditMeal, NewIngredientsRebuildTheListAndAddFoods) {
    // The list is rebuilt and, with automatic foods on, both ingredients become foods; the stored
    // text gains a space after the comma.
    EXPECT_TRUE(d.UpravJedlo(1, "Toast", "Raňajky", "Chlieb 3 ks,Maslo 5 dag", ""));
    EXPECT_EQ(Jedlo(d, "Toast")->PotravinyAkoText(), "Chlieb 3 ks, Maslo 5 dag");
    EXPECT_EQ(Potraviny(d), (Nazvy{"Chlieb", "Maslo"}));
    EXPECT_FALSE(d.Ulozena);
}

TEST_F(EditMeal, CategoryAndPictureAloneKeepTheList) {
    const TPotravina* zoznam = Jedlo(d, "Toast")->Potraviny;
    // Only the category and picture change, so the list survives; Toast was the only Raňajky meal,
    // so that node goes and Desiata is registered.
    EXPECT_TRUE(d.UpravJedlo(1, "Toast", "Desiata", "Chlieb 2 ks", "t.jpg"));
    const TJedlo* toast = Jedlo(d, "Toast");
    EXPECT_EQ(toast->Potraviny, zoznam);
    EXPECT_EQ(toast->Kategoria, "Desiata");
    EXPECT_EQ(toast->Obrazok, "t.jpg");
    EXPECT_EQ(KategorieJedal(d), (Nazvy{"Desiata", "Hlavné"}));
    EXPECT_FALSE(d.Ulozena);
}

TEST_F(EditMeal, RenameMovesItAndAddsIngredients) {
    // Zapekaný guláš sorts after Toast; Mäso and Syr become foods, while Cibuľa, dropped from the
    // text, does not.
    EXPECT_TRUE(d.UpravJedlo(0, "Zapekaný guláš", "Hlavné", "Mäso 1 kg, Syr 10 dag", "gulas.jpg"));
    EXPECT_EQ(Jedla(d), (Nazvy{"Toast", "Zapekaný guláš"}));
    EXPECT_EQ(Jedlo(d, "Zapekaný guláš")->PotravinyAkoText(), "Mäso 1 kg, Syr 10 dag");
    EXPECT_EQ(Potraviny(d), (Nazvy{"Mäso", "Syr"}));
    EXPECT_TRUE(DatabazaJeSpravna(d));
}

// A refused edit, such as one whose new text yields no ingredient, keeps
// neither its new category nor its picture and leaves the saved flag alone.
TEST_F(EditMeal, RefusedEditsKeepTheMeal) {
    struct {
        const char *nazov, *text;
    } pripady[] = {
        {"TOAST", "Mäso 1 kg"},              // a rename onto a name that folds like another meal's
        {"Perkelt", "Mäso jeden kg"},        // a rename whose new text yields no ingredient
        {"Guláš", "Mäso jeden kg"},          // the same name, a new text that yields no ingredient
        {"Guláš", "Mäso 1 kg\nCibuľa 2 ks"}, // two lines with no comma between them
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.nazov << " / " << p.text);
        // Each case edits Guláš at position 0 with category Iné and no picture; a bare line break
        // with no comma is refused here, whereas a comma before CR LF was accepted when adding.
        EXPECT_FALSE(d.UpravJedlo(0, p.nazov, "Iné", p.text, ""));
        EXPECT_EQ(Jedla(d), (Nazvy{"Guláš", "Toast"}));
        const TJedlo* gulas = Jedlo(d, "Guláš");
        EXPECT_EQ(gulas->PotravinyAkoText(), "Mäso 1 kg, Cibuľa 2 ks");
        EXPECT_EQ(gulas->Kategoria, "Hlavné");
        EXPECT_EQ(gulas->Obrazok, "gulas.jpg");
        // Iné is not registered by a refused edit.
        EXPECT_EQ(KategorieJedal(d), (Nazvy{"Hlavné", "Raňajky"}));
        EXPECT_EQ(d.PocetPotravin(), 0);
        EXPECT_TRUE(d.Ulozena);
    }
}

class DeleteFoods : public ::testing::Test {
protected:
    // Table rows start again from the fixture's records, in A-Z order.
    void Nanovo() {
        // Vycisti leaves the sort flag and Ulozena as they were, hence the explicit reset here and
        // SetUp's saved mark.
        d.Vycisti();
        d.PotravinyVzostupne = true;
        SetUp();
    }
    void SetUp() override {
        d.PridajPotravinu("A", "Ovocie", 1, "ks", "");
        d.PridajPotravinu("B", "", 1, "ks", "");
        d.PridajPotravinu("C", "Zelenina", 1, "ks", "");
        // Šalát names A and C, so deletes can be checked against a meal that uses them.
        d.PridajJedlo("Šalát", "", "A 1 ks, C 1 ks", "", false);
        d.Ulozena = true;
    }
    TDatabaza d = NovaDatabaza();
};

TEST_F(DeleteFoods, SelectionByVisiblePositionInListOrder) {
    struct {
        bool vzostupne, bSkryte;
        std::vector<bool> vyber;
        Nazvy zostava;
    } pripady[] = {
        {false, false, {true, false, false}, {"A", "B"}},
        {true, true, {false, true}, {"A", "B"}},
        {true, false, {false, true}, {"A", "C"}},
        {true, false, {true, true, true, true}, {}},
        {true, false, {}, {"A", "B", "C"}},
        {false, true, {true, true}, {"B"}},
        {true, false, {false, false, true}, {"A", "B"}},
    };
    // Selection flags match visible rows in the current order: descending, the first row is C;
    // with B hidden the ascending rows are A and C, so {false, true} takes C; flags past the last
    // row are ignored; descending with B hidden, {true, true} takes C and A.
    for (const auto& p : pripady) {
        Nanovo();
        d.PotravinyVzostupne = p.vzostupne;
        // The chain's second record is B, and each row decides whether it is shown.
        d.PrvaPotravina()->Dalsi->Zobrazit = !p.bSkryte;
        d.OdstranPotraviny(p.vyber);
        EXPECT_EQ(Potraviny(d), p.zostava);
        // A selection that names no record deletes nothing and asks for no
        // save.
        EXPECT_EQ(d.Ulozena, p.zostava.size() == 3);
        EXPECT_TRUE(DatabazaJeSpravna(d));
    }
}

TEST_F(DeleteFoods, CategoriesGoWithTheirLastRecordAndMealsStay) {
    // Deleting every food drops Ovocie and Zelenina with their last users, while Šalát keeps its
    // text naming A and C.
    d.OdstranPotraviny({true, true, true});
    EXPECT_EQ(d.PrvaPotravina(), nullptr);
    EXPECT_EQ(d.PoslednaPotravina(), nullptr);
    EXPECT_EQ(d.PocetPotravin(), 0);
    EXPECT_EQ(d.KategoriePotravin(), nullptr);
    EXPECT_EQ(Jedlo(d, "Šalát")->PotravinyAkoText(), "A 1 ks, C 1 ks");
}

TEST(DeleteMeals, FreesIngredientsAndCategories) {
    // Automatic foods are off, so the meals bring no foods and only meals and meal categories are
    // in play.
    TDatabaza d = NovaDatabaza(false);
    d.PridajJedlo("Guláš", "Hlavné", "Mäso 1 kg", "", true);
    d.PridajJedlo("Toast", "Raňajky", "Chlieb 2 ks", "", true);
    d.PridajJedlo("Praženica", "Raňajky", "Vajcia 3 ks", "", true);
    d.Ulozena = true;
    // In A-Z order the rows are Guláš, Praženica and Toast, so the last two go, and with them
    // Raňajky, which no remaining meal uses.
    d.OdstranJedla({false, true, true});
    EXPECT_EQ(Jedla(d), (Nazvy{"Guláš"}));
    EXPECT_EQ(KategorieJedal(d), (Nazvy{"Hlavné"}));
    EXPECT_FALSE(d.Ulozena);
    d.Ulozena = true;
    // An empty selection and one that selects nothing both leave the saved flag set.
    d.OdstranJedla({});
    d.OdstranJedla({false});
    EXPECT_TRUE(d.Ulozena);
    EXPECT_TRUE(DatabazaJeSpravna(d));
}

} // namespace

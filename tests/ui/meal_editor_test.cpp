/*
 * Tests the meal editor's add and edit paths as driven from the main window. Each test creates
 * meals with the fixture's helpers, opens the editor through the main window's buttons or a double
 * click, fills its fields and presses Ok. Scripted dialogs answer and record every message box. A
 * refused Ok is therefore checked by its single warning text and by the editor staying open with
 * the typed text; an accepted Ok is checked by the editor closing and by what the database holds.
 * The cases cover length checks, name clashes, ingredient text read into units, partly readable
 * ingredients that prompt a yes/no question, and edits that must reach the opened meal after the
 * list changed.
 */
#include "records_fixture.h"

#include "core/database.h"
#include "core/folding.h"
#include "ui/editors/JedloUnit.h"
#include "ui/main/MainUnit.h"
#include "ui/platform/text_conversion.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/list_box.h"
#include "ui/widgets/status_bar.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>

namespace {

// Message for an input below the length rule. "Ňň" and "Hl" trigger it, while an empty category or
// picture does not.
const QString chybnyVstup = QStringLiteral("Dĺžka každého vstupu musí byť minimálne 3 znaky (okrem potravín - tam musí "
                                           "byť dĺžka min. 7 znakov)! Políčka kategória a obrázok nie sú povinné.");
// Shown when the database refuses an add. Cases here are "GULAS", which folds to the same key as
// the existing "Guláš", and "Chlieb dva ks", whose amount is not a number.
const QString pridanieOdmietnute =
    QStringLiteral("Jedlo s takýmto názvom sa buď už v databáze nachádza, alebo ste potraviny potrebné na prípravu "
                   "tohto jedla nezapísali správne!");
// The edit counterpart, shown when the ingredients yield no food at all.
const QString upravaOdmietnuta =
    QStringLiteral("Pokúšate sa uložiť jedlo, na ktorého prípravu netreba žiadne suroviny alebo ste potraviny "
                   "potrebné na prípravu tohto jedla nezapísali správne!");
const QString jedloZmizlo = QStringLiteral("Upravované jedlo už v databáze nie je.");
const QString nazovObsadeny = QStringLiteral("Jedlo s takýmto názvom sa už v databáze nachádza!");

struct Vstup {
    QString nazov, kategoria, obrazok, potraviny;
};

class MealEditorTest : public ZaznamyTest {
protected:
    TJedloForm& Editor() const { return *JedloForm(); }

    // The category is set through the edit text, so a category not yet in the combo box can be
    // typed.
    void Vypln(const Vstup& v) const {
        Editor().NazovEdit->setText(v.nazov);
        Editor().KategoriaComboBox->setEditText(v.kategoria);
        Editor().ObrazokEdit->setText(v.obrazok);
        Editor().PotravinyMemo->setPlainText(v.potraviny);
    }

    void Uprav(int32_t riadok) {
        Vyber(*Zoznam("JedlaListBox"), {riadok});
        Hlavne().UpravitJedloButtonClick();
        ASSERT_TRUE(Editor().isVisible());
    }

    // An Ok answer is scripted before the press because the warning box needs one. The helper then
    // requires exactly one message with the Chyba title, the warning icon and a single Ok button.
    // The editor must stay open so the user can correct the input.
    void OkSpravou(const QString& text) {
        dialogy.SkontrolujAVycisti();
        dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
        Editor().OkButtonClick();
        ASSERT_EQ(dialogy.Spravy().size(), 1u) << text.toStdString();
        const auto s = dialogy.Spravy().front();
        EXPECT_EQ(s.nadpis, QStringLiteral("Chyba"));
        EXPECT_EQ(s.text, text);
        EXPECT_EQ(s.ikona, TIkonaSpravy::Varovanie);
        EXPECT_EQ(s.tlacidla, TTlacidlaSpravy::Ok);
        EXPECT_TRUE(Editor().isVisible());
    }

    // As in the recipe tests, lookups use the diacritic-free key, so the accented and the plain
    // spelling of a name find the same meal.
    const TJedlo* Najdi(const std::string& nazov) const { return Db().NajdiJedlo(BezDiakritiky(nazov)); }
};

TEST_F(MealEditorTest, AddValidatesLengthsThenLeavesTheSyntaxToTheDatabase) {
    Jedlo("Guláš", "Hlavné", "Mäso 1 kg");
    const struct {
        Vstup vstup;
        QString sprava; // empty: the meal is added
    } pripady[] = {
        {{"Ňň", "", "", "Ryža 1 kg"}, chybnyVstup},
        {{"Ňňň", "", "", "Ryža 1 kg"}, {}},
        {{"Rizoto", "Hl", "", "Ryža 1 kg"}, chybnyVstup},
        {{"Rizoto", "", "r.", "Ryža 1 kg"}, chybnyVstup},
        {{"Rizoto", "", "", "Čaj 1l"}, chybnyVstup}, // six characters
        {{"Rizoto", "", "", "Chlieb dva ks"}, pridanieOdmietnute},
        {{"Rizoto", "Hlavné", "r.p", "Ryža 30 dag, Hrach 1 kg"}, {}},
        {{"GULAS", "", "", "Mäso 2 kg"}, pridanieOdmietnute},
    };
    for (const auto& p : pripady) {
        // The meal count is taken per row, so each row checks only its own change.
        const int32_t pocet = Db().PocetJedal();
        const std::string nazov = Utf8(p.vstup.nazov);
        Hlavne().PridatJedloButtonClick();
        ASSERT_TRUE(Editor().isVisible());
        EXPECT_EQ(Editor().windowTitle(), QStringLiteral("Pridať jedlo"));
        // An add opens the wide 483-pixel layout even with an empty picture field. Contrast this
        // with the 280-pixel edit of a meal without a picture below.
        EXPECT_EQ(Editor().width(), 483);
        EXPECT_TRUE(Editor().PotravinyMemo->toPlainText().isEmpty());
        Vypln(p.vstup);
        if (p.sprava.isEmpty()) {
            dialogy.SkontrolujAVycisti();
            Editor().OkButtonClick();
            EXPECT_TRUE(dialogy.Spravy().empty()) << nazov;
            EXPECT_FALSE(Editor().isVisible()) << nazov;
            EXPECT_EQ(Db().PocetJedal(), pocet + 1);
            ASSERT_NE(Najdi(nazov), nullptr) << nazov;
            // The picture name is stored as typed; "r.p" is exactly 3 characters and passes.
            EXPECT_EQ(ZUtf8(Najdi(nazov)->Obrazok), p.vstup.obrazok);
            continue;
        }
        OkSpravou(p.sprava);
        EXPECT_EQ(Db().PocetJedal(), pocet) << nazov;
        EXPECT_EQ(Editor().NazovEdit->text(), p.vstup.nazov);
        EXPECT_EQ(Editor().PotravinyMemo->toPlainText(), p.vstup.potraviny);
        // A refused add leaves the editor open, so it is hidden before the next row reopens it.
        Editor().hide();
    }
    EXPECT_EQ(Najdi("Rizoto")->PotravinyAkoText(), "Ryža 30 dag, Hrach 1 kg");
}

// In an empty database both category filters start with no entries. After the first meal they show
// "všetko", and its two ingredients appear as new foods with 0 amounts flagged "!!!".
TEST_F(MealEditorTest, AddInANewDatabaseFillsBothCategoryBoxesAndTheCounts) {
    TKategorieBox* jedal = Kategorie("KategorieJedalComboBox");
    TKategorieBox* potravin = Kategorie("KategoriePotravinComboBox");
    ASSERT_EQ(jedal->count(), 0);
    ASSERT_EQ(potravin->count(), 0);
    Hlavne().PridatJedloButtonClick();
    Vypln({"Toast", "Raňajky", "", "Chlieb 2 ks, Šunka 5 dag"});
    Editor().OkButtonClick();
    EXPECT_FALSE(Editor().isVisible());
    EXPECT_EQ(jedal->currentText(), QStringLiteral("všetko"));
    EXPECT_EQ(potravin->currentText(), QStringLiteral("všetko"));
    EXPECT_EQ(Polozky(*Zoznam("JedlaListBox")), (std::vector<std::string>{"Toast !!!"}));
    EXPECT_EQ(Polozky(*Zoznam("PotravinyListBox")),
              (std::vector<std::string>{"Chlieb | 0 ks !!!", "Šunka | 0 dag !!!"}));
    // Status bar field 3 is the counts panel.
    EXPECT_EQ(StavovyRiadok()->Text(3), QStringLiteral(" jedlá: 1, potraviny: 2"));
}

// The stored "Mäso 1 kg,Cibuľa   2 ks" is shown normalized as "Mäso 1 kg, Cibuľa 2 ks". Pressing
// Ok with that shown text still counts as no change.
TEST_F(MealEditorTest, EditFillsTheFieldsAndOkWithoutChangesKeepsTheMeal) {
    Jedlo("Guláš", "Hlavné", "Mäso 1 kg,Cibuľa   2 ks");
    Jedlo("Palacinky", "", "Múka 20 dag", "pal.png");
    // Ulozena is set directly so that a later true proves Ok left the database marked as saved.
    Db().Ulozena = true;

    Uprav(0);
    EXPECT_EQ(Editor().windowTitle(), QStringLiteral("Upraviť jedlo"));
    EXPECT_EQ(Editor().NazovEdit->text(), QStringLiteral("Guláš"));
    EXPECT_EQ(Editor().KategoriaComboBox->currentText(), QStringLiteral("Hlavné"));
    EXPECT_EQ(Editor().PotravinyMemo->toPlainText(), QStringLiteral("Mäso 1 kg, Cibuľa 2 ks"));
    EXPECT_TRUE(Editor().ObrazokEdit->text().isEmpty());
    EXPECT_EQ(Editor().width(), 280);
    // With no picture the window is the narrow 280 and the show-picture button is disabled. A meal
    // with a picture gets 483 and an enabled button.
    EXPECT_FALSE(Editor().ZobrazitObrazokButton->isEnabled());
    Editor().OkButtonClick();
    EXPECT_FALSE(Editor().isVisible());
    EXPECT_TRUE(Db().Ulozena);

    Uprav(1);
    EXPECT_EQ(Editor().ObrazokEdit->text(), QStringLiteral("pal.png"));
    EXPECT_EQ(Editor().width(), 483);
    EXPECT_TRUE(Editor().ZobrazitObrazokButton->isEnabled());
    EXPECT_TRUE(Editor().KategoriaComboBox->currentText().isEmpty());
}

// Editing applies the same length rule as adding. "Čaj 1l" has six characters, one short of 7, and
// the saved flag stays untouched.
TEST_F(MealEditorTest, EditValidatesLengthsAsAddDoes) {
    Jedlo("Guláš", "Hlavné", "Mäso 1 kg");
    Db().Ulozena = true;
    Uprav(0);
    Editor().PotravinyMemo->setPlainText(QStringLiteral("Čaj 1l"));
    OkSpravou(chybnyVstup);
    EXPECT_EQ(Najdi("Guláš")->PotravinyAkoText(), "Mäso 1 kg");
    EXPECT_TRUE(Db().Ulozena);
}

// "Mäso jedno kg" passes the length rule, but its amount is no number, so nothing is read. The
// edit is refused outright rather than asked about, and the typed text stays in the memo.
TEST_F(MealEditorTest, EditWithIngredientsThatYieldNothingIsRefused) {
    Jedlo("Guláš", "Hlavné", "Mäso 1 kg");
    Uprav(0);
    Editor().PotravinyMemo->setPlainText(QStringLiteral("Mäso jedno kg"));
    OkSpravou(upravaOdmietnuta);
    EXPECT_EQ(Najdi("Guláš")->PotravinyAkoText(), "Mäso 1 kg");
    EXPECT_EQ(Editor().PotravinyMemo->toPlainText(), QStringLiteral("Mäso jedno kg"));
}

// "palacinky" folds to the other meal's key. The clash is reported before the unreadable "Cibuľa
// 2ks" could lead to a question, and neither meal nor the saved flag changes.
TEST_F(MealEditorTest, RenameOntoAnotherMealSaysTheNameIsTaken) {
    Jedlo("Guláš", "Hlavné", "Mäso 1 kg");
    Jedlo("Palacinky", "Dezerty", "Múka 20 dag");
    Db().Ulozena = true;
    Uprav(0);
    Editor().NazovEdit->setText(QStringLiteral("palacinky"));
    // Ingredients with a piece that cannot be read: the name is refused
    // before any question about them.
    Editor().PotravinyMemo->setPlainText(QStringLiteral("Mäso 1 kg\nCibuľa 2ks"));
    OkSpravou(nazovObsadeny);
    EXPECT_EQ(Editor().NazovEdit->text(), QStringLiteral("palacinky"));
    EXPECT_EQ(Editor().KategoriaComboBox->currentText(), QStringLiteral("Hlavné"));
    EXPECT_EQ(Editor().PotravinyMemo->toPlainText(), QStringLiteral("Mäso 1 kg\nCibuľa 2ks"));
    EXPECT_EQ(Najdi("Guláš")->Nazov, "Guláš");
    EXPECT_EQ(Najdi("Guláš")->PotravinyAkoText(), "Mäso 1 kg");
    EXPECT_EQ(Najdi("Palacinky")->PotravinyAkoText(), "Múka 20 dag");
    EXPECT_EQ(Db().PocetJedal(), 2);
    EXPECT_TRUE(Db().Ulozena);

    // Its own name in other letters is no clash.
    Editor().NazovEdit->setText(QStringLiteral("GULAS"));
    Editor().PotravinyMemo->setPlainText(QStringLiteral("Mäso 1 kg"));
    Editor().OkButtonClick();
    EXPECT_FALSE(Editor().isVisible());
    EXPECT_EQ(Najdi("Guláš")->Nazov, "GULAS");
}

TEST_F(MealEditorTest, IngredientsTypedOnePerLineWithDecimalsAreSavedWithoutAQuestion) {
    Jedlo("Guláš", "Hlavné", "Mäso 1 kg");
    const struct {
        QString nazov, napisane;
        std::string ulozene;
    } pripady[] = {
        {"Lievance", "Múka 25 dag\nMlieko 0,5 l\nVajcia 2 ks", "Múka 25 dag, Mlieko 5 dl, Vajcia 2 ks"},
        {"Palacinky", "Múka 1.5 kg,\r\nMaslo 0,25 kg\r\n", "Múka 150 dag, Maslo 25 dag"},
        {"Šišky", "Múka 25 dag, Mlieko 0,5 l, Vajcia 2 ks", "Múka 25 dag, Mlieko 5 dl, Vajcia 2 ks"},
        // Units as people write them.
        {"Knedle", "Múka 20 dkg\nMlieko 0,5 litra\nVajcia 2 kusy\nSoľ 5 G.",
         "Múka 20 dag, Mlieko 5 dl, Vajcia 2 ks, Soľ 5 g"},
    };
    for (const auto& p : pripady) {
        Hlavne().PridatJedloButtonClick();
        Vypln({p.nazov, "", "", p.napisane});
        dialogy.SkontrolujAVycisti();
        Editor().OkButtonClick();
        // Zobrazene being empty means not even the partly-read question was shown.
        EXPECT_TRUE(dialogy.Zobrazene().empty()) << Utf8(p.napisane);
        EXPECT_FALSE(Editor().isVisible());
        ASSERT_NE(Najdi(Utf8(p.nazov)), nullptr);
        EXPECT_EQ(Najdi(Utf8(p.nazov))->PotravinyAkoText(), p.ulozene);

        // The same typed into an existing meal.
        Uprav(0);
        ASSERT_EQ(Editor().NazovEdit->text(), QStringLiteral("Guláš"));
        Editor().PotravinyMemo->setPlainText(p.napisane);
        Editor().OkButtonClick();
        EXPECT_TRUE(dialogy.Zobrazene().empty()) << Utf8(p.napisane);
        EXPECT_FALSE(Editor().isVisible());
        EXPECT_EQ(Najdi("Guláš")->PotravinyAkoText(), p.ulozene);
    }
}

TEST_F(MealEditorTest, IngredientsPartlyReadAreSavedOnlyAfterYes) {
    Jedlo("Guláš", "Hlavné", "Mäso 1 kg");
    // "0,5 ks" cannot become a whole number of pieces, and "PL" is no known unit. The first two
    // lines read as 25 dag and 5 dl.
    const QString napisane = QStringLiteral("Múka 25 dag\nMlieko 0,5 l\nVajcia 0,5 ks\nCukor 2 PL");
    const QString otazka = QStringLiteral("Niektoré potraviny sa nedali prečítať:\n"
                                          "Vajcia 0,5 ks – Množstvo sa nedá zapísať celým číslom.\n"
                                          "Cukor 2 PL – Neznáma jednotka „PL“. Jednotky: g, dag, kg, ml, dl, l, ks.\n"
                                          "\n"
                                          "Prečítané: Múka 25 dag, Mlieko 5 dl\n"
                                          "\n"
                                          "Uložiť jedlo aj tak?");
    const struct {
        const char* rezim;
        QString nadpis;
        bool pridat;
    } rezimy[] = {
        {"add", QStringLiteral("Pridať jedlo"), true},
        {"edit", QStringLiteral("Upraviť jedlo"), false},
    };
    for (const auto& r : rezimy) {
        if (r.pridat) {
            Hlavne().PridatJedloButtonClick();
            Editor().NazovEdit->setText(QStringLiteral("Palacinky"));
        } else {
            Uprav(0);
        }
        const std::string nazov = Utf8(Editor().NazovEdit->text());
        Editor().PotravinyMemo->setPlainText(napisane);
        // The flag is reset per mode so the check after No shows that the question alone changed
        // nothing.
        Db().Ulozena = true;
        const int32_t pocet = Db().PocetJedal();
        // The question's title is the editor's own title in each mode, with Yes and No buttons.
        const TSkriptovaneDialogy::TZobrazenaSprava ocakavana{r.nadpis, otazka, TIkonaSpravy::Varovanie,
                                                              TTlacidlaSpravy::AnoNie};

        // No (or Escape, which answers No) keeps the editor with the text as typed.
        dialogy.SkontrolujAVycisti();
        dialogy.OdpovedzSpravu(TOdpovedSpravy::Nie);
        Editor().OkButtonClick();
        ASSERT_EQ(dialogy.Spravy().size(), 1u) << r.rezim;
        EXPECT_EQ(dialogy.Spravy()[0], ocakavana) << r.rezim;
        EXPECT_TRUE(Editor().isVisible()) << r.rezim;
        EXPECT_EQ(Editor().PotravinyMemo->toPlainText(), napisane) << r.rezim;
        EXPECT_EQ(Db().PocetJedal(), pocet) << r.rezim;
        EXPECT_EQ(Najdi("Guláš")->PotravinyAkoText(), "Mäso 1 kg") << r.rezim;
        EXPECT_TRUE(Db().Ulozena) << r.rezim;

        // Yes saves what was read, exactly as the question showed it.
        dialogy.SkontrolujAVycisti();
        dialogy.OdpovedzSpravu(TOdpovedSpravy::Ano);
        Editor().OkButtonClick();
        ASSERT_EQ(dialogy.Spravy().size(), 1u) << r.rezim;
        EXPECT_EQ(dialogy.Spravy()[0], ocakavana) << r.rezim;
        EXPECT_FALSE(Editor().isVisible()) << r.rezim;
        ASSERT_NE(Najdi(nazov), nullptr) << r.rezim;
        EXPECT_EQ(Najdi(nazov)->PotravinyAkoText(), "Múka 25 dag, Mlieko 5 dl") << r.rezim;
        // Yes stores only the read part and marks the database as changed.
        EXPECT_FALSE(Db().Ulozena) << r.rezim;
    }
}

TEST_F(MealEditorTest, UntouchedIngredientsAreSavedAsTheyAre) {
    // Stored texts are read as they always were: this one gives a single
    // ingredient whose name holds a comma, which as typed text would be two
    // pieces, one of them unreadable.
    Jedlo("Guláš", "Hlavné", "Mäso, Cibuľa 1 kg");
    // Stored ingredient text keeps its old reading, so the untouched memo is saved back unchanged
    // even though retyped text would split at the comma.
    ASSERT_EQ(Najdi("Guláš")->PotravinyAkoText(), "Mäso,Cibuľa 1 kg");
    Uprav(0);
    Editor().ObrazokEdit->setText(QStringLiteral("gulas.jpg"));
    Editor().OkButtonClick();
    EXPECT_TRUE(dialogy.Zobrazene().empty());
    EXPECT_FALSE(Editor().isVisible());
    EXPECT_EQ(Najdi("Guláš")->PotravinyAkoText(), "Mäso,Cibuľa 1 kg");
    EXPECT_EQ(Najdi("Guláš")->Obrazok, "gulas.jpg");
}

// An edit whose new ingredients are added as foods changes the counts: the
// counts panel follows every successful "Ok", an edit's too.
TEST_F(MealEditorTest, EditThatAddsFoodsRefreshesTheCounts) {
    Jedlo("Guláš", "Hlavné", "Mäso 1 kg");
    // The count of 3 foods relies on the database adding new ingredients as foods, which this
    // ASSERT requires.
    ASSERT_TRUE(Db().AutoPotraviny);
    ASSERT_EQ(StavovyRiadok()->Text(3), QStringLiteral(" jedlá: 1, potraviny: 1"));
    Uprav(0);
    Editor().PotravinyMemo->setPlainText(QStringLiteral("Mäso 1 kg, Cibuľa 2 ks, Paprika 1 ks"));
    Editor().OkButtonClick();
    EXPECT_FALSE(Editor().isVisible());
    EXPECT_EQ(Db().PocetPotravin(), 3);
    EXPECT_EQ(StavovyRiadok()->Text(3), QStringLiteral(" jedlá: 1, potraviny: 3"));
}

TEST_F(MealEditorTest, EditChangesTheOpenedMealAfterTheListChanged) {
    const struct {
        const char* zmena;
        std::function<void()> urob;
    } pripady[] = {
        {"order turned to Z-A", [this] { Tlacidlo("ZAJedlaToggleBox")->click(); }},
        {"category filter",
         [this] {
             Kategorie("KategorieJedalComboBox")
                 ->setCurrentIndex(Kategorie("KategorieJedalComboBox")->findText(QStringLiteral("Dezerty")));
         }},
        {"meal above deleted",
         [this] {
             Vyber(*Zoznam("JedlaListBox"), {0});
             Hlavne().OdstranitJedloButtonClick();
         }},
    };
    for (const auto& p : pripady) {
        // The old windows are dropped and the program started on a fresh database, so every case
        // begins with the same four meals in A-Z order.
        okna.reset();
        Spusti();
        NovaDatabaza();
        Jedlo("Bryndzové halušky", "Hlavné", "Bryndza 25 dag");
        Jedlo("Guláš", "Hlavné", "Mäso 1 kg");
        Jedlo("Palacinky", "Dezerty", "Múka 20 dag");
        Jedlo("Šišky", "Dezerty", "Múka 50 dag");
        Uprav(1);
        ASSERT_EQ(Editor().NazovEdit->text(), QStringLiteral("Guláš"));
        // The change is made after the editor has opened row 1, which is Guláš at that point.
        p.urob();
        Editor().ObrazokEdit->setText(QStringLiteral("gulas.jpg"));
        Editor().OkButtonClick();
        EXPECT_FALSE(Editor().isVisible()) << p.zmena;
        EXPECT_EQ(Najdi("Guláš")->Obrazok, "gulas.jpg") << p.zmena;
        EXPECT_EQ(Najdi("Palacinky")->Obrazok, "") << p.zmena;
        EXPECT_EQ(Najdi("Šišky")->Obrazok, "") << p.zmena;
    }
}

TEST_F(MealEditorTest, EditOfAMealDeletedMeanwhileIsRefused) {
    Jedlo("Guláš", "Hlavné", "Mäso 1 kg");
    Jedlo("Palacinky", "Dezerty", "Múka 20 dag");
    Uprav(0);
    // Row 0 is Guláš, the meal being edited; deleting it leaves only Palacinky.
    Vyber(*Zoznam("JedlaListBox"), {0});
    Hlavne().OdstranitJedloButtonClick();
    Db().Ulozena = true;
    Editor().ObrazokEdit->setText(QStringLiteral("gulas.jpg"));
    // The refused Ok touches neither Palacinky nor the saved flag, and the typed picture stays in
    // the field.
    OkSpravou(jedloZmizlo);
    EXPECT_EQ(Db().PocetJedal(), 1);
    EXPECT_EQ(Najdi("Palacinky")->Obrazok, "");
    EXPECT_TRUE(Db().Ulozena);
    EXPECT_EQ(Editor().ObrazokEdit->text(), QStringLiteral("gulas.jpg"));
}

TEST_F(MealEditorTest, DoubleClickOpensTheOnlySelectedMeal) {
    Jedlo("Guláš", "Hlavné", "Mäso 1 kg");
    Jedlo("Palacinky", "Dezerty", "Múka 20 dag");
    TZoznamBox& zoznam = *Zoznam("JedlaListBox");
    Vyber(zoznam, {1});
    // The signal is emitted directly with row 1's index, and exactly that row is selected.
    emit zoznam.doubleClicked(zoznam.model()->index(1, 0));
    ASSERT_TRUE(Editor().isVisible());
    EXPECT_EQ(Editor().NazovEdit->text(), QStringLiteral("Palacinky"));
}

} // namespace

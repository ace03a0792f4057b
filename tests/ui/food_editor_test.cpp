/*
 * Drives the food editor through the main window of the ZaznamyTest fixture, then checks the
 * database, the editor's fields and the scripted message boxes in `dialogy`. Each test seeds foods
 * with Potravina and opens the editor with the main window's add or edit button. It fills the
 * fields through Vypln and presses Ok. When a refusal is expected, the test queues an Ok answer
 * before pressing Ok. A refusal shows exactly one warning and leaves the editor open, so
 * table-driven tests hide the editor before the next row.
 */
#include "records_fixture.h"

#include "core/database.h"
#include "core/folding.h"
#include "ui/editors/PotravinaUnit.h"
#include "ui/main/MainUnit.h"
#include "ui/platform/text_conversion.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/list_box.h"
#include "ui/widgets/status_bar.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace {

// Expected for every row that fails field validation; it is compared whole, so the editor's
// wording and this text must change together.
const QString chybnyVstup = QStringLiteral(
    "Dĺžka každého vstupu musí byť minimálne 3 znaky (okrem množstva), množstvo musí byť číslo a musí byť vybratá "
    "jednotka množstva! Políčka kategória a obrázok nie sú povinné.");
// Expected when the name clashes with another food after accents and case are set aside, as the
// MLIEKO and second Čaj rows show.
const QString nazovObsadeny = QStringLiteral("Potravina s takýmto názvom sa už v databáze nachádza!");
// Expected when the food being edited was removed from the database while the editor stayed open.
const QString potravinaZmizla = QStringLiteral("Upravovaná potravina už v databáze nie je.");

// One row of editor input as the user would type it; quantities are strings so that text such as
// "1,5" or "päť" can reach the validator.
struct Vstup {
    QString nazov, kategoria, mnozstvo;
    int jednotka; // -1: none chosen
    QString obrazok;
};

// Adds helpers over ZaznamyTest that reach the food editor and feed it whole inputs.
class FoodEditorTest : public ZaznamyTest {
protected:
    // Dereferences PotravinaForm() without a check, so every helper assumes the fixture has
    // already created the editor.
    TPotravinaForm& Editor() const { return *PotravinaForm(); }

    // Sets every field, the picture included, so nothing typed for an earlier row survives into
    // the next one; the category goes through setEditText, so a category absent from the list can
    // be typed.
    void Vypln(const Vstup& v) const {
        TPotravinaForm& e = Editor();
        e.NazovEdit->setText(v.nazov);
        e.KategoriaComboBox->setEditText(v.kategoria);
        e.MnozstvoEdit->setText(v.mnozstvo);
        e.JednotkaMnComboBox->setCurrentIndex(v.jednotka);
        e.ObrazokEdit->setText(v.obrazok);
    }

    // The whole add path in one call; it checks no outcome, so callers read messages, visibility
    // and the database afterwards.
    void PridajEditorom(const Vstup& v) {
        Hlavne().PridatPotravinuButtonClick();
        Vypln(v);
        Editor().OkButtonClick();
    }

    // Opens the editor for the food in this row of the main window's list.
    void Uprav(int32_t riadok) {
        // Selects only this row, because the edit button opens nothing unless exactly one food is
        // selected.
        Vyber(*Zoznam("PotravinyListBox"), {riadok});
        Hlavne().UpravitPotravinuButtonClick();
        // A failed ASSERT inside this helper ends only the helper, so the calling test keeps
        // running after it.
        ASSERT_TRUE(Editor().isVisible());
    }

    // Looks the food up by its name with diacritics removed, so a search for "Chlieb" still finds
    // the record after it is renamed "CHLIEB".
    const TPotravina* Najdi(const std::string& nazov) const { return Db().NajdiPotravinu(BezDiakritiky(nazov)); }
};

// Checks the add editor: title, 390×251 size, no record index, empty fields, the category list and
// the unit box.
TEST_F(FoodEditorTest, AddOpensEmptyAtFullWidthWithTheSevenUnits) {
    Potravina("Chlieb", "Pečivo", 1, "ks");
    Hlavne().PridatPotravinuButtonClick();
    TPotravinaForm& e = Editor();
    ASSERT_TRUE(e.isVisible());
    EXPECT_EQ(e.windowTitle(), QStringLiteral("Pridať potravinu"));
    EXPECT_EQ(e.width(), 390);
    EXPECT_EQ(e.height(), 251);
    EXPECT_EQ(e.IndexZaznamu(), -1);
    EXPECT_TRUE(e.NazovEdit->text().isEmpty());
    EXPECT_TRUE(e.KategoriaComboBox->currentText().isEmpty());
    // The category list holds only categories of existing foods, here just the seeded "Pečivo".
    EXPECT_EQ(e.KategoriaComboBox->count(), 1);
    EXPECT_EQ(e.KategoriaComboBox->itemText(0), QStringLiteral("Pečivo"));
    QStringList jednotky;
    for (int i = 0; i < e.JednotkaMnComboBox->count(); ++i)
        jednotky << e.JednotkaMnComboBox->itemText(i);
    EXPECT_EQ(jednotky, (QStringList{"kg", "dag", "g", "l", "dl", "ml", "ks"}));
    // No unit is preselected, so an add that never touches the box is refused.
    EXPECT_EQ(e.JednotkaMnComboBox->currentIndex(), -1);
    // On add the picture button is enabled even though the picture field is empty.
    EXPECT_TRUE(e.ZobrazitObrazokButton->isEnabled());
    EXPECT_EQ(e.focusWidget(), e.NazovEdit);
}

TEST_F(FoodEditorTest, AddValidatesEveryFieldAndRefusesADuplicate) {
    Potravina("Mlieko", "", 1, "l");
    // Rows run in order and depend on earlier ones: the name needs 3 characters, not bytes; a
    // category, if given, needs 3; the quantity must be a whole int, 2147483647 passes, 2147483648
    // does not, and negatives pass; a decimal with ks (index 6) has no smaller unit and fails.
    // Finally, "Čaj" clashes only because an earlier row added it.
    const struct {
        Vstup vstup;
        QString sprava; // empty: the food is added
    } pripady[] = {
        {{"ab", "", "1", 0, ""}, chybnyVstup},
        {{"Čý", "", "1", 0, ""}, chybnyVstup}, // two letters in four bytes
        {{"Čaj", "", "1", 0, ""}, {}},         // three letters in four bytes
        {{"Ryža", "Ov", "1", 0, ""}, chybnyVstup},
        {{"Ryža", "Obilniny", "1", 0, ""}, {}},
        {{"Jablko", "", "", 6, ""}, chybnyVstup},
        {{"Jablko", "", "1.5", 6, ""}, chybnyVstup},
        {{"Jablko", "", "1,5", 6, ""}, chybnyVstup},
        {{"Jablko", "", "päť", 6, ""}, chybnyVstup},
        {{"Jablko", "", "2147483648", 6, ""}, chybnyVstup},
        {{"Jablko", "", "2147483647", 6, ""}, {}},
        {{"Hruška", "", "-20", 6, ""}, {}},
        {{"Slivka", "", "5", -1, ""}, chybnyVstup},
        {{"Slivka", "", "5", 6, "s."}, chybnyVstup},
        {{"Slivka", "", "5", 6, "s.j"}, {}},
        {{"MLIEKO", "", "5", 3, ""}, nazovObsadeny},
        {{"Čaj", "", "5", 3, ""}, nazovObsadeny},
    };
    // The count is taken per row, so an accepted row must add exactly one food and a refused row
    // none.
    for (const auto& p : pripady) {
        const int32_t pocet = Db().PocetPotravin();
        // Reset between rows, so Spravy() below holds only this row's messages.
        dialogy.SkontrolujAVycisti();
        // The answer is queued only for rows expected to be refused; accepted rows must show no
        // message at all.
        if (!p.sprava.isEmpty())
            dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
        PridajEditorom(p.vstup);
        // The UTF-8 name serves both as the lookup key and as the label on every failed
        // expectation of this row.
        const std::string nazov = Utf8(p.vstup.nazov);
        if (p.sprava.isEmpty()) {
            EXPECT_TRUE(dialogy.Spravy().empty()) << nazov;
            EXPECT_FALSE(Editor().isVisible()) << nazov;
            EXPECT_EQ(Db().PocetPotravin(), pocet + 1) << nazov;
            const TPotravina* f = Najdi(nazov);
            ASSERT_NE(f, nullptr) << nazov;
            EXPECT_EQ(f->Nazov, nazov);
            EXPECT_EQ(f->Kategoria, Utf8(p.vstup.kategoria));
            // The stored int, printed back, must equal the typed text, so "2147483647" and "-20"
            // are stored exactly.
            EXPECT_EQ(QString::number(f->Mnozstvo), p.vstup.mnozstvo);
            // The record stores the chosen item's text, not its index.
            EXPECT_EQ(ZUtf8(f->JednotkaMn), Editor().JednotkaMnComboBox->itemText(p.vstup.jednotka));
            EXPECT_EQ(ZUtf8(f->Obrazok), p.vstup.obrazok);
            continue;
        }
        // A refusal is a single warning titled "Chyba" with only an Ok button.
        ASSERT_EQ(dialogy.Spravy().size(), 1u) << nazov;
        const auto s = dialogy.Spravy().front();
        EXPECT_EQ(s.nadpis, QStringLiteral("Chyba"));
        EXPECT_EQ(s.text, p.sprava) << nazov;
        EXPECT_EQ(s.ikona, TIkonaSpravy::Varovanie);
        EXPECT_EQ(s.tlacidla, TTlacidlaSpravy::Ok);
        EXPECT_EQ(Db().PocetPotravin(), pocet) << nazov;
        // The editor stays open with everything as typed.
        EXPECT_TRUE(Editor().isVisible()) << nazov;
        EXPECT_EQ(Editor().NazovEdit->text(), p.vstup.nazov);
        EXPECT_EQ(Editor().KategoriaComboBox->currentText(), p.vstup.kategoria);
        EXPECT_EQ(Editor().MnozstvoEdit->text(), p.vstup.mnozstvo);
        EXPECT_EQ(Editor().JednotkaMnComboBox->currentIndex(), p.vstup.jednotka);
        EXPECT_EQ(Editor().ObrazokEdit->text(), p.vstup.obrazok);
        // Hidden so the next row starts again from the main window's add button.
        Editor().hide();
    }
}

// The unit box offers kg, dag, g, l, dl, ml, ks at positions 0 to 6.
TEST_F(FoodEditorTest, DecimalQuantityIsTakenInTheUnitWhereItIsWhole) {
    Potravina("Mlieko", "", 1, "l");
    // A decimal is moved to a smaller unit of the same kind where it becomes whole. For example,
    // 0,5 l gives 5 dl, 1.5 kg gives 150 dag, -0,05 l gives -50 ml, and 2,0 kg is already whole.
    // By contrast, 1,2345 kg stays fractional in dag and g, and 0,5 ks has no smaller unit. Both
    // the dot and the comma act as the decimal point.
    const struct {
        Vstup vstup;
        QString mnozstvo; // what the fields show after "Ok"
        int jednotka;
        QString sprava; // empty: the food is added
    } pripady[] = {
        {{"Smotana", "", "0,5", 3, ""}, "5", 4, {}},
        {{"Múka", "", "1.5", 0, ""}, "150", 1, {}},
        {{"Maslo", "", "0,25", 0, ""}, "25", 1, {}},
        {{"Ocot", "", "-0,05", 3, ""}, "-50", 5, {}},
        {{"Cukor", "", "2,0", 0, ""}, "2", 0, {}},
        // Whole in no unit, or no unit chosen: refused as typed.
        {{"Vajcia", "", "0,5", 6, ""}, "0,5", 6, chybnyVstup},
        {{"Soľ", "", "1,2345", 0, ""}, "1,2345", 0, chybnyVstup},
        {{"Soľ", "", "0,5", -1, ""}, "0,5", -1, chybnyVstup},
        {{"So", "", "0,5", 3, ""}, "0,5", 3, chybnyVstup},
        // Refused for its name after the quantity passed: the fields show
        // the quantity as it would have been saved.
        {{"MLIEKO", "", "0,5", 3, ""}, "5", 4, nazovObsadeny},
    };
    for (const auto& p : pripady) {
        const std::string nazov = Utf8(p.vstup.nazov);
        dialogy.SkontrolujAVycisti();
        if (!p.sprava.isEmpty())
            dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
        PridajEditorom(p.vstup);
        // The fields are read for accepted rows too: the hidden editor still holds the converted
        // quantity and unit.
        EXPECT_EQ(Editor().MnozstvoEdit->text(), p.mnozstvo) << nazov;
        EXPECT_EQ(Editor().JednotkaMnComboBox->currentIndex(), p.jednotka) << nazov;
        if (p.sprava.isEmpty()) {
            EXPECT_TRUE(dialogy.Spravy().empty()) << nazov;
            EXPECT_FALSE(Editor().isVisible()) << nazov;
            ASSERT_NE(Najdi(nazov), nullptr) << nazov;
            // The stored number matches the converted text, for example 150 for Múka, not the 1.5
            // typed.
            EXPECT_EQ(QString::number(Najdi(nazov)->Mnozstvo), p.mnozstvo) << nazov;
            EXPECT_EQ(ZUtf8(Najdi(nazov)->JednotkaMn), Editor().JednotkaMnComboBox->itemText(p.jednotka)) << nazov;
            continue;
        }
        ASSERT_EQ(dialogy.Spravy().size(), 1u) << nazov;
        EXPECT_EQ(dialogy.Spravy()[0].text, p.sprava) << nazov;
        EXPECT_TRUE(Editor().isVisible()) << nazov;
        Editor().hide();
    }
    // The seed food is untouched, since the MLIEKO row changed only the editor's fields before the
    // name check refused it.
    EXPECT_EQ(Najdi("Mlieko")->Mnozstvo, 1);
    EXPECT_EQ(Najdi("Mlieko")->JednotkaMn, "l");

    // An edit takes it the same way.
    Uprav(0); // Cukor
    // Row 0 must hold Cukor before its quantity is changed; otherwise the checks below would read
    // another food.
    ASSERT_EQ(Editor().NazovEdit->text(), QStringLiteral("Cukor"));
    // 0,025 kg is 2,5 dag, still fractional, but 25 g is whole, so the unit becomes g.
    Editor().MnozstvoEdit->setText(QStringLiteral("0,025"));
    Editor().OkButtonClick();
    EXPECT_FALSE(Editor().isVisible());
    EXPECT_EQ(Najdi("Cukor")->Mnozstvo, 25);
    EXPECT_EQ(Najdi("Cukor")->JednotkaMn, "g");
}

// Adds a food while the main window filters by Pečivo and checks that the filter, the list and the
// counts are refreshed correctly.
TEST_F(FoodEditorTest, AddRefreshesTheMainWindowAndKeepsItsCategory) {
    Potravina("Chlieb", "Pečivo", 1, "ks");
    Potravina("Rožok", "Pečivo", 4, "ks");
    Potravina("Mlieko", "Nápoje", 1, "l");
    TKategorieBox* kategorie = Kategorie("KategoriePotravinComboBox");
    TZoznamBox* potraviny = Zoznam("PotravinyListBox");
    kategorie->setCurrentIndex(kategorie->findText(QStringLiteral("Pečivo")));
    // List items read "name | quantity unit".
    ASSERT_EQ(Polozky(*potraviny), (std::vector<std::string>{"Chlieb | 1 ks", "Rožok | 4 ks"}));

    // Quantity 0 in g (index 2) is valid; the new category "Mliečne" differs from the one being
    // shown.
    PridajEditorom({"Syr", "Mliečne", "0", 2, ""});
    EXPECT_EQ(kategorie->currentText(), QStringLiteral("Pečivo"));
    EXPECT_NE(kategorie->findText(QStringLiteral("Mliečne")), -1);
    // Syr is outside the Pečivo filter, so the list is unchanged while the category box gains its
    // category.
    EXPECT_EQ(Polozky(*potraviny), (std::vector<std::string>{"Chlieb | 1 ks", "Rožok | 4 ks"}));
    // Panel 3 counts meals and foods; there are 4 foods after the add.
    EXPECT_EQ(StavovyRiadok()->Text(3), QStringLiteral(" jedlá: 0, potraviny: 4"));
    // A database without a file keeps its first panel.
    EXPECT_EQ(StavovyRiadok()->Text(0), QStringLiteral(" neuložené"));
}

// Opens the edit editor for two foods and checks the title, the filled fields, and a width that
// depends on whether the food has a picture.
TEST_F(FoodEditorTest, EditFillsEveryFieldAndPicksTheWidthByThePicture) {
    Potravina("Chlieb", "Pečivo", -3, "dag", "chlieb.png");
    Potravina("Mlieko", "", 2, "bal"); // a unit from a file written elsewhere
    TPotravinaForm& e = Editor();

    Uprav(0);
    EXPECT_EQ(e.windowTitle(), QStringLiteral("Upraviť potravinu"));
    EXPECT_EQ(e.IndexZaznamu(), 0);
    EXPECT_EQ(e.NazovEdit->text(), QStringLiteral("Chlieb"));
    EXPECT_EQ(e.KategoriaComboBox->currentText(), QStringLiteral("Pečivo"));
    // A negative quantity comes back as typed, "-3".
    EXPECT_EQ(e.MnozstvoEdit->text(), QStringLiteral("-3"));
    EXPECT_EQ(e.JednotkaMnComboBox->currentText(), QStringLiteral("dag"));
    EXPECT_EQ(e.ObrazokEdit->text(), QStringLiteral("chlieb.png"));
    EXPECT_EQ(e.width(), 390);
    EXPECT_TRUE(e.ZobrazitObrazokButton->isEnabled());
    e.hide();

    Uprav(1);
    EXPECT_EQ(e.NazovEdit->text(), QStringLiteral("Mlieko"));
    // An empty category leaves the box with no selected item at all.
    EXPECT_TRUE(e.KategoriaComboBox->currentText().isEmpty());
    EXPECT_EQ(e.KategoriaComboBox->currentIndex(), -1);
    // "bal" is not among the box's seven items; the box is expected to show ks instead.
    EXPECT_EQ(e.JednotkaMnComboBox->currentText(), QStringLiteral("ks"));
    // 192 without a picture against 390 with one, and the picture button is disabled to match.
    EXPECT_EQ(e.width(), 192);
    EXPECT_FALSE(e.ZobrazitObrazokButton->isEnabled());
    // Saving untouched stores the unit the box shows.
    e.OkButtonClick();
    EXPECT_FALSE(e.isVisible());
    EXPECT_EQ(Najdi("Mlieko")->JednotkaMn, "ks");
}

TEST_F(FoodEditorTest, EditValidatesAsAddDoes) {
    Potravina("Chlieb", "Pečivo", 1, "ks");
    // Marked saved first, so the refused Ok can be seen not to mark the database changed.
    Db().Ulozena = true;
    Uprav(0);
    // 1,5 in ks has no whole smaller unit, so the edit is refused just as an add would be.
    Editor().MnozstvoEdit->setText(QStringLiteral("1,5"));
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
    Editor().OkButtonClick();
    ASSERT_EQ(dialogy.Spravy().size(), 1u);
    EXPECT_EQ(dialogy.Spravy()[0].text, chybnyVstup);
    EXPECT_TRUE(Editor().isVisible());
    EXPECT_EQ(Najdi("Chlieb")->Mnozstvo, 1);
    EXPECT_TRUE(Db().Ulozena);
}

// Two selected foods, then none: in neither case does the edit button open the editor.
TEST_F(FoodEditorTest, EditNeedsExactlyOneSelectedFood) {
    Potravina("Chlieb", "", 1, "ks");
    Potravina("Mlieko", "", 1, "l");
    Vyber(*Zoznam("PotravinyListBox"), {0, 1});
    Hlavne().UpravitPotravinuButtonClick();
    EXPECT_FALSE(Editor().isVisible());
    Vyber(*Zoznam("PotravinyListBox"), {});
    Hlavne().UpravitPotravinuButtonClick();
    EXPECT_FALSE(Editor().isVisible());
}

// A second add click while the editor is minimised restores it rather than reopening it empty.
TEST_F(FoodEditorTest, RestoringAMinimisedEditorKeepsWhatWasTyped) {
    Hlavne().PridatPotravinuButtonClick();
    Editor().NazovEdit->setText(QStringLiteral("Pomaranč"));
    Editor().showMinimized();
    Hlavne().PridatPotravinuButtonClick();
    EXPECT_FALSE(Editor().isMinimized());
    EXPECT_EQ(Editor().NazovEdit->text(), QStringLiteral("Pomaranč"));
}

// The user changes the main window's list while the editor is open; "Ok"
// must still change the food that was opened, wherever it now stands.
TEST_F(FoodEditorTest, EditChangesTheOpenedFoodAfterTheListChanged) {
    // Each case moves Mlieko off row 1 or hides it. Z-A order puts it on row 2, the Mäso filter
    // leaves Vajcia on row 1, and deleting row 0 puts it on row 0. An editor that kept only the
    // row index would therefore change Šunka or Vajcia.
    const struct {
        const char* zmena;
        std::function<void()> urob;
    } pripady[] = {
        {"order turned to Z-A", [this] { Tlacidlo("ZAPotravinyToggleBox")->click(); }},
        {"category filter",
         [this] {
             Kategorie("KategoriePotravinComboBox")
                 ->setCurrentIndex(Kategorie("KategoriePotravinComboBox")->findText(QStringLiteral("Mäso")));
         }},
        {"food above deleted",
         [this] {
             Vyber(*Zoznam("PotravinyListBox"), {0});
             Hlavne().OdstranitPotravinuButtonClick();
         }},
    };
    for (const auto& p : pripady) {
        // Fresh windows and a new database per case, so one case's order, filter or deletion does
        // not carry into the next.
        okna.reset();
        Spusti();
        NovaDatabaza();
        Potravina("Chlieb", "Pečivo", 1, "ks");
        Potravina("Mlieko", "Nápoje", 1, "l");
        Potravina("Šunka", "Mäso", 10, "dag");
        Potravina("Vajcia", "Mäso", 6, "ks");
        Uprav(1);
        ASSERT_EQ(Editor().NazovEdit->text(), QStringLiteral("Mlieko"));
        p.urob();
        Editor().MnozstvoEdit->setText(QStringLiteral("9"));
        Editor().OkButtonClick();
        EXPECT_FALSE(Editor().isVisible()) << p.zmena;
        ASSERT_NE(Najdi("Mlieko"), nullptr) << p.zmena;
        EXPECT_EQ(Najdi("Mlieko")->Mnozstvo, 9) << p.zmena;
        // The foods that came to stand where Mlieko was must keep their quantities.
        EXPECT_EQ(Najdi("Šunka")->Mnozstvo, 10) << p.zmena;
        EXPECT_EQ(Najdi("Vajcia")->Mnozstvo, 6) << p.zmena;
    }
}

TEST_F(FoodEditorTest, EditOfAFoodDeletedMeanwhileIsRefused) {
    Potravina("Chlieb", "", 1, "ks");
    Potravina("Mlieko", "", 1, "l");
    // Opens Mlieko on row 1; the next two lines delete that same food.
    Uprav(1);
    Vyber(*Zoznam("PotravinyListBox"), {1});
    Hlavne().OdstranitPotravinuButtonClick();
    // Set after the deletion, so any change made by the refused Ok would show here.
    Db().Ulozena = true;

    Editor().MnozstvoEdit->setText(QStringLiteral("9"));
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
    Editor().OkButtonClick();
    ASSERT_EQ(dialogy.Spravy().size(), 1u);
    EXPECT_EQ(dialogy.Spravy()[0].nadpis, QStringLiteral("Chyba"));
    EXPECT_EQ(dialogy.Spravy()[0].text, potravinaZmizla);
    EXPECT_EQ(dialogy.Spravy()[0].ikona, TIkonaSpravy::Varovanie);
    EXPECT_TRUE(Editor().isVisible());
    // The refused editor keeps the typed 9, so the user loses nothing.
    EXPECT_EQ(Editor().MnozstvoEdit->text(), QStringLiteral("9"));
    // Only Chlieb remains: Ok neither re-added Mlieko nor wrote 9 into another food.
    EXPECT_EQ(Db().PocetPotravin(), 1);
    EXPECT_EQ(Najdi("Chlieb")->Mnozstvo, 1);
    EXPECT_TRUE(Db().Ulozena);
}

TEST_F(FoodEditorTest, RenameOntoAnotherFoodIsRefusedAndTheEditorStays) {
    Potravina("Chlieb", "Pečivo", 1, "ks");
    Potravina("Mlieko", "Nápoje", 2, "l");
    // Marked saved so the refused rename can be seen not to mark the database changed.
    Db().Ulozena = true;
    Uprav(0);
    // "MLIEKO" is another food's name in different case, so it clashes.
    Editor().NazovEdit->setText(QStringLiteral("MLIEKO"));
    Editor().MnozstvoEdit->setText(QStringLiteral("7"));
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
    Editor().OkButtonClick();
    ASSERT_EQ(dialogy.Spravy().size(), 1u);
    EXPECT_EQ(dialogy.Spravy()[0].nadpis, QStringLiteral("Chyba"));
    EXPECT_EQ(dialogy.Spravy()[0].text, nazovObsadeny);
    EXPECT_TRUE(Editor().isVisible());
    EXPECT_EQ(Editor().NazovEdit->text(), QStringLiteral("MLIEKO"));
    EXPECT_EQ(Najdi("Chlieb")->Mnozstvo, 1);
    EXPECT_EQ(Najdi("Mlieko")->Mnozstvo, 2);
    EXPECT_TRUE(Db().Ulozena);

    // The same food under a name that differs only in accents and case is a
    // rename of itself, not a clash.
    Editor().NazovEdit->setText(QStringLiteral("CHLIEB"));
    // The 7 typed earlier is still in the field and is saved together with the new name.
    Editor().OkButtonClick();
    EXPECT_FALSE(Editor().isVisible());
    EXPECT_EQ(Najdi("Chlieb")->Nazov, "CHLIEB");
    EXPECT_EQ(Najdi("Chlieb")->Mnozstvo, 7);
}

TEST_F(FoodEditorTest, EditRefreshesTheCountsToo) {
    Potravina("Chlieb", "Pečivo", 1, "ks");
    // Stale text is written into panel 3 first, so the check below proves that Ok rewrote it.
    StavovyRiadok()->NastavText(3, QStringLiteral(" staré"));
    Uprav(0);
    // A category typed freely; it replaces the food's only category.
    Editor().KategoriaComboBox->setEditText(QStringLiteral("Múčne"));
    Editor().OkButtonClick();
    EXPECT_EQ(StavovyRiadok()->Text(3), QStringLiteral(" jedlá: 0, potraviny: 1"));
    EXPECT_EQ(Najdi("Chlieb")->Kategoria, "Múčne");
    // The old category has gone with its only food: "všetko" is chosen.
    EXPECT_EQ(Kategorie("KategoriePotravinComboBox")->currentText(), QStringLiteral("všetko"));
    EXPECT_EQ(Kategorie("KategoriePotravinComboBox")->findText(QStringLiteral("Pečivo")), -1);
}

} // namespace

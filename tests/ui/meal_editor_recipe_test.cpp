// The meal editor's recipe: the portions and the method below the fields
// that were there before, filled from the meal and saved with it as one step.

#include "records_fixture.h"

#include "core/database.h"
#include "core/folding.h"
#include "core/recipe_limits.h"
#include "ui/editors/JedloUnit.h"
#include "ui/main/MainUnit.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/picture_preview.h"
#include "ui/widgets/text_box.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

// Fixture for the recipe part of the meal editor. Its helpers open the editor on a list row, set
// the portions and the method, and press Ok with the requirement that no message box appears.
class MealEditorRecipeTest : public ZaznamyTest {
protected:
    TJedloForm& Editor() const { return *JedloForm(); }
    // The database is searched with the diacritic-free form of the name, so tests can pass "Guláš"
    // as written and still find the stored meal.
    const TJedlo* Najdi(const std::string& nazov) const { return Db().NajdiJedlo(BezDiakritiky(nazov)); }

    // The edit button acts on the list's selection, so the row is selected first. The ASSERT
    // returns only from this helper, so a caller goes on after a failed open.
    void Uprav(int32_t riadok) {
        Vyber(*Zoznam("JedlaListBox"), {riadok});
        Hlavne().UpravitJedloButtonClick();
        ASSERT_TRUE(Editor().isVisible());
    }
    // These only fill the two widgets; nothing reaches the database until Ok is pressed.
    void Recept(int porcie, const QString& postup) const {
        Editor().PorcieSpinBox->setValue(porcie);
        Editor().PostupMemo->setPlainText(postup);
    }
    // An accepted Ok is one that shows no message and closes the editor. A refused Ok would leave
    // the editor open with a message.
    void Ok() {
        dialogy.SkontrolujAVycisti();
        Editor().OkButtonClick();
        EXPECT_TRUE(dialogy.Spravy().empty());
        EXPECT_FALSE(Editor().isVisible());
    }
    // The undo action's text names the latest recorded step, so tests read it to see whether Ok
    // added a step and which kind.
    QString Spat() const { return Akcia("ZaznamySpatItem")->text(); }
};

TEST_F(MealEditorRecipeTest, TheRecipeLiesBelowTheControlsThatWereThereAndTheWindowGrewForIt) {
    Jedlo("Guláš", "Hlavné", "Mäso 1 kg", "g.jpg");
    Hlavne().PridatJedloButtonClick();
    TJedloForm& e = Editor();
    EXPECT_EQ(e.size(), QSize(TJedloForm::PlnaSirka, TJedloForm::Vyska));
    // Each control is paired with its expected rectangle. The method spans both columns, from 16
    // to 467 (16+451). The ingredients stop at 270 (16+254), just left of the picture column at
    // 280.
    const std::pair<QWidget*, QRect> miesta[] = {
        {e.NazovEdit, {120, 16, 150, 21}},      {e.KategoriaComboBox, {120, 41, 150, 21}},
        {e.ObrazokEdit, {120, 65, 150, 21}},    {e.PotravinyMemo, {16, 112, 254, 90}},
        {e.OkButton, {16, 216, 99, 25}},        {e.ObrazokImage, {280, 16, 186, 186}},
        {e.PorcieSpinBox, {120, 251, 150, 21}}, {e.PostupMemo, {16, 298, 451, 140}},
    };
    // The object name is streamed so that a failing row says which control moved.
    for (const auto& [ovladac, miesto] : miesta)
        EXPECT_EQ(ovladac->geometry(), miesto) << ovladac->objectName().toStdString();
    EXPECT_EQ(e.ZobrazitObrazokButton->pos(), QPoint(368, 216));
    EXPECT_EQ(e.PorcieLabel->text(), QStringLiteral("Porcie:"));
    EXPECT_EQ(e.PostupLabel->text(), QStringLiteral("Postup:"));
    EXPECT_EQ(e.PorcieSpinBox->value(), 0);
    // Zero portions is shown as the special text rather than as "0", and it is also the spin box
    // minimum.
    EXPECT_EQ(e.PorcieSpinBox->text(), QStringLiteral("neuvedené"));
    EXPECT_EQ(e.PorcieSpinBox->minimum(), 0);
    EXPECT_EQ(e.PorcieSpinBox->maximum(), 99);
    e.hide();

    // Without its picture the window ends where the picture column begins,
    // and so does the method.
    Uprav(0);
    Editor().ObrazokEdit->clear();
    Editor().hide();
    // The picture is removed in the database and the editor reopened, so the narrow layout checked
    // next comes from opening a meal that has no picture.
    Db().UpravJedlo(*Db().PrveJedlo(), "Guláš", "Hlavné", "Mäso 1 kg", "");
    Uprav(0);
    EXPECT_EQ(e.width(), TJedloForm::UzkaSirka);
    // In the narrow window the method keeps x 16 and width 254, ending at 270 like the ingredients
    // above it.
    EXPECT_EQ(e.PostupMemo->geometry(), QRect(16, 298, 254, 140));
}

// Adding with a recipe and undoing once removes the meal entirely, with nothing left to undo. This
// shows the meal and its recipe were recorded as a single step.
TEST_F(MealEditorRecipeTest, AddingSavesTheMealAndItsRecipeAsOneStep) {
    Hlavne().PridatJedloButtonClick();
    Editor().NazovEdit->setText(QStringLiteral("Guláš"));
    Editor().PotravinyMemo->setPlainText(QStringLiteral("Mäso 1 kg, Cibuľa 2 ks"));
    Recept(4, QStringLiteral("Mäso opražiť.\nPodliať vodou."));
    Ok();
    ASSERT_NE(Najdi("Guláš"), nullptr);
    EXPECT_EQ(Najdi("Guláš")->Porcie, 4);
    EXPECT_EQ(Najdi("Guláš")->Postup, "Mäso opražiť.\nPodliať vodou.");
    EXPECT_EQ(Spat(), QStringLiteral("&Späť: pridanie jedla Guláš"));
    Vykonaj("ZaznamySpatItem");
    EXPECT_EQ(Db().PocetJedal(), 0);
    EXPECT_FALSE(Db().MozeSpat());

    // A new meal starts with an empty recipe again.
    Hlavne().PridatJedloButtonClick();
    EXPECT_EQ(Editor().PorcieSpinBox->value(), 0);
    EXPECT_TRUE(Editor().PostupMemo->toPlainText().isEmpty());
}

TEST_F(MealEditorRecipeTest, EditingFillsTheRecipeAndSavesItWithTheOtherFieldsAsOneStep) {
    Jedlo("Guláš", "Hlavné", "Mäso 1 kg");
    // UpravRecept records its own step, labelled "úprava receptu". OznacUlozenu then makes this
    // the saved state, which undo can return to later.
    Db().UpravRecept(*Db().PrveJedlo(), 4, "Variť.");
    Db().OznacUlozenu();
    Uprav(0);
    EXPECT_EQ(Editor().PorcieSpinBox->value(), 4);
    EXPECT_EQ(Editor().PostupMemo->toPlainText(), QStringLiteral("Variť."));

    // Unchanged, "Ok" makes no step and leaves the database saved.
    Ok();
    EXPECT_TRUE(Db().Ulozena);
    // The undo label is still the recipe step, so the unchanged Ok recorded nothing.
    EXPECT_EQ(Spat(), QStringLiteral("&Späť: úprava receptu Guláš"));

    Uprav(0);
    Editor().KategoriaComboBox->setEditText(QStringLiteral("Polievky"));
    Recept(6, QStringLiteral("Variť dlhšie."));
    Ok();
    EXPECT_EQ(Najdi("Guláš")->Kategoria, "Polievky");
    EXPECT_EQ(Najdi("Guláš")->Porcie, 6);
    EXPECT_EQ(Spat(), QStringLiteral("&Späť: úprava jedla Guláš"));
    Vykonaj("ZaznamySpatItem");
    EXPECT_EQ(Najdi("Guláš")->Kategoria, "Hlavné");
    EXPECT_EQ(Najdi("Guláš")->Porcie, 4);
    EXPECT_EQ(Najdi("Guláš")->Postup, "Variť.");
    // Undoing back to the state marked by OznacUlozenu makes the database count as saved again.
    EXPECT_TRUE(Db().Ulozena);
    // The step before it is the recipe set here at the start.
    EXPECT_EQ(Spat(), QStringLiteral("&Späť: úprava receptu Guláš"));
}

// The recipe typed alongside a rename is stored under the new name. Undo brings back both the old
// name and the old method.
TEST_F(MealEditorRecipeTest, ARenameKeepsTheRecipeAsTyped) {
    Jedlo("Guláš", "Hlavné", "Mäso 1 kg");
    Db().UpravRecept(*Db().PrveJedlo(), 4, "Variť.");
    Uprav(0);
    Editor().NazovEdit->setText(QStringLiteral("Segedín"));
    Recept(2, QStringLiteral("Variť s kapustou."));
    Ok();
    ASSERT_NE(Najdi("Segedín"), nullptr);
    EXPECT_EQ(Najdi("Segedín")->Porcie, 2);
    EXPECT_EQ(Najdi("Segedín")->Postup, "Variť s kapustou.");
    Vykonaj("ZaznamySpatItem");
    ASSERT_NE(Najdi("Guláš"), nullptr);
    EXPECT_EQ(Najdi("Guláš")->Postup, "Variť.");
}

TEST_F(MealEditorRecipeTest, AMethodOfBlanksIsNoneAndAnOverlongOneIsRefused) {
    Jedlo("Guláš", "Hlavné", "Mäso 1 kg");
    Uprav(0);
    // A method of only spaces, tabs and newlines is stored as empty. With portions left at 0,
    // nothing differs from the stored meal.
    Recept(0, QStringLiteral("  \n\t\n "));
    Ok();
    EXPECT_TRUE(Najdi("Guláš")->Postup.empty());
    // The undo label is still the add made by the fixture, so this Ok recorded no step.
    EXPECT_EQ(Spat(), QStringLiteral("&Späť: pridanie jedla Guláš"));

    Uprav(0);
    // The method is one character past NajdlhsiPostup. The warning needs a scripted answer before
    // Ok is pressed.
    Recept(3, QString(int(NajdlhsiPostup) + 1, QLatin1Char('a')));
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
    Editor().OkButtonClick();
    EXPECT_EQ(dialogy.Spravy(), (std::vector{TSkriptovaneDialogy::TZobrazenaSprava{
                                    QStringLiteral("Chyba"), QStringLiteral("Postup môže mať najviac 1 MB textu!"),
                                    TIkonaSpravy::Varovanie, TTlacidlaSpravy::Ok}}));
    EXPECT_TRUE(Editor().isVisible());
    // The editor stays open and the typed 3 portions were not saved.
    EXPECT_EQ(Najdi("Guláš")->Porcie, 0);
}

TEST_F(MealEditorRecipeTest, TabGoesFromTheIngredientsOverTheRecipeToOk) {
    Hlavne().PridatJedloButtonClick();
    Editor().activateWindow();
    // Key clicks move the focus only in an active window, so the test waits for activation before
    // pressing Tab.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Editor()));
    Editor().PotravinyMemo->setFocus(Qt::TabFocusReason);
    for (QWidget* dalsi : {static_cast<QWidget*>(Editor().PorcieSpinBox), static_cast<QWidget*>(Editor().PostupMemo),
                           static_cast<QWidget*>(Editor().OkButton)}) {
        // Each Tab goes from whatever has the focus now. The plain text method memo passes Tab on
        // to Ok rather than typing it.
        QTest::keyClick(Editor().focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(Editor().focusWidget(), dalsi) << dalsi->objectName().toStdString();
    }
}

} // namespace

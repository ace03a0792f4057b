// Undo and redo from the records menu and by their shortcuts: the items'
// states and captions, and the window refilled after each.

#include "records_fixture.h"

#include "core/database.h"
#include "storage/database_size.h"
#include "ui/editors/JedloUnit.h"
#include "ui/editors/PotravinaUnit.h"
#include "ui/main/MainUnit.h"
#include "ui/platform/text_conversion.h"
#include "ui/search/HladatUnit.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/list_box.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

// Helpers for the undo tests: opening and activating, checking both menu items and the status bar,
// and sending a key with Ctrl by default.
class UndoTest : public ProgramTest {
protected:
    // The sample database open and the main window active, as the user has
    // it when pressing a shortcut.
    void OtvorAAktivuj() {
        Spusti();
        OtvorUkazku();
        // Shortcuts reach only the active window, so the helper waits until the main window is
        // active and fails if it never becomes so.
        Hlavne().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Hlavne()));
    }

    // Enabled state and caption of both items.
    void OcakavajPolozky(bool spat, const char* textSpat, bool znova, const char* textZnova) const {
        EXPECT_EQ(Akcia("ZaznamySpatItem")->isEnabled(), spat);
        EXPECT_EQ(Akcia("ZaznamySpatItem")->text(), QString::fromUtf8(textSpat));
        EXPECT_EQ(Akcia("ZaznamyZnovaItem")->isEnabled(), znova);
        EXPECT_EQ(Akcia("ZaznamyZnovaItem")->text(), QString::fromUtf8(textZnova));
    }

    void OcakavajStavovyRiadok(const char* subor) const {
        const TDatabaza& db = *Hlavne().Databaza();
        EXPECT_EQ(Panely()[0], QString::fromUtf8(subor));
        // Size and counts are computed from the open database, so these checks hold after any undo
        // or redo without fixed numbers.
        EXPECT_EQ(Panely()[2], QStringLiteral(" veľkosť: ") + ZUtf8(VelkostDatabazy(db)));
        EXPECT_EQ(Panely()[3],
                  QStringLiteral(" jedlá: %1, potraviny: %2").arg(db.PocetJedal()).arg(db.PocetPotravin()));
    }

    // With the default modifier, Stlac(w, Qt::Key_Z) is Ctrl+Z; redo's second shortcut passes
    // Ctrl+Shift instead.
    void Stlac(QWidget* kde, Qt::Key kluc, Qt::KeyboardModifiers modifikatory = Qt::ControlModifier) {
        QTest::keyClick(kde, kluc, modifikatory);
    }
};

TEST_F(UndoTest, ItemsAreDisabledWithoutADatabaseAndNameTheStepOtherwise) {
    Spusti();
    OcakavajPolozky(false, "&Späť", false, "&Znova");
    OtvorUkazku();
    // A database just opened has nothing to take back.
    OcakavajPolozky(false, "&Späť", false, "&Znova");

    TZoznamBox* potraviny = Zoznam("PotravinyListBox");
    KlikniNaPolozku(potraviny, 0, false);
    QTest::keyClick(potraviny, Qt::Key_Delete);
    OcakavajPolozky(true, "&Späť: odstránenie potraviny Cibuľa", false, "&Znova");
    TZoznamBox* jedla = Zoznam("JedlaListBox");
    KlikniNaPolozku(jedla, 0, false);
    // Without the third argument the click adds the second meal to the selection, as the caption
    // counting 2 meals shows.
    KlikniNaPolozku(jedla, 1);
    QTest::mouseClick(Tlacidlo("OdstranitJedloButton"), Qt::LeftButton);
    OcakavajPolozky(true, "&Späť: odstránenie 2 jedál", false, "&Znova");

    // Each undo moves the newest step from Späť to Znova. After one, undo names the food deletion
    // and redo the two meals; after two, undo is disabled; one redo brings the food deletion back.
    Vykonaj("ZaznamySpatItem");
    OcakavajPolozky(true, "&Späť: odstránenie potraviny Cibuľa", true, "&Znova: odstránenie 2 jedál");
    Vykonaj("ZaznamySpatItem");
    OcakavajPolozky(false, "&Späť", true, "&Znova: odstránenie potraviny Cibuľa");
    Vykonaj("ZaznamyZnovaItem");
    OcakavajPolozky(true, "&Späť: odstránenie potraviny Cibuľa", true, "&Znova: odstránenie 2 jedál");

    // Closing asks about the change, then leaves no database to undo in.
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Nie);
    Vykonaj("DatabazaZatvoritItem");
    OcakavajPolozky(false, "&Späť", false, "&Znova");
}

TEST_F(UndoTest, AnAmpersandOfANameIsNoAccessLetter) {
    Spusti();
    NovaDatabaza();
    // The food is added straight to the database and ObnovPoUlozeni refreshes the window; the undo
    // caption then names the addition.
    ASSERT_TRUE(Hlavne().Databaza()->PridajPotravinu("Soľ & korenie", "", 1, "kg", ""));
    Hlavne().ObnovPoUlozeni(TDruhZaznamu::Potraviny, "");
    // The & in the name is doubled so that Qt shows it as a character instead of taking the next
    // letter as the access key.
    OcakavajPolozky(true, "&Späť: pridanie potraviny Soľ && korenie", false, "&Znova");
}

TEST_F(UndoTest, CtrlZAfterTheDeleteKeyBringsTheRecordBackAndCtrlYTakesItAgain) {
    OtvorAAktivuj();
    TZoznamBox* potraviny = Zoznam("PotravinyListBox");
    TKategorieBox* kategorie = Kategorie("KategoriePotravinComboBox");
    VyberKategoriu(kategorie, "zelenina");
    KlikniNaPolozku(potraviny, 0, false);
    QTest::keyClick(potraviny, Qt::Key_Delete);
    // Deleting the first food of zelenina, Cibuľa, leaves the other two.
    ASSERT_EQ(Polozky(potraviny), (std::vector<std::string>{"Mrkva | 4 ks", "Zemiaky | 3 kg"}));
    OcakavajStavovyRiadok(" domov.dat*");

    Stlac(potraviny, Qt::Key_Z);
    // Cibuľa comes back with 0 ks and the !!! mark, and the chosen category stays.
    EXPECT_EQ(Polozky(potraviny), (std::vector<std::string>{"Cibuľa | 0 ks !!!", "Mrkva | 4 ks", "Zemiaky | 3 kg"}));
    EXPECT_EQ(Utf8(kategorie->currentText()), "zelenina");
    EXPECT_EQ(Polozky(Zoznam("JedlaListBox")), UkazkaJedla);
    // Back to what the file holds.
    OcakavajStavovyRiadok(" domov.dat");
    // An undo back to the saved state marks the database as saved again, so the asterisk goes.
    EXPECT_TRUE(Hlavne().Databaza()->Ulozena);

    Stlac(potraviny, Qt::Key_Y);
    EXPECT_EQ(Polozky(potraviny), (std::vector<std::string>{"Mrkva | 4 ks", "Zemiaky | 3 kg"}));
    OcakavajStavovyRiadok(" domov.dat*");
    Stlac(potraviny, Qt::Key_Z);
    // Ctrl+Y redid the deletion and Ctrl+Z undid it again, giving 6 foods; Ctrl+Shift+Z must leave
    // 5.
    ASSERT_EQ(Hlavne().Databaza()->PocetPotravin(), 6);
    // The second shortcut of redo.
    Stlac(potraviny, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Hlavne().Databaza()->PocetPotravin(), 5);
    // None of these shortcuts brought up a message.
    EXPECT_TRUE(dialogy.Spravy().empty());
}

TEST_F(UndoTest, CategoryBoxesKeepTheChosenCategoryWhileItExists) {
    OtvorAAktivuj();
    TZoznamBox* potraviny = Zoznam("PotravinyListBox");
    TKategorieBox* kategorie = Kategorie("KategoriePotravinComboBox");
    // Múka is the only food of "suroviny": the delete drops the category.
    VyberKategoriu(kategorie, "suroviny");
    KlikniNaPolozku(potraviny, 0, false);
    QTest::mouseClick(Tlacidlo("OdstranitPotravinuButton"), Qt::LeftButton);
    ASSERT_EQ(Utf8(kategorie->currentText()), "všetko");

    Vykonaj("ZaznamySpatItem");
    // The category comes back in the box, but the selection stays at všetko and does not return to
    // suroviny.
    EXPECT_EQ(Polozky(kategorie), (std::vector<std::string>{"mliečne", "suroviny", "zelenina", "všetko"}));
    EXPECT_EQ(Utf8(kategorie->currentText()), "všetko");
    EXPECT_EQ(Polozky(potraviny), UkazkaPotraviny);

    VyberKategoriu(kategorie, "suroviny");
    // Redo drops suroviny while it is chosen, so the box falls back to všetko and shows 5 of the 6
    // foods.
    Vykonaj("ZaznamyZnovaItem");
    EXPECT_EQ(Polozky(kategorie), (std::vector<std::string>{"mliečne", "zelenina", "všetko"}));
    EXPECT_EQ(Utf8(kategorie->currentText()), "všetko");
    EXPECT_EQ(Polozky(potraviny).size(), 5u);
}

TEST_F(UndoTest, UndoOfDeletingEveryMealFillsTheEmptiedCategoryBoxAgain) {
    OtvorAAktivuj();
    TZoznamBox* jedla = Zoznam("JedlaListBox");
    // Selects all four meals: the first click starts the selection and the rest add to it.
    for (int i = 0; i < 4; ++i)
        KlikniNaPolozku(jedla, i, i > 0);
    QTest::keyClick(jedla, Qt::Key_Delete);
    // With no meal left the category box is emptied completely, všetko included.
    ASSERT_EQ(Kategorie("KategorieJedalComboBox")->count(), 0);

    Stlac(jedla, Qt::Key_Z);
    EXPECT_EQ(Polozky(jedla), UkazkaJedla);
    // Undo fills the box again, with všetko last, and selects všetko.
    EXPECT_EQ(Polozky(Kategorie("KategorieJedalComboBox")),
              (std::vector<std::string>{"polievky", "raňajky", "šaláty", "sladké", "všetko"}));
    EXPECT_EQ(Kategorie("KategorieJedalComboBox")->currentText(), QStringLiteral("všetko"));
    OcakavajStavovyRiadok(" domov.dat");
}

TEST_F(UndoTest, RenamingTheDatabaseIsAStep) {
    OtvorAAktivuj();
    dialogy.OdpovedzText(QStringLiteral("Chata"));
    // x=150 lies over panel 1, so this opens the rename box, which is answered with Chata.
    Hlavne().StatusBarMouseUp(150);
    ASSERT_EQ(Panely()[1], QStringLiteral(" Chata"));
    OcakavajPolozky(true, "&Späť: premenovanie databázy", false, "&Znova");

    Vykonaj("ZaznamySpatItem");
    EXPECT_EQ(Panely()[1], QStringLiteral(" Domov"));
    // Undoing the rename returns to the saved state; redo marks the database changed again.
    OcakavajStavovyRiadok(" domov.dat");
    Vykonaj("ZaznamyZnovaItem");
    EXPECT_EQ(Panely()[1], QStringLiteral(" Chata"));
    OcakavajStavovyRiadok(" domov.dat*");
}

// Ctrl+Z in a text box undoes the typing there, as Qt's boxes do; the main
// window's undo stays where it is.
TEST_F(UndoTest, CtrlZInATextBoxOfAnotherWindowUndoesTheTypingThere) {
    OtvorAAktivuj();
    TZoznamBox* potraviny = Zoznam("PotravinyListBox");
    KlikniNaPolozku(potraviny, 0, false);
    QTest::keyClick(potraviny, Qt::Key_Delete);
    // Each entry opens a window, returns the field to type in and reads back its text; the lambdas
    // look the window up anew each time they run.
    const struct {
        const char* okno;
        std::function<void()> otvor;
        std::function<QWidget*()> pole;
        std::function<QString()> text;
    } okna[] = {
        {"food editor", [&] { Hlavne().PridatPotravinuButtonClick(); },
         [&] { return static_cast<QWidget*>(PotravinaForm()->NazovEdit); },
         [&] { return PotravinaForm()->NazovEdit->text(); }},
        {"meal editor", [&] { Hlavne().PridatJedloButtonClick(); },
         [&] { return static_cast<QWidget*>(JedloForm()->PotravinyMemo); },
         [&] { return JedloForm()->PotravinyMemo->toPlainText(); }},
        {"search window", [&] { Vykonaj("AkcieHladatPotravinuItem"); },
         [&] { return static_cast<QWidget*>(HladatForm()->NazovEdit); },
         [&] { return HladatForm()->NazovEdit->text(); }},
    };
    for (const auto& o : okna) {
        SCOPED_TRACE(o.okno);
        o.otvor();
        QWidget* pole = o.pole();
        ASSERT_TRUE(pole->window()->isVisible());
        // The window must really be the active one: Qt counts a window as
        // active while a window of its own is.
        pole->window()->activateWindow();
        // Waits up to 200 times 10 ms, about 2 s, for the activation to take effect.
        for (int i = 0; i < 200 && QApplication::activeWindow() != pole->window(); ++i)
            QTest::qWait(10);
        ASSERT_EQ(QApplication::activeWindow(), pole->window());
        pole->setFocus();
        QTest::keyClicks(pole, QStringLiteral("Ryza"));
        ASSERT_EQ(o.text(), QStringLiteral("Ryza"));
        // Ctrl+Z in the field removes the typed Ryza; the food count stays at 5, whereas an undo
        // in the main window would bring the deleted food back and make it 6.
        Stlac(pole, Qt::Key_Z);
        EXPECT_EQ(o.text(), QString());
        EXPECT_EQ(Hlavne().Databaza()->PocetPotravin(), 5);
        // Nor does the key reach the main window from elsewhere in this one.
        Stlac(pole->window(), Qt::Key_Z);
        EXPECT_EQ(Hlavne().Databaza()->PocetPotravin(), 5);
        // Hidden so that the next window in the table can become the active one.
        pole->window()->hide();
    }
}

class UndoEditorTest : public ZaznamyTest {};

TEST_F(UndoEditorTest, AnEditorWhoseRecordAnUndoRemovedSaysItIsGone) {
    // Two foods are added one after the other, and the editor is opened on the second, Mlieko.
    Potravina("Chlieb", "", 1, "ks");
    Potravina("Mlieko", "", 1, "l");
    Vyber(*Zoznam("PotravinyListBox"), {1});
    Hlavne().UpravitPotravinuButtonClick();
    TPotravinaForm& editor = *PotravinaForm();
    ASSERT_EQ(editor.NazovEdit->text(), QStringLiteral("Mlieko"));

    // Undo takes back the addition of Mlieko while its editor is still open.
    Vykonaj("ZaznamySpatItem");
    ASSERT_EQ(Polozky(*Zoznam("PotravinyListBox")), (std::vector<std::string>{"Chlieb | 1 ks"}));
    editor.MnozstvoEdit->setText(QStringLiteral("9"));
    // The answer is set before OK because saving an edit of a record no longer in the database
    // brings up a message; the food count stays at 1.
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
    editor.OkButtonClick();
    ASSERT_EQ(dialogy.Spravy().size(), 1u);
    EXPECT_EQ(dialogy.Spravy()[0].text, QStringLiteral("Upravovaná potravina už v databáze nie je."));
    EXPECT_EQ(Db().PocetPotravin(), 1);
}

} // namespace

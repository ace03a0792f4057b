// The program from the keyboard alone: the menus through a lone Alt or F10,
// Enter and Escape in the other windows, the search text ready to be typed
// over, and Tab through every control.

#include "records_fixture.h"

#include "core/database.h"
#include "core/folding.h"
#include "ui/editors/JedloUnit.h"
#include "ui/editors/PotravinaUnit.h"
#include "ui/main/MainUnit.h"
#include "ui/plan/JedListokUnit.h"
#include "ui/plan/NakupnyZoznamUnit.h"
#include "ui/plan/shopping_list_view.h"
#include "ui/recipe/ReceptUnit.h"
#include "ui/search/HladatUnit.h"
#include "ui/settings/NastaveniaUnit.h"
#include "ui/settings/OprogrameUnit.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/list_box.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <functional>
#include <set>

namespace {

// Helpers that send keys where a user's would arrive and read the menu bar as painted.
class KeyboardTest : public ZaznamyTest {
protected:
    // Keys go where the user's would: to the active window's focus.
    static void Aktivuj(QWidget& okno) {
        okno.activateWindow();
        // Waits until the window really is active; a failed ASSERT here returns only from this
        // helper.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    }

    // A key as the window gets it: the open menu or list first, then the
    // control with the focus, the window itself when none has it.
    static void Stlac(QWidget& okno, int kluc, Qt::KeyboardModifiers modifikatory = Qt::NoModifier) {
        QWidget* prijemca = QApplication::activePopupWidget();
        if (!prijemca)
            prijemca = okno.focusWidget();
        if (!prijemca)
            prijemca = &okno;
        // The key is taken as an int so that tables can hold plain key codes; it is cast back for
        // QTest.
        QTest::keyClick(prijemca, static_cast<Qt::Key>(kluc), modifikatory);
    }

    // A lone Alt: pressed and released with nothing between.
    static void StlacAlt(QWidget& okno) {
        // The window must have a focus widget; the press carries AltModifier and the release none,
        // as a real lone Alt does.
        QWidget* prijemca = okno.focusWidget();
        ASSERT_NE(prijemca, nullptr);
        QTest::keyPress(prijemca, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(prijemca, Qt::Key_Alt, Qt::NoModifier);
    }

    QMenuBar& Ponuka() const { return *Hlavne().menuBar(); }

    // The share of a menu's place on the bar painted in the highlight colour.
    double Zvyraznenie(QMenu* menu) const {
        // Grabs the bar as rendered and counts only pixels exactly equal to the palette's
        // highlight colour. For example, an item 40×20 with 500 such pixels gives 0.625, above the
        // tests' 0.5.
        const QImage obraz = Ponuka().grab().toImage();
        const QRect miesto = Ponuka().actionGeometry(menu->menuAction());
        const QRgb farba = Ponuka().palette().color(QPalette::Highlight).rgb();
        int zvyraznene = 0;
        for (int y = miesto.top(); y <= miesto.bottom(); ++y)
            for (int x = miesto.left(); x <= miesto.right(); ++x)
                zvyraznene += obraz.pixel(x, y) == farba;
        return double(zvyraznene) / (miesto.width() * miesto.height());
    }

    // The controls Tab visits, from the first one round to it again.
    static std::vector<QWidget*> CestaTabulatorom(QWidget& okno, QWidget& prvy) {
        prvy.setFocus(Qt::TabFocusReason);
        std::vector<QWidget*> cesta{&prvy};
        // Capped at 40 presses, so a Tab cycle that never returns to the first control still ends;
        // the first control is not repeated at the end of the path.
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(okno.focusWidget(), Qt::Key_Tab);
            QWidget* dalsi = okno.focusWidget();
            if (dalsi == &prvy)
                return cesta;
            cesta.push_back(dalsi);
        }
        ADD_FAILURE() << "Tab never came back to " << prvy.objectName().toStdString();
        return cesta;
    }

    // Every control of the window the user can reach by Tab: shown, enabled,
    // taking the focus from the keyboard, and not a part of another such
    // control (the text field of an editable combo box).
    static std::set<QWidget*> DosiahnutelneTabulatorom(QWidget& okno) {
        std::set<QWidget*> ovladace;
        for (QWidget* w : okno.findChildren<QWidget*>()) {
            // Skips widgets of other top-level windows found among the children, hidden or
            // disabled ones, those Tab cannot focus, and those handing focus to a proxy.
            if (w->window() != &okno || !w->isVisibleTo(&okno) || !w->isEnabled() ||
                !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
                continue;
            bool cast = false;
            // Walks the ancestors up to the window: any ancestor that takes Tab focus makes this
            // widget part of that control, like the line edit inside an editable combo box.
            for (QWidget* rodic = w->parentWidget(); rodic && rodic != &okno; rodic = rodic->parentWidget())
                cast = cast || (rodic->focusPolicy() & Qt::TabFocus);
            if (!cast)
                ovladace.insert(w);
        }
        return ovladace;
    }

    // Sorted names make a mismatch readable in the failure output; controls sharing an object name
    // count only once.
    static std::vector<std::string> Mena(const std::set<QWidget*>& ovladace) {
        std::set<std::string> mena;
        for (const QWidget* w : ovladace)
            mena.insert(w->objectName().toStdString());
        return {mena.begin(), mena.end()};
    }
};

// Checks that a lone Alt and F10 both enter the menu bar without opening a menu, that the arrows
// move the highlight, and that Escape returns the focus.
TEST_F(KeyboardTest, LoneAltAndF10PutTheFocusOnTheFirstMenuAndEscapeGivesItBack) {
    TMainForm& h = Hlavne();
    Potravina("Múka", "", 1, "kg");
    Aktivuj(h);
    // The list holds the focus first, so the return of the focus after Escape can be checked.
    Zoznam("PotravinyListBox")->setFocus();
    for (const auto& [popis, vstup] : std::vector<std::pair<const char*, std::function<void()>>>{
             {"Alt", [&] { StlacAlt(h); }}, {"F10", [&] { Stlac(h, Qt::Key_F10); }}}) {
        SCOPED_TRACE(popis);
        vstup();
        EXPECT_EQ(QApplication::focusWidget(), &Ponuka());
        EXPECT_EQ(Ponuka().activeAction(), Menu("DatabazaItem")->menuAction());
        // Nothing opens until asked for, and the user sees where the arrows are.
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        // The first entry must look active, not merely be active: over half its area is in the
        // highlight colour.
        EXPECT_GT(Zvyraznenie(Menu("DatabazaItem")), 0.5);
        Stlac(h, Qt::Key_Right);
        EXPECT_EQ(Ponuka().activeAction(), Menu("ZaznamyItem")->menuAction());
        // Moving right must clear the old entry's highlight, not add a second one.
        EXPECT_EQ(Zvyraznenie(Menu("DatabazaItem")), 0.0);
        EXPECT_GT(Zvyraznenie(Menu("ZaznamyItem")), 0.5);
        Stlac(h, Qt::Key_Escape);
        EXPECT_EQ(Ponuka().activeAction(), nullptr);
        EXPECT_EQ(Zvyraznenie(Menu("ZaznamyItem")), 0.0);
        EXPECT_EQ(QApplication::focusWidget(), Zoznam("PotravinyListBox"));
    }
    // The same key again leaves the menu bar.
    StlacAlt(h);
    ASSERT_EQ(QApplication::focusWidget(), &Ponuka());
    StlacAlt(h);
    EXPECT_EQ(Ponuka().activeAction(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), Zoznam("PotravinyListBox"));
    Stlac(h, Qt::Key_F10);
    ASSERT_EQ(QApplication::focusWidget(), &Ponuka());
    Stlac(h, Qt::Key_F10);
    EXPECT_EQ(QApplication::focusWidget(), Zoznam("PotravinyListBox"));
    // Alt as part of a combination is no lone Alt.
    QTest::keyPress(Zoznam("PotravinyListBox"), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyClick(Zoznam("PotravinyListBox"), Qt::Key_Down, Qt::AltModifier);
    QTest::keyRelease(Zoznam("PotravinyListBox"), Qt::Key_Alt, Qt::NoModifier);
    EXPECT_EQ(QApplication::focusWidget(), Zoznam("PotravinyListBox"));
    EXPECT_EQ(Ponuka().activeAction(), nullptr);
}

// The commands that have no shortcut, chosen with the arrows and Enter.
TEST_F(KeyboardTest, ArrowsAndEnterReachTheCommandsWithoutAShortcut) {
    // Each row starts from F10 on the first bar entry. Right, Right then reaches the third entry;
    // Down opens it on its first item, and two more Downs reach the third item. Left, Left wraps
    // round to the next-to-last entry, and Return opens it on its first item. A single Left
    // reaches the last entry, a command of its own.
    TMainForm& h = Hlavne();
    struct Riadok {
        const char* popis;
        std::vector<int> klavesy;
        QAction* polozka; // active in the last menu before Enter
        QWidget* okno;    // shown by the command
    };
    const Riadok tabulka[] = {
        {"the meal plan",
         {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down},
         Akcia("AkcieJedListokItem"),
         JedListokForm()},
        {"the settings", {Qt::Key_Left, Qt::Key_Left, Qt::Key_Return}, Akcia("NastaveniaProgramuItem"), &Nastavenia()},
        // The last entry of the bar is a command of its own.
        {"the about window", {Qt::Key_Left}, Akcia("OprogrameItem"), OprogrameForm()},
    };
    for (const auto& r : tabulka) {
        SCOPED_TRACE(r.popis);
        Aktivuj(h);
        Zoznam("JedlaListBox")->setFocus();
        Stlac(h, Qt::Key_F10);
        for (int kluc : r.klavesy)
            Stlac(h, kluc);
        // With a menu open, its active item is compared; otherwise, as for the about entry, the
        // bar's active action is compared.
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            EXPECT_EQ(menu->activeAction(), r.polozka);
        else
            EXPECT_EQ(Ponuka().activeAction(), r.polozka);
        Stlac(h, Qt::Key_Return);
        EXPECT_TRUE(r.okno->isVisible());
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        // Closed so that the next row starts with only the main window shown.
        r.okno->close();
    }

    // "Uložiť databázu ako..." asks for a file.
    Aktivuj(h);
    StlacAlt(h);
    // Down opens the first menu on its first item; three more Downs reach the fourth.
    Stlac(h, Qt::Key_Down);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_EQ(menu, Menu("DatabazaItem"));
    EXPECT_EQ(menu->activeAction(), Akcia("DatabazaNovaItem"));
    for (int i = 0; i < 3; ++i)
        Stlac(h, Qt::Key_Down);
    EXPECT_EQ(menu->activeAction(), Akcia("DatabazaUlozitAkoItem"));
    // The file chooser's answer is queued before Enter, and the test then checks only that one
    // file dialog was shown.
    dialogy.ZrusVyberSuboru();
    Stlac(h, Qt::Key_Return);
    ASSERT_EQ(dialogy.Zobrazene().size(), 1u);
    EXPECT_TRUE(std::holds_alternative<TSkriptovaneDialogy::TZobrazenySubor>(dialogy.Zobrazene().front()));
}

// Enter from each field, the combo boxes and the Ok button included, must press Ok. Each row uses
// its own name and unit index 0 (kg), so every row adds a new food.
TEST_F(KeyboardTest, EnterPressesOkInTheFoodEditorFromEveryField) {
    TPotravinaForm& e = *PotravinaForm();
    const std::pair<const char*, QWidget*> polia[] = {
        {"Múka", e.NazovEdit},           {"Maslo", e.KategoriaComboBox}, {"Mlieko", e.MnozstvoEdit},
        {"Mrkva", e.JednotkaMnComboBox}, {"Ryža", e.ObrazokEdit},        {"Soľ", e.OkButton},
    };
    for (const auto& [nazov, pole] : polia) {
        SCOPED_TRACE(nazov);
        Hlavne().PridatPotravinuButtonClick();
        Aktivuj(e);
        e.NazovEdit->setText(QString::fromUtf8(nazov));
        e.MnozstvoEdit->setText(QStringLiteral("2"));
        e.JednotkaMnComboBox->setCurrentIndex(0);
        pole->setFocus();
        Stlac(e, Qt::Key_Return);
        EXPECT_FALSE(e.isVisible());
        EXPECT_NE(Db().NajdiPotravinu(BezDiakritiky(nazov)), nullptr);
    }
    // Six rows, six foods, and not one dialog along the way.
    EXPECT_EQ(Db().PocetPotravin(), 6);
    EXPECT_TRUE(dialogy.Zobrazene().empty());

    // The keypad's Enter too; input it refuses gets the usual message.
    Hlavne().PridatPotravinuButtonClick();
    Aktivuj(e);
    e.NazovEdit->setText(QStringLiteral("Cukor"));
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
    // The keypad's Enter arrives as Key_Enter with KeypadModifier, not as Key_Return; it must
    // still press Ok, which refuses this input with one message.
    Stlac(e, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(TextySprav().size(), 1u);
    EXPECT_TRUE(e.isVisible());

    // A button with the focus is the one Enter presses.
    e.ObrazokEdit->setText(QStringLiteral("cukor.png"));
    // With the focus on the picture button, Enter presses that button instead of Ok, so nothing is
    // added and the editor stays.
    e.ZobrazitObrazokButton->setFocus();
    Stlac(e, Qt::Key_Return);
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(Db().PocetPotravin(), 6);
}

TEST_F(KeyboardTest, EnterInTheMealsIngredientsIsANewLineAndElsewhereOk) {
    TJedloForm& e = *JedloForm();
    Hlavne().PridatJedloButtonClick();
    Aktivuj(e);
    EXPECT_TRUE(e.OkButton->isDefault());
    e.NazovEdit->setText(QStringLiteral("Palacinky"));
    e.PotravinyMemo->setFocus();
    QTest::keyClicks(e.PotravinyMemo, QStringLiteral("Muka 20 dag"));
    // Return and the keypad's Enter each add a newline in the memo, giving the blank line between
    // the two entries.
    Stlac(e, Qt::Key_Return);
    Stlac(e, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClicks(e.PotravinyMemo, QStringLiteral("Mlieko 5 dl"));
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(e.PotravinyMemo->toPlainText(), QStringLiteral("Muka 20 dag\n\nMlieko 5 dl"));
    EXPECT_EQ(Db().PocetJedal(), 0);

    // From any other field Enter presses the default Ok button.
    e.KategoriaComboBox->setFocus();
    Stlac(e, Qt::Key_Return);
    EXPECT_FALSE(e.isVisible());
    const TJedlo* j = Db().NajdiJedlo(BezDiakritiky("Palacinky"));
    ASSERT_NE(j, nullptr);
    // The saved ingredients are joined by ", ", and the blank line leaves no empty entry.
    EXPECT_EQ(j->PotravinyAkoText(), "Muka 20 dag, Mlieko 5 dl");
}

// Escape is the title-bar close button: the window goes, nothing is saved,
// wherever the focus is, the multi-line texts included.
TEST_F(KeyboardTest, EscapeClosesEveryWindowBesideTheMainOneWithoutSaving) {
    TMainForm& h = Hlavne();
    Potravina("Múka", "", 1, "kg");
    Jedlo("Palacinky", "", "Múka 20 dag");
    // Remembered so the test can show that no Escape below marked the database changed.
    const bool ulozena = Db().Ulozena;
    JedListokForm()->Memo1->setPlainText(QStringLiteral("Obed: Palacinky"));
    JedListokForm()->NakupnyZoznamButtonClick();
    ASSERT_NE(JedListokForm()->NakupnyZoznamForm, nullptr);
    // The shopping list window is created once and closed, so its row below can reopen it.
    JedListokForm()->NakupnyZoznamForm->close();

    struct Riadok {
        const char* popis;
        std::function<void()> otvor;
        std::function<QWidget*()> okno;
        std::function<QWidget*()> fokus;
    };
    const Riadok tabulka[] = {
        {"food editor, in the category",
         [&] {
             h.PridatPotravinuButtonClick();
             PotravinaForm()->NazovEdit->setText(QStringLiteral("Maslo"));
             PotravinaForm()->MnozstvoEdit->setText(QStringLiteral("1"));
             PotravinaForm()->JednotkaMnComboBox->setCurrentIndex(0);
         },
         [&] { return PotravinaForm(); }, [&] { return PotravinaForm()->KategoriaComboBox; }},
        {"food editor, in the unit", [&] { h.PridatPotravinuButtonClick(); }, [&] { return PotravinaForm(); },
         [&] { return PotravinaForm()->JednotkaMnComboBox; }},
        {"meal editor, in the ingredients",
         [&] {
             h.PridatJedloButtonClick();
             JedloForm()->NazovEdit->setText(QStringLiteral("Lievance"));
             JedloForm()->PotravinyMemo->setPlainText(QStringLiteral("Múka 30 dag"));
         },
         [&] { return JedloForm(); }, [&] { return JedloForm()->PotravinyMemo; }},
        {"search", [&] { h.AkcieHladatJedloItemClick(); }, [&] { return HladatForm(); },
         [&] { return HladatForm()->NazovEdit; }},
        {"settings", [&] { h.NastaveniaProgramuItemClick(); }, [&] { return &Nastavenia(); },
         [&] { return Nastavenia().VypisxCheckBox; }},
        {"about, which has nothing to focus", [&] { h.OprogrameItemClick(); }, [&] { return OprogrameForm(); },
         [&] { return OprogrameForm(); }},
        {"meal plan, in its text", [&] { h.AkcieJedListokItemClick(); }, [&] { return JedListokForm(); },
         [&] { return JedListokForm()->Memo1; }},
        {"shopping list, in its text", [&] { JedListokForm()->NakupnyZoznamButtonClick(); },
         [&] { return JedListokForm()->NakupnyZoznamForm; },
         [&] { return JedListokForm()->NakupnyZoznamForm->ZoznamMemo; }},
    };
    for (const auto& r : tabulka) {
        SCOPED_TRACE(r.popis);
        r.otvor();
        QWidget& okno = *r.okno();
        ASSERT_TRUE(okno.isVisible());
        Aktivuj(okno);
        r.fokus()->setFocus();
        // Sent through Stlac to the focused control, the same path a real Escape takes.
        Stlac(okno, Qt::Key_Escape);
        EXPECT_FALSE(okno.isVisible());
        EXPECT_TRUE(h.isVisible());
    }
    // Still one food and one meal: neither Maslo nor Lievance was saved.
    EXPECT_EQ(Db().PocetPotravin(), 1);
    EXPECT_EQ(Db().PocetJedal(), 1);
    EXPECT_EQ(Db().Ulozena, ulozena);
    EXPECT_TRUE(dialogy.Zobrazene().empty());
}

TEST_F(KeyboardTest, EscapeInAnOpenListClosesOnlyTheList) {
    TPotravinaForm& e = *PotravinaForm();
    Hlavne().PridatPotravinuButtonClick();
    Aktivuj(e);
    e.JednotkaMnComboBox->setFocus();
    // The unit list is opened, so Stlac sends the next key to the popup first.
    e.JednotkaMnComboBox->showPopup();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    Stlac(e, Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(e.isVisible());
}

TEST_F(KeyboardTest, TheSearchTextComesSelectedSoTypingReplacesItAndEnterRepeatsIt) {
    Jedlo("Guláš", "", "Mäso 1 kg");
    Jedlo("Gulášová polievka", "", "Mäso 50 dag");
    THladatForm& okno = *HladatForm();
    Hlavne().AkcieHladatJedloItemClick();
    Aktivuj(okno);
    // "gulas" matches both meals once accents are set aside; the first Enter selects row 0.
    QTest::keyClicks(okno.NazovEdit, QStringLiteral("gulas"));
    Stlac(okno, Qt::Key_Return);
    EXPECT_EQ(Vybrane(*Zoznam("JedlaListBox")), (std::vector<int32_t>{0}));
    okno.close();

    Hlavne().AkcieHladatJedloItemClick();
    Aktivuj(okno);
    // Reopening keeps the last text and selects it; Enter then moves on to the next match, row 1.
    EXPECT_EQ(okno.NazovEdit->selectedText(), QStringLiteral("gulas"));
    Stlac(okno, Qt::Key_Return);
    EXPECT_EQ(Vybrane(*Zoznam("JedlaListBox")), (std::vector<int32_t>{1}));
    okno.close();

    // Opened for the other kind the text is selected all the same.
    Hlavne().AkcieHladatPotravinuItemClick();
    Aktivuj(okno);
    EXPECT_EQ(okno.NazovEdit->selectedText(), QStringLiteral("gulas"));
    // Typing over the selection replaces the whole old text.
    QTest::keyClicks(okno.NazovEdit, QStringLiteral("maso"));
    EXPECT_EQ(okno.NazovEdit->text(), QStringLiteral("maso"));
}

TEST_F(KeyboardTest, TabReachesEveryControlOfEveryWindow) {
    TMainForm& h = Hlavne();
    Potravina("Múka", "", 1, "kg");
    // Every window is opened first so each can be walked while shown; the shopping list needs the
    // plan's text.
    JedListokForm()->Memo1->setPlainText(QStringLiteral("Obed: Palacinky"));
    JedListokForm()->NakupnyZoznamButtonClick();
    Jedlo("Palacinky", "", "Múka 20 dag");
    // The recipe window is opened for the only meal, found by object name as a child of the main
    // window.
    Db().UpravRecept(*Db().PrveJedlo(), 4, "Piecť.");
    Vyber(*Zoznam("JedlaListBox"), {0});
    h.ZaznamyJedlaReceptItemClick();
    auto* recept = h.findChild<TReceptForm*>(QStringLiteral("ReceptForm"));
    ASSERT_NE(recept, nullptr);
    h.PridatPotravinuButtonClick();
    h.PridatJedloButtonClick();
    h.AkcieHladatJedloItemClick();
    h.NastaveniaProgramuItemClick();
    h.AkcieJedListokItemClick();
    // Each window is paired with the control its Tab path starts from.
    const std::pair<QWidget*, QWidget*> okna[] = {
        {&h, Zoznam("JedlaListBox")},
        {PotravinaForm(), PotravinaForm()->NazovEdit},
        {JedloForm(), JedloForm()->NazovEdit},
        {HladatForm(), HladatForm()->NazovEdit},
        {&Nastavenia(), Nastavenia().AutoUkladanieCheckBox},
        {JedListokForm(), JedListokForm()->Memo1},
        {JedListokForm()->NakupnyZoznamForm, JedListokForm()->NakupnyZoznamForm->ZoznamMemo},
        {recept, recept->PorcieSpinBox},
    };
    for (const auto& [okno, prvy] : okna) {
        SCOPED_TRACE(okno->objectName().toStdString());
        ASSERT_TRUE(okno->isVisible());
        const std::vector<QWidget*> cesta = CestaTabulatorom(*okno, *prvy);
        const std::set<QWidget*> navstivene(cesta.begin(), cesta.end());
        // Reaching a control twice in one round means the Tab order loops before covering
        // everything.
        EXPECT_EQ(navstivene.size(), cesta.size()) << "a control reached twice in one round";
        // Both directions fail: a control Tab skips, or one Tab reaches that the filter does not
        // count as reachable.
        EXPECT_EQ(Mena(navstivene), Mena(DosiahnutelneTabulatorom(*okno)));
    }
}

// No label of the windows shows an access letter; each one over a field is
// still that field's label, so that the field is named when it is read out.
TEST_F(KeyboardTest, EachFieldsLabelIsItsBuddy) {
    TMainForm& h = Hlavne();
    const std::pair<QLabel*, QWidget*> dvojice[] = {
        {Popis("EvJedalLabel"), Zoznam("JedlaListBox")},
        {Popis("JedKatLabel"), Kategorie("KategorieJedalComboBox")},
        {Popis("Label1"), Zoznam("PotravinyListBox")},
        {Popis("Label2"), Kategorie("KategoriePotravinComboBox")},
        {JedloForm()->NazovLabel, JedloForm()->NazovEdit},
        {JedloForm()->KategoriaLabel, JedloForm()->KategoriaComboBox},
        {JedloForm()->ObrazokLabel, JedloForm()->ObrazokEdit},
        {JedloForm()->PotravinyLabel, JedloForm()->PotravinyMemo},
        {JedloForm()->PorcieLabel, JedloForm()->PorcieSpinBox},
        {JedloForm()->PostupLabel, JedloForm()->PostupMemo},
        {PotravinaForm()->NazovLabel, PotravinaForm()->NazovEdit},
        {PotravinaForm()->KategoriaLabel, PotravinaForm()->KategoriaComboBox},
        {PotravinaForm()->MnozstvoLabel, PotravinaForm()->MnozstvoEdit},
        {PotravinaForm()->ObrazokLabel, PotravinaForm()->ObrazokEdit},
        {HladatForm()->NazovLabel, HladatForm()->NazovEdit},
    };
    for (const auto& [popis, pole] : dvojice) {
        SCOPED_TRACE(popis->text().toStdString());
        // Each pair must be label and buddy, so a screen reader names the field from its label.
        EXPECT_EQ(popis->buddy(), pole);
    }
    // In Qt, "&" in a label marks an access letter, and no label in these windows may carry one.
    for (QWidget* okno : std::initializer_list<QWidget*>{&h, JedloForm(), PotravinaForm(), HladatForm(), &Nastavenia(),
                                                         OprogrameForm(), JedListokForm()})
        for (const QLabel* popis : okno->findChildren<QLabel*>())
            EXPECT_FALSE(popis->text().contains(QLatin1Char('&'))) << popis->objectName().toStdString();
}

} // namespace

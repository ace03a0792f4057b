// The shopping list of a meal plan: the button that asks for it, the window
// that shows it, saving it, and hiding it with the database.

#include "records_fixture.h"

#include "core/database.h"
#include "mealplan/shopping_list.h"
#include "ui/main/MainUnit.h"
#include "ui/plan/JedListokUnit.h"
#include "ui/plan/NakupnyZoznamUnit.h"
#include "ui/plan/shopping_list_view.h"
#include "ui/platform/program_paths.h"
#include "ui/platform/text_conversion.h"
#include "ui/widgets/list_box.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <cstdlib>
#include <optional>

namespace {

// The pancakes and goulash example plan. Pancakes appear three times, "gulas" stands for the meal
// Guláš, and Pizza is no meal in the database, so it appears only under the list's unfound meals.
const QString planPalaciniek =
    QStringLiteral("Raňajky: Palacinky\nObed: gulas\nVečera: Palacinky\nObed: Pizza\nVečera: Palacinky");
// Traced against PalacinkyAGulas. The flour needed is 3×20 + 1 = 61 dag against 100 dag at home,
// so it is left out. The milk needed is 3×5 = 15 dl, minus the 2 dl at home, giving 13 dl, shown
// as 1,3 l. The eggs come to 3×2 = 6 ks with the −3 counted as nothing. Lines are sorted by name,
// with a blank line before the unfound meals.
const QString zoznamPalaciniek =
    QStringLiteral("Cibuľa 2 ks\nMäso 50 dag\nMlieko 1,3 l\nVajcia 6 ks\n\nNenájdené jedlá:\nPizza\n");

class ShoppingListWindowTest : public ZaznamyTest {
protected:
    // Dereferences the form without a check, so it is called only after OtvorPlan or
    // ZobrazZoznamPalaciniek has shown the plan.
    TJedListokForm& Plan() const { return *JedListokForm(); }
    // Null until the list is first asked for.
    TNakupnyZoznamForm* Okno() const { return Plan().NakupnyZoznamForm; }

    // Opens the plan through the main window's menu action, found by its object name, as a user
    // would.
    void OtvorPlan() {
        Vykonaj("AkcieJedListokItem");
        ASSERT_TRUE(Plan().isVisible());
    }

    // The stock and the two meals of the pancakes and goulash example.
    void PalacinkyAGulas() {
        Potravina("Múka", "", 1, "kg");
        Potravina("Mlieko", "", 2, "dl");
        Potravina("Vajcia", "", -3, "ks");
        Jedlo("Palacinky", "", "Múka 20 dag, Mlieko 5 dl, Vajcia 2 ks");
        // The goulash writes "muka" in lower case and without the accent, and the expected list
        // adds it to Múka (60 + 1 dag). Its Mäso and Cibuľa have no stock entry of their own here.
        Jedlo("Guláš", "", "Mäso 50 dag, Cibuľa 2 ks, muka 1 dag");
    }

    // Types at the cursor as the user does: the characters of each line, Enter
    // between the lines.
    static void Napis(QPlainTextEdit& pole, const QString& text) {
        // Splitting on '\n' gives one Enter between lines and none after the last. A trailing '\n'
        // would leave an empty last part and so a final Enter.
        const QStringList riadky = text.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < riadky.size(); ++i) {
            if (i > 0)
                QTest::keyClick(&pole, Qt::Key_Return);
            for (const QChar z : riadky[i]) {
                // Each character goes as text on a key press with no key code, so accented letters
                // that have no Qt::Key are typed too. The edit then reacts as to real typing.
                QKeyEvent stlacenie(QEvent::KeyPress, 0, Qt::NoModifier, QString(z));
                QCoreApplication::sendEvent(&pole, &stlacenie);
            }
        }
    }

    // Clears through a selection and the Delete key rather than setText, so the plan changes only
    // by way of key input. The assert then proves the typing gave back exactly the text asked for.
    void PrepisPlan(const QString& text) {
        Plan().Memo1->selectAll();
        QTest::keyClick(Plan().Memo1, Qt::Key_Delete);
        Napis(*Plan().Memo1, text);
        ASSERT_EQ(Plan().Memo1->toPlainText(), text);
    }

    // The list of the example, shown.
    void ZobrazZoznamPalaciniek() {
        PalacinkyAGulas();
        OtvorPlan();
        PrepisPlan(planPalaciniek);
        // QPushButton::click does nothing on a disabled button, so without this check a wrong
        // state would show up only as a missing window.
        ASSERT_TRUE(Plan().NakupnyZoznamButton->isEnabled());
        Plan().NakupnyZoznamButton->click();
        // The window is made on the first press, so Okno() is null before it.
        ASSERT_NE(Okno(), nullptr);
        ASSERT_TRUE(Okno()->isVisible());
        ASSERT_EQ(Okno()->ZoznamMemo->toPlainText(), zoznamPalaciniek);
    }

    // Both answers are queued before the click, because the scripted dialogs hand them out when
    // the save opens the file dialog and, if any, the message that follows.
    void Uloz(const QString& vybrana, std::optional<TOdpovedSpravy> odpoved = std::nullopt) {
        dialogy.VyberSubor(Cesta(vybrana));
        if (odpoved)
            dialogy.OdpovedzSpravu(*odpoved);
        Okno()->UlozitButton->click();
    }
};

// The button follows the plan's text, whether it comes from typing, Backspace, Generate, a
// select-and-delete or clear().
TEST_F(ShoppingListWindowTest, ButtonIsEnabledExactlyWhileThePlanHoldsText) {
    Jedlo("Guláš", "", "Mäso 50 dag");
    OtvorPlan();
    QPlainTextEdit& memo = *Plan().Memo1;
    QPushButton& tlacidlo = *Plan().NakupnyZoznamButton;
    EXPECT_EQ(tlacidlo.text(), QStringLiteral("Nákupný zoznam"));
    EXPECT_FALSE(tlacidlo.isEnabled()) << "the plan starts empty";

    Napis(memo, QStringLiteral("O"));
    EXPECT_TRUE(tlacidlo.isEnabled()) << "one typed letter";
    QTest::keyClick(&memo, Qt::Key_Backspace);
    EXPECT_FALSE(tlacidlo.isEnabled()) << "the letter deleted";

    tlacidlo.click();
    // No window was ever made, so Okno() is still null.
    EXPECT_EQ(Okno(), nullptr) << "a disabled button asks for nothing";

    Plan().GenerovatButton->click();
    EXPECT_TRUE(tlacidlo.isEnabled()) << "a generated plan";
    memo.selectAll();
    QTest::keyClick(&memo, Qt::Key_Delete);
    EXPECT_FALSE(tlacidlo.isEnabled()) << "the whole plan deleted";

    Plan().GenerovatButton->click();
    // Closing only hides the plan, so the same form comes back with its text.
    Plan().close();
    OtvorPlan();
    EXPECT_TRUE(tlacidlo.isEnabled()) << "the plan kept while the window was hidden";
    // A change made by code, with no key involved, must also disable the button.
    memo.clear();
    EXPECT_FALSE(tlacidlo.isEnabled()) << "the plan cleared";
}

TEST_F(ShoppingListWindowTest, ShowsWhatToBuyForThePlanAsTyped) {
    ZobrazZoznamPalaciniek();
    TNakupnyZoznamForm& o = *Okno();
    EXPECT_EQ(o.objectName(), QStringLiteral("NakupnyZoznamForm"));
    EXPECT_EQ(o.windowTitle(), QStringLiteral("Nákupný zoznam"));
    EXPECT_FALSE(o.windowIcon().isNull());
    // A window of its own that goes with the main window, which stays usable.
    EXPECT_TRUE(o.isWindow());
    // A window of its own, yet parented to the main window rather than standing alone.
    EXPECT_EQ(o.parentWidget(), &Hlavne());
    EXPECT_EQ(o.windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Only the four food lines count as ticked. The blank line, the heading and "Pizza" are not.
    EXPECT_EQ(o.ZoznamMemo->Zaskrtnute().size(), 4u) << "every line ticked";
    EXPECT_EQ(o.UlozitButton->text(), QStringLiteral("Uložiť"));
    // 360 × 433 is the size the layout test below works its margins from.
    EXPECT_EQ(o.size(), QSize(360, 433));
    // Centred before its frame was known: off by no more than the frame.
    const QPoint stred = Hlavne().frameGeometry().center() - o.frameGeometry().center();
    EXPECT_LE(std::abs(stred.x()), 2) << "not centred over the main window";
    EXPECT_LE(std::abs(stred.y()), 2) << "not centred over the main window";
    // The list is the one the plan's file would give.
    EXPECT_EQ(Utf8(o.ZoznamMemo->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"))),
              NakupnyZoznam(Db(), Utf8(planPalaciniek)));
}

TEST_F(ShoppingListWindowTest, AnotherPressShowsTheListOfThePlanAsEdited) {
    ZobrazZoznamPalaciniek();
    TNakupnyZoznamForm* okno = Okno();
    // Each case rewrites the plan and presses again in the window already shown.
    const struct {
        const char* plan;
        const char* zoznam;
    } pripady[] = {
        // Pancakes once: the flour stays covered, the milk needs what the
        // stock lacks, the eggs ignore the negative stock.
        {"Raňajky: Palacinky\nObed: Guláš\nObed: Guláš", "Cibuľa 4 ks\nMäso 1 kg\nMlieko 3 dl\nVajcia 2 ks\n"},
        {"1. deň\n---------\nnakúpiť aj chlieb", "Všetko potrebné je doma.\n"},
        {"Večera: Pizza\nObed: Pizza", "Nenájdené jedlá:\nPizza\n"},
    };
    for (const auto& p : pripady) {
        PrepisPlan(QString::fromUtf8(p.plan));
        Plan().NakupnyZoznamButton->click();
        // A later press reuses the same window object instead of making a new one.
        EXPECT_EQ(Okno(), okno) << p.plan;
        EXPECT_TRUE(okno->isVisible()) << p.plan;
        EXPECT_EQ(okno->ZoznamMemo->toPlainText(), QString::fromUtf8(p.zoznam)) << p.plan;
    }
    // Closed by the user, it comes back on the next press.
    okno->close();
    PrepisPlan(planPalaciniek);
    Plan().NakupnyZoznamButton->click();
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(okno->ZoznamMemo->toPlainText(), zoznamPalaciniek);
}

TEST_F(ShoppingListWindowTest, ListsAGeneratedPlan) {
    // Three onions at home against ten needed.
    Potravina("Cibuľa", "", 3, "ks");
    Jedlo("Fazuľová", "Polievky", "Fazuľa 20 dag");
    Jedlo("Guláš", "", "Mäso 50 dag, Cibuľa 2 ks");
    OtvorPlan();
    Plan().GenerovatButton->click();
    Plan().NakupnyZoznamButton->click();
    ASSERT_NE(Okno(), nullptr);
    // Five days of a soup and a lunch.
    EXPECT_EQ(Okno()->ZoznamMemo->toPlainText(), QStringLiteral("Cibuľa 7 ks\nFazuľa 1 kg\nMäso 2,5 kg\n"));
}

TEST_F(ShoppingListWindowTest, SavesTheListAsThePlanIsSaved) {
    ZobrazZoznamPalaciniek();
    // The file is UTF-8 with "\r\n" line ends, and the assert below ties it to the core function's
    // output.
    const QByteArray bajty =
        "Cibuľa 2 ks\r\nMäso 50 dag\r\nMlieko 1,3 l\r\nVajcia 6 ks\r\n\r\nNenájdené jedlá:\r\nPizza\r\n";
    ASSERT_EQ(bajty.toStdString(), NakupnyZoznam(Db(), Utf8(planPalaciniek)));
    const struct {
        const char* vybrana;
        const char* zapisana;
    } pripady[] = {{"nakup", "nakup.txt"}, {"nakup2.txt", "nakup2.txt"}, {"nakup3.TXT", "nakup3.TXT.txt"}};
    for (const auto& p : pripady) {
        Uloz(QString::fromUtf8(p.vybrana));
        EXPECT_EQ(Obsah(Cesta(QString::fromUtf8(p.zapisana))), bajty) << p.vybrana;
    }
    // One file dialog for each save.
    ASSERT_EQ(dialogy.Zobrazene().size(), std::size(pripady));
    const auto& d = std::get<TSkriptovaneDialogy::TZobrazenySubor>(dialogy.Zobrazene()[0]);
    EXPECT_EQ(d.druh, TDruhSuborovehoDialogu::Ulozit);
    EXPECT_EQ(d.filter, QStringLiteral("Textový súbor (*.txt)"));
    EXPECT_EQ(d.priecinok, PociatocnyPriecinokDialogov(&Db()));
    // Saving leaves the shown list as it was.
    EXPECT_EQ(Okno()->ZoznamMemo->toPlainText(), zoznamPalaciniek);

    // A cancelled choice still counts as one more dialog shown.
    dialogy.ZrusVyberSuboru();
    Okno()->UlozitButtonClick();
    EXPECT_EQ(dialogy.Zobrazene().size(), std::size(pripady) + 1);
}

TEST_F(ShoppingListWindowTest, ReplacesAnExistingFileOnlyOnYes) {
    ZobrazZoznamPalaciniek();
    // A file already in place makes the save ask before writing.
    Zapis(Cesta(QStringLiteral("nakup.txt")), "starý");
    // Answering Nie keeps the old bytes.
    Uloz(QStringLiteral("nakup"), TOdpovedSpravy::Nie);
    EXPECT_EQ(Obsah(Cesta(QStringLiteral("nakup.txt"))), QByteArray("starý"));
    ASSERT_EQ(dialogy.Spravy().size(), 1u);
    const auto otazka = dialogy.Spravy()[0];
    EXPECT_EQ(otazka.nadpis, QStringLiteral("Zelvora"));
    EXPECT_EQ(otazka.text, QStringLiteral("Prajete si nahradiť existujúci súbor?"));
    // The question is shown with the information icon but Ano and Nie buttons.
    EXPECT_EQ(otazka.ikona, TIkonaSpravy::Informacia);
    EXPECT_EQ(otazka.tlacidla, TTlacidlaSpravy::AnoNie);

    // Choosing the name with ".txt" asks the same question; Ano writes the list over the old file.
    Uloz(QStringLiteral("nakup.txt"), TOdpovedSpravy::Ano);
    EXPECT_EQ(Obsah(Cesta(QStringLiteral("nakup.txt"))).toStdString(), NakupnyZoznam(Db(), Utf8(planPalaciniek)));
}

TEST_F(ShoppingListWindowTest, FailedSaveTellsWhereAndWhyInTheListsOwnWords) {
    ZobrazZoznamPalaciniek();
    // Chosen without an extension, so the message names the path with ".txt" added.
    Uloz(QStringLiteral("chyba/nakup"), TOdpovedSpravy::Ok);
    ASSERT_EQ(dialogy.Spravy().size(), 1u);
    const auto s = dialogy.Spravy()[0];
    EXPECT_EQ(s.nadpis, QStringLiteral("Zelvora"));
    EXPECT_EQ(s.ikona, TIkonaSpravy::Chyba);
    EXPECT_EQ(s.tlacidla, TTlacidlaSpravy::Ok);
    const QString zaciatok = QStringLiteral("Nastala chyba pri ukladaní nákupného zoznamu do súboru!\n\nSúbor: ") +
                             Cesta(QStringLiteral("chyba/nakup.txt")) + QStringLiteral("\nDôvod: ");
    EXPECT_TRUE(s.text.startsWith(zaciatok)) << s.text.toStdString();
    // Something must follow "Dôvod: ", whatever the reason's wording.
    EXPECT_GT(s.text.size(), zaciatok.size()) << "no reason given";
    // A failed save closes nothing and leaves the list as shown.
    EXPECT_EQ(Okno()->ZoznamMemo->toPlainText(), zoznamPalaciniek);
    EXPECT_TRUE(Okno()->isVisible());
}

TEST_F(ShoppingListWindowTest, ResizingGrowsTheListAndKeepsTheButtonsInTheCorner) {
    ZobrazZoznamPalaciniek();
    TNakupnyZoznamForm& o = *Okno();
    // Traced from the 360 × 433 window with 8 px margins. The memo is 360 − 16 = 344 wide and ends
    // at 8 + 351 = 359. The first button row starts 8 px lower at 367, and the second starts at
    // 367 + 25 + 8 = 400. That row ends at 425, and 425 + 8 = 433.
    EXPECT_EQ(o.ZoznamMemo->geometry(), QRect(8, 8, 344, 351));
    EXPECT_EQ(o.UlozitButton->geometry(), QRect(272, 367, 80, 25));
    // "Nakúpené" beside "Uložiť", "Tlačiť" beside it.
    EXPECT_EQ(o.NakupeneButton->geometry(), QRect(186, 367, 80, 25));
    EXPECT_EQ(o.TlacitButton->geometry(), QRect(100, 367, 80, 25));
    EXPECT_EQ(o.NakupeneButton->text(), QStringLiteral("Nakúpené"));
    EXPECT_EQ(o.TlacitButton->text(), QStringLiteral("Tlačiť"));
    // The second row below the first, where the window grew.
    EXPECT_EQ(o.DoMobiluButton->geometry(), QRect(272, 400, 80, 25));
    EXPECT_EQ(o.KopirovatButton->geometry(), QRect(186, 400, 80, 25));
    EXPECT_EQ(o.OddeleniaButton->geometry(), QRect(100, 400, 80, 25));
    EXPECT_EQ(o.DoMobiluButton->text(), QStringLiteral("Do mobilu"));
    EXPECT_EQ(o.KopirovatButton->text(), QStringLiteral("Kopírovať"));
    EXPECT_EQ(o.OddeleniaButton->text(), QStringLiteral("Oddelenia…"));
    o.resize(500, 300);
    // At 500 × 300 the memo takes 500 − 16 = 484 by 300 − 82 = 218. The 82 is two margins, two
    // rows of 25 and two 8 px gaps.
    EXPECT_EQ(o.ZoznamMemo->geometry(), QRect(8, 8, 484, 218));
    // The buttons move with the right and bottom edges: 500 − 8 − 80 = 412, and 412 − 2×86 = 240.
    EXPECT_EQ(o.UlozitButton->geometry(), QRect(412, 234, 80, 25));
    EXPECT_EQ(o.TlacitButton->geometry(), QRect(240, 234, 80, 25));
    EXPECT_EQ(o.DoMobiluButton->geometry(), QRect(412, 267, 80, 25));
    EXPECT_EQ(o.OddeleniaButton->geometry(), QRect(240, 267, 80, 25));
    // At its least width the three buttons fill the row, margins kept.
    o.resize(o.minimumSize());
    EXPECT_EQ(o.TlacitButton->x(), 8);
    EXPECT_EQ(o.OddeleniaButton->x(), 8);
}

TEST_F(ShoppingListWindowTest, BoughtPutsTheListIntoTheStockAfterAYesAndShowsWhatIsLeft) {
    ZobrazZoznamPalaciniek();
    TNakupnyZoznamForm& o = *Okno();
    const TSkriptovaneDialogy::TZobrazenaSprava otazka{QStringLiteral("Zelvora"),
                                                       QStringLiteral("Pridať nakúpené potraviny do zásob?"),
                                                       TIkonaSpravy::Otazka, TTlacidlaSpravy::AnoNie};
    // The undo description of the last step, used to show that answering Nie records no step.
    const std::string poslednyKrok = Db().PopisSpat();
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Nie);
    o.NakupeneButton->click();
    EXPECT_EQ(dialogy.Spravy(), (std::vector{otazka}));
    EXPECT_EQ(o.ZoznamMemo->toPlainText(), zoznamPalaciniek);
    EXPECT_EQ(Db().PopisSpat(), poslednyKrok) << "No changes nothing";
    dialogy.SkontrolujAVycisti();

    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ano);
    // The Ano is queued, so the click answers its question and goes on.
    o.NakupeneButton->click();
    EXPECT_EQ(dialogy.Spravy(), (std::vector{otazka})) << "nothing left out, nothing to tell";
    // Everything bought is now at home, so only the unfound meal is left.
    EXPECT_EQ(o.ZoznamMemo->toPlainText(), QStringLiteral("Nenájdené jedlá:\nPizza\n"));
    EXPECT_TRUE(o.isVisible());
    // The main window as after an edit.
    EXPECT_EQ(
        Polozky(*Zoznam("PotravinyListBox")),
        (std::vector<std::string>{"Cibuľa | 2 ks", "Mäso | 50 dag", "Mlieko | 15 dl", "Múka | 1 kg", "Vajcia | 6 ks"}));
    EXPECT_EQ(Panely()[3], QStringLiteral(" jedlá: 2, potraviny: 5"));
    // All additions share one undo entry, named after the purchase.
    EXPECT_EQ(Akcia("ZaznamySpatItem")->text(), QStringLiteral("&Späť: nákup podľa jedálneho lístka"));

    // One step; the goulash brought its foods at 0 when it was added.
    Vykonaj("ZaznamySpatItem");
    EXPECT_EQ(Polozky(*Zoznam("PotravinyListBox")),
              (std::vector<std::string>{"Cibuľa | 0 ks !!!", "Mäso | 0 dag !!!", "Mlieko | 2 dl", "Múka | 1 kg",
                                        "Vajcia | -3 ks"}));
}

// An open list is never one of a stock that is gone: it lists again after
// every change of the data, undo and redo included, and what it would print
// or save is what it shows.
TEST_F(ShoppingListWindowTest, AnOpenListFollowsEveryChangeOfTheData) {
    ZobrazZoznamPalaciniek();
    TNakupnyZoznamForm& o = *Okno();
    const QString poNakupe = QStringLiteral("Nenájdené jedlá:\nPizza\n");
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ano);
    o.NakupeneButton->click();
    ASSERT_EQ(o.ZoznamMemo->toPlainText(), poNakupe);

    // Undo brings the stock back to before the purchase, and the open list lists all of it again.
    Vykonaj("ZaznamySpatItem");
    EXPECT_EQ(o.ZoznamMemo->toPlainText(), zoznamPalaciniek) << "undo";
    Vykonaj("ZaznamyZnovaItem");
    EXPECT_EQ(o.ZoznamMemo->toPlainText(), poNakupe) << "redo";

    // A delete in the main window: the flour is no longer at home.
    Vyber(*Zoznam("PotravinyListBox"), {3});
    ASSERT_EQ(Polozky(*Zoznam("PotravinyListBox"))[3], "Múka | 1 kg");
    QTest::keyClick(Zoznam("PotravinyListBox"), Qt::Key_Delete);
    // With the flour gone, all 61 dag must be bought.
    EXPECT_EQ(o.ZoznamMemo->toPlainText(), QStringLiteral("Múka 61 dag\n\nNenájdené jedlá:\nPizza\n"));

    // Cooking takes from the stock the list was made against.
    Vyber(*Zoznam("JedlaListBox"), {1});
    ASSERT_EQ(Polozky(*Zoznam("JedlaListBox"))[1], "Palacinky !!!");
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ano);
    // Queued in the order cooking asks them: first the question, then the message about the flour.
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok); // the flour could not be taken
    Vykonaj("AkcieUvaritJedloItem");
    // Worked: after the purchase there were 15 dl of milk and 6 eggs. Cooking takes 5 dl and 2
    // eggs, leaving 10 dl and 4. The list then needs 15 − 10 = 5 dl and 6 − 4 = 2 ks.
    EXPECT_EQ(o.ZoznamMemo->toPlainText(),
              QStringLiteral("Mlieko 5 dl\nMúka 61 dag\nVajcia 2 ks\n\nNenájdené jedlá:\nPizza\n"));
    EXPECT_TRUE(o.isVisible());
}

TEST_F(ShoppingListWindowTest, BoughtTellsWhatCouldNotGoIntoTheStock) {
    // Milk kept in pieces while the recipe asks for decilitres.
    Potravina("Mlieko", "", 1, "ks");
    Jedlo("Kakao", "", "Mlieko 2 dl, Kakao 2 dag");
    OtvorPlan();
    PrepisPlan(QStringLiteral("Večera: Kakao"));
    Plan().NakupnyZoznamButton->click();
    // The pieces at home do not cover decilitres, so all 2 dl of milk is listed.
    ASSERT_EQ(Okno()->ZoznamMemo->toPlainText(), QStringLiteral("Kakao 2 dag\nMlieko 2 dl\n"));
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ano);
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
    Okno()->NakupeneButton->click();
    // The first message is the question, the second the report.
    ASSERT_EQ(dialogy.Spravy().size(), 2u);
    EXPECT_EQ(dialogy.Spravy()[1],
              (TSkriptovaneDialogy::TZobrazenaSprava{
                  QStringLiteral("Zelvora"), QStringLiteral("Tieto potraviny sa nedali pridať do zásob:\nMlieko 2 dl"),
                  TIkonaSpravy::Informacia, TTlacidlaSpravy::Ok}));
    EXPECT_EQ(Okno()->ZoznamMemo->toPlainText(), QStringLiteral("Mlieko 2 dl\n"));
    // Cocoa was added as a new stock entry. The milk stays at 1 ks, and its 2 dl stays on the
    // list.
    EXPECT_EQ(Polozky(*Zoznam("PotravinyListBox")), (std::vector<std::string>{"Kakao | 2 dag", "Mlieko | 1 ks"}));
}

// The three commands that leave the current database.
enum class TPrikaz { Zatvorit, Nova, Otvorit };

class ShoppingListHiddenWithTheDatabase : public ShoppingListWindowTest, public testing::WithParamInterface<TPrikaz> {};

// The returned strings become the suffixes of the test names. The final return only ends the
// lambda for a value outside the enum.
INSTANTIATE_TEST_SUITE_P(Commands, ShoppingListHiddenWithTheDatabase,
                         testing::Values(TPrikaz::Zatvorit, TPrikaz::Nova, TPrikaz::Otvorit),
                         [](const testing::TestParamInfo<TPrikaz>& i) {
                             switch (i.param) {
                             case TPrikaz::Zatvorit:
                                 return "Close";
                             case TPrikaz::Nova:
                                 return "New";
                             case TPrikaz::Otvorit:
                                 return "Open";
                             }
                             return "";
                         });

// Whichever command drops the database, the list window and the plan must both be hidden.
TEST_P(ShoppingListHiddenWithTheDatabase, EvenWhenThePlanWasClosedAndTheListMinimised) {
    ZobrazZoznamPalaciniek();
    // The list outlives the plan's window: the user may shop from it.
    Plan().close();
    EXPECT_TRUE(Okno()->isVisible());
    // A minimised window is still open.
    Okno()->showMinimized();
    // As after a save: no question about unsaved changes.
    Db().Ulozena = true;
    switch (GetParam()) {
    case TPrikaz::Zatvorit:
        Vykonaj("DatabazaZatvoritItem");
        // Closing leaves the main window with no database.
        EXPECT_EQ(Hlavne().Databaza(), nullptr);
        break;
    case TPrikaz::Nova:
        NovaDatabaza(QStringLiteral("Druhá"));
        break;
    case TPrikaz::Otvorit:
        OtvorUkazku();
        break;
    }
    // No message of any kind, the save question included.
    EXPECT_TRUE(dialogy.Spravy().empty());
    EXPECT_FALSE(Okno()->isVisible());
    EXPECT_FALSE(Plan().isVisible());
}

} // namespace

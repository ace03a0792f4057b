/*
 * Tests the meal plan window opened from the main window's action: its initial choices, generating
 * plans with and without repeated meals, tab order, saving the text to a file, and the layout as
 * the window is resized. Generating writes one block per day into Memo1, with one line per checked
 * slot that has a meal. Saving goes through a scripted file dialog, may add ".txt" to the chosen
 * name, writes Windows line breaks and asks before replacing an existing file. A failed or refused
 * step shows a message and leaves the text as it was.
 */
#include "records_fixture.h"

#include "ui/main/MainUnit.h"
#include "ui/plan/JedListokUnit.h"
#include "ui/platform/program_paths.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>

#include <optional>
#include <set>
#include <vector>

namespace {

// Shown when no slot is checked or no day count is chosen.
const QString varovanie =
    QStringLiteral("Nezaškrtli ste nič zo \"Zahrnúť do jedálneho lístka\" alebo ste nevybrali \"Počet dní\"!");

class MealPlanWindowTest : public ZaznamyTest {
protected:
    TJedListokForm& Okno() const { return *JedListokForm(); }

    // The window is opened through the main window's action, and the test fails at once if it does
    // not show.
    void Otvor() const {
        Akcia("AkcieJedListokItem")->trigger();
        ASSERT_TRUE(Okno().isVisible());
    }

    // Saves under the chosen name; `odpoved` answers the box that follows.
    void Uloz(const QString& vybrana, std::optional<TOdpovedSpravy> odpoved = std::nullopt) {
        // The file choice is scripted before the button is pressed. An answer is queued only when
        // the case expects a box after the save.
        dialogy.VyberSubor(Cesta(vybrana));
        if (odpoved)
            dialogy.OdpovedzSpravu(*odpoved);
        Okno().UlozitButtonClick();
    }
};

// With soups and lunches checked by default, Guláš, whose category is empty, counts as a lunch, as
// the tooltip's "all categories except" implies. Praženica never appears because breakfasts start
// unchecked.
TEST_F(MealPlanWindowTest, InitialChoicesGiveFiveDaysOfSoupAndLunch) {
    Jedlo("Fazuľová", "Polievky", "Fazuľa 20 dag");
    Jedlo("Guláš", "", "Mäso 1 kg");
    Jedlo("Praženica", "Raňajky", "Vajcia 3 ks");
    Otvor();
    EXPECT_EQ(Okno().windowTitle(), QStringLiteral("Jedálny lístok"));
    EXPECT_FALSE(Okno().RanajkyCheckBox->isChecked());
    EXPECT_TRUE(Okno().PolievkyCheckBox->isChecked());
    EXPECT_TRUE(Okno().ObedyCheckBox->isChecked());
    EXPECT_FALSE(Okno().VecereCheckBox->isChecked());
    EXPECT_FALSE(Okno().BezOpakovaniaCheckBox->isChecked());
    EXPECT_TRUE(Okno().Dni5RadioButton->isChecked());
    EXPECT_EQ(Okno().RanajkyCheckBox->toolTip(), QStringLiteral("Iba jedlá z kategórie raňajky."));
    EXPECT_EQ(Okno().PolievkyCheckBox->toolTip(), QStringLiteral("Iba jedlá z kategórie polievky."));
    const QString hlavneJedla =
        QStringLiteral("Jedlá zo všetkých kategórií okrem raňajky, polievky, dezerty, šaláty, múčniky a koláče.");
    EXPECT_EQ(Okno().ObedyCheckBox->toolTip(), hlavneJedla);
    EXPECT_EQ(Okno().VecereCheckBox->toolTip(), hlavneJedla);

    Okno().GenerovatButton->click();
    QString ocakavany;
    // Each day's block ends in a blank line. chop(2) removes the one after day 5, since the text
    // has no trailing line break.
    for (int d = 1; d <= 5; ++d)
        ocakavany += QStringLiteral("%1. deň\n---------\nPolievka na obed: Fazuľová\nObed: Guláš\n\n").arg(d);
    ocakavany.chop(2);
    EXPECT_EQ(Okno().Memo1->toPlainText(), ocakavany);
}

// Ten meals for lunch and dinner over five days: without repeats each comes
// exactly once whatever the draws, which with repeats happens in fewer than
// one plan in two thousand.
TEST_F(MealPlanWindowTest, NoRepeatsReachTheGenerator) {
    std::multiset<QString> vsetky;
    // Ten meals over five days of lunch and dinner are exactly ten draws. Without repeats the
    // multiset of drawn meals must equal all ten in every plan.
    for (const char* nazov : {"Guláš", "Rezeň", "Rizoto", "Halušky", "Pirohy", "Segedín", "Kuracie prsia", "Lečo",
                              "Francúzske zemiaky", "Sviečková"}) {
        Jedlo(nazov, "Mäsité jedlá", "Mäso 1 kg");
        vsetky.insert(QString::fromUtf8(nazov));
    }
    Jedlo("Cesnačka", "Polievky", "Cesnak 1 ks");
    Otvor();
    QCheckBox* bezOpakovania = Okno().BezOpakovaniaCheckBox;
    EXPECT_EQ(bezOpakovania->text(), QStringLiteral("Bez opakovania jedál"));
    EXPECT_EQ(bezOpakovania->toolTip(), QStringLiteral("Keď je zaškrtnuté, jedlo sa v jedálnom lístku zopakuje až "
                                                       "vtedy, keď sa minú ostatné jedlá pre to isté jedlo dňa."));
    // The check box lies inside the generation group box, one widget down.
    EXPECT_EQ(bezOpakovania->parentWidget()->parentWidget(), Okno().GenerovanieGroupBox);
    // Soups are turned off so that only the Obed and Večera lines are counted, and Cesnačka is
    // never drawn.
    Okno().PolievkyCheckBox->setChecked(false);
    Okno().VecereCheckBox->setChecked(true);
    bezOpakovania->click();
    // Hiding and showing keeps the choice, as it keeps the others.
    Okno().hide();
    Otvor();
    ASSERT_TRUE(bezOpakovania->isChecked());
    // Ten plans make a pass by luck with repeats allowed very unlikely.
    for (int pokus = 0; pokus < 10; ++pokus) {
        Okno().GenerovatButton->click();
        std::multiset<QString> jedla;
        for (const QString& riadok : Okno().Memo1->toPlainText().split(QLatin1Char('\n')))
            for (const QString& popis : {QStringLiteral("Obed: "), QStringLiteral("Večera: ")})
                if (riadok.startsWith(popis))
                    jedla.insert(riadok.mid(popis.size()));
        EXPECT_EQ(jedla, vsetky) << Okno().Memo1->toPlainText().toStdString();
    }
}

TEST_F(MealPlanWindowTest, TabGoesThroughTheSlotsThenTheNoRepeatsChoice) {
    Otvor();
    const std::vector<QString> poradie = {QStringLiteral("Memo1"),
                                          QStringLiteral("RanajkyCheckBox"),
                                          QStringLiteral("PolievkyCheckBox"),
                                          QStringLiteral("ObedyCheckBox"),
                                          QStringLiteral("VecereCheckBox"),
                                          QStringLiteral("BezOpakovaniaCheckBox"),
                                          QStringLiteral("PocetOsobSpinBox"),
                                          QStringLiteral("VynechatDniSpinBox"),
                                          QStringLiteral("NajprvZoDomaCheckBox"),
                                          QStringLiteral("Dni5RadioButton"),
                                          QStringLiteral("GenerovatButton"),
                                          QStringLiteral("UlozitButton"),
                                          QStringLiteral("NakupnyZoznamButton"),
                                          QStringLiteral("TlacitButton"),
                                          QStringLiteral("IneJedloButton")};
    std::vector<QString> cesta;
    QWidget* w = Okno().Memo1;
    // This walks the focus chain rather than pressing Tab. It skips widgets that do not take Tab
    // focus, unnamed ones and Qt's internal "qt_" children, and records one name per stop.
    for (size_t i = 0; i < poradie.size(); ++i) {
        cesta.push_back(w->objectName());
        // The next control that takes the focus by Tab; a spin box's own
        // text field is the spin box.
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || w->objectName().isEmpty() ||
               w->objectName().startsWith(QStringLiteral("qt_")));
    }
    EXPECT_EQ(cesta, poradie);
}

// With no meals in the database, each of the seven days is only its header. Days are joined by a
// blank line, and the last day ends with its separator line and no break after it.
TEST_F(MealPlanWindowTest, TextEndsWithTheSeparatorWhenTheLastDayHasNoLine) {
    Otvor();
    Okno().Dni7RadioButton->setChecked(true);
    EXPECT_FALSE(Okno().Dni5RadioButton->isChecked());
    Okno().GenerovatButtonClick();
    const QString text = Okno().Memo1->toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("1. deň\n---------\n\n2. deň")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\n\n7. deň\n---------"))) << text.toStdString();
}

// Unchecking all four slots makes Generate warn and leaves the user's own text in place.
TEST_F(MealPlanWindowTest, NothingToIncludeWarnsAndKeepsTheText) {
    Otvor();
    Okno().Memo1->setPlainText(QStringLiteral("moje poznámky"));
    for (QCheckBox* c : {Okno().RanajkyCheckBox, Okno().PolievkyCheckBox, Okno().ObedyCheckBox, Okno().VecereCheckBox})
        c->setChecked(false);
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
    Okno().GenerovatButtonClick();
    ASSERT_EQ(dialogy.Spravy().size(), 1u);
    EXPECT_EQ(dialogy.Spravy()[0].nadpis, QStringLiteral("Zelvora"));
    EXPECT_EQ(dialogy.Spravy()[0].text, varovanie);
    EXPECT_EQ(dialogy.Spravy()[0].ikona, TIkonaSpravy::Varovanie);
    EXPECT_EQ(Okno().Memo1->toPlainText(), QStringLiteral("moje poznámky"));
}

TEST_F(MealPlanWindowTest, SavedBytesAndTheCompletedName) {
    // The folder name holds ".txt", but plan5 still gets the suffix, because only the file's own
    // name counts.
    ASSERT_TRUE(QDir(Cesta({})).mkdir(QStringLiteral("moje.txt.d")));
    const struct {
        const char* vybrana;
        const char* zapisana;
    } pripady[] = {
        {"plan", "plan.txt"},
        {"plan2.txt", "plan2.txt"},
        {"plan3.TXT", "plan3.TXT.txt"},
        {"plan4.txt.old", "plan4.txt.old"},
        {"moje.txt.d/plan5", "moje.txt.d/plan5.txt"}, // only the file's own name counts
    };
    Otvor();
    // Edited text, a no-break space and a line break at the end, saved as held.
    const QString text = QStringLiteral("1. deň\n---------\nObed: Guláš\u00a0s knedľou\n\nPoznámka\n");
    Okno().Memo1->setPlainText(text);
    const QByteArray bajty =
        "1. de\xc5\x88\r\n---------\r\nObed: Gul\xc3\xa1\xc5\xa1\xc2\xa0s knedľou\r\n\r\nPoznámka\r\n";
    for (const auto& p : pripady) {
        Uloz(QString::fromUtf8(p.vybrana));
        EXPECT_EQ(Obsah(Cesta(QString::fromUtf8(p.zapisana))), bajty) << p.vybrana;
    }
    // Every name is new, so each save showed only the file dialog. The first dialog is checked for
    // its kind, filter and starting folder.
    ASSERT_EQ(dialogy.Zobrazene().size(), std::size(pripady));
    const auto& d = std::get<TSkriptovaneDialogy::TZobrazenySubor>(dialogy.Zobrazene()[0]);
    EXPECT_EQ(d.druh, TDruhSuborovehoDialogu::Ulozit);
    EXPECT_EQ(d.filter, QStringLiteral("Textový súbor (*.txt)"));
    EXPECT_EQ(d.priecinok, PociatocnyPriecinokDialogov(&Db()));
    // Saving leaves the text as it was.
    EXPECT_EQ(Okno().Memo1->document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')), text);
}

// An empty text still creates the file, with no bytes.
TEST_F(MealPlanWindowTest, EmptyTextGivesAnEmptyFile) {
    Otvor();
    Uloz(QStringLiteral("prazdny"));
    EXPECT_EQ(Obsah(Cesta(QStringLiteral("prazdny.txt"))), QByteArray());
    EXPECT_TRUE(QFile::exists(Cesta(QStringLiteral("prazdny.txt"))));
}

TEST_F(MealPlanWindowTest, OverwriteOnlyOnYes) {
    Otvor();
    Okno().Memo1->setPlainText(QStringLiteral("nový"));
    {
        QFile stary(Cesta(QStringLiteral("plan.txt")));
        ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
        stary.write("starý");
    }
    // Answering No to the replace question keeps the old bytes; Yes then writes the new text.
    Uloz(QStringLiteral("plan"), TOdpovedSpravy::Nie);
    EXPECT_EQ(Obsah(Cesta(QStringLiteral("plan.txt"))), QByteArray("starý"));
    const auto otazka = dialogy.Spravy().at(0);
    EXPECT_EQ(otazka.nadpis, QStringLiteral("Zelvora"));
    EXPECT_EQ(otazka.text, QStringLiteral("Prajete si nahradiť existujúci súbor?"));
    EXPECT_EQ(otazka.ikona, TIkonaSpravy::Informacia);
    EXPECT_EQ(otazka.tlacidla, TTlacidlaSpravy::AnoNie);

    Uloz(QStringLiteral("plan.txt"), TOdpovedSpravy::Ano);
    EXPECT_EQ(Obsah(Cesta(QStringLiteral("plan.txt"))), QByteArray("nový"));

    // Cancelling the file choice shows no box, so the count stays at the two replace questions.
    dialogy.ZrusVyberSuboru();
    Okno().UlozitButtonClick();
    EXPECT_EQ(dialogy.Spravy().size(), 2u);
}

TEST_F(MealPlanWindowTest, FailedSaveTellsWhereAndWhyAndKeepsTheText) {
    Otvor();
    Okno().Memo1->setPlainText(QStringLiteral("1. deň"));
    // The folder "chyba" does not exist, so writing fails. The message names the full path with
    // ".txt" added and gives a non-empty reason after "Dôvod: ".
    Uloz(QStringLiteral("chyba/plan"), TOdpovedSpravy::Ok);
    ASSERT_EQ(dialogy.Spravy().size(), 1u);
    const auto s = dialogy.Spravy()[0];
    EXPECT_EQ(s.nadpis, QStringLiteral("Zelvora"));
    EXPECT_EQ(s.ikona, TIkonaSpravy::Chyba);
    EXPECT_EQ(s.tlacidla, TTlacidlaSpravy::Ok);
    const QString zaciatok = QStringLiteral("Nastala chyba pri ukladaní jedálneho lístka do súboru!\n\nSúbor: ") +
                             Cesta(QStringLiteral("chyba/plan.txt")) + QStringLiteral("\nDôvod: ");
    EXPECT_TRUE(s.text.startsWith(zaciatok)) << s.text.toStdString();
    EXPECT_GT(s.text.size(), zaciatok.size()) << "no reason given";
    EXPECT_EQ(Okno().Memo1->toPlainText(), QStringLiteral("1. deň"));
    // No file is left behind and the typed text stays in the memo.
    EXPECT_FALSE(QFile::exists(Cesta(QStringLiteral("chyba/plan.txt"))));
}

TEST_F(MealPlanWindowTest, ResizingKeepsTheAnchors) {
    Otvor();
    TJedListokForm& o = Okno();
    // The group box has five more rows, for the choice of no repeats, the
    // count of people, the meals cooked lately, those from home and keeping
    // the week: the window grows by those rows and nothing else drawn moves.
    EXPECT_EQ(o.size(), QSize(522, 574));
    // The memo and group box are 507 wide, leaving 8 on the left and 7 on the right of the 522
    // window. The group box ends at 565 (330+236-1), 9 above the window's bottom edge.
    EXPECT_EQ(o.Memo1->geometry(), QRect(8, 8, 507, 314));
    EXPECT_EQ(o.GenerovanieGroupBox->geometry(), QRect(8, 330, 507, 236));
    EXPECT_EQ(o.RanajkyCheckBox->pos(), QPoint(22, 40));
    EXPECT_EQ(o.VecereCheckBox->pos(), QPoint(149, 64));
    EXPECT_EQ(o.Dni7RadioButton->pos(), QPoint(254, 64));
    EXPECT_EQ(o.GenerovatButton->geometry(), QRect(408, 25, 80, 25));
    EXPECT_EQ(o.UlozitButton->geometry(), QRect(408, 56, 80, 25));
    // Under the slots, in the row that follows theirs.
    EXPECT_EQ(o.BezOpakovaniaCheckBox->pos(), QPoint(22, 88));
    // Under "Uložiť", ending where it ends, in the row below the day count.
    const QRect nakup = o.NakupnyZoznamButton->geometry();
    EXPECT_EQ(nakup.top(), 87);
    EXPECT_EQ(nakup.height(), 25);
    EXPECT_EQ(nakup.right(), o.UlozitButton->geometry().right());
    const QRect dni = o.Dni5RadioButton->geometry().united(o.Dni7RadioButton->geometry());
    EXPECT_GT(nakup.top(), dni.bottom()) << "below the day count";
    // Beside it on the left, in the same row.
    const QRect tlac = o.TlacitButton->geometry();
    // The print button sits 6 pixels left of the shopping list button, 80 wide, in the same row.
    EXPECT_EQ(tlac, QRect(nakup.left() - 6 - 80, 87, 80, 25));
    EXPECT_EQ(o.TlacitButton->text(), QStringLiteral("Tlačiť"));

    // Growing the window by 100 each way widens and lengthens the memo by 100. The group box moves
    // down 100 but keeps its height, the right-hand buttons shift 100 to the right, and the
    // left-hand check boxes stay put.
    o.resize(622, 674);
    EXPECT_EQ(o.Memo1->geometry(), QRect(8, 8, 607, 414));
    EXPECT_EQ(o.GenerovanieGroupBox->geometry(), QRect(8, 430, 607, 236));
    EXPECT_EQ(o.GenerovatButton->pos(), QPoint(508, 25));
    EXPECT_EQ(o.UlozitButton->pos(), QPoint(508, 56));
    EXPECT_EQ(o.NakupnyZoznamButton->pos(), nakup.topLeft() + QPoint(100, 0));
    EXPECT_EQ(o.TlacitButton->pos(), tlac.topLeft() + QPoint(100, 0));
    EXPECT_EQ(o.RanajkyCheckBox->pos(), QPoint(22, 40));
    EXPECT_EQ(o.BezOpakovaniaCheckBox->pos(), QPoint(22, 88));

    // At its least height the text keeps the room it had before the group
    // box grew.
    o.resize(o.minimumSize());
    // At the minimum size the memo is 80 high, and the group box's bottom stays 9 pixels above the
    // window's bottom edge.
    EXPECT_EQ(o.Memo1->height(), 80);
    EXPECT_EQ(o.GenerovanieGroupBox->geometry().bottom(), o.height() - 9);
}

} // namespace

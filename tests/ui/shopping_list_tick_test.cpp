// The shopping list to tick off and edit, in the order of the household's
// shop, copied for a phone and shown to it as QR codes.

#include "qr_reader.h"
#include "records_fixture.h"

#include "core/database.h"
#include "ui/main/MainUnit.h"
#include "ui/plan/JedListokUnit.h"
#include "ui/plan/NakupDoMobiluUnit.h"
#include "ui/plan/NakupnyZoznamUnit.h"
#include "ui/plan/PoradieOddeleniUnit.h"
#include "ui/plan/shopping_list_model.h"
#include "ui/plan/shopping_list_view.h"
#include "ui/widgets/list_box.h"
#include "ui/widgets/qr_view.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Fixture that fills foods and recipes, opens the meal plan, makes its shopping list and works on
// the list view with keyboard and mouse.
class ShoppingListTickTest : public ZaznamyTest {
protected:
    TJedListokForm& Plan() const { return *JedListokForm(); }
    TNakupnyZoznamForm& Okno() const { return *Plan().NakupnyZoznamForm; }
    TZoznamNakupuView& Zoznam() const { return *Okno().ZoznamMemo; }

    // The pancakes and the goulash, as the shopping list window's tests have
    // them.
    void Zobraz(const QString& plan = QStringLiteral("Raňajky: Palacinky\nObed: gulas\nVečera: Palacinky\n"
                                                     "Obed: Pizza\nVečera: Palacinky")) {
        // Traced through the plan: milk is 3 × 5 dl = 15 dl, less the 2 dl at home, 13 dl, shown
        // as 1,3 l; flour is 3 × 20 dag + 1 dag = 61 dag, under the 1 kg at home, so it is not
        // listed; Pizza has no recipe and is listed as not found.
        Potravina("Múka", "", 1, "kg");
        Potravina("Mlieko", "", 2, "dl");
        Potravina("Vajcia", "", -3, "ks");
        Jedlo("Palacinky", "", "Múka 20 dag, Mlieko 5 dl, Vajcia 2 ks");
        Jedlo("Guláš", "", "Mäso 50 dag, Cibuľa 2 ks, muka 1 dag");
        Vykonaj("AkcieJedListokItem");
        Plan().Memo1->setPlainText(plan);
        Plan().NakupnyZoznamButton->click();
        ASSERT_NE(Plan().NakupnyZoznamForm, nullptr);
        ASSERT_TRUE(Okno().isVisible());
    }

    static void Aktivuj(QWidget& okno) {
        okno.activateWindow();
        // Key clicks go to the active window, so the test waits until this one is active before
        // typing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    }

    // The row of the line of this name, at this column.
    QModelIndex Riadok(const char* nazov, int stlpec = TModelNakupu::Nazov) const {
        // Only checkable rows are lines to buy, so headings and other rows with the same text are
        // skipped; when no line matches, the failure is recorded and an invalid index is returned.
        const QAbstractItemModel& m = Zoznam().Model();
        for (int r = 0; r < m.rowCount(); ++r)
            if (m.index(r, 0).data().toString() == QString::fromUtf8(nazov) &&
                m.index(r, 0).flags().testFlag(Qt::ItemIsUserCheckable))
                return m.index(r, stlpec);
        ADD_FAILURE() << "no line " << nazov;
        return {};
    }

    // Types a quantity into the editor that F2 or a double click opened on
    // the line, then Enter.
    void Napis(const char* nazov, const QString& text) {
        QLineEdit* editor = qobject_cast<QLineEdit*>(Zoznam().indexWidget(Riadok(nazov, TModelNakupu::Mnozstvo)));
        ASSERT_NE(editor, nullptr) << "no editor open on " << nazov;
        // Everything in the editor is selected first so the typed text replaces the quantity
        // instead of adding to it.
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The view closes its editor when it next gets to its events.
        QTRY_COMPARE(Zoznam().indexWidget(Riadok(nazov, TModelNakupu::Mnozstvo)), nullptr);
    }

    void UpravF2(const char* nazov, const QString& text) {
        Zoznam().setCurrentIndex(Riadok(nazov));
        QTest::keyClick(&Zoznam(), Qt::Key_F2);
        Napis(nazov, text);
    }

    void UpravDvojklikom(const char* nazov, const QString& text) {
        // The clicks land on the unit column; the first makes the row current, and the editor
        // still opens on the quantity column, where Napis looks for it.
        const QPoint kde = Zoznam().visualRect(Riadok(nazov, TModelNakupu::Jednotka)).center();
        QTest::mouseClick(Zoznam().viewport(), Qt::LeftButton, {}, kde);
        QTest::mouseDClick(Zoznam().viewport(), Qt::LeftButton, {}, kde);
        Napis(nazov, text);
    }

    void Odskrtni(const char* nazov) {
        Zoznam().setCurrentIndex(Riadok(nazov));
        // Space toggles the current line's tick, so the check below fails if the line was unticked
        // already.
        QTest::keyClick(&Zoznam(), Qt::Key_Space);
        ASSERT_EQ(Riadok(nazov).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);
    }

    TPoradieOddeleniForm* PoradieOddeleni() const {
        return Hlavne().findChild<TPoradieOddeleniForm*>(QStringLiteral("PoradieOddeleniForm"));
    }
};

TEST_F(ShoppingListTickTest, LinesAreTickedAndTheirQuantitiesEditedInTheLinesUnit) {
    Zobraz();
    // The undo description is remembered to show that no edit of the list becomes a step of the
    // data.
    const std::string krok = Db().PopisSpat();
    Aktivuj(Okno());
    for (const char* nazov : {"Cibuľa", "Mäso", "Mlieko", "Vajcia"})
        EXPECT_EQ(Riadok(nazov).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked) << nazov;
    EXPECT_EQ(Riadok("Mlieko", TModelNakupu::Mnozstvo).data().toString(), QStringLiteral("1,3"));
    EXPECT_EQ(Riadok("Mlieko", TModelNakupu::Jednotka).data().toString(), QStringLiteral("l"));

    // The edits build on each other: after "0,5" the line shows 5 dl, so "12.5" is read in
    // decilitres, 12,5 dl, shown as 1,25 l; the refused inputs leave the quantity as the previous
    // row left it.
    const struct {
        const char* co;
        const char* nazov;
        QString text;
        const char* zobrazene;
    } upravy[] = {
        {"a whole number in the line's unit", "Mlieko", QStringLiteral("2"), "Mlieko 2 l"},
        {"a decimal, shown in the unit a cook reads", "Mlieko", QStringLiteral("0,5"), "Mlieko 5 dl"},
        {"now in decilitres", "Mlieko", QStringLiteral("12.5"), "Mlieko 1,25 l"},
        {"not a number: the quantity stays", "Mlieko", QStringLiteral("vela"), "Mlieko 1,25 l"},
        {"less than nothing: the quantity stays", "Mäso", QStringLiteral("-1"), "Mäso 50 dag"},
        {"whole in no unit: the quantity stays", "Vajcia", QStringLiteral("1,5"), "Vajcia 6 ks"},
        {"nothing to buy after all", "Vajcia", QStringLiteral("0"), "Vajcia 0 ks"},
    };
    for (const auto& u : upravy) {
        SCOPED_TRACE(u.co);
        UpravF2(u.nazov, u.text);
        EXPECT_TRUE(Okno().Text().contains(QString::fromUtf8(u.zobrazene))) << Okno().Text().toStdString();
    }
    // 120 in the line's unit of dag is 1 200 g, shown as 1,2 kg.
    UpravDvojklikom("Mäso", QStringLiteral("120"));
    EXPECT_EQ(Okno().Text(),
              QStringLiteral("Cibuľa 2 ks\nMäso 1,2 kg\nMlieko 1,25 l\nVajcia 0 ks\n\nNenájdené jedlá:\nPizza\n"));
    // No edit is any change of the data.
    EXPECT_EQ(Db().PopisSpat(), krok);
    // Nothing to redo either, so no step was made and then undone.
    EXPECT_FALSE(Db().MozeZnova());
}

TEST_F(ShoppingListTickTest, BoughtAddsTheTickedLinesWithTheirQuantitiesAsOneStep) {
    Zobraz();
    Aktivuj(Okno());
    Odskrtni("Cibuľa");
    UpravF2("Mlieko", QStringLiteral("2"));
    const std::string poslednyKrok = Db().PopisSpat();
    // The confirmation before buying is answered Áno in advance.
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ano);
    Okno().NakupeneButton->click();
    // Each ticked line's quantity is added to what is at home: milk was 2 dl, plus the 2 l typed
    // in, gives 22 dl; the unticked onion keeps its 0 ks.
    EXPECT_EQ(Polozky(*ZaznamyTest::Zoznam("PotravinyListBox")),
              (std::vector<std::string>{"Cibuľa | 0 ks !!!", "Mäso | 50 dag", "Mlieko | 22 dl", "Múka | 1 kg",
                                        "Vajcia | 6 ks"}));
    // What the shop did not have is still to buy, still unticked.
    EXPECT_EQ(Okno().Text(), QStringLiteral("Cibuľa 2 ks\n\nNenájdené jedlá:\nPizza\n"));
    EXPECT_EQ(Riadok("Cibuľa").data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);
    // The undo action names the purchase as a single step.
    EXPECT_EQ(Akcia("ZaznamySpatItem")->text(), QStringLiteral("&Späť: nákup podľa jedálneho lístka"));

    Vykonaj("ZaznamySpatItem");
    EXPECT_EQ(Db().PopisSpat(), poslednyKrok) << "one step";
    // Undo brings back the amounts at home from before the purchase.
    EXPECT_EQ(Polozky(*ZaznamyTest::Zoznam("PotravinyListBox")),
              (std::vector<std::string>{"Cibuľa | 0 ks !!!", "Mäso | 0 dag !!!", "Mlieko | 2 dl", "Múka | 1 kg",
                                        "Vajcia | -3 ks"}));
    // A line that stayed on the list stays as the user left it; those that
    // were bought come back as listed.
    EXPECT_EQ(Okno().Text(),
              QStringLiteral("Cibuľa 2 ks\nMäso 50 dag\nMlieko 1,3 l\nVajcia 6 ks\n\nNenájdené jedlá:\nPizza\n"));
    EXPECT_EQ(Riadok("Cibuľa").data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);

    // Nothing ticked buys nothing.
    for (const char* nazov : {"Mäso", "Mlieko", "Vajcia"})
        Odskrtni(nazov);
    // With all four lines unticked, buying makes no step even though the confirmation is answered.
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ano);
    Okno().NakupeneButton->click();
    EXPECT_EQ(Db().PopisSpat(), poslednyKrok);
}

TEST_F(ShoppingListTickTest, CopyPutsTheListAsShownOnTheClipboard) {
    Zobraz();
    // The clipboard is cleared first so text left there earlier cannot pass the check.
    QGuiApplication::clipboard()->clear();
    UpravF2("Mlieko", QStringLiteral("2"));
    Okno().KopirovatButton->click();
    // The clipboard holds the list as shown, with the edited milk of 2 l rather than the computed
    // 1,3 l.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("Cibuľa 2 ks\nMäso 50 dag\nMlieko 2 l\nVajcia 6 ks\n\nNenájdené jedlá:\nPizza\n"));
    EXPECT_TRUE(dialogy.Spravy().empty());
}

// Foods in three sections and one without any, which the list puts under Ostatné after the ordered
// sections.
class ShopOrderWindowTest : public ShoppingListTickTest {
protected:
    void Oddelenia() {
        Potravina("Chlieb", "Pečivo", 0, "ks");
        Potravina("Mrkva", "Zelenina", 0, "ks");
        Potravina("Syr", "Mliečne výrobky", 0, "dag");
        Potravina("Soľ", "", 0, "g");
        Jedlo("Týždeň", "", "Chlieb 1 ks, Mrkva 2 ks, Syr 10 dag, Soľ 5 g");
        Vykonaj("AkcieJedListokItem");
        Plan().Memo1->setPlainText(QStringLiteral("Obed: Týždeň"));
        Plan().NakupnyZoznamButton->click();
    }

    QStringList Zobrazene() const {
        QStringList t;
        for (int i = 0; i < PoradieOddeleni()->OddeleniaListBox->count(); ++i)
            t.append(PoradieOddeleni()->OddeleniaListBox->item(i)->text());
        return t;
    }
};

TEST_F(ShopOrderWindowTest, ButtonsMoveTheSelectedSectionAndOkKeepsTheOrderAsOneStep) {
    Oddelenia();
    // With no order saved, the sections come as listed here, with Ostatné last.
    ASSERT_EQ(Okno().Text(), QStringLiteral("Mliečne výrobky:\nSyr 10 dag\n\nPečivo:\nChlieb 1 ks\n\nZelenina:\n"
                                            "Mrkva 2 ks\n\nOstatné:\nSoľ 5 g\n"));
    Okno().OddeleniaButton->click();
    TPoradieOddeleniForm* o = PoradieOddeleni();
    ASSERT_NE(o, nullptr);
    ASSERT_TRUE(o->isVisible());
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Poradie oddelení"));
    EXPECT_EQ(Zobrazene(),
              (QStringList{QStringLiteral("Mliečne výrobky"), QStringLiteral("Pečivo"), QStringLiteral("Zelenina")}));
    EXPECT_EQ(o->OddeleniaListBox->currentRow(), 0);
    EXPECT_FALSE(o->VyssieButton->isEnabled()) << "the first one cannot go higher";

    o->OddeleniaListBox->setCurrentRow(2);
    EXPECT_FALSE(o->NizsieButton->isEnabled()) << "the last one cannot go lower";
    // From row 2, two clicks bring Zelenina to the top; the third changes nothing, because the
    // first section cannot go higher.
    o->VyssieButton->click();
    o->VyssieButton->click();
    o->VyssieButton->click();
    EXPECT_EQ(Zobrazene(),
              (QStringList{QStringLiteral("Zelenina"), QStringLiteral("Mliečne výrobky"), QStringLiteral("Pečivo")}));
    o->OddeleniaListBox->setCurrentRow(1);
    // The selection moves with the section it held, to row 2.
    o->NizsieButton->click();
    EXPECT_EQ(o->OddeleniaListBox->currentItem()->text(), QStringLiteral("Mliečne výrobky"));
    o->OkButton->click();
    EXPECT_FALSE(o->isVisible());
    EXPECT_EQ(Db().PoradieOddeleni(), (std::vector<std::string>{"Zelenina", "Pečivo", "Mliečne výrobky"}));
    // A new order is a change of the database, so it is no longer counted as saved.
    EXPECT_FALSE(Db().Ulozena);
    EXPECT_EQ(Akcia("ZaznamySpatItem")->text(), QStringLiteral("&Späť: poradie oddelení"));
    // The open list follows at once.
    EXPECT_EQ(Okno().Text(), QStringLiteral("Zelenina:\nMrkva 2 ks\n\nPečivo:\nChlieb 1 ks\n\nMliečne výrobky:\n"
                                            "Syr 10 dag\n\nOstatné:\nSoľ 5 g\n"));

    Vykonaj("ZaznamySpatItem");
    // Undo brings back the empty order, and the list shown follows it again.
    EXPECT_TRUE(Db().PoradieOddeleni().empty());
    EXPECT_TRUE(Okno().Text().startsWith(QStringLiteral("Mliečne výrobky:")));
    Vykonaj("ZaznamyZnovaItem");
    EXPECT_TRUE(Okno().Text().startsWith(QStringLiteral("Zelenina:")));

    // Ok with nothing moved is no step.
    const std::string krok = Db().PopisSpat();
    Okno().OddeleniaButton->click();
    // Ok with the order untouched adds no undo step.
    o->OkButton->click();
    EXPECT_EQ(Db().PopisSpat(), krok);
    EXPECT_TRUE(dialogy.Spravy().empty());
}

TEST_F(ShopOrderWindowTest, KeyboardMovesAndEscapeOrCancelLeaveTheOrder) {
    Oddelenia();
    ASSERT_TRUE(Akcia("NastaveniaPoradieOddeleniItem")->isEnabled());
    Vykonaj("NastaveniaPoradieOddeleniItem");
    TPoradieOddeleniForm* o = PoradieOddeleni();
    ASSERT_NE(o, nullptr);
    Aktivuj(*o);
    o->OddeleniaListBox->setFocus();
    // Alt+Down moves the current section, Mliečne výrobky in row 0, one row down, and the
    // selection follows it to row 1.
    QTest::keyClick(o->OddeleniaListBox, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(Zobrazene(),
              (QStringList{QStringLiteral("Pečivo"), QStringLiteral("Mliečne výrobky"), QStringLiteral("Zelenina")}));
    // Down selects Zelenina in row 2, and Alt+Up moves it to row 1.
    QTest::keyClick(o->OddeleniaListBox, Qt::Key_Down);
    QTest::keyClick(o->OddeleniaListBox, Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(Zobrazene(),
              (QStringList{QStringLiteral("Pečivo"), QStringLiteral("Zelenina"), QStringLiteral("Mliečne výrobky")}));

    // Escape closes the dialog without keeping the moved order.
    QTest::keyClick(o->OddeleniaListBox, Qt::Key_Escape);
    EXPECT_FALSE(o->isVisible());
    EXPECT_TRUE(Db().PoradieOddeleni().empty());

    Vykonaj("NastaveniaPoradieOddeleniItem");
    EXPECT_EQ(Zobrazene().front(), QStringLiteral("Mliečne výrobky")) << "shown afresh";
    o->OddeleniaListBox->setCurrentRow(2);
    o->VyssieButton->click();
    o->ZrusitButton->click();
    EXPECT_FALSE(o->isVisible());
    EXPECT_TRUE(Db().PoradieOddeleni().empty());

    // Enter is Ok.
    Vykonaj("NastaveniaPoradieOddeleniItem");
    Aktivuj(*o);
    // Zelenina moves above Pečivo, and Enter then accepts that order as Ok would.
    o->OddeleniaListBox->setCurrentRow(2);
    o->VyssieButton->click();
    o->OddeleniaListBox->setFocus();
    QTest::keyClick(o->OddeleniaListBox, Qt::Key_Return);
    EXPECT_FALSE(o->isVisible());
    EXPECT_EQ(Db().PoradieOddeleni(), (std::vector<std::string>{"Mliečne výrobky", "Zelenina", "Pečivo"}));

    // Without a database there is nothing to order.
    Db().Ulozena = true;
    Vykonaj("DatabazaZatvoritItem");
    EXPECT_FALSE(Akcia("NastaveniaPoradieOddeleniItem")->isEnabled());
}

// What the phone's camera reads from the window, page by page.
std::vector<std::string> PrecitajOkno(TNakupDoMobiluForm& okno) {
    // Scan lines are copied row by row because a QImage line may be padded beyond its width, while
    // the reader takes a tight grayscale buffer of width × height bytes.
    const QImage obraz = okno.KodPanel->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
    std::vector<uint8_t> pixely;
    for (int y = 0; y < obraz.height(); ++y) {
        const uchar* riadok = obraz.constScanLine(y);
        pixely.insert(pixely.end(), riadok, riadok + obraz.width());
    }
    return PrecitajQr(pixely, obraz.width(), obraz.height());
}

TEST_F(ShoppingListTickTest, ThePhoneReadsTheListFromTheWindow) {
    Zobraz();
    UpravF2("Mlieko", QStringLiteral("2"));
    Okno().DoMobiluButton->click();
    TNakupDoMobiluForm* m = Okno().NakupDoMobiluForm;
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->isVisible());
    EXPECT_EQ(m->windowTitle(), QStringLiteral("Nákupný zoznam do mobilu"));
    // Each module of the code is at least 3 pixels wide.
    EXPECT_GE(m->KodPanel->BodovModulu(), 3) << "too small to scan from a screen";
    // A single code carries the whole list text exactly as the window shows it.
    EXPECT_EQ(PrecitajOkno(*m), std::vector<std::string>{Okno().Text().toStdString()});
    EXPECT_FALSE(m->StranaLabel->isVisible()) << "one code needs no number";
    EXPECT_FALSE(m->DalsiButton->isVisible());
    // It goes with the list.
    Okno().close();
    EXPECT_FALSE(m->isVisible());
}

TEST_F(ShoppingListTickTest, ALongListIsShownAsNumberedCodesPagedBetweenLines) {
    std::string potraviny;
    // Forty foods with two-letter suffixes, aa to bn, make a list too long for one code.
    for (int i = 0; i < 40; ++i)
        potraviny += (i ? ", " : "") + std::string("Potravina číslo ") + static_cast<char>('a' + i / 26) +
                     static_cast<char>('a' + i % 26) + " 1 ks";
    Jedlo("Hostina", "", potraviny);
    Vykonaj("AkcieJedListokItem");
    Plan().Memo1->setPlainText(QStringLiteral("Obed: Hostina"));
    Plan().NakupnyZoznamButton->click();
    Okno().DoMobiluButton->click();
    TNakupDoMobiluForm& m = *Okno().NakupDoMobiluForm;
    ASSERT_EQ(m.Kody().size(), 2u);
    EXPECT_TRUE(m.StranaLabel->isVisible());
    EXPECT_EQ(m.StranaLabel->text(), QStringLiteral("1/2"));
    // On the first page there is nothing to go back to.
    EXPECT_FALSE(m.PredchadzajuciButton->isEnabled());
    EXPECT_EQ(m.DalsiButton->text(), QStringLiteral("Ďalší"));
    EXPECT_EQ(m.PredchadzajuciButton->text(), QStringLiteral("Predchádzajúci"));
    const std::vector<std::string> prva = PrecitajOkno(m);
    m.DalsiButton->click();
    EXPECT_EQ(m.StranaLabel->text(), QStringLiteral("2/2"));
    EXPECT_FALSE(m.DalsiButton->isEnabled());
    const std::vector<std::string> druha = PrecitajOkno(m);
    ASSERT_EQ(prva.size(), 1u);
    ASSERT_EQ(druha.size(), 1u);
    // The first page ends with a newline, so the list is split between lines, not inside one.
    EXPECT_EQ(prva[0].back(), '\n') << "cut within a line";
    // The pages read in order give back the list's whole text.
    EXPECT_EQ(prva[0] + druha[0], Okno().Text().toStdString());
    m.PredchadzajuciButton->click();
    EXPECT_EQ(m.StranaLabel->text(), QStringLiteral("1/2"));
    // Going back shows the first code again, read exactly as before.
    EXPECT_EQ(PrecitajOkno(m), prva);
}

} // namespace

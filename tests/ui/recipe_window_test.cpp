// The recipe window: opened for the one selected meal from the menu, its
// shortcut and the meal list's context menu; the portions that rescale the
// quantities and their marks; the data followed; the card printed; and the
// kitchen view.

#include "pdf_text.h"
#include "records_fixture.h"

#include "core/database.h"
#include "core/folding.h"
#include "storage/paths.h"
#include "ui/main/MainUnit.h"
#include "ui/recipe/KuchynaUnit.h"
#include "ui/recipe/ReceptUnit.h"
#include "ui/recipe/recipe_card.h"
#include "ui/widgets/list_box.h"
#include "ui/widgets/picture_preview.h"
#include "ui/widgets/text_box.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <QTextImageFormat>

namespace {

// Every test here starts with flour 1 kg, milk 5 dl and eggs 2 ks in stock. Palacinky, at four
// portions, needs 25 dag, 5 dl and 2 ks of them. Toast needs bread, which is not in stock, and has
// no portions.
class RecipeWindowTest : public ZaznamyTest {
protected:
    void SetUp() override {
        ZaznamyTest::SetUp();
        Potravina("Múka", "", 1, "kg");
        Potravina("Mlieko", "", 5, "dl");
        Potravina("Vajcia", "", 2, "ks");
        Jedlo("Palacinky", "Dezerty", "Múka 25 dag, Mlieko 5 dl, Vajcia 2 ks");
        Jedlo("Toast", "", "Chlieb 2 ks");
        Db().UpravRecept(Najdi("Palacinky"), 4, "Cesto vymiešať.\nPiecť na panvici.");
        // Marks the database saved after the setup, so tests can see whether opening or rescaling
        // the recipe leaves it unsaved.
        Db().OznacUlozenu();
    }

    // Looks the meal up by its name stripped of diacritics.
    TJedlo& Najdi(const std::string& nazov) const { return *Db().NajdiJedlo(BezDiakritiky(nazov)); }
    TReceptForm* Okno() const { return Hlavne().findChild<TReceptForm*>(QStringLiteral("ReceptForm")); }
    // The quantities box, split into one ingredient per line.
    QStringList Riadky() const { return Okno()->PotravinyMemo->toPlainText().split(QLatin1Char('\n')); }

    // Opens the recipe of the meal at this row of the meal list.
    void Otvor(int32_t riadok) {
        Vyber(*Zoznam("JedlaListBox"), {riadok});
        Vykonaj("ZaznamyJedlaReceptItem");
        ASSERT_NE(Okno(), nullptr);
        ASSERT_TRUE(Okno()->isVisible());
    }
};

TEST_F(RecipeWindowTest, OpensForTheOneSelectedMealFromTheMenuTheShortcutAndTheContextMenu) {
    // Nothing for no meal or two.
    Vyber(*Zoznam("JedlaListBox"), {});
    Vykonaj("ZaznamyJedlaReceptItem");
    EXPECT_EQ(Okno(), nullptr);
    // Two selected meals are refused as no meal is: the window needs exactly one.
    Vyber(*Zoznam("JedlaListBox"), {0, 1});
    Vykonaj("ZaznamyJedlaReceptItem");
    EXPECT_EQ(Okno(), nullptr);

    Otvor(0);
    TReceptForm& o = *Okno();
    EXPECT_EQ(o.windowTitle(), QStringLiteral("Recept"));
    EXPECT_EQ(o.size(), QSize(TReceptForm::Sirka, TReceptForm::Vyska));
    EXPECT_EQ(o.NazovLabel->text(), QStringLiteral("Palacinky"));
    EXPECT_EQ(o.PorcieSpinBox->value(), 4);
    EXPECT_TRUE(o.PorcieSpinBox->isEnabled());
    EXPECT_EQ(Riadky(), (QStringList{"Múka 25 dag", "Mlieko 5 dl", "Vajcia 2 ks"}));
    EXPECT_EQ(o.PostupMemo->toPlainText(), QStringLiteral("Cesto vymiešať.\nPiecť na panvici."));
    EXPECT_EQ(o.TlacitButton->text(), QStringLiteral("Tlačiť"));
    EXPECT_EQ(o.DoKuchyneButton->text(), QStringLiteral("Do kuchyne"));
    EXPECT_EQ(Akcia("ZaznamyJedlaReceptItem")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));

    // Escape closes it, as every window beside the main one.
    o.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&o));
    QTest::keyClick(&o, Qt::Key_Escape);
    EXPECT_FALSE(o.isVisible());

    // The context menu, on the other meal.
    Vyber(*Zoznam("JedlaListBox"), {1});
    // Takes the item from the meal list's context menu, now on the second row, and expects the
    // same window to show Toast.
    QAction* polozka = PolozkaPonukyJedal("JedlaPopupReceptItem");
    ASSERT_NE(polozka, nullptr);
    polozka->trigger();
    ASSERT_TRUE(o.isVisible());
    EXPECT_EQ(o.NazovLabel->text(), QStringLiteral("Toast"));
}

TEST_F(RecipeWindowTest, ThePortionsRescaleTheQuantitiesAndTheirMarks) {
    Otvor(0);
    TReceptForm& o = *Okno();
    // Each case is traced from four portions. At 8, flour doubles to 50 dag, within the 1 kg in
    // stock, while milk 10 dl exceeds 5 dl and eggs 4 exceed 2, so both get !!!. At 3, flour is
    // 18.75 dag, shown as 188 g, milk 3.75 dl is shown as 375 ml, and eggs 1.5 round up to 2. At
    // 1, flour 62.5 g becomes 63 g and eggs 0.5 become 1. Back at 4, the original units return.
    const struct {
        int porcie;
        QStringList riadky;
    } pripady[] = {
        {8, {"Múka 50 dag", "Mlieko 10 dl !!!", "Vajcia 4 ks !!!"}},
        {3, {"Múka 188 g", "Mlieko 375 ml", "Vajcia 2 ks"}},
        {1, {"Múka 63 g", "Mlieko 125 ml", "Vajcia 1 ks"}},
        {4, {"Múka 25 dag", "Mlieko 5 dl", "Vajcia 2 ks"}},
    };
    for (const auto& p : pripady) {
        o.PorcieSpinBox->setValue(p.porcie);
        EXPECT_EQ(Riadky(), p.riadky) << p.porcie;
    }
    // The portions shown change nothing in the meal.
    EXPECT_EQ(Najdi("Palacinky").Porcie, 4);
    // The database is still saved and the undo step is still the setup's recipe edit: the spin box
    // writes nothing to the meal.
    EXPECT_TRUE(Db().Ulozena);
    EXPECT_EQ(Db().PopisSpat(), "úprava receptu Palacinky");

    // A meal without portions has nothing to rescale from.
    Otvor(1);
    // Toast has no portions, so the box is disabled and shows a text in place of a number, and its
    // bread, not in stock, is marked.
    EXPECT_FALSE(o.PorcieSpinBox->isEnabled());
    EXPECT_EQ(o.PorcieSpinBox->text(), QStringLiteral("neuvedené"));
    EXPECT_EQ(Riadky(), (QStringList{"Chlieb 2 ks !!!"}));
    EXPECT_TRUE(o.PostupMemo->toPlainText().isEmpty());
}

TEST_F(RecipeWindowTest, ItFollowsTheDataAndClosesWithTheMealOrTheDatabase) {
    Otvor(0);
    TReceptForm& o = *Okno();
    o.PorcieSpinBox->setValue(8);
    // More milk at home takes its mark off; the portions chosen stay.
    Vyber(*Zoznam("PotravinyListBox"), {1});
    // Milk in stock becomes 2 l, which covers the 10 dl that eight portions need, so its mark goes
    // while the eggs keep theirs. The main window's refresh after a change carries this into the
    // recipe window.
    ASSERT_TRUE(Db().UpravPotravinu(*Db().NajdiPotravinu("mlieko"), "Mlieko", "", 2, "l", ""));
    Hlavne().ObnovPoZmene();
    EXPECT_EQ(Riadky(), (QStringList{"Múka 50 dag", "Mlieko 10 dl", "Vajcia 4 ks !!!"}));
    // A change of the meal's own portions shows it at them.
    Db().UpravRecept(Najdi("Palacinky"), 2, "Piecť.");
    Hlavne().ObnovPoZmene();
    // The meal's new portion count replaces the eight chosen in the box.
    EXPECT_EQ(o.PorcieSpinBox->value(), 2);
    EXPECT_EQ(o.PostupMemo->toPlainText(), QStringLiteral("Piecť."));
    // An undo is a change like any other.
    Vykonaj("ZaznamySpatItem");
    EXPECT_EQ(o.PorcieSpinBox->value(), 4);

    Vyber(*Zoznam("JedlaListBox"), {0});
    Hlavne().OdstranitJedloButtonClick();
    EXPECT_FALSE(o.isVisible()) << "the meal is gone";

    Otvor(0);
    // Queues the answer Nie for the close's question about saving the changed records, then
    // expects the window to go with the database.
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Nie);
    Vykonaj("DatabazaZatvoritItem");
    EXPECT_FALSE(o.isVisible());
}

TEST_F(RecipeWindowTest, TheKitchenViewShowsTheRecipeFullScreenInTypeThatGrowsAndShrinks) {
    Otvor(0);
    TReceptForm& o = *Okno();
    o.PorcieSpinBox->setValue(8);
    // Eight portions are chosen before the kitchen view opens, so its text carries the rescaled,
    // marked quantities.
    o.DoKuchyneButton->click();
    ASSERT_NE(o.KuchynaForm, nullptr);
    TKuchynaForm& k = *o.KuchynaForm;
    ASSERT_TRUE(k.isVisible());
    EXPECT_TRUE(k.windowState() & Qt::WindowFullScreen);
    EXPECT_EQ(k.ReceptText->toPlainText(),
              QStringLiteral("Palacinky\n\nPorcie: 8\n\nPotraviny:\nMúka 50 dag\nMlieko 10 dl !!!\nVajcia 4 ks !!!"
                             "\n\nPostup:\nCesto vymiešať.\nPiecť na panvici."));
    EXPECT_EQ(k.VelkostPisma(), TKuchynaForm::PociatocnaVelkost);
    EXPECT_GE(k.VelkostPisma(), 24) << "large type";

    k.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&k));
    // Ctrl+Plus and Ctrl+Equal each grow the type by 4 and Ctrl+Minus shrinks it by 4; the
    // document's default font follows the size.
    QTest::keyClick(&k, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(k.VelkostPisma(), TKuchynaForm::PociatocnaVelkost + 4);
    QTest::keyClick(&k, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(k.VelkostPisma(), TKuchynaForm::PociatocnaVelkost + 8);
    QTest::keyClick(&k, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(k.VelkostPisma(), TKuchynaForm::PociatocnaVelkost + 4);
    EXPECT_EQ(k.ReceptText->document()->defaultFont().pixelSize(), TKuchynaForm::PociatocnaVelkost + 4);
    // After fifty shrinking steps, the size is expected to stop at NajmensiaVelkost.
    for (int i = 0; i < 50; ++i)
        k.ZmenVelkost(-1);
    EXPECT_EQ(k.VelkostPisma(), TKuchynaForm::NajmensiaVelkost);

    QTest::keyClick(&k, Qt::Key_Escape);
    EXPECT_FALSE(k.isVisible());
    EXPECT_TRUE(o.isVisible()) << "back to the recipe";

    // Closing the recipe takes the kitchen view with it.
    o.DoKuchyneButton->click();
    ASSERT_TRUE(k.isVisible());
    o.close();
    EXPECT_FALSE(k.isVisible());
}

TEST_F(RecipeWindowTest, TheCardPrintsTheRecipeAsShownWithItsPicture) {
    // A picture in the database's picture folder.
    NastavSubor(Db(), CestaUtf8(QStringLiteral("domov.dat")));
    ASSERT_TRUE(QDir(Cesta({})).mkpath(QStringLiteral("domov_obr")));
    QImage obrazok(300, 200, QImage::Format_RGB32);
    obrazok.fill(Qt::darkYellow);
    ASSERT_TRUE(obrazok.save(Cesta(QStringLiteral("domov_obr/palacinky.png"))));
    ASSERT_TRUE(Db().UpravJedlo(Najdi("Palacinky"), "Palacinky", "Dezerty", "Múka 25 dag, Mlieko 5 dl, Vajcia 2 ks",
                                "palacinky.png"));
    Otvor(0);
    TReceptForm& o = *Okno();
    EXPECT_FALSE(o.ObrazokImage->JePrazdny());
    o.PorcieSpinBox->setValue(8);

    const QString pdf = Cesta(QStringLiteral("recept.pdf"));
    // The scripted print dialog will answer by printing to this PDF.
    dialogy.TlacDoPdf(pdf);
    o.TlacitButton->click();
    ASSERT_EQ(dialogy.Zobrazene().size(), 1u);
    const auto* dialog = std::get_if<TSkriptovaneDialogy::TZobrazenaTlac>(&dialogy.Zobrazene().front());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->nazovDokumentu, QStringLiteral("Palacinky"));
    // Image objects in a PDF carry this subtype, so its presence shows the picture was printed.
    EXPECT_TRUE(Obsah(pdf).contains("/Subtype /Image")) << "the picture is on the card";
    const QStringList vytlacene = TextPdf(pdf);
    ASSERT_GE(vytlacene.size(), 2);
    // The first line is the meal and database names; the second, skipped by mid(2), is the day
    // printed.
    EXPECT_EQ(vytlacene[0], QStringLiteral("Palacinky – Domov"));
    // Under the heading and the day the recipe as shown; after it only page
    // numbers.
    const QStringList recept = {"Porcie: 8",       "Potraviny:", "Múka 50 dag",     "Mlieko 10 dl !!!",
                                "Vajcia 4 ks !!!", "Postup:",    "Cesto vymiešať.", "Piecť na panvici."};
    EXPECT_EQ(vytlacene.mid(2, recept.size()), recept);
    for (const QString& riadok : vytlacene.mid(2 + recept.size()))
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]+$")).match(riadok).hasMatch()) << riadok.toStdString();
    dialogy.SkontrolujAVycisti();

    // Cancelled, nothing is printed.
    QFile::remove(pdf);
    // Now the scripted dialog cancels, and no PDF may appear.
    dialogy.ZrusTlac();
    o.TlacitButton->click();
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST(RecipeCard, APictureTakesAtMostHalfThePagesWidthAndAThirdOfItsHeight) {
    // A4 in pixels at 96 dpi: 210 mm by 297 mm.
    const QSizeF a4(793.7, 1122.5);
    // A wide picture is bound by the width: 3000x1000 becomes about 397 by 132. A tall one is
    // bound by the height: 1000x3000 becomes about 125 wide by 374 tall. The small one checks only
    // the bounds and the kept ratio.
    for (const QSize velkost : {QSize(3000, 1000), QSize(1000, 3000), QSize(50, 40)}) {
        QImage obrazok(velkost, QImage::Format_RGB32);
        obrazok.fill(Qt::red);
        const auto dokument = DokumentReceptu(QStringLiteral("Guláš"), QStringLiteral("Domov"), QDate(2026, 3, 7),
                                              obrazok, a4, QStringLiteral("Potraviny:\nMäso 1 kg"));
        QTextImageFormat format;
        // Walks every fragment of the document and keeps the last image format found.
        for (QTextBlock b = dokument->begin(); b.isValid(); b = b.next())
            for (auto f = b.begin(); !f.atEnd(); ++f)
                if (f.fragment().charFormat().isImageFormat())
                    format = f.fragment().charFormat().toImageFormat();
        ASSERT_TRUE(format.isValid()) << velkost.width() << "x" << velkost.height();
        // The 0.01 allows for rounding in the scaled size.
        EXPECT_LE(format.width(), a4.width() / 2 + 0.01);
        EXPECT_LE(format.height(), a4.height() / 3 + 0.01);
        EXPECT_NEAR(format.width() / format.height(), double(velkost.width()) / velkost.height(), 0.01);
        EXPECT_TRUE(dokument->toPlainText().startsWith(QStringLiteral("Guláš – Domov\n7. 3. 2026")));
        EXPECT_TRUE(dokument->toPlainText().endsWith(QStringLiteral("Potraviny:\nMäso 1 kg")));
    }
}

} // namespace

// The day a meal was last cooked, in the recipe window and as the meal
// list's tooltip, following the data.
TEST_F(RecipeWindowTest, TellsWhenTheMealWasLastCookedAsTheMealListsTooltipDoes) {
    Otvor(0);
    TReceptForm& o = *Okno();
    const TZoznamModel& model = Zoznam("JedlaListBox")->Model();
    // Reads the tooltip that the meal list's model gives a row.
    const auto tip = [&](int riadok) { return model.data(model.index(riadok), Qt::ToolTipRole).toString(); };
    EXPECT_EQ(o.NaposledyVareneLabel->text(), QStringLiteral("ešte nevarené"));
    EXPECT_EQ(tip(0), QStringLiteral("ešte nevarené"));

    // Sets the day for Palacinky only. After the refresh, the label and the first row's tooltip
    // show it, and the second row stays uncooked.
    Db().NastavNaposledyVarene(Najdi("Palacinky"), 20261212);
    Hlavne().ObnovPoZmene();
    EXPECT_EQ(o.NaposledyVareneLabel->text(), QStringLiteral("Naposledy varené: 12. 12. 2026"));
    EXPECT_EQ(tip(0), QStringLiteral("Naposledy varené: 12. 12. 2026"));
    EXPECT_EQ(tip(1), QStringLiteral("ešte nevarené"));
    // The day appears only in the tooltip; the row's text stays the meal's name.
    EXPECT_EQ(model.data(model.index(0), Qt::DisplayRole).toString(), QStringLiteral("Palacinky"));
}

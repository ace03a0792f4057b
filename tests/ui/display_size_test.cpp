// The display size: chosen in the settings window, kept in the settings file
// only when not 100 %, and multiplied into Qt's scale at the next start
// (which tests/ui_scaled runs); and the lists' type size under Ctrl+plus and
// Ctrl+minus.

#include "ui/main/MainUnit.h"
#include "ui/platform/display_scale.h"
#include "ui/program_fixture.h"
#include "ui/settings/NastaveniaUnit.h"
#include "ui/widgets/list_box.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

namespace {

using DisplaySizeTest = ProgramTest;

TEST(DisplayScale, TheEnvironmentsScaleIsMultiplied) {
    const struct {
        const char* prostredie;
        int mierka;
        const char* vysledok;
    } tabulka[] = {
        {"", 150, "1.5"},     {"", 200, "2"},    {"1.6", 125, "2"},  {"2", 175, "3.5"}, {" 1.5 ", 150, "2.25"},
        {"abc", 125, "1.25"}, {"0", 150, "1.5"}, {"-2", 150, "1.5"}, {"inf", 200, "2"}, {"1", 100, "1"},
    };
    for (const auto& r : tabulka)
        EXPECT_EQ(NasobokMierky(r.prostredie, r.mierka), QByteArray(r.vysledok)) << r.prostredie << " " << r.mierka;
}

TEST_F(DisplaySizeTest, TheBoxOffersTheFiveSizesBelowTheOptionsAndSaysWhenTheyTakeEffect) {
    Spusti();
    Hlavne().NastaveniaProgramuItemClick();
    TNastaveniaForm& okno = Nastavenia();
    QComboBox* box = okno.VelkostZobrazeniaComboBox;
    std::vector<QString> polozky;
    for (int i = 0; i < box->count(); ++i)
        polozky.push_back(box->itemText(i));
    EXPECT_EQ(polozky, (std::vector<QString>{QStringLiteral("100 %"), QStringLiteral("125 %"), QStringLiteral("150 %"),
                                             QStringLiteral("175 %"), QStringLiteral("200 %")}));
    EXPECT_EQ(okno.VelkostZobrazeniaLabel->text(), QStringLiteral("Veľkosť zobrazenia:"));
    EXPECT_EQ(okno.Mierka(), 100);
    // Below the group box, and inside the window.
    for (const QWidget* w : {static_cast<QWidget*>(okno.VelkostZobrazeniaLabel), static_cast<QWidget*>(box),
                             static_cast<QWidget*>(okno.ZmenaMierkyLabel)}) {
        EXPECT_GT(w->geometry().top(), okno.HlavneGroupBox->geometry().bottom()) << w->objectName().toStdString();
        EXPECT_TRUE(okno.rect().contains(w->geometry())) << w->objectName().toStdString();
    }

    EXPECT_FALSE(okno.ZmenaMierkyLabel->isVisible());
    box->setCurrentIndex(box->findText(QStringLiteral("150 %")));
    EXPECT_EQ(okno.Mierka(), 150);
    EXPECT_TRUE(okno.ZmenaMierkyLabel->isVisible());
    EXPECT_EQ(okno.ZmenaMierkyLabel->text(), QStringLiteral("Zmena sa prejaví po novom spustení programu."));
    // Back to the size this run has: nothing waits for the next start.
    box->setCurrentIndex(0);
    EXPECT_FALSE(okno.ZmenaMierkyLabel->isVisible());
}

TEST_F(DisplaySizeTest, TheSizeIsASeventhLineOnlyWhenNotTheDesignedOne) {
    Spusti();
    Hlavne().move(155, 129);
    QComboBox* box = Nastavenia().VelkostZobrazeniaComboBox;
    box->setCurrentIndex(box->findText(QStringLiteral("175 %")));
    Vykonaj("DatabazaKoniecItem");
    EXPECT_EQ(Obsah(SuborNastaveni()), QByteArray("auto_ukladanie_pri_zatvarani = 0;\r\n"
                                                  "vypis_x = 1;\r\n"
                                                  "auto_pridavanie_potravin = 1;\r\n"
                                                  "vypis_mnozstvo = 1;\r\n"
                                                  "poz_x = 155;\r\n"
                                                  "poz_y = 129;\r\n"
                                                  "mierka = 175;\r\n"));
    okna.reset();

    // The next start shows what was chosen, with the note: this run did not
    // start at that size.
    Spusti();
    EXPECT_EQ(Nastavenia().Mierka(), 175);
    Hlavne().NastaveniaProgramuItemClick();
    EXPECT_TRUE(Nastavenia().ZmenaMierkyLabel->isVisible());
    Nastavenia().VelkostZobrazeniaComboBox->setCurrentIndex(0);
    Hlavne().move(155, 129);
    Vykonaj("DatabazaKoniecItem");
    EXPECT_FALSE(Obsah(SuborNastaveni()).contains("mierka"));
    okna.reset();

    // A size the window does not offer is the designed one.
    Zapis(SuborNastaveni(), "mierka = 130;\r\n");
    Spusti();
    EXPECT_EQ(Nastavenia().Mierka(), 100);
}

// Ctrl+plus and Ctrl+minus in either list: both lists' type grows and
// shrinks, within bounds, and rows grow with it.
TEST_F(DisplaySizeTest, ListTypeSizeFollowsCtrlPlusAndMinusInBothLists) {
    Spusti();
    OtvorUkazku();
    Hlavne().activateWindow();
    TZoznamBox* jedla = Zoznam("JedlaListBox");
    TZoznamBox* potraviny = Zoznam("PotravinyListBox");
    const int povodna = jedla->VelkostPisma();
    ASSERT_EQ(potraviny->VelkostPisma(), povodna);
    const int riadok = jedla->visualRect(jedla->model()->index(0, 0)).height();

    potraviny->setFocus();
    QTRY_VERIFY(potraviny->hasFocus());
    QTest::keyClick(potraviny, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(potraviny, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(potraviny->VelkostPisma(), povodna + 2 * TZoznamBox::KrokPisma);
    EXPECT_EQ(jedla->VelkostPisma(), povodna + 2 * TZoznamBox::KrokPisma);
    jedla->doItemsLayout();
    EXPECT_GT(jedla->visualRect(jedla->model()->index(0, 0)).height(), riadok);

    jedla->setFocus();
    QTRY_VERIFY(jedla->hasFocus());
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(jedla, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(jedla->VelkostPisma(), TZoznamBox::NajmensiePismo);
    EXPECT_EQ(potraviny->VelkostPisma(), TZoznamBox::NajmensiePismo);
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(jedla, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(jedla->VelkostPisma(), TZoznamBox::NajvacsiePismo);
    // The items are the same; only their type changed.
    EXPECT_EQ(Polozky(jedla), UkazkaJedla);
}

} // namespace

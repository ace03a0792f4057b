// The settings and about windows, the options taking effect on the open
// database's lists, and the settings file written at the end and read at the
// next start.

#include "core/database.h"
#include "ui/main/MainUnit.h"
#include "ui/program_fixture.h"
#include "ui/settings/NastaveniaUnit.h"
#include "ui/settings/OprogrameUnit.h"
#include "ui/widgets/list_box.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <algorithm>

namespace {

using SettingsTest = ProgramTest;

// Removes the first " !!!" and everything after it from each entry and leaves other entries as
// they are. For example, "Cibuľa !!!" becomes "Cibuľa". This builds the expected lists for when
// the mark option is off.
std::vector<std::string> bezZnaciek(std::vector<std::string> polozky) {
    for (std::string& p : polozky)
        if (const auto i = p.find(" !!!"); i != std::string::npos)
            p.erase(i);
    return polozky;
}

TEST_F(SettingsTest, MarksComeAndGoInBothListsAtOnce) {
    Spusti();
    OtvorUkazku();
    // One click turns Vypisx off in the open database and redraws both lists without marks. The
    // second click brings back the sample's marked entries.
    Volba("VypisxCheckBox")->click();
    EXPECT_FALSE(Hlavne().Databaza()->Vypisx);
    EXPECT_EQ(Polozky(Zoznam("PotravinyListBox")), bezZnaciek(UkazkaPotraviny));
    EXPECT_EQ(Polozky(Zoznam("JedlaListBox")), bezZnaciek(UkazkaJedla));
    Volba("VypisxCheckBox")->click();
    EXPECT_TRUE(Hlavne().Databaza()->Vypisx);
    EXPECT_EQ(Polozky(Zoznam("PotravinyListBox")), UkazkaPotraviny);
    EXPECT_EQ(Polozky(Zoznam("JedlaListBox")), UkazkaJedla);
}

TEST_F(SettingsTest, QuantitiesGoFromTheFoodsAndTheMealsKeepTheirSelection) {
    Spusti();
    OtvorUkazku();
    KlikniNaPolozku(Zoznam("JedlaListBox"), 1, false);
    Volba("VypisMnozstvoCheckBox")->click();
    EXPECT_FALSE(Hlavne().Databaza()->VypisMnozstvo);
    // With quantities off, the food list still shows marks, while the meal list keeps both its
    // entries and the row selected before the click.
    EXPECT_EQ(Polozky(Zoznam("PotravinyListBox")),
              (std::vector<std::string>{"Cibuľa !!!", "Maslo", "Mlieko !!!", "Mrkva", "Múka", "Zemiaky"}));
    EXPECT_EQ(Polozky(Zoznam("JedlaListBox")), UkazkaJedla);
    EXPECT_EQ(VybranePolozky(Zoznam("JedlaListBox")), (std::vector<std::string>{"Mrkvový šalát"}));
}

TEST_F(SettingsTest, AutomaticFoodsRefillBothListsAndClearTheirSelection) {
    Spusti();
    OtvorUkazku();
    KlikniNaPolozku(Zoznam("JedlaListBox"), 1, false);
    KlikniNaPolozku(Zoznam("PotravinyListBox"), 1, false);
    // Turning automatic foods off refills both lists with the same entries but leaves neither with
    // a selection.
    Volba("AutoPotravinyCheckBox")->click();
    EXPECT_FALSE(Hlavne().Databaza()->AutoPotraviny);
    EXPECT_EQ(Polozky(Zoznam("PotravinyListBox")), UkazkaPotraviny);
    EXPECT_EQ(Polozky(Zoznam("JedlaListBox")), UkazkaJedla);
    EXPECT_EQ(Zoznam("PotravinyListBox")->PocetVybranych(), 0);
    EXPECT_EQ(Zoznam("JedlaListBox")->PocetVybranych(), 0);
}

TEST_F(SettingsTest, WithoutADatabaseOnlyTheBoxesChangeAndTheNextDatabaseTakesThem) {
    Spusti();
    // Each box starts checked here, so one click each turns all three options off before any
    // database is open.
    for (const char* volba : {"VypisxCheckBox", "VypisMnozstvoCheckBox", "AutoPotravinyCheckBox"})
        Volba(volba)->click();
    OtvorUkazku();
    const TDatabaza& db = *Hlavne().Databaza();
    EXPECT_FALSE(db.Vypisx);
    EXPECT_FALSE(db.VypisMnozstvo);
    EXPECT_FALSE(db.AutoPotraviny);
    // The database opened afterwards takes the three unchecked states, so its food list shows no
    // marks.
    EXPECT_EQ(Polozky(Zoznam("PotravinyListBox")),
              (std::vector<std::string>{"Cibuľa", "Maslo", "Mlieko", "Mrkva", "Múka", "Zemiaky"}));
}

TEST_F(SettingsTest, SettingsAndAboutWindowsOpenFromTheMenuAtAnyTime) {
    Spusti();
    TMainForm& h = Hlavne();
    Vykonaj("NastaveniaProgramuItem");
    TNastaveniaForm& nastavenia = Nastavenia();
    EXPECT_TRUE(nastavenia.isVisible());
    EXPECT_EQ(nastavenia.windowTitle(), QStringLiteral("Nastavenia"));
    // Centred over the main window; a window's frame is known only once it
    // was shown, so the first showing may be off by half a title bar.
    EXPECT_LE((nastavenia.frameGeometry().center() - h.frameGeometry().center()).manhattanLength(), 20);
    // Again: the same window comes to the front where it is.
    nastavenia.move(nastavenia.pos() + QPoint(5, 5));
    const QPoint kde = nastavenia.pos();
    // Opening again must not recentre the window, so the nudged position proves the same window
    // was only brought to the front.
    Vykonaj("NastaveniaProgramuItem");
    EXPECT_TRUE(nastavenia.isVisible());
    EXPECT_EQ(nastavenia.pos(), kde);

    Vykonaj("OprogrameItem");
    // The about window is looked up by its object name among the main window's children.
    auto* oprograme = h.findChild<TOprogrameForm*>(QStringLiteral("OprogrameForm"));
    ASSERT_NE(oprograme, nullptr);
    EXPECT_TRUE(oprograme->isVisible());
    EXPECT_EQ(oprograme->windowTitle(), QStringLiteral("O programe"));
    EXPECT_EQ(oprograme->Label1->text(), QStringLiteral("Zelvora"));
    EXPECT_EQ(oprograme->VerziaLabel->text(), QStringLiteral("v1.0"));
    EXPECT_EQ(oprograme->Label3->text(), QStringLiteral("Freeware"));
    EXPECT_FALSE(oprograme->Image1->pixmap().isNull());
}

TEST_F(SettingsTest, FileWrittenAtTheEndHoldsTheSixLines) {
    Spusti();
    Hlavne().move(155, 129);
    Vykonaj("DatabazaKoniecItem");
    // The values written are the checkbox defaults (only auto-saving off) and the position the
    // main window was moved to. Each line ends in CR LF.
    EXPECT_EQ(Obsah(SuborNastaveni()), QByteArray("auto_ukladanie_pri_zatvarani = 0;\r\n"
                                                  "vypis_x = 1;\r\n"
                                                  "auto_pridavanie_potravin = 1;\r\n"
                                                  "vypis_mnozstvo = 1;\r\n"
                                                  "poz_x = 155;\r\n"
                                                  "poz_y = 129;\r\n"));
}

TEST_F(SettingsTest, WhatTheEndWritesTheNextStartReads) {
    Spusti();
    // These clicks turn auto-saving on and the marks and automatic foods off. VypisMnozstvo is
    // left at its default, on, and is expected on again after the next start.
    for (const char* volba : {"AutoUkladanieCheckBox", "VypisxCheckBox", "AutoPotravinyCheckBox"})
        Volba(volba)->click();
    Hlavne().move(40, 30);
    Vykonaj("DatabazaKoniecItem");
    // Between the two starts okna is reset, and the second Spusti must then take the four states
    // and the position from the written file.
    okna.reset();

    Spusti();
    EXPECT_TRUE(Volba("AutoUkladanieCheckBox")->isChecked());
    EXPECT_FALSE(Volba("VypisxCheckBox")->isChecked());
    EXPECT_TRUE(Volba("VypisMnozstvoCheckBox")->isChecked());
    EXPECT_FALSE(Volba("AutoPotravinyCheckBox")->isChecked());
    EXPECT_EQ(Hlavne().pos(), QPoint(40, 30));
}

// Returns the top-left corner of a rectangle of the window's size centred on the primary screen's
// available area, without the frame. Example: an area of 1920x1040 at 0,0 and an 800x600 window
// give 560,220.
QPoint stredNaObrazovke(const QWidget& okno) {
    QRect ram(QPoint(), okno.size());
    ram.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    return ram.topLeft();
}

TEST_F(SettingsTest, WithoutAFileTheDesignedStatesAndACentredWindow) {
    Spusti();
    EXPECT_FALSE(Volba("AutoUkladanieCheckBox")->isChecked());
    EXPECT_TRUE(Volba("VypisxCheckBox")->isChecked());
    EXPECT_TRUE(Volba("VypisMnozstvoCheckBox")->isChecked());
    EXPECT_TRUE(Volba("AutoPotravinyCheckBox")->isChecked());
    EXPECT_EQ(Hlavne().pos(), stredNaObrazovke(Hlavne()));
}

TEST_F(SettingsTest, AFileWithOneKeyChangesOnlyThatSetting) {
    // Only vypis_x is given; the other three options and the centred position must stay at their
    // defaults.
    Zapis(SuborNastaveni(), QByteArray("vypis_x = 0;\r\n"));
    Spusti();
    EXPECT_FALSE(Volba("VypisxCheckBox")->isChecked());
    EXPECT_FALSE(Volba("AutoUkladanieCheckBox")->isChecked());
    EXPECT_TRUE(Volba("VypisMnozstvoCheckBox")->isChecked());
    EXPECT_TRUE(Volba("AutoPotravinyCheckBox")->isChecked());
    EXPECT_EQ(Hlavne().pos(), stredNaObrazovke(Hlavne()));
}

TEST_F(SettingsTest, APositionOffTheScreenIsBroughtOnItWhole) {
    const QRect plocha = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char* subor;
        QPoint poloha;
    } pripady[] = {
        {"poz_x = -40;\r\npoz_y = 10;\r\n", {plocha.left(), 10}},
        {"poz_x = 12;\r\npoz_y = -3;\r\n", {12, plocha.top()}},
        {"poz_x = 5000;\r\npoz_y = -3000;\r\n", {}},
        {"poz_x = 2147483647;\r\npoz_y = -2147483648;\r\n", {}},
        {"poz_x = -2147483648;\r\npoz_y = 2147483647;\r\n", {}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.subor);
        Zapis(SuborNastaveni(), QByteArray(p.subor));
        Spusti();
        // Once the window is on screen, with its frame.
        QTRY_VERIFY2(plocha.contains(Hlavne().frameGeometry()), "off the screen");
        if (!p.poloha.isNull()) {
            EXPECT_EQ(Hlavne().pos(), p.poloha);
        }
        // The windows of this start are dropped before the next case writes its file and starts
        // again.
        okna.reset();
    }
}

// Positions at the ends of the 32-bit range: the window comes to the nearest
// edge of the screen, and the end writes where it really stood.
struct TKrajnaPoloha {
    const char* popis;
    const char* x;
    const char* y;
    // Whether the window comes to the right and bottom edges, else to the
    // left and top ones.
    bool vpravo, dole;
    // gtest prints the parameter by its description instead of its raw bytes.
    friend void PrintTo(const TKrajnaPoloha& p, std::ostream* os) { *os << p.popis; }
};

class ExtremePosition : public ProgramTest, public testing::WithParamInterface<TKrajnaPoloha> {};

// The description also becomes each test's name suffix, for example
// Ends/ExtremePosition.…/LargestBoth.
INSTANTIATE_TEST_SUITE_P(
    Ends, ExtremePosition,
    testing::Values(TKrajnaPoloha{"LargestBoth", "2147483647", "2147483647", true, true},
                    TKrajnaPoloha{"SmallestBoth", "-2147483648", "-2147483648", false, false},
                    TKrajnaPoloha{"LargestLeftSmallestTop", "2147483647", "-2147483648", true, false},
                    TKrajnaPoloha{"SmallestLeftLargestTop", "-2147483648", "2147483647", false, true}),
    [](const testing::TestParamInfo<TKrajnaPoloha>& info) { return std::string(info.param.popis); });

TEST_P(ExtremePosition, BringsTheWindowToTheNearestEdgesAndWritesItsPlaceBack) {
    const TKrajnaPoloha& p = GetParam();
    Zapis(SuborNastaveni(), QByteArray("poz_x = ") + p.x + ";\r\npoz_y = " + p.y + ";\r\n");
    Spusti();
    const QRect plocha = QGuiApplication::primaryScreen()->availableGeometry();
    // The frame's size is known once the window is on screen, and the window
    // is then placed again with it.
    QTRY_VERIFY2(plocha.contains(Hlavne().frameGeometry()), "off the screen");
    const QRect ram = Hlavne().frameGeometry();
    // QRect::right() is left plus width minus one, hence the +1. Example: an area from x 0 to 1919
    // and a frame 800 wide give a left edge of 1120.
    EXPECT_EQ(ram.left(), p.vpravo ? plocha.right() - ram.width() + 1 : plocha.left());
    EXPECT_EQ(ram.top(), p.dole ? plocha.bottom() - ram.height() + 1 : plocha.top());

    const QPoint kde = Hlavne().pos();
    Vykonaj("DatabazaKoniecItem");
    const QByteArray zapisane = Obsah(SuborNastaveni());
    // The file must end with the place where the window actually stood after being moved on
    // screen, not with the extreme values that were read.
    EXPECT_TRUE(zapisane.endsWith(QStringLiteral("poz_x = %1;\r\npoz_y = %2;\r\n").arg(kde.x()).arg(kde.y()).toUtf8()))
        << zapisane.toStdString();
}

} // namespace

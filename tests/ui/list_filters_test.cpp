// Browsing the lists: the category boxes, the Z-A toggles and the cross
// filters ">" (foods that the selected meals need) and "<" (meals that need a
// selected food).

#include "core/database.h"
#include "storage/database_file.h"
#include "ui/main/MainUnit.h"
#include "ui/program_fixture.h"
#include "ui/settings/NastaveniaUnit.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/list_box.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace {

// Each test starts with the program running and the sample open, and reaches the four widgets
// through these fields.
class ListFilterTest : public ProgramTest {
protected:
    // The base SetUp runs first, before the program is started and the sample opened.
    void SetUp() override {
        ProgramTest::SetUp();
        Spusti();
        OtvorUkazku();
        jedla = Zoznam("JedlaListBox");
        potraviny = Zoznam("PotravinyListBox");
        kategorieJedal = Kategorie("KategorieJedalComboBox");
        kategoriePotravin = Kategorie("KategoriePotravinComboBox");
    }

    void Klikni(const char* tlacidlo) { QTest::mouseClick(Tlacidlo(tlacidlo), Qt::LeftButton); }
    bool Stlacene(const char* tlacidlo) const { return Tlacidlo(tlacidlo)->isChecked(); }

    // Takes the list by value and returns it reversed; the Z-A order is the A-Z sample read
    // backwards.
    static std::vector<std::string> Obratene(std::vector<std::string> polozky) {
        std::reverse(polozky.begin(), polozky.end());
        return polozky;
    }

    // Null until SetUp finds the widgets by name.
    TZoznamBox* jedla = nullptr;
    TZoznamBox* potraviny = nullptr;
    TKategorieBox* kategorieJedal = nullptr;
    TKategorieBox* kategoriePotravin = nullptr;
};

TEST_F(ListFilterTest, ZToATogglesReverseTheirListAndSetTheOrderFlag) {
    Klikni("ZAPotravinyToggleBox");
    EXPECT_EQ(Polozky(potraviny), Obratene(UkazkaPotraviny));
    // Z-A clears the ascending flag in the database as well as reordering the list.
    EXPECT_FALSE(Hlavne().Databaza()->PotravinyVzostupne);
    // Each toggle orders only its own list.
    EXPECT_EQ(Polozky(jedla), UkazkaJedla);
    Klikni("ZAJedlaToggleBox");
    EXPECT_EQ(Polozky(jedla), Obratene(UkazkaJedla));
    EXPECT_FALSE(Hlavne().Databaza()->JedlaVzostupne);
    // A second click releases the toggle: A-Z again, and the flag is back to true.
    Klikni("ZAPotravinyToggleBox");
    EXPECT_EQ(Polozky(potraviny), UkazkaPotraviny);
    EXPECT_TRUE(Hlavne().Databaza()->PotravinyVzostupne);
    // The order is no change of the records.
    EXPECT_TRUE(Hlavne().Databaza()->Ulozena);
}

TEST_F(ListFilterTest, CategoryBoxesFilterTheirList) {
    VyberKategoriu(kategoriePotravin, "zelenina");
    EXPECT_EQ(Polozky(potraviny), (std::vector<std::string>{"Cibuľa | 0 ks !!!", "Mrkva | 4 ks", "Zemiaky | 3 kg"}));
    VyberKategoriu(kategorieJedal, "polievky");
    EXPECT_EQ(Polozky(jedla), (std::vector<std::string>{"Zemiaková polievka !!!"}));
    // A meal category leaves the foods at their own "zelenina".
    EXPECT_EQ(Polozky(potraviny).size(), 3u);
    VyberKategoriu(kategoriePotravin, "všetko");
    EXPECT_EQ(Polozky(potraviny), UkazkaPotraviny);
}

TEST_F(ListFilterTest, FoodsFollowTheSelectedMealsWhileGreaterThanIsPressed) {
    // Pressed with nothing selected: the food list waits for a click.
    Klikni("ZobrazPotravinyToggleBox");
    EXPECT_EQ(Polozky(potraviny), UkazkaPotraviny);
    // Palacinky needs Mlieko and Múka, so only these two remain.
    KlikniNaPolozku(jedla, 2, false); // Palacinky
    EXPECT_EQ(Polozky(potraviny), (std::vector<std::string>{"Mlieko | 0 l !!!", "Múka | 2 kg"}));
    // With two meals selected, the foods of both show once each, in list order.
    KlikniNaPolozku(jedla, 3); // and Zemiaková polievka
    EXPECT_EQ(Polozky(potraviny), (std::vector<std::string>{"Cibuľa | 0 ks !!!", "Mlieko | 0 l !!!", "Mrkva | 4 ks",
                                                            "Múka | 2 kg", "Zemiaky | 3 kg"}));
    // The category still counts; the selection of the meals stays.
    VyberKategoriu(kategoriePotravin, "zelenina");
    // The category and ">" combine: of the five foods, only those in "zelenina".
    EXPECT_EQ(Polozky(potraviny), (std::vector<std::string>{"Cibuľa | 0 ks !!!", "Mrkva | 4 ks", "Zemiaky | 3 kg"}));
    EXPECT_EQ(VybranePolozky(jedla), (std::vector<std::string>{"Palacinky !!!", "Zemiaková polievka !!!"}));
    // Released: the category alone.
    Klikni("ZobrazPotravinyToggleBox");
    EXPECT_EQ(Polozky(potraviny), (std::vector<std::string>{"Cibuľa | 0 ks !!!", "Mrkva | 4 ks", "Zemiaky | 3 kg"}));
}

// Chlieb s maslom is selected before ">" is pressed; the foods narrow at the press itself.
TEST_F(ListFilterTest, PressingGreaterThanWithMealsSelectedFiltersAtOnce) {
    KlikniNaPolozku(jedla, 0, false); // Chlieb s maslom
    // Without ">" the meal selection leaves the foods untouched.
    EXPECT_EQ(Polozky(potraviny), UkazkaPotraviny);
    Klikni("ZobrazPotravinyToggleBox");
    EXPECT_EQ(Polozky(potraviny), (std::vector<std::string>{"Maslo | 25 dag"}));
}

TEST_F(ListFilterTest, MealsFollowTheSelectedFoodNamedWithoutQuantityAndMark) {
    Klikni("ZobrazJedlaToggleBox");
    KlikniNaPolozku(potraviny, 4, false); // Múka | 2 kg
    EXPECT_EQ(Polozky(jedla), (std::vector<std::string>{"Palacinky !!!"}));
    // A plain click replaces the selection, so only Mrkva counts: both meals that need it.
    KlikniNaPolozku(potraviny, 3, false); // Mrkva | 4 ks
    EXPECT_EQ(Polozky(jedla), (std::vector<std::string>{"Mrkvový šalát", "Zemiaková polievka !!!"}));
    // A marked food is found by its name too.
    KlikniNaPolozku(potraviny, 0, false); // Cibuľa | 0 ks !!!
    EXPECT_EQ(Polozky(jedla), (std::vector<std::string>{"Zemiaková polievka !!!"}));
    // Cibuľa's only meal is no salad, so "šaláty" combined with it leaves nothing.
    VyberKategoriu(kategorieJedal, "šaláty");
    EXPECT_EQ(Polozky(jedla), (std::vector<std::string>{}));
}

TEST_F(ListFilterTest, WithoutQuantitiesTheSelectedFoodIsItsWholeText) {
    // With both settings off the lists show bare names, without quantity or mark.
    Nastavenia().VypisMnozstvoCheckBox->setChecked(false);
    Nastavenia().VypisxCheckBox->setChecked(false);
    Klikni("ZobrazJedlaToggleBox");
    KlikniNaPolozku(potraviny, 4, false);
    ASSERT_EQ(VybranePolozky(potraviny), (std::vector<std::string>{"Múka"}));
    EXPECT_EQ(Polozky(jedla), (std::vector<std::string>{"Palacinky"}));
}

TEST_F(ListFilterTest, PressingOneCrossToggleReleasesTheOther) {
    Klikni("ZobrazJedlaToggleBox");
    KlikniNaPolozku(potraviny, 4, false);
    ASSERT_EQ(Polozky(jedla), (std::vector<std::string>{"Palacinky !!!"}));
    KlikniNaPolozku(jedla, 0, false);
    Klikni("ZobrazPotravinyToggleBox");
    EXPECT_TRUE(Stlacene("ZobrazPotravinyToggleBox"));
    EXPECT_FALSE(Stlacene("ZobrazJedlaToggleBox"));
    // The meal list is back at its category, refilled with nothing selected,
    // so the food list waits for the next click among the meals.
    EXPECT_EQ(Polozky(jedla), UkazkaJedla);
    EXPECT_EQ(jedla->PocetVybranych(), 0);
    EXPECT_EQ(Polozky(potraviny), UkazkaPotraviny);
    // The food list was refilled by the release, yet Múka stays selected in it.
    EXPECT_EQ(VybranePolozky(potraviny), (std::vector<std::string>{"Múka | 2 kg"}));
    KlikniNaPolozku(jedla, 1, false);
    // Mrkvový šalát needs only Mrkva.
    EXPECT_EQ(Polozky(potraviny), (std::vector<std::string>{"Mrkva | 4 ks"}));
}

// Reordering the foods drops the "<" narrowing even though the toggle stays pressed.
TEST_F(ListFilterTest, ZToAOfTheFoodsReturnsTheRestrictedMealsToTheirCategory) {
    Klikni("ZobrazJedlaToggleBox");
    KlikniNaPolozku(potraviny, 4, false);
    ASSERT_EQ(Polozky(jedla).size(), 1u);
    Klikni("ZAPotravinyToggleBox");
    EXPECT_EQ(Polozky(potraviny), Obratene(UkazkaPotraviny));
    EXPECT_EQ(Polozky(jedla), UkazkaJedla);
    // "<" stays pressed; only the list was refilled.
    EXPECT_TRUE(Stlacene("ZobrazJedlaToggleBox"));
}

TEST_F(ListFilterTest, ZToAOfTheMealsLeavesFoodsAloneWithoutGreaterThan) {
    VyberKategoriu(kategoriePotravin, "mliečne");
    // Row 0 of "mliečne" is Maslo.
    KlikniNaPolozku(potraviny, 0, false);
    Klikni("ZAJedlaToggleBox");
    // Without ">", reordering the meals leaves the food category and selection as they were.
    EXPECT_EQ(Polozky(potraviny), (std::vector<std::string>{"Maslo | 25 dag", "Mlieko | 0 l !!!"}));
    EXPECT_EQ(VybranePolozky(potraviny), (std::vector<std::string>{"Maslo | 25 dag"}));
}

TEST_F(ListFilterTest, ClicksDoNothingToTheOtherListWithoutACrossToggle) {
    KlikniNaPolozku(jedla, 2, false);
    KlikniNaPolozku(potraviny, 1, false);
    EXPECT_EQ(Polozky(jedla), UkazkaJedla);
    EXPECT_EQ(Polozky(potraviny), UkazkaPotraviny);
    EXPECT_EQ(VybranePolozky(jedla), (std::vector<std::string>{"Palacinky !!!"}));
}

// Checks that moving the selection with the arrow keys narrows the other list as a click does.
TEST_F(ListFilterTest, KeyboardMovesOfTheSelectionCountAsClicks) {
    Klikni("ZobrazPotravinyToggleBox");
    KlikniNaPolozku(jedla, 0, false);
    // The key clicks below need the meal list to have focus.
    jedla->setFocus();
    // Down moves from Chlieb s maslom to Mrkvový šalát, whose only food is Mrkva.
    QTest::keyClick(jedla, Qt::Key_Down);
    EXPECT_EQ(VybranePolozky(jedla), (std::vector<std::string>{"Mrkvový šalát"}));
    EXPECT_EQ(Polozky(potraviny), (std::vector<std::string>{"Mrkva | 4 ks"}));
}

// Names that hold what the lists add to them: the selected item leads to its
// record, not to a name read back out of its text ("Čili !!! extra" is no
// "Čili", "Olej | slnečnicový" shown with its quantity is no "Olej").
TEST_F(ListFilterTest, NamesHoldingTheMarkOrTheQuantitySeparatorFilterAsThemselves) {
    {
        // The records are built and saved in their own block, then opened through the program like
        // any file.
        TDatabaza db(true, true, false, "Domov");
        ASSERT_TRUE(db.PridajPotravinu("Čili", "", 5, "ks", ""));
        ASSERT_TRUE(db.PridajPotravinu("Čili !!! extra", "", 0, "ks", ""));
        ASSERT_TRUE(db.PridajPotravinu("Olej", "", 1, "l", ""));
        ASSERT_TRUE(db.PridajPotravinu("Olej | slnečnicový", "", 2, "l", ""));
        ASSERT_TRUE(db.PridajJedlo("Guláš", "", "Čili 1 ks", "", false));
        ASSERT_TRUE(db.PridajJedlo("Guláš !!! pálivý", "", "Čili !!! extra 1 ks", "", false));
        ASSERT_TRUE(db.PridajJedlo("Hranolky", "", "Olej | slnečnicový 1 l", "", false));
        ASSERT_TRUE(db.PridajJedlo("Šalát", "", "Olej 1 l", "", false));
        ASSERT_TRUE(UlozDoSuboru(db, CestaUtf8(QStringLiteral("cili.dat"))));
    }
    Otvor(Cesta(QStringLiteral("cili.dat")));
    // Each quantity is shown after " | " and a zero one adds the mark, so two of these names
    // already contain what the list appends.
    ASSERT_EQ(Polozky(potraviny), (std::vector<std::string>{"Čili | 5 ks", "Čili !!! extra | 0 ks !!!", "Olej | 1 l",
                                                            "Olej | slnečnicový | 2 l"}));
    // Guláš !!! pálivý needs a food at zero, so its shown text ends in a second mark.
    ASSERT_EQ(Polozky(jedla), (std::vector<std::string>{"Guláš", "Guláš !!! pálivý !!!", "Hranolky", "Šalát"}));

    Klikni("ZobrazJedlaToggleBox");
    // Row 1 is Čili !!! extra: only the meal that needs it, not Guláš, which needs Čili.
    KlikniNaPolozku(potraviny, 1, false);
    EXPECT_EQ(Polozky(jedla), (std::vector<std::string>{"Guláš !!! pálivý !!!"}));
    // Row 3 is Olej | slnečnicový: Hranolky, not Šalát, which needs Olej.
    KlikniNaPolozku(potraviny, 3, false);
    EXPECT_EQ(Polozky(jedla), (std::vector<std::string>{"Hranolky"}));

    // Pressing ">" releases "<" and brings the meal list back to its full category, so rows 1 and
    // 2 below are Guláš !!! pálivý and Hranolky.
    Klikni("ZobrazPotravinyToggleBox");
    KlikniNaPolozku(jedla, 1, false);
    EXPECT_EQ(Polozky(potraviny), (std::vector<std::string>{"Čili !!! extra | 0 ks !!!"}));
    KlikniNaPolozku(jedla, 2, false);
    // Hranolky's food is Olej | slnečnicový, not Olej.
    EXPECT_EQ(Polozky(potraviny), (std::vector<std::string>{"Olej | slnečnicový | 2 l"}));
}

} // namespace

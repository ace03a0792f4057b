// Deleting records from the main window's lists by button, menu and key, and
// what it does to the category boxes, the other list and the status bar.

#include "core/database.h"
#include "storage/database_size.h"
#include "ui/main/MainUnit.h"
#include "ui/platform/text_conversion.h"
#include "ui/program_fixture.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/list_box.h"

#include <QPushButton>
#include <QTest>

namespace {

using DeleteTest = ProgramTest;

// The three ways a case deletes: Klaves presses Delete on the list itself, Tlacidlo clicks the
// list's delete button, and Menu runs the list's delete item from the records menu.
enum class TSposob { Klaves, Tlacidlo, Menu };

// One case: which list to use, what to select and how to delete it, then what the list, the
// category box and the other list hold afterwards.
struct TOdstranenie {
    // Becomes the generated test name, so each case needs a different one made of letters and
    // digits only.
    const char* popis;
    // True works on the meal list, its category box, button and menu item; false on the foods. It
    // also picks the starting count in the final check: 4 meals or 6 foods.
    bool jedla;
    // The category picked before; none: "všetko" as after opening.
    const char* kategoria;
    // Rows clicked in this order, counted in the list as the category left it. The first click
    // replaces the selection and each later one adds to it.
    std::vector<int> vyber;
    TSposob sposob;
    // The list's texts afterwards, in display order; empty once the last record of its kind is
    // gone.
    std::vector<std::string> zoznam;
    // The category box empties along with its list, as the two Last... cases show.
    std::vector<std::string> kategorie;
    // The selected category afterwards; none when the box is empty.
    const char* vybrana;
    // The other list's texts afterwards, marks included.
    std::vector<std::string> inyZoznam;
    // The item selected afterwards in this list, where the first deleted
    // record was; none when the list is empty.
    const char* miesto = nullptr;
    // The notice that says what was deleted.
    const char* oznam = nullptr;
    // Called by googletest when it prints a parameter, so failure messages show the description.
    friend void PrintTo(const TOdstranenie& p, std::ostream* os) { *os << p.popis; }
};

// The parameterized fixture; DeleteTest is the plain one for the tests after it.
class Delete : public ProgramTest, public testing::WithParamInterface<TOdstranenie> {};

// The sample meals as shown once Maslo and Mrkva are deleted: each of them now carries the mark.
const std::vector<std::string> jedlaBezMaslaAMrkvy = {"Chlieb s maslom !!!", "Mrkvový šalát !!!", "Palacinky !!!",
                                                      "Zemiaková polievka !!!"};

// Worked cases: in "zelenina" (Cibuľa, Mrkva, Zemiaky) deleting row 0 leaves two records, so the
// box keeps "zelenina" and Mrkva takes Cibuľa's place. "suroviny" holds only Múka, so deleting it
// drops that category, the box falls back to "všetko" and Zemiaky, which followed Múka, is
// selected. The notice names a single record by its bare name and counts several.
INSTANTIATE_TEST_SUITE_P(Cases, Delete,
                         testing::Values(TOdstranenie{"ThreeFoodsByDeleteKey",
                                                      false,
                                                      nullptr,
                                                      {0, 1, 3},
                                                      TSposob::Klaves,
                                                      {"Mlieko | 0 l !!!", "Múka | 2 kg", "Zemiaky | 3 kg"},
                                                      {"mliečne", "suroviny", "zelenina", "všetko"},
                                                      "všetko",
                                                      jedlaBezMaslaAMrkvy,
                                                      "Mlieko | 0 l !!!",
                                                      "Odstránené: 3 potraviny (Ctrl+Z vráti)."},
                                         TOdstranenie{"OnlyFoodOfTheChosenCategory",
                                                      false,
                                                      "suroviny",
                                                      {0},
                                                      TSposob::Tlacidlo,
                                                      {"Cibuľa | 0 ks !!!", "Maslo | 25 dag", "Mlieko | 0 l !!!",
                                                       "Mrkva | 4 ks", "Zemiaky | 3 kg"},
                                                      {"mliečne", "zelenina", "všetko"},
                                                      "všetko",
                                                      UkazkaJedla,
                                                      "Zemiaky | 3 kg",
                                                      "Odstránené: Múka (Ctrl+Z vráti)."},
                                         TOdstranenie{"FoodOfACategoryThatKeepsOthers",
                                                      false,
                                                      "zelenina",
                                                      {0},
                                                      TSposob::Menu,
                                                      {"Mrkva | 4 ks", "Zemiaky | 3 kg"},
                                                      {"mliečne", "suroviny", "zelenina", "všetko"},
                                                      "zelenina",
                                                      UkazkaJedla,
                                                      "Mrkva | 4 ks",
                                                      "Odstránené: Cibuľa (Ctrl+Z vráti)."},
                                         TOdstranenie{"LastFoodsOfTheDatabase",
                                                      false,
                                                      nullptr,
                                                      {0, 1, 2, 3, 4, 5},
                                                      TSposob::Tlacidlo,
                                                      {},
                                                      {},
                                                      nullptr,
                                                      {"Chlieb s maslom !!!", "Mrkvový šalát !!!", "Palacinky !!!",
                                                       "Zemiaková polievka !!!"},
                                                      nullptr,
                                                      "Odstránené: 6 potravín (Ctrl+Z vráti)."},
                                         TOdstranenie{"MealByButton",
                                                      true,
                                                      nullptr,
                                                      {2},
                                                      TSposob::Tlacidlo,
                                                      {"Chlieb s maslom", "Mrkvový šalát", "Zemiaková polievka !!!"},
                                                      {"polievky", "raňajky", "šaláty", "všetko"},
                                                      "všetko",
                                                      UkazkaPotraviny,
                                                      "Zemiaková polievka !!!",
                                                      "Odstránené: Palacinky (Ctrl+Z vráti)."},
                                         TOdstranenie{"OnlyMealOfTheChosenCategoryByMenu",
                                                      true,
                                                      "sladké",
                                                      {0},
                                                      TSposob::Menu,
                                                      {"Chlieb s maslom", "Mrkvový šalát", "Zemiaková polievka !!!"},
                                                      {"polievky", "raňajky", "šaláty", "všetko"},
                                                      "všetko",
                                                      UkazkaPotraviny,
                                                      "Zemiaková polievka !!!",
                                                      "Odstránené: Palacinky (Ctrl+Z vráti)."},
                                         TOdstranenie{"LastMealsByDeleteKey",
                                                      true,
                                                      nullptr,
                                                      {0, 1, 2, 3},
                                                      TSposob::Klaves,
                                                      {},
                                                      {},
                                                      nullptr,
                                                      UkazkaPotraviny,
                                                      nullptr,
                                                      "Odstránené: 4 jedlá (Ctrl+Z vráti)."}),
                         [](const testing::TestParamInfo<TOdstranenie>& info) {
                             // Test names come from popis, as in
                             // Cases/Delete.ThreeFoodsByDeleteKey.
                             return std::string(info.param.popis);
                         });

TEST_P(Delete, RemovesTheSelectedRecordsAndKeepsTheCategoryWhileItHasRecords) {
    const TOdstranenie& p = GetParam();
    // The sample database gives the 6 foods and 4 meals that the final count check starts from.
    Spusti();
    OtvorUkazku();
    TZoznamBox* zoznam = Zoznam(p.jedla ? "JedlaListBox" : "PotravinyListBox");
    TZoznamBox* iny = Zoznam(p.jedla ? "PotravinyListBox" : "JedlaListBox");
    TKategorieBox* kategorie = Kategorie(p.jedla ? "KategorieJedalComboBox" : "KategoriePotravinComboBox");
    // Without a category the box stays at "všetko", where the sample opens.
    if (p.kategoria)
        VyberKategoriu(kategorie, p.kategoria);
    // The third argument is false only for the first row, so later rows extend the selection.
    for (size_t i = 0; i < p.vyber.size(); ++i)
        KlikniNaPolozku(zoznam, p.vyber[i], i > 0);
    // Selecting in the other list before the delete lets the check below prove that refilling it
    // cleared the selection.
    KlikniNaPolozku(iny, 0, false);
    switch (p.sposob) {
    case TSposob::Klaves:
        // The key goes to the list widget, not to the window.
        QTest::keyClick(zoznam, Qt::Key_Delete);
        break;
    case TSposob::Tlacidlo:
        QTest::mouseClick(Tlacidlo(p.jedla ? "OdstranitJedloButton" : "OdstranitPotravinuButton"), Qt::LeftButton);
        break;
    case TSposob::Menu:
        Vykonaj(p.jedla ? "ZaznamyJedlaOdstranitItem" : "ZaznamyPotravinyOdstranitItem");
        break;
    }

    // Polozky gives the displayed texts, with quantity and mark, so the expectations are spelled
    // as shown.
    EXPECT_EQ(Polozky(zoznam), p.zoznam);
    EXPECT_EQ(Polozky(iny), p.inyZoznam);
    EXPECT_EQ(Polozky(kategorie), p.kategorie);
    // An empty box has no meaningful current text, so it and a null vybrana both compare as the
    // empty string.
    EXPECT_EQ(kategorie->count() ? Utf8(kategorie->currentText()) : std::string(), p.vybrana ? p.vybrana : "");
    // Both lists were refilled; this one keeps the place of the first
    // deleted record.
    EXPECT_EQ(VybranePolozky(zoznam), p.miesto ? std::vector<std::string>{p.miesto} : std::vector<std::string>{});
    // The other list was refilled too, and nothing in it stays selected.
    EXPECT_EQ(iny->PocetVybranych(), 0);
    // No question; a notice says what went, and the change shows in the
    // status bar.
    EXPECT_TRUE(dialogy.Spravy().empty());
    // ZobrazeneOznamenie is compared with std::nullopt elsewhere, so no notice at all would fail
    // here as well.
    EXPECT_EQ(ZobrazeneOznamenie(), QString::fromUtf8(p.oznam));
    const TDatabaza& db = *Hlavne().Databaza();
    // The "*" after the file name marks the database as changed since it was saved.
    EXPECT_EQ(Panely()[0], QStringLiteral(" domov.dat*"));
    // The expected size comes from the same function over the database after the delete, so any
    // size passes as long as the panel shows the current one.
    EXPECT_EQ(Panely()[2], QStringLiteral(" veľkosť: ") + ZUtf8(VelkostDatabazy(db)));
    EXPECT_EQ(Panely()[3], QStringLiteral(" jedlá: %1, potraviny: %2").arg(db.PocetJedal()).arg(db.PocetPotravin()));
    // For example ThreeFoodsByDeleteKey leaves 6 - 3 = 3 foods and LastMealsByDeleteKey leaves 4 -
    // 4 = 0 meals.
    EXPECT_EQ(p.jedla ? db.PocetJedal() : db.PocetPotravin(), (p.jedla ? 4 : 6) - int32_t(p.vyber.size()));
}

// Checks that other keys never delete and that Delete still works with Shift held.
TEST_F(DeleteTest, OnlyTheDeleteKeyDeletesWithAnyModifier) {
    Spusti();
    OtvorUkazku();
    TZoznamBox* potraviny = Zoznam("PotravinyListBox");
    // Selects Cibuľa, the first food.
    KlikniNaPolozku(potraviny, 0, false);
    // Neither the full stop (whose code, 46, is the Delete key's in other
    // key tables), Backspace nor Insert deletes.
    for (Qt::Key kluc : {Qt::Key_Period, Qt::Key_Backspace, Qt::Key_Insert})
        QTest::keyClick(potraviny, kluc);
    // Still all 6 foods after the three other keys.
    EXPECT_EQ(Hlavne().Databaza()->PocetPotravin(), 6);
    // With Shift held, Delete removes the one selected food: 6 becomes 5.
    QTest::keyClick(potraviny, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(Hlavne().Databaza()->PocetPotravin(), 5);
}

TEST_F(DeleteTest, NothingSelectedDeletesNothing) {
    Spusti();
    OtvorUkazku();
    // Both the foods' button and the meals' menu item run with empty selections.
    QTest::mouseClick(Tlacidlo("OdstranitPotravinuButton"), Qt::LeftButton);
    Vykonaj("ZaznamyJedlaOdstranitItem");
    // Ulozena stays true: nothing marks the database as changed.
    EXPECT_TRUE(Hlavne().Databaza()->Ulozena);
    EXPECT_EQ(Polozky(Zoznam("PotravinyListBox")), UkazkaPotraviny);
    EXPECT_EQ(Polozky(Zoznam("JedlaListBox")), UkazkaJedla);
    EXPECT_EQ(ZobrazeneOznamenie(), std::nullopt);
}

TEST_F(DeleteTest, AfterADeleteBothListsShowTheirCategoryAloneThoughACrossToggleIsPressed) {
    Spusti();
    OtvorUkazku();
    TZoznamBox* potraviny = Zoznam("PotravinyListBox");
    TZoznamBox* jedla = Zoznam("JedlaListBox");
    // Presses "<", so the meal list follows the selected food.
    QTest::mouseClick(Tlacidlo("ZobrazJedlaToggleBox"), Qt::LeftButton);
    KlikniNaPolozku(potraviny, 4, false); // Múka
    // Múka is needed only by Palacinky, so the meal list has narrowed to it.
    ASSERT_EQ(Polozky(jedla), (std::vector<std::string>{"Palacinky !!!"}));
    QTest::mouseClick(Tlacidlo("OdstranitPotravinuButton"), Qt::LeftButton);
    // The refill after deleting Múka shows every meal of the category, though "<" stays pressed
    // and no food is selected.
    EXPECT_EQ(Polozky(jedla), UkazkaJedla);
    EXPECT_TRUE(Tlacidlo("ZobrazJedlaToggleBox")->isChecked());
}

} // namespace

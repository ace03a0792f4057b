// Cooking the selected meals from the actions menu, by Ctrl+U and from the
// meal list's context menu: the item's state, the question about a meal the
// stock does not cover, the window refilled, and one undo step.

#include "records_fixture.h"

#include "core/database.h"
#include "ui/editors/JedloUnit.h"
#include "ui/main/MainUnit.h"
#include "ui/widgets/list_box.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace {

const std::vector<std::string> PotravinyPoPolievke = {"Cibuľa | 0 ks !!!", "Maslo | 25 dag", "Mlieko | 0 l !!!",
                                                      "Mrkva | 0 ks !!!",  "Múka | 2 kg",    "Zemiaky | 2 kg"};

class CookingTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Spusti();
        OtvorUkazku();
        // Each test reads back only the dialogs of its own steps.
        dialogy.SkontrolujAVycisti();
    }

    TZoznamBox* Jedla() const { return Zoznam("JedlaListBox"); }
    TZoznamBox* Potraviny() const { return Zoznam("PotravinyListBox"); }
    bool MozeVarit() const { return Akcia("AkcieUvaritJedloItem")->isEnabled(); }

    static TSkriptovaneDialogy::TZobrazenaSprava Otazka(const char* jedlo) {
        return {QStringLiteral("Uvariť jedlo"),
                QStringLiteral("Na jedlo „%1“ nie je doma dosť potravín. Uvariť ho aj tak? Chýbajúce potraviny budú "
                               "mať v zásobách 0.")
                    .arg(QString::fromUtf8(jedlo)),
                TIkonaSpravy::Otazka, TTlacidlaSpravy::AnoNie};
    }

    // A right click on a meal, as the user opens the context menu there.
    QMenu* PravyKlik(int riadok) {
        QWidget* plocha = Jedla()->viewport();
        const QPoint kde = Jedla()->visualRect(Jedla()->model()->index(riadok, 0)).center();
        QTest::mouseClick(plocha, Qt::RightButton, Qt::NoModifier, kde);
        QContextMenuEvent udalost(QContextMenuEvent::Mouse, kde, plocha->mapToGlobal(kde));
        QCoreApplication::sendEvent(plocha, &udalost);
        return Menu("JedlaPopupMenu");
    }

    // Chooses an item of an open context menu with the mouse.
    static void Zvol(QMenu* menu, QAction* polozka) {
        ASSERT_TRUE(menu->isVisible());
        ASSERT_TRUE(polozka->isEnabled());
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(polozka).center());
        EXPECT_FALSE(menu->isVisible());
    }
};

TEST_F(CookingTest, MenuItemNeedsADatabaseAndASelectedMeal) {
    const QAction* polozka = Akcia("AkcieUvaritJedloItem");
    EXPECT_EQ(polozka->text(), QStringLiteral("&Uvariť jedlo"));
    EXPECT_EQ(polozka->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_U));
    EXPECT_FALSE(polozka->icon().isNull());
    EXPECT_FALSE(MozeVarit()) << "nothing selected after opening";

    KlikniNaPolozku(Jedla(), 1, false);
    EXPECT_TRUE(MozeVarit());
    KlikniNaPolozku(Potraviny(), 0, false);
    EXPECT_TRUE(MozeVarit()) << "a food selected as well";
    KlikniNaPolozku(Jedla(), 1);
    EXPECT_FALSE(MozeVarit()) << "the meal unselected again";

    // A refill of the meal list drops its selection.
    KlikniNaPolozku(Jedla(), 0, false);
    VyberKategoriu(Kategorie("KategorieJedalComboBox"), "polievky");
    EXPECT_FALSE(MozeVarit());
    KlikniNaPolozku(Jedla(), 0, false);
    ASSERT_TRUE(MozeVarit());

    Vykonaj("DatabazaZatvoritItem");
    EXPECT_FALSE(MozeVarit());
    EXPECT_TRUE(dialogy.Spravy().empty());
}

TEST_F(CookingTest, CtrlUCooksACoveredMealWithoutAQuestionAsOneStep) {
    Hlavne().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Hlavne()));
    KlikniNaPolozku(Jedla(), 0, false); // Chlieb s maslom: Maslo 5 dag
    QTest::keyClick(Jedla(), Qt::Key_U, Qt::ControlModifier);

    EXPECT_TRUE(dialogy.Zobrazene().empty());
    EXPECT_EQ(Polozky(Potraviny())[1], "Maslo | 20 dag");
    EXPECT_EQ(Panely()[0], QStringLiteral(" domov.dat*"));
    EXPECT_EQ(Akcia("ZaznamySpatItem")->text(), QStringLiteral("&Späť: varenie jedla Chlieb s maslom"));

    QTest::keyClick(Jedla(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Polozky(Potraviny()), UkazkaPotraviny);
    EXPECT_EQ(Panely()[0], QStringLiteral(" domov.dat"));
    // Nothing selected now: the shortcut does nothing.
    QTest::keyClick(Jedla(), Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(Polozky(Potraviny()), UkazkaPotraviny);
    EXPECT_FALSE(Akcia("ZaznamySpatItem")->isEnabled());
}

TEST_F(CookingTest, AsksFirstAboutEachMealTheStockDoesNotCoverAndCooksTheRestInListOrder) {
    // The salad is covered; the pancakes and the soup are not. The salad,
    // cooked first, leaves the soup two carrots short of one.
    KlikniNaPolozku(Jedla(), 1, false);
    KlikniNaPolozku(Jedla(), 2);
    KlikniNaPolozku(Jedla(), 3);
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Nie);
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ano);
    Vykonaj("AkcieUvaritJedloItem");

    EXPECT_EQ(dialogy.Spravy(), (std::vector{Otazka("Palacinky"), Otazka("Zemiaková polievka")}));
    EXPECT_EQ(Polozky(Potraviny()), PotravinyPoPolievke);
    EXPECT_EQ(Polozky(Jedla()), (std::vector<std::string>{"Chlieb s maslom", "Mrkvový šalát !!!", "Palacinky !!!",
                                                          "Zemiaková polievka !!!"}));
    EXPECT_EQ(Panely()[0], QStringLiteral(" domov.dat*"));
    EXPECT_EQ(Akcia("ZaznamySpatItem")->text(), QStringLiteral("&Späť: varenie 2 jedál"));

    Vykonaj("ZaznamySpatItem");
    EXPECT_EQ(Polozky(Potraviny()), UkazkaPotraviny);
    EXPECT_EQ(Polozky(Jedla()), UkazkaJedla);
    EXPECT_FALSE(Akcia("ZaznamySpatItem")->isEnabled()) << "all of it was one step";
}

TEST_F(CookingTest, NoToEveryQuestionCooksNothing) {
    KlikniNaPolozku(Jedla(), 2, false);
    KlikniNaPolozku(Jedla(), 3);
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Nie);
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Nie);
    Vykonaj("AkcieUvaritJedloItem");
    EXPECT_EQ(dialogy.Spravy().size(), 2u);
    EXPECT_EQ(Polozky(Potraviny()), UkazkaPotraviny);
    EXPECT_EQ(Panely()[0], QStringLiteral(" domov.dat"));
    EXPECT_FALSE(Akcia("ZaznamySpatItem")->isEnabled());
    EXPECT_EQ(Jedla()->VybranePozicie(), (std::vector<int32_t>{2, 3})) << "nothing refilled";
}

TEST_F(CookingTest, WeighsEachMealAgainstWhatTheMealsBeforeItLeft) {
    // Each is covered alone by the 25 dag of butter; together they are not,
    // so the second is asked about, and a No leaves the first cooked alone.
    ASSERT_TRUE(Hlavne().Databaza()->PridajJedlo("Chlieb s veľa maslom", "", "Maslo 25 dag", "", false));
    Hlavne().ObnovPoUlozeni(TDruhZaznamu::Jedla, "");
    // Chlieb s maslom, Chlieb s veľa maslom, ...
    KlikniNaPolozku(Jedla(), 0, false);
    KlikniNaPolozku(Jedla(), 1);
    ASSERT_EQ(Polozky(Jedla())[1], "Chlieb s veľa maslom");
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Nie);
    Vykonaj("AkcieUvaritJedloItem");

    EXPECT_EQ(dialogy.Spravy(), (std::vector{Otazka("Chlieb s veľa maslom")}));
    EXPECT_EQ(Polozky(Potraviny())[1], "Maslo | 20 dag");
    EXPECT_EQ(Akcia("ZaznamySpatItem")->text(), QStringLiteral("&Späť: varenie jedla Chlieb s maslom"));
}

TEST_F(CookingTest, TellsInOneBoxWhatCouldNotBeTakenFromTheStock) {
    Hlavne().Databaza()->AutoPotraviny = false;
    ASSERT_TRUE(Hlavne().Databaza()->PridajJedlo("Čaj s mliekom", "", "Čaj 1 ks, Mlieko 2 dl, Cukor 1 dag", "", false));
    ASSERT_TRUE(Hlavne().Databaza()->PridajJedlo("Koláč", "", "Múka 25 dag, Mrkva 5 g, Vajcia 2 ks", "", false));
    Hlavne().ObnovPoUlozeni(TDruhZaznamu::Jedla, "");
    // Čaj s mliekom, Chlieb s maslom, Koláč, ...
    KlikniNaPolozku(Jedla(), 0, false);
    KlikniNaPolozku(Jedla(), 2);
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ano);
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ano);
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
    Vykonaj("AkcieUvaritJedloItem");

    const auto spravy = dialogy.Spravy();
    ASSERT_EQ(spravy.size(), 3u);
    EXPECT_EQ(spravy[0], Otazka("Čaj s mliekom"));
    EXPECT_EQ(spravy[1], Otazka("Koláč"));
    EXPECT_EQ(spravy[2], (TSkriptovaneDialogy::TZobrazenaSprava{
                             QStringLiteral("Uvariť jedlo"),
                             QStringLiteral("Tieto potraviny sa nedali odpočítať zo zásob:\nČaj 1 ks\nCukor 1 dag\n"
                                            "Mrkva 5 g\nVajcia 2 ks"),
                             TIkonaSpravy::Informacia, TTlacidlaSpravy::Ok}));
    // Mlieko had 0 l and keeps it; Múka gave 25 dag.
    EXPECT_EQ(Polozky(Potraviny())[2], "Mlieko | 0 l !!!");
    EXPECT_EQ(Polozky(Potraviny())[4], "Múka | 175 dag");
    EXPECT_EQ(Akcia("ZaznamySpatItem")->text(), QStringLiteral("&Späť: varenie 2 jedál"));
}

TEST_F(CookingTest, ContextMenuCooksEditsAndDeletesTheSelection) {
    QMenu* menu = PravyKlik(3);
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(Jedla()->VybranePozicie(), (std::vector<int32_t>{3})) << "a right click selects the meal under it";
    std::vector<QString> texty;
    for (const QAction* a : menu->actions()) {
        texty.push_back(a->text());
        EXPECT_TRUE(a->isEnabled());
        EXPECT_FALSE(a->icon().isNull());
    }
    EXPECT_EQ(texty, (std::vector<QString>{QStringLiteral("&Uvariť"), QStringLiteral("U&praviť"),
                                           QStringLiteral("&Odstrániť"), QStringLiteral("&Recept")}));
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ano);
    Zvol(menu, PolozkaPonukyJedal("JedlaPopupUvaritItem"));
    EXPECT_EQ(dialogy.Spravy(), (std::vector{Otazka("Zemiaková polievka")}));
    EXPECT_EQ(Polozky(Potraviny())[5], "Zemiaky | 2 kg");
    EXPECT_EQ(Akcia("ZaznamySpatItem")->text(), QStringLiteral("&Späť: varenie jedla Zemiaková polievka"));

    // Two meals: a right click inside the selection keeps it, and editing
    // takes one meal only.
    KlikniNaPolozku(Jedla(), 0, false);
    KlikniNaPolozku(Jedla(), 1);
    menu = PravyKlik(1);
    EXPECT_EQ(Jedla()->VybranePozicie(), (std::vector<int32_t>{0, 1}));
    EXPECT_TRUE(PolozkaPonukyJedal("JedlaPopupUvaritItem")->isEnabled());
    EXPECT_FALSE(PolozkaPonukyJedal("JedlaPopupUpravitItem")->isEnabled());
    EXPECT_FALSE(PolozkaPonukyJedal("JedlaPopupReceptItem")->isEnabled());
    Zvol(menu, PolozkaPonukyJedal("JedlaPopupOdstranitItem"));
    EXPECT_EQ(Polozky(Jedla()), (std::vector<std::string>{"Palacinky !!!", "Zemiaková polievka !!!"}));
    EXPECT_EQ(Akcia("ZaznamySpatItem")->text(), QStringLiteral("&Späť: odstránenie 2 jedál"));

    menu = PravyKlik(0);
    Zvol(menu, PolozkaPonukyJedal("JedlaPopupUpravitItem"));
    ASSERT_TRUE(JedloForm()->isVisible());
    EXPECT_EQ(JedloForm()->NazovEdit->text(), QStringLiteral("Palacinky"));
    JedloForm()->close();
}

TEST_F(CookingTest, ContextMenuOffersNothingWithoutASelectionOrADatabase) {
    QWidget* plocha = Jedla()->viewport();
    const QPoint dole(10, plocha->height() - 5);
    QContextMenuEvent udalost(QContextMenuEvent::Mouse, dole, plocha->mapToGlobal(dole));
    QCoreApplication::sendEvent(plocha, &udalost);
    EXPECT_FALSE(Menu("JedlaPopupMenu")->isVisible());

    KlikniNaPolozku(Jedla(), 0, false);
    Vykonaj("DatabazaZatvoritItem");
    QCoreApplication::sendEvent(plocha, &udalost);
    EXPECT_FALSE(Menu("JedlaPopupMenu")->isVisible());
}

} // namespace

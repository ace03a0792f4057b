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

// The food list as it reads after the salad and the soup are cooked in
// AsksFirstAboutEachMealTheStockDoesNotCoverAndCooksTheRestInListOrder; the rows at 0 carry the
// "!!!" mark in these expectations.
const std::vector<std::string> PotravinyPoPolievke = {"Cibuľa | 0 ks !!!", "Maslo | 25 dag", "Mlieko | 0 l !!!",
                                                      "Mrkva | 0 ks !!!",  "Múka | 2 kg",    "Zemiaky | 2 kg"};

// Starts the program and opens the sample database before every test, and gives short ways to
// reach the meal and food lists, the cooking action, the expected question texts and the meal
// list's context menu.
class CookingTest : public ProgramTest {
protected:
    // The program must run before the sample can be opened, and the dialog log is cleared only
    // after both.
    void SetUp() override {
        ProgramTest::SetUp();
        Spusti();
        OtvorUkazku();
        // Each test reads back only the dialogs of its own steps.
        dialogy.SkontrolujAVycisti();
    }

    TZoznamBox* Jedla() const { return Zoznam("JedlaListBox"); }
    TZoznamBox* Potraviny() const { return Zoznam("PotravinyListBox"); }
    // Reads only whether the action is enabled, not whether cooking would do anything: with no
    // meal selected it is still enabled.
    bool MozeVarit() const { return Akcia("AkcieUvaritJedloItem")->isEnabled(); }

    // The question about a meal the stock does not cover, with the foods it
    // lacks.
    static QString TextOtazky(const char* jedlo, const std::vector<const char*>& chybajuce) {
        // The heading names the meal; each missing food then gets its own line.
        QString text = QStringLiteral("Na jedlo „%1“ nie je doma dosť potravín.").arg(QString::fromUtf8(jedlo));
        for (const char* riadok : chybajuce)
            text += QLatin1Char('\n') + QString::fromUtf8(riadok);
        // A blank line separates the list from the question, so "Palacinky" with one missing food
        // gives the heading, "\nMlieko: treba 1 l, doma 0 l" and then "\n\nUvariť ho aj tak?…".
        return text + QStringLiteral("\n\nUvariť ho aj tak? Chýbajúce potraviny budú mať v zásobách 0.");
    }
    // Asked about the last meal to ask about: Áno and Nie alone.
    static TSkriptovaneDialogy::TZobrazenaSprava Otazka(const char* jedlo, const std::vector<const char*>& chybajuce) {
        // Title, the same text as TextOtazky, a question icon and the plain Yes/No buttons.
        return {QStringLiteral("Uvariť jedlo"), TextOtazky(jedlo, chybajuce), TIkonaSpravy::Otazka,
                TTlacidlaSpravy::AnoNie};
    }
    // Asked while more meals are to come: answers that settle them all, and
    // Zrušiť, which Escape presses.
    static void OcakavajVolbu(const TSkriptovaneDialogy::TZobrazenaVolba& volba, const char* jedlo,
                              const std::vector<const char*>& chybajuce) {
        EXPECT_EQ(volba.nadpis, QStringLiteral("Uvariť jedlo"));
        EXPECT_EQ(volba.text, TextOtazky(jedlo, chybajuce));
        EXPECT_EQ(volba.ikona, TIkonaSpravy::Otazka);
        EXPECT_EQ(volba.tlacidla,
                  (QStringList{QStringLiteral("&Áno"), QStringLiteral("Áno pre &všetky"), QStringLiteral("&Nie"),
                               QStringLiteral("Nie pre všetk&y"), QStringLiteral("&Zrušiť")}));
        // Enter picks the first button, Áno.
        EXPECT_EQ(volba.predvolene, 0);
        // Escape picks the fifth button, Zrušiť, at index 4 of the list above.
        EXPECT_EQ(volba.priZruseni, 4);
    }
    // Indexes into the button list checked in OcakavajVolbu, so OdpovedzVolbou(Nie) presses the
    // third button; Zrušiť, index 4, is left out because the tests reach it through ZrusVolbu.
    enum { Ano, AnoPreVsetky, Nie, NiePreVsetky };

    // A right click on a meal, as the user opens the context menu there.
    QMenu* PravyKlik(int riadok) {
        // Clicks and the context-menu event go to the viewport, where the rows are drawn.
        QWidget* plocha = Jedla()->viewport();
        // The centre of the row's rectangle, in viewport coordinates, so both the click and the
        // event land on that row.
        const QPoint kde = Jedla()->visualRect(Jedla()->model()->index(riadok, 0)).center();
        // The click selects the row; the menu itself is opened by the event sent next, at the same
        // point.
        QTest::mouseClick(plocha, Qt::RightButton, Qt::NoModifier, kde);
        // The global position is mapped from the viewport so the menu opens under the click.
        QContextMenuEvent udalost(QContextMenuEvent::Mouse, kde, plocha->mapToGlobal(kde));
        QCoreApplication::sendEvent(plocha, &udalost);
        // The menu is looked up by its object name; callers check whether it is shown.
        return Menu("JedlaPopupMenu");
    }

    // Chooses an item of an open context menu with the mouse.
    static void Zvol(QMenu* menu, QAction* polozka) {
        // Choosing needs an open menu and an enabled item, or the click below would prove nothing.
        ASSERT_TRUE(menu->isVisible());
        ASSERT_TRUE(polozka->isEnabled());
        // Clicks the centre of the item's own rectangle inside the menu.
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(polozka).center());
        // Choosing an item closes the menu.
        EXPECT_FALSE(menu->isVisible());
    }
};

TEST_F(CookingTest, MenuItemNeedsADatabaseAndWithoutAMealSaysWhatItNeeds) {
    const QAction* polozka = Akcia("AkcieUvaritJedloItem");
    EXPECT_EQ(polozka->text(), QStringLiteral("&Uvariť jedlo"));
    EXPECT_EQ(polozka->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_U));
    EXPECT_FALSE(polozka->icon().isNull());
    // After opening, no meal is selected, yet the item stays enabled so that it can explain what
    // it needs.
    EXPECT_TRUE(MozeVarit()) << "nothing selected after opening";

    // With no meal selected, a notice rather than silence.
    EXPECT_EQ(ZobrazeneOznamenie(), std::nullopt);
    Vykonaj("AkcieUvaritJedloItem");
    EXPECT_EQ(ZobrazeneOznamenie(), QStringLiteral("Vyberte jedlo, ktoré chcete uvariť."));
    // The stock is untouched and no undo step exists.
    EXPECT_EQ(Polozky(Potraviny()), UkazkaPotraviny);
    EXPECT_FALSE(Akcia("ZaznamySpatItem")->isEnabled());

    // The false argument starts a new selection; without it, later clicks add to it, as the two
    // rows selected in ContextMenuCooksEditsAndDeletesTheSelection show.
    KlikniNaPolozku(Jedla(), 1, false);
    EXPECT_TRUE(MozeVarit());
    // Closing the database disables the item even with a meal selected.
    Vykonaj("DatabazaZatvoritItem");
    EXPECT_FALSE(MozeVarit());
    // Neither the notice nor the closing opened a dialog.
    EXPECT_TRUE(dialogy.Zobrazene().empty());
}

TEST_F(CookingTest, CtrlUCooksACoveredMealWithoutAQuestionAsOneStep) {
    // The shortcut reaches the action only while the main window is active.
    Hlavne().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Hlavne()));
    KlikniNaPolozku(Jedla(), 0, false); // Chlieb s maslom: Maslo 5 dag
    QTest::keyClick(Jedla(), Qt::Key_U, Qt::ControlModifier);

    EXPECT_TRUE(dialogy.Zobrazene().empty());
    // Chlieb s maslom takes its 5 dag from the 25 dag of butter, leaving 20.
    EXPECT_EQ(Polozky(Potraviny())[1], "Maslo | 20 dag");
    EXPECT_EQ(ZobrazeneOznamenie(), QStringLiteral("Uvarené: Chlieb s maslom – zásoby sa zmenili (Ctrl+Z vráti)."));
    // The asterisk after the file name marks unsaved changes.
    EXPECT_EQ(Panely()[0], QStringLiteral(" domov.dat*"));
    // With one meal, the undo text names it.
    EXPECT_EQ(Akcia("ZaznamySpatItem")->text(), QStringLiteral("&Späť: varenie jedla Chlieb s maslom"));

    // One Ctrl+Z undoes the whole cooking.
    QTest::keyClick(Jedla(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Polozky(Potraviny()), UkazkaPotraviny);
    // Undoing back to the saved state also clears the asterisk.
    EXPECT_EQ(Panely()[0], QStringLiteral(" domov.dat"));
    // Nothing selected now: the shortcut says so and changes nothing.
    QTest::keyClick(Jedla(), Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(ZobrazeneOznamenie(), QStringLiteral("Vyberte jedlo, ktoré chcete uvariť."));
    EXPECT_EQ(Polozky(Potraviny()), UkazkaPotraviny);
    EXPECT_FALSE(Akcia("ZaznamySpatItem")->isEnabled());
}

TEST_F(CookingTest, AsksFirstAboutEachMealTheStockDoesNotCoverAndCooksTheRestInListOrder) {
    // The salad is covered; the pancakes and the soup are not. The salad,
    // cooked first, leaves the soup two carrots short of one.
    KlikniNaPolozku(Jedla(), 1, false);
    // Rows 1, 2 and 3 are the salad, the pancakes and the soup.
    KlikniNaPolozku(Jedla(), 2);
    KlikniNaPolozku(Jedla(), 3);
    // Answers are queued before the action: the choice (for the pancakes, with the soup still to
    // come) gets Nie, and the plain question (for the soup, the last) gets Áno.
    dialogy.OdpovedzVolbou(Nie);
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ano);
    Vykonaj("AkcieUvaritJedloItem");

    // The soup is still to come when the pancakes are asked about.
    ASSERT_EQ(dialogy.Volby().size(), 1u);
    OcakavajVolbu(dialogy.Volby()[0], "Palacinky", {"Mlieko: treba 1 l, doma 0 l"});
    EXPECT_EQ(
        dialogy.Spravy(),
        (std::vector{Otazka("Zemiaková polievka", {"Cibuľa: treba 1 ks, doma 0 ks", "Mrkva: treba 2 ks, doma 1 ks"})}));
    // The salad took 3 carrots and the soup took the last one, 1 kg of potatoes (3 kg to 2 kg) and
    // no onion, since there were none.
    EXPECT_EQ(Polozky(Potraviny()), PotravinyPoPolievke);
    // Two meals were cooked, the salad and the soup; the pancakes, refused, were not.
    EXPECT_EQ(ZobrazeneOznamenie(), QStringLiteral("Uvarené: 2 jedlá – zásoby sa zmenili (Ctrl+Z vráti)."));
    // The meal list is refilled after cooking, so the salad, whose carrots are gone, now carries
    // the mark too.
    EXPECT_EQ(Polozky(Jedla()), (std::vector<std::string>{"Chlieb s maslom", "Mrkvový šalát !!!", "Palacinky !!!",
                                                          "Zemiaková polievka !!!"}));
    EXPECT_EQ(Panely()[0], QStringLiteral(" domov.dat*"));
    // With more than one meal, the undo text gives their count.
    EXPECT_EQ(Akcia("ZaznamySpatItem")->text(), QStringLiteral("&Späť: varenie 2 jedál"));

    // A single undo brings back both the stock and the meal marks.
    Vykonaj("ZaznamySpatItem");
    EXPECT_EQ(Polozky(Potraviny()), UkazkaPotraviny);
    EXPECT_EQ(Polozky(Jedla()), UkazkaJedla);
    EXPECT_FALSE(Akcia("ZaznamySpatItem")->isEnabled()) << "all of it was one step";
}

TEST_F(CookingTest, NoToEveryQuestionCooksNothing) {
    KlikniNaPolozku(Jedla(), 2, false);
    KlikniNaPolozku(Jedla(), 3);
    dialogy.OdpovedzVolbou(Nie);
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Nie);
    Vykonaj("AkcieUvaritJedloItem");
    // One choice for the pancakes and one question for the soup, both answered No.
    EXPECT_EQ(dialogy.Zobrazene().size(), 2u);
    EXPECT_EQ(ZobrazeneOznamenie(), std::nullopt) << "nothing done, nothing to tell";
    EXPECT_EQ(Polozky(Potraviny()), UkazkaPotraviny);
    EXPECT_EQ(Panely()[0], QStringLiteral(" domov.dat"));
    EXPECT_FALSE(Akcia("ZaznamySpatItem")->isEnabled());
    // With nothing cooked, the list is not refilled and keeps the selection.
    EXPECT_EQ(Jedla()->VybranePozicie(), (std::vector<int32_t>{2, 3})) << "nothing refilled";
}

TEST_F(CookingTest, WeighsEachMealAgainstWhatTheMealsBeforeItLeft) {
    // Each is covered alone by the 25 dag of butter; together they are not,
    // so the second is asked about, and a No leaves the first cooked alone.
    ASSERT_TRUE(Hlavne().Databaza()->PridajJedlo("Chlieb s veľa maslom", "", "Maslo 25 dag", "", false));
    // Refills the meal list so that the new meal shows and sorts in.
    Hlavne().ObnovPoUlozeni(TDruhZaznamu::Jedla, "");
    // Chlieb s maslom, Chlieb s veľa maslom, ...
    KlikniNaPolozku(Jedla(), 0, false);
    KlikniNaPolozku(Jedla(), 1);
    ASSERT_EQ(Polozky(Jedla())[1], "Chlieb s veľa maslom");
    // Only a plain question is queued: the first meal is covered, so the second is the only one
    // asked about, and it is also the last.
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Nie);
    Vykonaj("AkcieUvaritJedloItem");

    // The first meal has already taken 5 of the 25 dag, so the second finds only 20.
    EXPECT_EQ(dialogy.Spravy(), (std::vector{Otazka("Chlieb s veľa maslom", {"Maslo: treba 25 dag, doma 20 dag"})}));
    // The first meal's 5 dag stay taken after the No.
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
    // Áno to the tea's choice, Áno to the cake's question, and Ok to the information box that
    // follows.
    dialogy.OdpovedzVolbou(Ano);
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ano);
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
    Vykonaj("AkcieUvaritJedloItem");

    ASSERT_EQ(dialogy.Volby().size(), 1u);
    OcakavajVolbu(dialogy.Volby()[0], "Čaj s mliekom",
                  {"Čaj: treba 1 ks, nie je doma", "Cukor: treba 1 dag, nie je doma", "Mlieko: treba 2 dl, doma 0 l"});
    const auto spravy = dialogy.Spravy();
    ASSERT_EQ(spravy.size(), 2u);
    // The carrots are kept in ks while the cake asks for g, so they count as short even with 4 ks
    // at home.
    EXPECT_EQ(spravy[0], Otazka("Koláč", {"Mrkva: treba 5 g, doma 4 ks", "Vajcia: treba 2 ks, nie je doma"}));
    // One box lists, from both meals, each food that could not be deducted, carrots included
    // because of their unit; milk, kept at 0, is not in it.
    EXPECT_EQ(spravy[1], (TSkriptovaneDialogy::TZobrazenaSprava{
                             QStringLiteral("Uvariť jedlo"),
                             QStringLiteral("Tieto potraviny sa nedali odpočítať zo zásob:\nČaj 1 ks\nCukor 1 dag\n"
                                            "Mrkva 5 g\nVajcia 2 ks"),
                             TIkonaSpravy::Informacia, TTlacidlaSpravy::Ok}));
    // Mlieko had 0 l and keeps it; Múka gave 25 dag.
    EXPECT_EQ(Polozky(Potraviny())[2], "Mlieko | 0 l !!!");
    // Flour had 2 kg, that is 200 dag; the cake took 25, leaving 175 dag.
    EXPECT_EQ(Polozky(Potraviny())[4], "Múka | 175 dag");
    EXPECT_EQ(Akcia("ZaznamySpatItem")->text(), QStringLiteral("&Späť: varenie 2 jedál"));
}

TEST_F(CookingTest, YesForAllCooksTheMealsStillToComeWithoutAsking) {
    KlikniNaPolozku(Jedla(), 2, false);
    KlikniNaPolozku(Jedla(), 3);
    dialogy.OdpovedzVolbou(AnoPreVsetky);
    Vykonaj("AkcieUvaritJedloItem");

    // Only the pancakes' choice was shown; Áno pre všetky settles the soup without asking.
    EXPECT_EQ(dialogy.Zobrazene().size(), 1u);
    // Pancakes and soup took 1 kg of flour (2 to 1), 2 carrots (4 to 2) and 1 kg of potatoes (3 to
    // 2); the onion and the milk stay at 0.
    EXPECT_EQ(Polozky(Potraviny()), (std::vector<std::string>{"Cibuľa | 0 ks !!!", "Maslo | 25 dag", "Mlieko | 0 l !!!",
                                                              "Mrkva | 2 ks", "Múka | 1 kg", "Zemiaky | 2 kg"}));
    EXPECT_EQ(ZobrazeneOznamenie(), QStringLiteral("Uvarené: 2 jedlá – zásoby sa zmenili (Ctrl+Z vráti)."));
}

TEST_F(CookingTest, NoForAllCooksOnlyTheMealsTheStockCovers) {
    KlikniNaPolozku(Jedla(), 0, false);
    KlikniNaPolozku(Jedla(), 2);
    KlikniNaPolozku(Jedla(), 3);
    dialogy.OdpovedzVolbou(NiePreVsetky);
    Vykonaj("AkcieUvaritJedloItem");

    // Only the pancakes' choice was shown; Nie pre všetky also skips the soup.
    EXPECT_EQ(dialogy.Zobrazene().size(), 1u);
    // The bread, covered, is still cooked: butter 25 to 20 dag.
    EXPECT_EQ(Polozky(Potraviny())[1], "Maslo | 20 dag");
    EXPECT_EQ(Polozky(Potraviny())[5], "Zemiaky | 3 kg") << "the soup was not cooked";
    EXPECT_EQ(ZobrazeneOznamenie(), QStringLiteral("Uvarené: Chlieb s maslom – zásoby sa zmenili (Ctrl+Z vráti)."));
}

TEST_F(CookingTest, EscapeStopsTheCookingAndKeepsWhatWasCooked) {
    // The salad, covered, is cooked before the pancakes are asked about.
    KlikniNaPolozku(Jedla(), 1, false);
    KlikniNaPolozku(Jedla(), 2);
    KlikniNaPolozku(Jedla(), 3);
    // Escape on the pancakes' choice.
    dialogy.ZrusVolbu();
    Vykonaj("AkcieUvaritJedloItem");

    EXPECT_EQ(dialogy.Zobrazene().size(), 1u) << "the soup is not asked about";
    // Only the salad's 3 carrots are gone (4 to 1); the potatoes keep their 3 kg.
    EXPECT_EQ(Polozky(Potraviny()), (std::vector<std::string>{"Cibuľa | 0 ks !!!", "Maslo | 25 dag", "Mlieko | 0 l !!!",
                                                              "Mrkva | 1 ks", "Múka | 2 kg", "Zemiaky | 3 kg"}));
    EXPECT_EQ(Akcia("ZaznamySpatItem")->text(), QStringLiteral("&Späť: varenie jedla Mrkvový šalát"));
    EXPECT_EQ(ZobrazeneOznamenie(), QStringLiteral("Uvarené: Mrkvový šalát – zásoby sa zmenili (Ctrl+Z vráti)."));
}

// Three hundred meals that all lack a food, selected together: one answer
// settles them all, and a name of a megabyte shows as a line.
TEST_F(CookingTest, OneAnswerSettlesHundredsOfShortMeals) {
    // Meals are added straight to the database, then the list is refilled.
    TDatabaza& db = *Hlavne().Databaza();
    db.AutoPotraviny = false;
    // A food named by a million characters, needed by the first new meal only.
    const std::string dlhyNazov = std::string(1'000'000, 'S');
    // Names run from Šalát 1000 to Šalát 1299; none of their foods is in the stock.
    for (int i = 0; i < 300; ++i)
        ASSERT_TRUE(
            db.PridajJedlo("Šalát " + std::to_string(1000 + i), "", (i ? "Šafran" : dlhyNazov) + " 1 ks", "", false));
    Hlavne().ObnovPoUlozeni(TDruhZaznamu::Jedla, "");
    Jedla()->selectAll();
    // 300 new meals plus the sample's 4.
    ASSERT_EQ(Jedla()->PocetVybranych(), 304);

    // The first meal asked about is the pancakes; its one answer settles every short meal after
    // it.
    dialogy.OdpovedzVolbou(NiePreVsetky);
    Vykonaj("AkcieUvaritJedloItem");
    // Only one choice for all the short meals.
    ASSERT_EQ(dialogy.Volby().size(), 1u);
    OcakavajVolbu(dialogy.Volby()[0], "Palacinky", {"Mlieko: treba 1 l, doma 0 l"});
    // The two sample meals the stock covers, the bread and the salad, are still cooked.
    EXPECT_EQ(ZobrazeneOznamenie(), QStringLiteral("Uvarené: 2 jedlá – zásoby sa zmenili (Ctrl+Z vráti)."));
    // Clears the log so the next part counts only its own dialog.
    dialogy.SkontrolujAVycisti();

    // The first of them, asked about alone, names its short food in a line.
    KlikniNaPolozku(Jedla(), 3, false);
    ASSERT_EQ(Polozky(Jedla())[3], "Šalát 1000 !!!");
    // With a single meal, the plain Yes/No question comes.
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Nie);
    Vykonaj("AkcieUvaritJedloItem");
    ASSERT_EQ(dialogy.Spravy().size(), 1u);
    // The megabyte name is cut to 79 characters and an ellipsis before the rest of the line.
    const std::string riadok = std::string(79, 'S') + "…: treba 1 ks, nie je doma";
    EXPECT_EQ(dialogy.Spravy()[0].text, TextOtazky("Šalát 1000", {riadok.c_str()}));
}

TEST_F(CookingTest, ContextMenuCooksEditsAndDeletesTheSelection) {
    // Row 3 is the soup.
    QMenu* menu = PravyKlik(3);
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(Jedla()->VybranePozicie(), (std::vector<int32_t>{3})) << "a right click selects the meal under it";
    std::vector<QString> texty;
    // With one meal selected, every item is enabled and has an icon.
    for (const QAction* a : menu->actions()) {
        texty.push_back(a->text());
        EXPECT_TRUE(a->isEnabled());
        EXPECT_FALSE(a->icon().isNull());
    }
    EXPECT_EQ(texty, (std::vector<QString>{QStringLiteral("&Uvariť"), QStringLiteral("U&praviť"),
                                           QStringLiteral("&Odstrániť"), QStringLiteral("&Recept")}));
    // The soup lacks its onion, so its question comes and gets Áno.
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ano);
    Zvol(menu, PolozkaPonukyJedal("JedlaPopupUvaritItem"));
    // Only the onion is missing here: no salad took the carrots first, so 4 ks cover the soup's 2.
    EXPECT_EQ(dialogy.Spravy(), (std::vector{Otazka("Zemiaková polievka", {"Cibuľa: treba 1 ks, doma 0 ks"})}));
    // The soup took 1 kg of the 3 kg of potatoes.
    EXPECT_EQ(Polozky(Potraviny())[5], "Zemiaky | 2 kg");
    EXPECT_EQ(Akcia("ZaznamySpatItem")->text(), QStringLiteral("&Späť: varenie jedla Zemiaková polievka"));

    // Two meals: a right click inside the selection keeps it, and editing
    // takes one meal only.
    KlikniNaPolozku(Jedla(), 0, false);
    KlikniNaPolozku(Jedla(), 1);
    // Row 1 lies inside the selection of rows 0 and 1.
    menu = PravyKlik(1);
    EXPECT_EQ(Jedla()->VybranePozicie(), (std::vector<int32_t>{0, 1}));
    // Cooking and deleting work on the whole selection; editing and the recipe need exactly one
    // meal.
    EXPECT_TRUE(PolozkaPonukyJedal("JedlaPopupUvaritItem")->isEnabled());
    EXPECT_FALSE(PolozkaPonukyJedal("JedlaPopupUpravitItem")->isEnabled());
    EXPECT_FALSE(PolozkaPonukyJedal("JedlaPopupReceptItem")->isEnabled());
    Zvol(menu, PolozkaPonukyJedal("JedlaPopupOdstranitItem"));
    // The bread and the salad are gone; the pancakes and the soup remain.
    EXPECT_EQ(Polozky(Jedla()), (std::vector<std::string>{"Palacinky !!!", "Zemiaková polievka !!!"}));
    EXPECT_EQ(Akcia("ZaznamySpatItem")->text(), QStringLiteral("&Späť: odstránenie 2 jedál"));
    EXPECT_EQ(ZobrazeneOznamenie(), QStringLiteral("Odstránené: 2 jedlá (Ctrl+Z vráti)."));

    // After the deletion, row 0 is the pancakes.
    menu = PravyKlik(0);
    Zvol(menu, PolozkaPonukyJedal("JedlaPopupUpravitItem"));
    ASSERT_TRUE(JedloForm()->isVisible());
    EXPECT_EQ(JedloForm()->NazovEdit->text(), QStringLiteral("Palacinky"));
    // Closes the editor so it does not outlive the test.
    JedloForm()->close();
}

TEST_F(CookingTest, ContextMenuOffersNothingWithoutASelectionOrADatabase) {
    QWidget* plocha = Jedla()->viewport();
    // A point near the bottom of the viewport, below the four meal rows.
    const QPoint dole(10, plocha->height() - 5);
    QContextMenuEvent udalost(QContextMenuEvent::Mouse, dole, plocha->mapToGlobal(dole));
    QCoreApplication::sendEvent(plocha, &udalost);
    // With nothing under the point and nothing selected, no menu opens.
    EXPECT_FALSE(Menu("JedlaPopupMenu")->isVisible());

    KlikniNaPolozku(Jedla(), 0, false);
    // Closing the database leaves nothing for the menu to act on, so the same event still opens
    // nothing.
    Vykonaj("DatabazaZatvoritItem");
    QCoreApplication::sendEvent(plocha, &udalost);
    EXPECT_FALSE(Menu("JedlaPopupMenu")->isVisible());
}

} // namespace

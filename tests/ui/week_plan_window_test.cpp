// The week kept in the database: kept from the meal-plan window, shown and
// cooked from by day in its own window, ticked by cooking from the main
// window, and the list of what the days left still need.

#include "records_fixture.h"

#include "core/database.h"
#include "core/folding.h"
#include "core/week_plan.h"
#include "ui/main/MainUnit.h"
#include "ui/plan/JedListokUnit.h"
#include "ui/plan/NakupnyZoznamUnit.h"
#include "ui/plan/PlanTyzdnaUnit.h"
#include "ui/plan/shopping_list_view.h"
#include "ui/widgets/list_box.h"

#include <QAction>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

int32_t Cislo(const QDate& d) {
    return d.year() * 10000 + d.month() * 100 + d.day();
}

// A day's heading as the household reads it, written out here on its own.
QString Nadpis(const QDate& d) {
    // Indexed by dayOfWeek() - 1, since Qt counts Monday as 1 and Sunday as 7; 21 December 2026 is
    // a Monday, so its heading reads "Pondelok 21. 12.".
    static const std::array<const char*, 7> dni = {"Pondelok", "Utorok", "Streda", "Štvrtok",
                                                   "Piatok",   "Sobota", "Nedeľa"};
    return QStringLiteral("%1 %2. %3.").arg(QString::fromUtf8(dni[d.dayOfWeek() - 1])).arg(d.day()).arg(d.month());
}

using TDen = std::array<TChodPlanu, ChodovDna>;

// Arguments go into the slots in the order breakfast, soup, lunch, dinner, the slot indexes the
// tests pass to Chod and Hotovo; an empty name is an empty slot, shown as "–".
TDen Den(std::string ranajky, std::string polievka, std::string obed, std::string vecera) {
    return {TChodPlanu{std::move(ranajky)}, TChodPlanu{std::move(polievka)}, TChodPlanu{std::move(obed)},
            TChodPlanu{std::move(vecera)}};
}

class WeekPlanTest : public ZaznamyTest {
protected:
    // Stock at home is Vajcia 10 ks, Mlieko 2 l and Múka 100 dag. Mäso, Cibuľa and Kapusta appear
    // only in recipes, so a day needing them is always short of them, which the shopping-list test
    // relies on.
    void SetUp() override {
        ZaznamyTest::SetUp();
        Potravina("Vajcia", "", 10, "ks");
        Potravina("Mlieko", "", 2, "l");
        Potravina("Múka", "", 100, "dag");
        Jedlo("Praženica", "Raňajky", "Vajcia 3 ks");
        Jedlo("Palacinky", "", "Múka 20 dag, Mlieko 4 dl, Vajcia 2 ks");
        Jedlo("Guláš", "", "Mäso 50 dag, Cibuľa 2 ks");
        Jedlo("Kapustnica", "Polievky", "Kapusta 1 kg");
        // Taken once per test; every day offset passed to UkazTyzden and the "(dnes)" heading are
        // measured from it.
        dnes = QDate::currentDate();
    }

    // Dereferenced without a check, so callers open the meal-plan window with AkcieJedListokItem
    // first.
    TJedListokForm& Listok() const { return *JedListokForm(); }
    // Null until the week is first shown.
    TPlanTyzdnaForm* Tyzden() const { return Hlavne().findChild<TPlanTyzdnaForm*>(QStringLiteral("PlanTyzdnaForm")); }

    const std::optional<TPlanTyzdna>& Plan() const { return Db().PlanTyzdna(); }
    // The undo item's caption names the last step; comparing it before and after an action shows
    // whether exactly one undo step was added or none.
    QString Spat() const { return Akcia("ZaznamySpatItem")->text(); }
    int32_t Zasoba(const char* nazov) const {
        // Looked up with diacritics removed, so "Múka" and "muka" find the same food; -1 tells a
        // food the database lacks apart from one with a stock of 0.
        const TPotravina* p = Db().NajdiPotravinu(BezDiakritiky(nazov));
        return p ? p->Mnozstvo : -1;
    }

    // Keeps a plan from `posun` days after today and opens the week's window.
    void UkazTyzden(int posun, std::vector<TDen> dni) {
        // The refresh comes before the menu action so the window is built from the plan just
        // stored.
        Db().NastavPlanTyzdna(TPlanTyzdna{Cislo(dnes.addDays(posun)), std::move(dni)});
        Hlavne().ObnovPoZmene();
        Vykonaj("AkciePlanTyzdnaItem");
        ASSERT_NE(Tyzden(), nullptr);
        ASSERT_TRUE(Tyzden()->isVisible());
    }
    // One top-level item per day of the plan and one child per slot, in the slot order Den uses.
    QTreeWidgetItem* Chod(int den, int chod) const { return Tyzden()->PlanTree->topLevelItem(den)->child(chod); }
    void VyberChod(int den, int chod) const { Tyzden()->PlanTree->setCurrentItem(Chod(den, chod)); }
    // Reads the window's check box, while Hotovo reads the database's flag; tests check both so
    // the view and the data are seen to agree.
    bool Odskrtnuty(int den, int chod) const { return Chod(den, chod)->checkState(0) == Qt::Checked; }
    bool Hotovo(int den, int chod) const {
        return Plan()->Dni[static_cast<std::size_t>(den)][static_cast<std::size_t>(chod)].Hotovo;
    }

    QDate dnes;
};

TEST_F(WeekPlanTest, MealPlanWindowKeepsItsTextFromTheChosenDayAsOneStepAndASecondReplacesIt) {
    Vykonaj("AkcieJedListokItem");
    TJedListokForm& o = Listok();
    EXPECT_EQ(o.PrvyDenLabel->text(), QStringLiteral("Plán týždňa od:"));
    EXPECT_EQ(o.PrvyDenDateEdit->date(), dnes);
    EXPECT_EQ(o.PlanTyzdnaButton->text(), QStringLiteral("Použiť ako plán týždňa"));
    EXPECT_FALSE(o.PlanTyzdnaButton->isEnabled()) << "no text, nothing to keep";
    const QString predtym = Spat();

    // The lowercase, unaccented "gulas" is kept under the database's name Guláš. The third day has
    // no meal line, so the kept plan has only two days.
    o.Memo1->setPlainText(QStringLiteral("1. deň\n---------\nRaňajky: Praženica\nObed: gulas\n\n2. deň\n---------\n"
                                         "Večera: Palacinky\n\n3. deň\n---------\n"));
    o.PrvyDenDateEdit->setDate(QDate(2026, 12, 21));
    ASSERT_TRUE(o.PlanTyzdnaButton->isEnabled());
    o.PlanTyzdnaButton->click();
    const TPlanTyzdna prvy{20261221, {Den("Praženica", "", "Guláš", ""), Den("", "", "", "Palacinky")}};
    EXPECT_EQ(Plan(), prvy);
    EXPECT_TRUE(dialogy.Zobrazene().empty());
    EXPECT_EQ(ZobrazeneOznamenie(), QStringLiteral("Jedálny lístok je uložený ako plán týždňa."));
    EXPECT_EQ(Spat(), QStringLiteral("&Späť: plán týždňa"));

    // With no day heading, the line belongs to the first day, and "Polievka na obed" fills the
    // soup slot, not lunch.
    o.Memo1->setPlainText(QStringLiteral("Polievka na obed: Kapustnica"));
    o.PrvyDenDateEdit->setDate(QDate(2027, 1, 4));
    o.PlanTyzdnaButton->click();
    EXPECT_EQ(Plan(), (TPlanTyzdna{20270104, {Den("", "Kapustnica", "", "")}}));

    // Each keep was one step: the first undo brings back the earlier plan, the second leaves no
    // plan and the caption as it was before either keep.
    Vykonaj("ZaznamySpatItem");
    EXPECT_EQ(Plan(), prvy) << "the second replaced the first in one step";
    Vykonaj("ZaznamySpatItem");
    EXPECT_EQ(Plan(), std::nullopt);
    EXPECT_EQ(Spat(), predtym);
}

TEST_F(WeekPlanTest, ATextWithoutASlotLineWarnsAndKeepsNothing) {
    Vykonaj("AkcieJedListokItem");
    TJedListokForm& o = Listok();
    // Keeps a valid plan first, so the loop can show that a rejected text changes neither the plan
    // nor the undo history.
    o.Memo1->setPlainText(QStringLiteral("Obed: Guláš"));
    o.PlanTyzdnaButton->click();
    const std::optional<TPlanTyzdna> kept = Plan();
    ASSERT_TRUE(kept);
    const QString spat = Spat();
    // Rejected in turn: a day heading with no slot lines, slot names with nothing after them, meal
    // names with no slot, and a slot name not followed by a space.
    for (const char* text : {"1. deň\n---------\n", "Obed: \nVečera:    ", "Guláš\nPalacinky", "Obed:Guláš"}) {
        o.Memo1->setPlainText(QString::fromUtf8(text));
        // The Ok answer is queued before the click that shows the warning; SkontrolujAVycisti then
        // checks the queued answers and clears the shown dialogs for the next text.
        dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
        o.PlanTyzdnaButton->click();
        EXPECT_EQ(dialogy.Spravy(),
                  (std::vector{Varovanie(QStringLiteral("V jedálnom lístku nie je žiadny riadok s jedlom, ktorý by sa "
                                                        "dal použiť ako plán týždňa."))}))
            << text;
        EXPECT_EQ(Plan(), kept) << text;
        EXPECT_EQ(Spat(), spat) << text;
        dialogy.SkontrolujAVycisti();
    }
}

TEST_F(WeekPlanTest, WithoutAKeptPlanTheMenuItemSaysHowToKeepOne) {
    // The message is answered Ok in advance; afterwards the week's window either was never made or
    // stays hidden.
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
    Vykonaj("AkciePlanTyzdnaItem");
    EXPECT_EQ(dialogy.Spravy(), (std::vector{Oznam(QStringLiteral("Databáza zatiaľ nemá plán týždňa.\nVytvorte "
                                                                  "jedálny lístok a stlačte „Použiť ako plán "
                                                                  "týždňa“."))}));
    EXPECT_TRUE(Tyzden() == nullptr || !Tyzden()->isVisible());
}

TEST_F(WeekPlanTest, ShowsTheDaysAndSlotsWithTodayFirstInView) {
    // Ten days from three days ago: more than the window shows at once.
    std::vector<TDen> dni(10);
    dni[0] = Den("Praženica", "", "Guláš", "");
    dni[0][0].Hotovo = true;
    dni[3] = Den("Praženica", "Kapustnica", "Rezeň", "Palacinky");
    // Starting three days back makes index 3 today, the only heading that ends in " (dnes)".
    UkazTyzden(-3, std::move(dni));
    const QTreeWidget& strom = *Tyzden()->PlanTree;
    EXPECT_EQ(Tyzden()->windowTitle(), QStringLiteral("Plán týždňa"));
    ASSERT_EQ(strom.topLevelItemCount(), 10);
    for (int d = 0; d < 10; ++d) {
        const QDate den = dnes.addDays(d - 3);
        EXPECT_EQ(strom.topLevelItem(d)->text(0), Nadpis(den) + (d == 3 ? QStringLiteral(" (dnes)") : QString())) << d;
        ASSERT_EQ(strom.topLevelItem(d)->childCount(), 4);
    }
    const std::vector<std::pair<QString, bool>> prvy = {{QStringLiteral("Raňajky: Praženica"), true},
                                                        {QStringLiteral("Polievka: –"), false},
                                                        {QStringLiteral("Obed: Guláš"), false},
                                                        {QStringLiteral("Večera: –"), false}};
    const std::vector<std::pair<QString, bool>> dnesny = {{QStringLiteral("Raňajky: Praženica"), false},
                                                          {QStringLiteral("Polievka: Kapustnica"), false},
                                                          {QStringLiteral("Obed: Rezeň (nie je v databáze)"), false},
                                                          {QStringLiteral("Večera: Palacinky"), false}};
    for (int c = 0; c < ChodovDna; ++c) {
        EXPECT_EQ(Chod(0, c)->text(0), prvy[static_cast<std::size_t>(c)].first);
        EXPECT_EQ(Odskrtnuty(0, c), prvy[static_cast<std::size_t>(c)].second) << c;
        EXPECT_EQ(Chod(3, c)->text(0), dnesny[static_cast<std::size_t>(c)].first);
        EXPECT_FALSE(Odskrtnuty(3, c)) << c;
    }
    // Lets pending events run before the view is probed at its top-left corner, where today's
    // heading is expected rather than the first day's.
    QApplication::processEvents();
    EXPECT_EQ(strom.itemAt(QPoint(2, 2)), strom.topLevelItem(3)) << "today's heading opens the view";

    // Nothing to cook on a heading, a cooked slot, an empty one or one whose
    // meal the database does not have.
    for (const auto& [d, c] : std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {3, 2}}) {
        VyberChod(d, c);
        EXPECT_FALSE(Tyzden()->UvaritButton->isEnabled()) << d << ' ' << c;
    }
    VyberChod(3, 0);
    EXPECT_TRUE(Tyzden()->UvaritButton->isEnabled());
}

TEST_F(WeekPlanTest, UvaritCooksTheSelectedSlotAndTicksItAsOneStep) {
    // Praženica comes yesterday too: the slot chosen is the one ticked.
    UkazTyzden(-1, {Den("Praženica", "", "", ""), Den("Praženica", "", "Palacinky", "")});
    const QString predtym = Spat();
    VyberChod(1, 0);
    Tyzden()->UvaritButton->click();
    EXPECT_TRUE(dialogy.Zobrazene().empty());
    // Praženica takes 3 eggs: 10 - 3 = 7, with no dialog shown along the way.
    EXPECT_EQ(Zasoba("Vajcia"), 7);
    EXPECT_TRUE(Hotovo(1, 0));
    EXPECT_FALSE(Hotovo(0, 0));
    EXPECT_TRUE(Odskrtnuty(1, 0));
    EXPECT_FALSE(Odskrtnuty(0, 0));
    EXPECT_FALSE(Tyzden()->UvaritButton->isEnabled()) << "cooked already";
    EXPECT_EQ(Spat(), QStringLiteral("&Späť: varenie jedla Praženica"));

    // One undo returns the eggs, clears the tick in both the data and the tree, and enables the
    // button again.
    Vykonaj("ZaznamySpatItem");
    EXPECT_EQ(Zasoba("Vajcia"), 10);
    EXPECT_FALSE(Hotovo(1, 0));
    EXPECT_FALSE(Odskrtnuty(1, 0));
    EXPECT_EQ(Spat(), predtym) << "one step";
    EXPECT_TRUE(Tyzden()->UvaritButton->isEnabled());
}

TEST_F(WeekPlanTest, AMealWithPortionsAsksForThemAndEscapeCooksNothing) {
    // Gives Palacinky 4 portions, so cooking it asks how many portions to make, with 4 as the
    // default and a range of 1 to 99.
    ASSERT_TRUE(Db().UpravRecept(*Db().NajdiJedlo("palacinky"), 4, ""));
    UkazTyzden(0, {Den("", "", "Palacinky", "")});
    const QString predtym = Spat();
    const TSkriptovaneDialogy::TZobrazenyCiselnyVstup otazka{QStringLiteral("Uvariť jedlo"),
                                                             QStringLiteral("Počet porcií:"), 4, 1, 99};
    // Requires exactly one shown dialog and checks that it is the numeric question with these
    // values; an ASSERT failing inside the lambda leaves only the lambda.
    const auto opytane = [&] {
        ASSERT_EQ(dialogy.Zobrazene().size(), 1u);
        const auto* v = std::get_if<TSkriptovaneDialogy::TZobrazenyCiselnyVstup>(&dialogy.Zobrazene()[0]);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->nadpis, otazka.nadpis);
        EXPECT_EQ(v->vyzva, otazka.vyzva);
        EXPECT_EQ(v->predvolene, otazka.predvolene);
        EXPECT_EQ(v->najmenej, otazka.najmenej);
        EXPECT_EQ(v->najviac, otazka.najviac);
    };

    VyberChod(0, 2);
    // Cancelling the portion question leaves the stock, the tick and the undo history untouched.
    dialogy.ZrusCiselnyVstup();
    Tyzden()->UvaritButton->click();
    opytane();
    EXPECT_EQ(Zasoba("Múka"), 100);
    EXPECT_FALSE(Hotovo(0, 2));
    EXPECT_FALSE(Odskrtnuty(0, 2));
    EXPECT_EQ(Spat(), predtym);
    dialogy.SkontrolujAVycisti();

    // Two portions of four: half the recipe.
    dialogy.OdpovedzCislom(2);
    Tyzden()->UvaritButton->click();
    opytane();
    // Two portions of four scale each amount by 2/4: Múka 20 dag becomes 10, so 100 - 10 = 90, and
    // Vajcia 2 ks becomes 1, so 10 - 1 = 9.
    EXPECT_EQ(Zasoba("Múka"), 90);
    EXPECT_EQ(Zasoba("Vajcia"), 9);
    EXPECT_TRUE(Hotovo(0, 2));
    EXPECT_TRUE(Odskrtnuty(0, 2));
}

TEST_F(WeekPlanTest, ASlotWhoseMealIsDeletedCannotBeCooked) {
    UkazTyzden(0, {Den("", "", "Guláš", "")});
    VyberChod(0, 2);
    ASSERT_TRUE(Tyzden()->UvaritButton->isEnabled());
    // Chain order: Guláš is the first meal.
    ASSERT_EQ(Db().PrveJedlo()->Nazov, "Guláš");
    // Deletes by a mask over the meals in chain order, so true in the first place removes Guláš
    // alone; the refresh makes the slot show it as missing.
    Db().OdstranJedla({true, false, false, false});
    Hlavne().ObnovPoZmene();
    EXPECT_EQ(Chod(0, 2)->text(0), QStringLiteral("Obed: Guláš (nie je v databáze)"));
    EXPECT_FALSE(Tyzden()->UvaritButton->isEnabled());
    const QString spat = Spat();
    // Neither the button's handler nor Enter on the slot cooks it.
    VyberChod(0, 2);
    Tyzden()->UvaritButtonClick();
    // Enter on the tree is the other path to cooking; no dialog, tick or undo step follows from
    // either path.
    QTest::keyClick(Tyzden()->PlanTree, Qt::Key_Return);
    EXPECT_TRUE(dialogy.Zobrazene().empty());
    EXPECT_FALSE(Hotovo(0, 2));
    EXPECT_EQ(Spat(), spat);
}

TEST_F(WeekPlanTest, CookingFromTheMainWindowTicksTheEarliestSlotUpToToday) {
    UkazTyzden(-1, {Den("Praženica", "", "", ""), Den("Praženica", "", "", ""), Den("Praženica", "", "", "")});
    TZoznamBox& jedla = *Zoznam("JedlaListBox");
    // Index 3 in the main window's meal list is Praženica, selected before each cooking.
    ASSERT_EQ(Polozky(jedla)[3], "Praženica");
    const QString predtym = Spat();
    Vyber(jedla, {3});
    // Cooking from the main window ticks the earliest unticked slot with this meal up to today:
    // yesterday first, then today.
    Vykonaj("AkcieUvaritJedloItem");
    EXPECT_TRUE(Odskrtnuty(0, 0));
    EXPECT_FALSE(Odskrtnuty(1, 0));
    Vyber(jedla, {3});
    Vykonaj("AkcieUvaritJedloItem");
    EXPECT_TRUE(Odskrtnuty(1, 0));
    Vyber(jedla, {3});
    Vykonaj("AkcieUvaritJedloItem");
    EXPECT_TRUE(Odskrtnuty(2, 0)) << "none left up to today: the next one to come";
    // Three cookings of 3 eggs each: 10 - 9 = 1.
    EXPECT_EQ(Zasoba("Vajcia"), 1);

    // Each cooking was its own undo step; the three undos untick the slots from the latest back
    // and return all 10 eggs.
    Vykonaj("ZaznamySpatItem");
    EXPECT_FALSE(Odskrtnuty(2, 0));
    EXPECT_TRUE(Odskrtnuty(1, 0));
    Vykonaj("ZaznamySpatItem");
    Vykonaj("ZaznamySpatItem");
    EXPECT_FALSE(Odskrtnuty(0, 0));
    EXPECT_EQ(Zasoba("Vajcia"), 10);
    EXPECT_EQ(Spat(), predtym);
}

TEST_F(WeekPlanTest, TheListOfTheDaysLeftLeavesOutCookedSlotsAndBoughtAddsToTheStockInOneStep) {
    // Yesterday is gone; today's two meals and tomorrow's are still to cook.
    UkazTyzden(-1, {Den("", "Kapustnica", "", ""), Den("Praženica", "", "Palacinky", ""), Den("", "", "Guláš", "")});
    Tyzden()->NakupnyZoznamButton->click();
    TNakupnyZoznamForm* zoznam = Tyzden()->NakupnyZoznamForm;
    ASSERT_NE(zoznam, nullptr);
    ASSERT_TRUE(zoznam->isVisible());
    // Vajcia: 3 + 2 against 10 at home; Mlieko 4 dl against 2 l.
    EXPECT_EQ(zoznam->ZoznamMemo->toPlainText(),
              QStringLiteral("Nákupný zoznam na zostávajúce dni\n\nCibuľa 2 ks\nMäso 50 dag\n"));

    // Short of everything for today's meals, the list names them all.
    Db().UpravPotravinu(*Db().NajdiPotravinu("vajcia"), "Vajcia", "", 0, "ks", "");
    Db().UpravPotravinu(*Db().NajdiPotravinu("muka"), "Múka", "", 0, "dag", "");
    Hlavne().ObnovPoZmene();
    EXPECT_EQ(
        zoznam->ZoznamMemo->toPlainText(),
        QStringLiteral("Nákupný zoznam na zostávajúce dni\n\nCibuľa 2 ks\nMäso 50 dag\nMúka 20 dag\nVajcia 5 ks\n"));

    // Cooked, today's two leave the list, though the stock is as short.
    for (int c : {0, 2}) {
        VyberChod(1, c);
        // Each cooking here shows one message, answered Ano in advance so the cooking goes ahead.
        dialogy.OdpovedzSpravu(TOdpovedSpravy::Ano);
        Tyzden()->UvaritButton->click();
        dialogy.SkontrolujAVycisti();
        EXPECT_TRUE(Hotovo(1, c)) << c;
    }
    EXPECT_EQ(zoznam->ZoznamMemo->toPlainText(),
              QStringLiteral("Nákupný zoznam na zostávajúce dni\n\nCibuľa 2 ks\nMäso 50 dag\n"));

    const QString predtym = Spat();
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ano);
    // One Ano goes through the purchase, which adds exactly the listed amounts to the stock as a
    // single undo step, after which the list reports everything at home.
    zoznam->NakupeneButton->click();
    EXPECT_EQ(Zasoba("Cibuľa"), 2);
    EXPECT_EQ(Zasoba("Mäso"), 50);
    EXPECT_EQ(Spat(), QStringLiteral("&Späť: nákup podľa jedálneho lístka"));
    EXPECT_EQ(zoznam->ZoznamMemo->toPlainText(),
              QStringLiteral("Nákupný zoznam na zostávajúce dni\n\nVšetko potrebné je doma.\n"));
    Vykonaj("ZaznamySpatItem");
    EXPECT_EQ(Zasoba("Cibuľa"), 0);
    EXPECT_EQ(Zasoba("Mäso"), 0);
    EXPECT_EQ(Spat(), predtym);
    EXPECT_EQ(zoznam->ZoznamMemo->toPlainText(),
              QStringLiteral("Nákupný zoznam na zostávajúce dni\n\nCibuľa 2 ks\nMäso 50 dag\n"))
        << "the undone purchase is to buy again";

    // With the week's window closed, its list still follows: tomorrow's
    // goulash, cooked from the main window, leaves it too.
    Tyzden()->close();
    ASSERT_TRUE(zoznam->isVisible());
    // Guláš now stands first in the main list, its name shown with a "!!!" suffix; cooking it
    // ticks tomorrow's lunch, the only slot left with it.
    Vyber(*Zoznam("JedlaListBox"), {0});
    ASSERT_EQ(Polozky(*Zoznam("JedlaListBox"))[0], "Guláš !!!");
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ano);
    Vykonaj("AkcieUvaritJedloItem");
    EXPECT_TRUE(Hotovo(2, 2));
    EXPECT_EQ(zoznam->ZoznamMemo->toPlainText(),
              QStringLiteral("Nákupný zoznam na zostávajúce dni\n\nVšetko potrebné je doma.\n"));
}

} // namespace

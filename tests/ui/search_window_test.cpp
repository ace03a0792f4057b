/*
 * Drives the search window opened from the main window over three fixture meals. The tests type
 * into its name field and check which list rows end up selected, the not-found warning, and the
 * refusal of a second search while one is open, including when the open window is covered or
 * minimised. Each test queues the message-box answer before the action that shows the box, then
 * checks the recorded boxes and clears them.
 */
#include "records_fixture.h"

#include "ui/main/MainUnit.h"
#include "ui/search/HladatUnit.h"
#include "ui/widgets/list_box.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class SearchWindowTest : public ZaznamyTest {
protected:
    // The meal list shows these as Guláš at row 0, Gulášová polievka at row 1 and Palacinky at row
    // 2, the rows the tests select and expect by index.
    void SetUp() override {
        ZaznamyTest::SetUp();
        Jedlo("Palacinky", "Dezerty", "Múka 20 dag, Mlieko 1 l");
        Jedlo("Gulášová polievka", "Polievky", "Mäso 50 dag");
        Jedlo("Guláš", "Hlavné", "Mäso 1 kg, Cibuľa 2 ks");
    }

    // HladatForm() is dereferenced without a check, so this is usable only after a search command
    // has created the window.
    THladatForm& Okno() const { return *HladatForm(); }

    // sendEvent delivers the key straight to the name field and synchronously, so the window needs
    // neither focus nor activation. The text is the character the key types and stays empty for
    // Return and Enter.
    void Stlac(int kluc, const QString& text = {}) const {
        QKeyEvent stlacenie(QEvent::KeyPress, kluc, Qt::NoModifier, text);
        QApplication::sendEvent(Okno().NazovEdit, &stlacenie);
    }

    // Exactly one box, the not-found warning, must have been recorded since the last clear. An
    // ASSERT here ends only this helper, not the calling test. Clearing it lets the test go on
    // with an empty record.
    void OcakavajNenajdene() {
        ASSERT_EQ(dialogy.Spravy().size(), 1u);
        const auto s = dialogy.Spravy().front();
        EXPECT_EQ(s.nadpis, QStringLiteral("Chyba"));
        EXPECT_EQ(s.text, QStringLiteral("Nenájdené."));
        EXPECT_EQ(s.ikona, TIkonaSpravy::Varovanie);
        EXPECT_EQ(s.tlacidla, TTlacidlaSpravy::Ok);
        dialogy.SkontrolujAVycisti();
    }
};

TEST_F(SearchWindowTest, EnterStepsThroughTheMatchesUntilNothingIsFound) {
    TZoznamBox& jedla = *Zoznam("JedlaListBox");
    ASSERT_EQ(Polozky(jedla), (std::vector<std::string>{"Guláš !!!", "Gulášová polievka !!!", "Palacinky !!!"}));
    Akcia("AkcieHladatJedloItem")->trigger();
    ASSERT_TRUE(Okno().isVisible());
    EXPECT_EQ(Okno().focusWidget(), Okno().NazovEdit);
    // The query has no accents, yet it matches rows 0 and 1.
    Okno().NazovEdit->setText(QStringLiteral("gulas"));

    // With nothing selected the search starts at the top and stops at row 0. Each further press
    // moves on to the next match.
    Stlac(Qt::Key_Return);
    EXPECT_EQ(Vybrane(jedla), (std::vector<int32_t>{0}));
    Stlac(Qt::Key_Enter); // the keypad's Enter
    EXPECT_EQ(Vybrane(jedla), (std::vector<int32_t>{1}));
    // After row 1 nothing else matches, so this press shows the warning, and its answer must
    // already be queued.
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
    Stlac(Qt::Key_Return);
    OcakavajNenajdene();
    EXPECT_EQ(Vybrane(jedla), (std::vector<int32_t>{1}));
    // Other keys are typing.
    Stlac(Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(Okno().NazovEdit->text(), QStringLiteral("gulasa"));
}

TEST_F(SearchWindowTest, StartsAfterTheFirstSelectedItemAndLeavesTheFoundOneAlone) {
    TZoznamBox& jedla = *Zoznam("JedlaListBox");
    // The search starts after row 0, the first selected row. Row 0 also matches, but it is
    // skipped, and the upper-case query still finds row 1.
    Vyber(jedla, {0, 2});
    Hlavne().AkcieHladatJedloItemClick();
    Okno().NazovEdit->setText(QStringLiteral("GULÁŠ"));
    Okno().HladatButton->click();
    EXPECT_EQ(Vybrane(jedla), (std::vector<int32_t>{1}));

    // An empty text finds nothing at once.
    Vyber(jedla, {});
    Okno().NazovEdit->clear();
    // An empty query warns at once without moving the selection.
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
    Okno().HladatButtonClick();
    OcakavajNenajdene();
    EXPECT_TRUE(Vybrane(jedla).empty());
}

// A search moves the selection only: the food list, which follows the meals
// selected while its cross toggle is pressed, stays as it was.
TEST_F(SearchWindowTest, RunsNoListHandler) {
    TMainForm& h = Hlavne();
    // With the toggle on, the food list follows the meal selection, so a change in that list would
    // show that a selection handler ran.
    Tlacidlo("ZobrazPotravinyToggleBox")->click();
    ASSERT_TRUE(Tlacidlo("ZobrazPotravinyToggleBox")->isChecked());
    const std::vector<std::string> potraviny = Polozky(*Zoznam("PotravinyListBox"));
    h.AkcieHladatJedloItemClick();
    Okno().NazovEdit->setText(QStringLiteral("palac"));
    Okno().HladatButtonClick();
    EXPECT_EQ(Vybrane(*Zoznam("JedlaListBox")), (std::vector<int32_t>{2}));
    EXPECT_EQ(Polozky(*Zoznam("PotravinyListBox")), potraviny);
}

TEST_F(SearchWindowTest, KindCaptionsAndOneWindowAtATime) {
    TMainForm& h = Hlavne();
    h.AkcieHladatJedloItemClick();
    // Kind 0 is the meal search.
    EXPECT_EQ(Okno().TypHladania, 0);
    EXPECT_EQ(Okno().windowTitle(), QStringLiteral("Hľadať jedlo"));
    EXPECT_EQ(Okno().HladatGroupBox->title(), QStringLiteral(" Hľadať jedlo "));
    Okno().NazovEdit->setText(QStringLiteral("múka"));
    // The window must really be on screen before the second command, or the refusal would not be
    // tested against a shown search.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Okno()));

    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
    // A food search while the meal search is open is refused with an information box. The window
    // keeps its kind, title and typed text.
    h.AkcieHladatPotravinuItemClick();
    ASSERT_EQ(dialogy.Spravy().size(), 1u);
    EXPECT_EQ(dialogy.Spravy()[0].nadpis, QStringLiteral("Zelvora"));
    EXPECT_EQ(dialogy.Spravy()[0].text, QStringLiteral("Naraz je povolené iba jedno hľadanie."));
    EXPECT_EQ(dialogy.Spravy()[0].ikona, TIkonaSpravy::Informacia);
    EXPECT_EQ(Okno().TypHladania, 0);
    EXPECT_EQ(Okno().windowTitle(), QStringLiteral("Hľadať jedlo"));
    EXPECT_EQ(Okno().NazovEdit->text(), QStringLiteral("múka"));

    // Once the window is closed, the other kind's command reuses it, switching the captions and
    // keeping the typed text.
    Okno().close();
    Akcia("AkcieHladatPotravinuItem")->trigger();
    EXPECT_EQ(Okno().TypHladania, 1);
    EXPECT_EQ(Okno().windowTitle(), QStringLiteral("Hľadať potravinu"));
    EXPECT_EQ(Okno().HladatGroupBox->title(), QStringLiteral(" Hľadať potravinu "));
    EXPECT_EQ(Okno().NazovEdit->text(), QStringLiteral("múka"));
    Stlac(Qt::Key_Return);
    // Cibuľa, Mäso, Mlieko, Múka: the foods the meals brought.
    EXPECT_EQ(Vybrane(*Zoznam("PotravinyListBox")), (std::vector<int32_t>{3}));
}

// Window managers raise the window clicked, so the search window, centred
// over the main window, goes behind it at the first click there; the user
// may also minimise it. Open all the same: the other kind's key is refused
// and the open search stays as it is, in whatever state the user left it;
// its own key brings it back to the front.
TEST_F(SearchWindowTest, WhileASearchIsOpenTheOtherKindsKeyIsRefusedInEveryState) {
    TMainForm& h = Hlavne();
    enum class TStav { NaOciach, Zakryte, Minimalizovane };
    const struct {
        const char* popis;
        TStav stav;
        QAction* otvorena;
        Qt::Key klavesOtvorenej;
        Qt::Key klavesDruhej;
        uint8_t typ;
        const char* nadpis;
    } pripady[] = {
        {"meal search in sight, Ctrl+G", TStav::NaOciach, Akcia("AkcieHladatJedloItem"), Qt::Key_F, Qt::Key_G, 0,
         "Hľadať jedlo"},
        {"meal search behind the main window, Ctrl+G", TStav::Zakryte, Akcia("AkcieHladatJedloItem"), Qt::Key_F,
         Qt::Key_G, 0, "Hľadať jedlo"},
        {"meal search minimised, Ctrl+G", TStav::Minimalizovane, Akcia("AkcieHladatJedloItem"), Qt::Key_F, Qt::Key_G, 0,
         "Hľadať jedlo"},
        {"food search in sight, Ctrl+F", TStav::NaOciach, Akcia("AkcieHladatPotravinuItem"), Qt::Key_G, Qt::Key_F, 1,
         "Hľadať potravinu"},
        {"food search behind the main window, Ctrl+F", TStav::Zakryte, Akcia("AkcieHladatPotravinuItem"), Qt::Key_G,
         Qt::Key_F, 1, "Hľadať potravinu"},
        {"food search minimised, Ctrl+F", TStav::Minimalizovane, Akcia("AkcieHladatPotravinuItem"), Qt::Key_G,
         Qt::Key_F, 1, "Hľadať potravinu"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        // Each case opens one kind of search, puts it into the given state and makes the main
        // window active, so the shortcut keys reach the main window.
        p.otvorena->trigger();
        Okno().NazovEdit->setText(QStringLiteral("múka"));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Okno()));
        if (p.stav == TStav::Minimalizovane)
            Okno().showMinimized();
        h.activateWindow();
        if (p.stav == TStav::Zakryte)
            h.raise();
        ASSERT_TRUE(QTest::qWaitFor([&] { return h.isActiveWindow(); }));
        // The expected state afterwards is what the window really is now, read after the
        // activation, not the state that was requested.
        const bool minimalizovane = Okno().isMinimized();

        // The refusal box's answer is queued before the other kind's shortcut triggers it.
        dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
        QTest::keyClick(&h, p.klavesDruhej, Qt::ControlModifier);
        EXPECT_EQ(dialogy.Spravy(),
                  (std::vector{TSkriptovaneDialogy::TZobrazenaSprava{
                      QStringLiteral("Zelvora"), QStringLiteral("Naraz je povolené iba jedno hľadanie."),
                      TIkonaSpravy::Informacia, TTlacidlaSpravy::Ok}}));
        // Clearing here lets the check after the own-kind shortcut prove that this key shows no
        // box.
        dialogy.SkontrolujAVycisti();
        EXPECT_TRUE(Okno().isVisible());
        EXPECT_EQ(Okno().isMinimized(), minimalizovane);
        EXPECT_EQ(Okno().TypHladania, p.typ);
        EXPECT_EQ(Okno().windowTitle(), QString::fromUtf8(p.nadpis));
        EXPECT_EQ(Okno().HladatGroupBox->title(), QLatin1Char(' ') + QString::fromUtf8(p.nadpis) + QLatin1Char(' '));
        EXPECT_EQ(Okno().NazovEdit->text(), QStringLiteral("múka"));

        // Its own key brings it back, restored, for the same search.
        QTest::keyClick(&h, p.klavesOtvorenej, Qt::ControlModifier);
        EXPECT_TRUE(dialogy.Spravy().empty());
        EXPECT_FALSE(Okno().isMinimized());
        EXPECT_TRUE(QTest::qWaitFor([&] { return Okno().isActiveWindow(); }));
        EXPECT_EQ(Okno().TypHladania, p.typ);
        EXPECT_EQ(Okno().NazovEdit->text(), QStringLiteral("múka"));
        // Closing the window makes the next case open a fresh search.
        Okno().close();
    }
}

} // namespace

#include "records_fixture.h"

#include "ui/main/MainUnit.h"
#include "ui/search/HladatUnit.h"
#include "ui/widgets/list_box.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class SearchWindowTest : public ZaznamyTest {
protected:
    void SetUp() override {
        ZaznamyTest::SetUp();
        Jedlo("Palacinky", "Dezerty", "Múka 20 dag, Mlieko 1 l");
        Jedlo("Gulášová polievka", "Polievky", "Mäso 50 dag");
        Jedlo("Guláš", "Hlavné", "Mäso 1 kg, Cibuľa 2 ks");
    }

    THladatForm& Okno() const { return *HladatForm(); }

    void Stlac(int kluc, const QString& text = {}) const {
        QKeyEvent stlacenie(QEvent::KeyPress, kluc, Qt::NoModifier, text);
        QApplication::sendEvent(Okno().NazovEdit, &stlacenie);
    }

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
    Okno().NazovEdit->setText(QStringLiteral("gulas"));

    Stlac(Qt::Key_Return);
    EXPECT_EQ(Vybrane(jedla), (std::vector<int32_t>{0}));
    Stlac(Qt::Key_Enter); // the keypad's Enter
    EXPECT_EQ(Vybrane(jedla), (std::vector<int32_t>{1}));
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
    Vyber(jedla, {0, 2});
    Hlavne().AkcieHladatJedloItemClick();
    Okno().NazovEdit->setText(QStringLiteral("GULÁŠ"));
    Okno().HladatButton->click();
    EXPECT_EQ(Vybrane(jedla), (std::vector<int32_t>{1}));

    // An empty text finds nothing at once.
    Vyber(jedla, {});
    Okno().NazovEdit->clear();
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
    Okno().HladatButtonClick();
    OcakavajNenajdene();
    EXPECT_TRUE(Vybrane(jedla).empty());
}

// A search moves the selection only: the food list, which follows the meals
// selected while its cross toggle is pressed, stays as it was.
TEST_F(SearchWindowTest, RunsNoListHandler) {
    TMainForm& h = Hlavne();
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
    EXPECT_EQ(Okno().TypHladania, 0);
    EXPECT_EQ(Okno().windowTitle(), QStringLiteral("Hľadať jedlo"));
    EXPECT_EQ(Okno().HladatGroupBox->title(), QStringLiteral(" Hľadať jedlo "));
    Okno().NazovEdit->setText(QStringLiteral("múka"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Okno()));

    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
    h.AkcieHladatPotravinuItemClick();
    ASSERT_EQ(dialogy.Spravy().size(), 1u);
    EXPECT_EQ(dialogy.Spravy()[0].nadpis, QStringLiteral("Zelvora"));
    EXPECT_EQ(dialogy.Spravy()[0].text, QStringLiteral("Naraz je povolené iba jedno hľadanie."));
    EXPECT_EQ(dialogy.Spravy()[0].ikona, TIkonaSpravy::Informacia);
    EXPECT_EQ(Okno().TypHladania, 0);
    EXPECT_EQ(Okno().windowTitle(), QStringLiteral("Hľadať jedlo"));
    EXPECT_EQ(Okno().NazovEdit->text(), QStringLiteral("múka"));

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
// over the main window, goes behind it at the first click there: a search
// command then brings it back for the search asked for. One that still shows
// in part is in sight, and the other kind is refused.
TEST_F(SearchWindowTest, ACoveredSearchWindowComesBackForTheSearchAskedFor) {
    TMainForm& h = Hlavne();
    h.AkcieHladatJedloItemClick();
    Okno().NazovEdit->setText(QStringLiteral("múka"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Okno()));
    // Another window of the program over it, as the main window is after a
    // click: the platform names that one at the search window's points.
    QWidget kryt;
    kryt.setGeometry(Okno().frameGeometry().adjusted(-20, -20, 20, 20));
    kryt.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&kryt));
    const QPoint stred = Okno().mapToGlobal(Okno().rect().center());
    ASSERT_EQ(QGuiApplication::topLevelAt(stred), kryt.windowHandle());

    Akcia("AkcieHladatPotravinuItem")->trigger();
    EXPECT_TRUE(dialogy.Spravy().empty());
    EXPECT_EQ(Okno().TypHladania, 1);
    EXPECT_EQ(Okno().windowTitle(), QStringLiteral("Hľadať potravinu"));
    EXPECT_EQ(Okno().NazovEdit->text(), QStringLiteral("múka"));

    // Covering its left half only, it leaves the window in sight.
    QRect polovica = Okno().frameGeometry().adjusted(-20, -20, 0, 20);
    polovica.setRight(Okno().frameGeometry().center().x());
    kryt.setGeometry(polovica);
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
    Akcia("AkcieHladatJedloItem")->trigger();
    ASSERT_EQ(dialogy.Spravy().size(), 1u);
    EXPECT_EQ(dialogy.Spravy()[0].text, QStringLiteral("Naraz je povolené iba jedno hľadanie."));
    EXPECT_EQ(Okno().TypHladania, 1);
}

// The user cannot see a minimised search window: the search commands bring it
// back, for the search asked for, instead of refusing a second search.
TEST_F(SearchWindowTest, AMinimisedSearchWindowComesBackForTheSearchAskedFor) {
    TMainForm& h = Hlavne();
    h.AkcieHladatJedloItemClick();
    Okno().NazovEdit->setText(QStringLiteral("múka"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Okno()));
    const struct {
        const char* popis;
        QAction* prikaz;
        uint8_t typ;
        const char* nadpis;
    } pripady[] = {
        {"the other kind", Akcia("AkcieHladatPotravinuItem"), 1, "Hľadať potravinu"},
        {"the same kind", Akcia("AkcieHladatPotravinuItem"), 1, "Hľadať potravinu"},
        {"back to the first kind", Akcia("AkcieHladatJedloItem"), 0, "Hľadať jedlo"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        Okno().showMinimized();
        ASSERT_TRUE(Okno().isMinimized());
        h.activateWindow();
        p.prikaz->trigger();
        EXPECT_TRUE(dialogy.Spravy().empty());
        EXPECT_TRUE(Okno().isVisible());
        EXPECT_FALSE(Okno().isMinimized());
        QTRY_VERIFY(Okno().isActiveWindow());
        EXPECT_EQ(Okno().TypHladania, p.typ);
        EXPECT_EQ(Okno().windowTitle(), QString::fromUtf8(p.nadpis));
        EXPECT_EQ(Okno().NazovEdit->text(), QStringLiteral("múka"));
    }

    // In sight, the same kind only comes to the front; the other kind is
    // refused as before.
    h.activateWindow();
    QTRY_VERIFY(h.isActiveWindow());
    Akcia("AkcieHladatJedloItem")->trigger();
    EXPECT_TRUE(dialogy.Spravy().empty());
    QTRY_VERIFY(Okno().isActiveWindow());
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
    Akcia("AkcieHladatPotravinuItem")->trigger();
    ASSERT_EQ(dialogy.Spravy().size(), 1u);
    EXPECT_EQ(dialogy.Spravy()[0].text, QStringLiteral("Naraz je povolené iba jedno hľadanie."));
    EXPECT_EQ(Okno().TypHladania, 0);
}

} // namespace

// The start of the program, the locked and unlocked main window, and the new
// database command.

#include "core/database.h"
#include "ui/main/MainUnit.h"
#include "ui/platform/text_conversion.h"
#include "ui/program_fixture.h"
#include "ui/program_messages.h"
#include "ui/settings/NastaveniaUnit.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/list_box.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

namespace {

using StartTest = ProgramTest;

TEST_F(StartTest, StartsLockedWithEmptyListsAndPanelsAndOnlyTheMainWindowShown) {
    Spusti();
    TMainForm& h = Hlavne();
    // No database is open at the start.
    EXPECT_EQ(h.Databaza(), nullptr);
    EXPECT_TRUE(h.isVisible());
    EXPECT_EQ(h.windowTitle(), QStringLiteral("Zelvora"));
    OcakavajPristupnost(false);
    EXPECT_EQ(Zoznam("JedlaListBox")->PocetPoloziek(), 0);
    EXPECT_EQ(Zoznam("PotravinyListBox")->PocetPoloziek(), 0);
    EXPECT_EQ(Kategorie("KategorieJedalComboBox")->count(), 0);
    EXPECT_EQ(Kategorie("KategoriePotravinComboBox")->count(), 0);
    // Four panel texts, all of them empty, until a database is opened.
    EXPECT_EQ(Panely(), (std::vector<QString>(4)));
    // Every secondary window already exists at start as its own top-level window, but stays
    // hidden.
    for (const char* okno :
         {"JedloForm", "PotravinaForm", "JedListokForm", "NastaveniaForm", "OprogrameForm", "HladatForm"}) {
        QWidget* w = h.findChild<QWidget*>(okno);
        ASSERT_NE(w, nullptr) << okno;
        EXPECT_TRUE(w->isWindow()) << okno;
        EXPECT_FALSE(w->isVisible()) << okno;
    }
}

TEST_F(StartTest, ShortcutsOfDatabaseItemsAreDeadWhileLockedAndLiveWithADatabase) {
    Spusti();
    TMainForm& h = Hlavne();
    // Window shortcuts fire only while their window is active, so the test waits for activation
    // before pressing any keys.
    h.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&h));
    const struct {
        Qt::Key kluc;
        const char* polozka;
    } skratky[] = {{Qt::Key_S, "DatabazaUlozitItem"},          {Qt::Key_J, "ZaznamyJedlaPridatItem"},
                   {Qt::Key_E, "ZaznamyJedlaUpravitItem"},     {Qt::Key_P, "ZaznamyPotravinyPridatItem"},
                   {Qt::Key_D, "ZaznamyPotravinyUpravitItem"}, {Qt::Key_F, "AkcieHladatJedloItem"},
                   {Qt::Key_G, "AkcieHladatPotravinuItem"},    {Qt::Key_R, "ZaznamyJedlaReceptItem"}};
    // Only whether the key reaches the item counts here, not what the item
    // then does, so the items' handlers are taken off.
    std::vector<std::unique_ptr<QSignalSpy>> stlacene;
    for (const auto& s : skratky) {
        QAction* a = Akcia(s.polozka);
        ASSERT_NE(a, nullptr);
        // The shortcut is checked to be assigned first, so a count of zero below means a blocked
        // key rather than a missing shortcut.
        EXPECT_EQ(a->shortcut(), QKeySequence(Qt::CTRL | s.kluc)) << s.polozka;
        // Only connections to the main window are removed; the spy added next still sees every
        // trigger.
        QObject::disconnect(a, &QAction::triggered, &h, nullptr);
        stlacene.push_back(std::make_unique<QSignalSpy>(a, &QAction::triggered));
    }
    for (size_t i = 0; i < std::size(skratky); ++i) {
        QTest::keyClick(&h, skratky[i].kluc, Qt::ControlModifier);
        // While no database is open, none of these shortcuts may trigger its item.
        EXPECT_EQ(stlacene[i]->count(), 0) << skratky[i].polozka << " ran while locked";
    }

    // Ctrl+N works at any time.
    dialogy.OdpovedzText(QStringLiteral("abc"));
    // The queued answer "abc" names the new database, so this one key press creates it.
    QTest::keyClick(&h, Qt::Key_N, Qt::ControlModifier);
    ASSERT_NE(h.Databaza(), nullptr);
    for (size_t i = 0; i < std::size(skratky); ++i) {
        QTest::keyClick(&h, skratky[i].kluc, Qt::ControlModifier);
        // Each key now triggers its item exactly once.
        EXPECT_EQ(stlacene[i]->count(), 1) << skratky[i].polozka;
    }
}

TEST_F(StartTest, NewDatabaseUnlocksWithItsPanelsAndEmptyLists) {
    Spusti();
    // The option is cleared before the database is created, so the Vypisx check below shows that
    // the value was taken from this window.
    Nastavenia().VypisxCheckBox->setChecked(false);
    NovaDatabaza(QStringLiteral("abc"));
    TMainForm& h = Hlavne();
    ASSERT_NE(h.Databaza(), nullptr);
    // Every panel text begins with a space: the saved state, the name, the size and the record
    // counts.
    EXPECT_EQ(Panely(),
              (std::vector<QString>{QStringLiteral(" neuložené"), QStringLiteral(" abc"),
                                    QStringLiteral(" veľkosť: 21 B"), QStringLiteral(" jedlá: 0, potraviny: 0")}));
    OcakavajPristupnost(true);
    EXPECT_EQ(Zoznam("JedlaListBox")->PocetPoloziek(), 0);
    EXPECT_EQ(Zoznam("PotravinyListBox")->PocetPoloziek(), 0);
    // Empty until a record is added: not even "všetko".
    EXPECT_EQ(Kategorie("KategorieJedalComboBox")->count(), 0);
    EXPECT_EQ(Kategorie("KategoriePotravinComboBox")->count(), 0);
    const TDatabaza& db = *h.Databaza();
    EXPECT_EQ(db.Nazov, "abc");
    EXPECT_FALSE(db.Ulozena);
    EXPECT_TRUE(db.NazovSuboru.empty());
    // The three options come from the settings window.
    EXPECT_FALSE(db.Vypisx);
    EXPECT_TRUE(db.VypisMnozstvo);
    EXPECT_TRUE(db.AutoPotraviny);
    // The first dialog shown was the name prompt, with its title, its prompt text and no default
    // text.
    const auto* vstup = std::get_if<TSkriptovaneDialogy::TZobrazenyVstup>(&dialogy.Zobrazene().front());
    ASSERT_NE(vstup, nullptr);
    EXPECT_EQ(vstup->nadpis, NadpisNazvu);
    EXPECT_EQ(vstup->vyzva, VyzvaNazvu);
    EXPECT_EQ(vstup->predvolenyText, QString());
}

// A name case: the text to answer with (none means Cancel) and whether that name is accepted.
struct TNazov {
    const char* popis;
    std::optional<QString> text; // none: Cancel
    bool prijaty;
    // PrintTo makes googletest print the case's description instead of the raw struct.
    friend void PrintTo(const TNazov& p, std::ostream* os) { *os << p.popis; }
};

class NewDatabaseName : public ProgramTest, public testing::WithParamInterface<TNazov> {};

// Names count characters, not bytes: two accented letters are four bytes.
INSTANTIATE_TEST_SUITE_P(Names, NewDatabaseName,
                         testing::Values(TNazov{"Cancel", std::nullopt, false}, TNazov{"Empty", QString(), false},
                                         TNazov{"TwoLetters", QStringLiteral("ab"), false},
                                         TNazov{"TwoAccentedLetters", QStringLiteral("čď"), false},
                                         TNazov{"ThreeLetters", QStringLiteral("abc"), true},
                                         TNazov{"ThreeAccentedLetters", QStringLiteral("čďž"), true}),
                         [](const testing::TestParamInfo<TNazov>& info) { return std::string(info.param.popis); });

TEST_P(NewDatabaseName, ShorterThanThreeCharactersWarnsAndKeepsTheOpenDatabase) {
    Spusti();
    // A database is already open, so a rejected name can be shown to leave it in place.
    OtvorUkazku();
    TMainForm& h = Hlavne();
    const std::vector<QString> panely = Panely();
    // Answers are queued before the command runs; the command takes them when it shows its
    // dialogs.
    if (GetParam().text)
        dialogy.OdpovedzText(*GetParam().text);
    else
        dialogy.ZrusVstup();
    // A cancelled name box ends the command without a word.
    const bool varovanie = !GetParam().prijaty && GetParam().text;
    // The warning's Ok is queued only when a warning is expected: "ab" is typed but rejected and
    // warns, while Cancel has no text and gets no warning.
    if (varovanie)
        dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
    Vykonaj("DatabazaNovaItem");
    // An accepted name replaces the open database with an empty, unsaved one and shows no message.
    if (GetParam().prijaty) {
        ASSERT_NE(h.Databaza(), nullptr);
        EXPECT_EQ(h.Databaza()->Nazov, Utf8(*GetParam().text));
        EXPECT_EQ(h.Databaza()->PocetPotravin(), 0);
        EXPECT_EQ(Panely()[0], QStringLiteral(" neuložené"));
        // The second panel is a space followed by the name that was typed.
        EXPECT_EQ(Panely()[1], QLatin1Char(' ') + *GetParam().text);
        EXPECT_EQ(Zoznam("PotravinyListBox")->PocetPoloziek(), 0);
        EXPECT_TRUE(dialogy.Spravy().empty());
        return;
    }
    // A rejected typed name produces exactly one short-name warning; Cancel produces none.
    if (varovanie)
        EXPECT_EQ(dialogy.Spravy(), (std::vector{Varovanie(KratkyNazov)}));
    else
        EXPECT_TRUE(dialogy.Spravy().empty());
    // After a rejection the earlier database is still open: same file, same panels, same foods.
    ASSERT_NE(h.Databaza(), nullptr);
    EXPECT_EQ(h.Databaza()->NazovSuboru, "domov.dat");
    EXPECT_EQ(Panely(), panely);
    EXPECT_EQ(Polozky(Zoznam("PotravinyListBox")), UkazkaPotraviny);
}

TEST_F(StartTest, NewAndOpenReleaseTheTogglesAndStartInAToZOrder) {
    Spusti();
    OtvorUkazku();
    TMainForm& h = Hlavne();
    // Three toggles are pushed down, which also reverses the meal order.
    for (const char* meno : {"ZAJedlaToggleBox", "ZAPotravinyToggleBox", "ZobrazJedlaToggleBox"})
        QTest::mouseClick(Tlacidlo(meno), Qt::LeftButton);
    // These preconditions confirm that the clicks took effect, so the checks that follow really
    // test a reset.
    ASSERT_FALSE(h.Databaza()->JedlaVzostupne);
    ASSERT_TRUE(Tlacidlo("ZobrazJedlaToggleBox")->isChecked());

    // Every toggle must be up again and both lists back in ascending order.
    auto ocakavajUvolnene = [&] {
        for (const char* meno :
             {"ZAJedlaToggleBox", "ZAPotravinyToggleBox", "ZobrazJedlaToggleBox", "ZobrazPotravinyToggleBox"})
            EXPECT_FALSE(Tlacidlo(meno)->isChecked()) << meno;
        EXPECT_TRUE(h.Databaza()->JedlaVzostupne);
        EXPECT_TRUE(h.Databaza()->PotravinyVzostupne);
    };
    // Opening a file resets the toggles and the sort order.
    Otvor(Cesta(QStringLiteral("domov.dat")));
    ocakavajUvolnene();
    EXPECT_EQ(Polozky(Zoznam("JedlaListBox")), UkazkaJedla);
    EXPECT_EQ(Polozky(Zoznam("PotravinyListBox")), UkazkaPotraviny);

    // The foods toggles are set again so that the new database command is tested for the same
    // reset.
    QTest::mouseClick(Tlacidlo("ZAPotravinyToggleBox"), Qt::LeftButton);
    QTest::mouseClick(Tlacidlo("ZobrazPotravinyToggleBox"), Qt::LeftButton);
    NovaDatabaza();
    ocakavajUvolnene();
}

} // namespace

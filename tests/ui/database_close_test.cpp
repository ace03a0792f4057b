// Closing and replacing the database, and ending the program: the questions
// about unsaved changes, the automatic save, and a wanted save that does not
// happen, which stops the command and keeps the program open.

#include "core/database.h"
#include "ui/main/MainUnit.h"
#include "ui/platform/text_conversion.h"
#include "ui/program_fixture.h"
#include "ui/program_messages.h"
#include "ui/settings/NastaveniaUnit.h"
#include "ui/widgets/list_box.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <optional>
#include <tuple>

namespace {

using CloseTest = ProgramTest;

// The three commands that replace or close the open database, each of which asks first about
// unsaved changes.
enum class TPrikaz { Nova, Otvorit, Zatvorit };

// English names that build the parameterised test names, such as "OpenCancel".
const char* nazov(TPrikaz p) {
    switch (p) {
    case TPrikaz::Nova:
        return "New";
    case TPrikaz::Otvorit:
        return "Open";
    case TPrikaz::Zatvorit:
        return "Close";
    }
    // Reached only for a value outside the enum.
    return "";
}

// Queues what the command asks once it goes on past the question.
void zaradDalsieOdpovede(TSkriptovaneDialogy& dialogy, TPrikaz prikaz, const QString& iny) {
    // New asks for the new database's name, Open asks for a file, and Close asks nothing more.
    if (prikaz == TPrikaz::Nova)
        dialogy.OdpovedzText(QStringLiteral("Nová"));
    else if (prikaz == TPrikaz::Otvorit)
        dialogy.VyberSubor(iny);
}

// Object names of the Databáza menu's actions.
const char* polozka(TPrikaz prikaz) {
    switch (prikaz) {
    case TPrikaz::Nova:
        return "DatabazaNovaItem";
    case TPrikaz::Otvorit:
        return "DatabazaOtvoritItem";
    case TPrikaz::Zatvorit:
        return "DatabazaZatvoritItem";
    }
    return "";
}

const char* nazov(TOdpovedSpravy odpoved) {
    switch (odpoved) {
    case TOdpovedSpravy::Ano:
        return "Yes";
    case TOdpovedSpravy::Nie:
        return "No";
    case TOdpovedSpravy::Zrusit:
        return "Cancel";
    case TOdpovedSpravy::Ok:
        // Ok is not among the answers these tests use, so it gets an empty name.
        break;
    }
    return "";
}

class QuestionBeforeReplacing : public ProgramTest,
                                public testing::WithParamInterface<std::tuple<TPrikaz, TOdpovedSpravy>> {};

// Every command with every answer: 3 × 3 = 9 cases.
INSTANTIATE_TEST_SUITE_P(
    Commands, QuestionBeforeReplacing,
    testing::Combine(testing::Values(TPrikaz::Nova, TPrikaz::Otvorit, TPrikaz::Zatvorit),
                     testing::Values(TOdpovedSpravy::Ano, TOdpovedSpravy::Nie, TOdpovedSpravy::Zrusit)),
    [](const auto& info) { return std::string(nazov(std::get<0>(info.param))) + nazov(std::get<1>(info.param)); });

TEST_P(QuestionBeforeReplacing, SavesOnYesGoesOnOnNoAndStopsOnCancel) {
    const auto [prikaz, odpoved] = GetParam();
    const QString iny = Cesta(QStringLiteral("iny.dat"));
    // A second file, holding the unchanged sample, for Open to load.
    UlozUkazkovuDatabazu(Utf8(iny));
    Spusti();
    OtvorUkazku();
    // The file's bytes before the change, to show a No or a Cancel wrote nothing.
    const QByteArray stary = Obsah(Cesta(QStringLiteral("domov.dat")));
    // Leaves the open database with unsaved changes, so the question must come.
    ZmenDatabazu();
    // Snapshots of the window, compared after a Cancel.
    const std::vector<QString> panely = Panely();
    const std::vector<std::string> potraviny = Polozky(Zoznam("PotravinyListBox"));
    dialogy.OdpovedzSpravu(odpoved);
    // Escape stops the command before its own dialogs: nothing is queued for
    // them then, so any of them would fail the test.
    if (odpoved != TOdpovedSpravy::Zrusit)
        zaradDalsieOdpovede(dialogy, prikaz, iny);
    Vykonaj(polozka(prikaz));

    // Exactly one question, with a Zrušiť button, whatever the command.
    EXPECT_EQ(dialogy.Spravy(), (std::vector{OtazkaSoZrusenim(OtazkaPredZatvorenim)}));
    if (odpoved == TOdpovedSpravy::Ano) {
        const auto ulozena = PrecitajDatabazu(Cesta(QStringLiteral("domov.dat")));
        ASSERT_NE(ulozena, nullptr);
        // The changed database holds 5 foods, one fewer than the 6 of the unchanged sample in
        // iny.dat, so the change was written.
        EXPECT_EQ(ulozena->PocetPotravin(), 5);
    } else {
        EXPECT_EQ(Obsah(Cesta(QStringLiteral("domov.dat"))), stary);
    }
    const TDatabaza* db = Hlavne().Databaza();
    if (odpoved == TOdpovedSpravy::Zrusit) {
        // Nothing saved and nothing lost: the changed database is still the
        // one open, as the user left it.
        ASSERT_NE(db, nullptr);
        EXPECT_EQ(db->NazovSuboru, "domov.dat");
        EXPECT_FALSE(db->Ulozena);
        EXPECT_EQ(db->PocetPotravin(), 5);
        EXPECT_EQ(Panely(), panely);
        EXPECT_EQ(Panely()[0], QStringLiteral(" domov.dat*"));
        EXPECT_EQ(Polozky(Zoznam("PotravinyListBox")), potraviny);
        OcakavajPristupnost(true);
        return;
    }
    switch (prikaz) {
    case TPrikaz::Nova:
        ASSERT_NE(db, nullptr);
        EXPECT_EQ(db->Nazov, "Nová");
        break;
    case TPrikaz::Otvorit:
        ASSERT_NE(db, nullptr);
        EXPECT_EQ(db->NazovSuboru, "iny.dat");
        // iny.dat holds the sample as saved, with its 6 foods.
        EXPECT_EQ(db->PocetPotravin(), 6);
        break;
    case TPrikaz::Zatvorit:
        // After Close no database is open and the commands that need one are disabled.
        EXPECT_EQ(db, nullptr);
        OcakavajPristupnost(false);
        break;
    }
}

// A database that was never saved gets its file through the save-as dialog;
// when that does not happen, the command that asked stops.
class WantedSaveThatDoesNotHappen : public ProgramTest,
                                    public testing::WithParamInterface<std::tuple<TPrikaz, bool>> {};

// Every command with a save that fails and with a save-as dialog that is cancelled: 3 × 2 = 6
// cases.
INSTANTIATE_TEST_SUITE_P(Commands, WantedSaveThatDoesNotHappen,
                         testing::Combine(testing::Values(TPrikaz::Nova, TPrikaz::Otvorit, TPrikaz::Zatvorit),
                                          testing::Bool()),
                         [](const auto& info) {
                             return std::string(nazov(std::get<0>(info.param))) +
                                    (std::get<1>(info.param) ? "SaveFails" : "DialogCancelled");
                         });

TEST_P(WantedSaveThatDoesNotHappen, StopsTheCommandAndKeepsTheDatabase) {
    const auto [prikaz, zlyha] = GetParam();
    Spusti();
    // A new database has no file yet, so a Yes leads to the save-as dialog.
    NovaDatabaza(QStringLiteral("abc"));
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ano);
    if (zlyha) {
        // A path in a folder that does not exist makes the save fail; Ok answers the error box
        // that follows.
        dialogy.VyberSubor(QStringLiteral("/nonexistent/x.dat"));
        dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
    } else {
        dialogy.ZrusVyberSuboru();
    }
    // Nothing is queued for the command's own dialogs: it must not get there.
    Vykonaj(polozka(prikaz));

    // The question always comes; the error box only when the save was tried.
    std::vector expected{OtazkaSoZrusenim(OtazkaPredZatvorenim)};
    if (zlyha)
        expected.push_back(Chyba(
            ChybaUkladania(QStringLiteral("/nonexistent/x.dat"), QStringLiteral("súbor alebo priečinok neexistuje"))));
    EXPECT_EQ(dialogy.Spravy(), expected);
    const TDatabaza* db = Hlavne().Databaza();
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(db->Nazov, "abc");
    EXPECT_FALSE(db->Ulozena);
    // The first panel reads " neuložené" while the database has no file, the second shows its
    // name.
    EXPECT_EQ(Panely()[0], QStringLiteral(" neuložené"));
    EXPECT_EQ(Panely()[1], QStringLiteral(" abc"));
    OcakavajPristupnost(true);
}

TEST_F(CloseTest, CloseHidesTheEditorsSearchAndMealPlanButNotSettingsOrAbout) {
    Spusti();
    OtvorUkazku();
    TMainForm& h = Hlavne();
    // Shows every window that closing should hide or keep.
    for (const char* okno : {"JedloForm", "PotravinaForm", "HladatForm", "NastaveniaForm", "OprogrameForm"})
        h.findChild<QWidget*>(okno)->show();
    // A minimised window is still open.
    h.findChild<QWidget*>("JedListokForm")->showMinimized();
    Vykonaj("DatabazaZatvoritItem");
    EXPECT_EQ(h.Databaza(), nullptr);
    EXPECT_TRUE(dialogy.Spravy().empty());
    OcakavajPristupnost(false);
    // All four status panels are empty.
    EXPECT_EQ(Panely(), (std::vector<QString>(4)));
    EXPECT_EQ(Zoznam("PotravinyListBox")->PocetPoloziek(), 0);
    for (const char* okno : {"JedloForm", "PotravinaForm", "HladatForm", "JedListokForm"})
        EXPECT_FALSE(h.findChild<QWidget*>(okno)->isVisible()) << okno;
    for (const char* okno : {"NastaveniaForm", "OprogrameForm"})
        EXPECT_TRUE(h.findChild<QWidget*>(okno)->isVisible()) << okno;
}

// Ending the program with unsaved changes.
struct TKoniec {
    // The case's test name, also printed by PrintTo.
    const char* popis;
    // The database was read from "f/domov.dat"; otherwise it is new.
    bool sSuborom;
    // The automatic-save setting, set before the database is opened.
    bool autoUkladanie;
    // The answer to "…chcete ju uložiť?" (Zrusit as Escape); none: no
    // question may come.
    std::optional<TOdpovedSpravy> odpoved;
    // The save-as dialog: none when it may not come, an empty text to cancel
    // it, else the chosen path (relative ones in the temporary folder).
    std::optional<const char*> dialog;
    // The database's folder disappears before the end.
    bool priecinokZmizne;
    // The reason of a failed save; none when the save does not fail.
    const char* chyba;
    // Whether the program is expected to end.
    bool zatvorene;
    // Makes gtest print a case by its name alone.
    friend void PrintTo(const TKoniec& p, std::ostream* os) { *os << p.popis; }
};

class EndWithChanges : public ProgramTest, public testing::WithParamInterface<TKoniec> {};

// The reason the error box gives for a missing folder.
const char* const neexistuje = "súbor alebo priečinok neexistuje";

INSTANTIATE_TEST_SUITE_P(
    Ways, EndWithChanges,
    testing::Values(
        TKoniec{"FileAskedYes", true, false, TOdpovedSpravy::Ano, std::nullopt, false, nullptr, true},
        TKoniec{"FileAskedNo", true, false, TOdpovedSpravy::Nie, std::nullopt, false, nullptr, true},
        TKoniec{"FileAskedCancel", true, false, TOdpovedSpravy::Zrusit, std::nullopt, false, nullptr, false},
        TKoniec{"FileSavedAutomatically", true, true, std::nullopt, std::nullopt, false, nullptr, true},
        TKoniec{"FileAutomaticSaveFails", true, true, std::nullopt, std::nullopt, true, neexistuje, false},
        TKoniec{"FileAskedYesSaveFails", true, false, TOdpovedSpravy::Ano, std::nullopt, true, neexistuje, false},
        TKoniec{"NewAskedYesFileChosen", false, false, TOdpovedSpravy::Ano, "nova", false, nullptr, true},
        TKoniec{"NewAskedYesDialogCancelled", false, false, TOdpovedSpravy::Ano, "", false, nullptr, false},
        TKoniec{"NewAskedYesSaveFails", false, false, TOdpovedSpravy::Ano, "/nonexistent/x.dat", false, neexistuje,
                false},
        TKoniec{"NewAskedNo", false, false, TOdpovedSpravy::Nie, std::nullopt, false, nullptr, true},
        TKoniec{"NewAskedCancel", false, false, TOdpovedSpravy::Zrusit, std::nullopt, false, nullptr, false},
        // The automatic save has no file to go to: the question comes first.
        TKoniec{"NewAutomaticAskedYesFileChosen", false, true, TOdpovedSpravy::Ano, "nova", false, nullptr, true},
        TKoniec{"NewAutomaticAskedYesDialogCancelled", false, true, TOdpovedSpravy::Ano, "", false, nullptr, false},
        TKoniec{"NewAutomaticAskedNo", false, true, TOdpovedSpravy::Nie, std::nullopt, false, nullptr, true},
        TKoniec{"NewAutomaticAskedCancel", false, true, TOdpovedSpravy::Zrusit, std::nullopt, false, nullptr, false}),
    [](const testing::TestParamInfo<TKoniec>& info) { return std::string(info.param.popis); });

// For each case, queues only the dialogs it may show and checks that exactly those came, that the
// program ended or stayed as expected, and what was written.
TEST_P(EndWithChanges, SavesAsAskedAndStaysOpenWhenTheSaveDoesNotHappen) {
    const TKoniec& p = GetParam();
    const QString f = Cesta(QStringLiteral("f"));
    // The database lives in a folder of its own so that the folder can be moved away.
    ASSERT_TRUE(QDir().mkdir(f));
    const QString subor = f + QStringLiteral("/domov.dat");
    UlozUkazkovuDatabazu(Utf8(subor));
    const QByteArray stary = Obsah(subor);
    Spusti();
    // Set before the database is opened or created.
    Nastavenia().AutoUkladanieCheckBox->setChecked(p.autoUkladanie);
    if (p.sSuborom) {
        Otvor(subor);
        ZmenDatabazu();
    } else {
        NovaDatabaza(QStringLiteral("abc"));
    }
    if (p.priecinokZmizne) {
        // With the folder renamed, a save to the file's old path fails.
        ASSERT_TRUE(QDir().rename(f, f + QStringLiteral("-presunuty")));
    }
    // The panels before ending, compared when the program stays open.
    const std::vector<QString> panely = Panely();

    std::vector<TSkriptovaneDialogy::TZobrazenaSprava> ocakavane;
    if (p.odpoved) {
        dialogy.OdpovedzSpravu(*p.odpoved);
        ocakavane.push_back(OtazkaSoZrusenim(OtazkaPriKonci));
    }
    QString zvolena;
    if (p.dialog) {
        // An empty text means cancel the dialog.
        if (**p.dialog == '\0') {
            dialogy.ZrusVyberSuboru();
        } else {
            // A relative name is taken inside the temporary folder.
            zvolena = QDir(priecinok.path()).filePath(QString::fromUtf8(*p.dialog));
            dialogy.VyberSubor(zvolena);
        }
    }
    if (p.chyba) {
        dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
        // The error names the chosen path when the dialog came, else the database's own file.
        const QString cesta = p.dialog ? zvolena : subor;
        ocakavane.push_back(Chyba(ChybaUkladania(cesta, QString::fromUtf8(p.chyba))));
    }
    Vykonaj("DatabazaKoniecItem");

    EXPECT_EQ(dialogy.Spravy(), ocakavane);
    // A hidden main window means the program ended.
    EXPECT_EQ(!Hlavne().isVisible(), p.zatvorene);
    // The settings are written only when the program really ends.
    EXPECT_EQ(QFileInfo::exists(SuborNastaveni()), p.zatvorene);
    if (!p.zatvorene) {
        // The database stays open as the user left it, changes and all.
        const TDatabaza* db = Hlavne().Databaza();
        ASSERT_NE(db, nullptr);
        EXPECT_FALSE(db->Ulozena);
        EXPECT_EQ(Panely(), panely);
        // The changed sample holds 5 foods; the new database has none.
        EXPECT_EQ(db->PocetPotravin(), p.sSuborom ? 5 : 0);
        OcakavajPristupnost(true);
        // With the folder moved, the old path cannot be read back.
        if (p.sSuborom && !p.priecinokZmizne) {
            EXPECT_EQ(Obsah(subor), stary);
        }
        return;
    }
    EXPECT_EQ(Hlavne().Databaza(), nullptr);
    // Saved on a Yes when the question came, else by the automatic save: FileSavedAutomatically
    // has no answer and autoUkladanie true, so it is saved.
    const bool ulozena = p.odpoved ? *p.odpoved == TOdpovedSpravy::Ano : p.autoUkladanie;
    if (p.sSuborom) {
        if (ulozena) {
            const auto nova = PrecitajDatabazu(subor);
            ASSERT_NE(nova, nullptr);
            EXPECT_EQ(nova->PocetPotravin(), 5);
        } else {
            EXPECT_EQ(Obsah(subor), stary);
        }
    } else if (ulozena) {
        // The save adds ".dat" to the chosen name, so "nova" becomes nova.dat.
        const auto nova = PrecitajDatabazu(zvolena + QStringLiteral(".dat"));
        ASSERT_NE(nova, nullptr);
        EXPECT_EQ(nova->Nazov, "abc");
    } else {
        // The listing does not look into the "f" folder, so the sample file there does not count.
        EXPECT_EQ(QDir(priecinok.path()).entryList({QStringLiteral("*.dat")}, QDir::Files), QStringList())
            << "a database that was not to be saved was written";
    }
}

TEST_F(CloseTest, EveryWayOfClosingAsksTheSameQuestion) {
    Spusti();
    NovaDatabaza(QStringLiteral("abc"));
    TMainForm& h = Hlavne();
    // The Ctrl+K shortcut reaches the window only while it is active.
    h.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&h));

    // The title bar's close button.
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ano);
    dialogy.ZrusVyberSuboru();
    EXPECT_FALSE(h.close());
    // Ctrl+K.
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Nie);
    QTest::keyClick(&h, Qt::Key_K, Qt::ControlModifier);
    EXPECT_FALSE(h.isVisible());
    // Both ways showed the same question.
    EXPECT_EQ(dialogy.Spravy(), (std::vector{OtazkaSoZrusenim(OtazkaPriKonci), OtazkaSoZrusenim(OtazkaPriKonci)}));
}

TEST_F(CloseTest, EndWithoutChangesAsksNothingAndWritesTheSettings) {
    Spusti();
    OtvorUkazku();
    Vykonaj("DatabazaKoniecItem");
    // With no unsaved changes, ending asks nothing and still writes the settings.
    EXPECT_FALSE(Hlavne().isVisible());
    EXPECT_EQ(Hlavne().Databaza(), nullptr);
    EXPECT_TRUE(QFileInfo::exists(SuborNastaveni()));
}

} // namespace

// The open command: a good file, a name completed with ".dat", a missing
// file, a file that is no database and a file that cannot be read.

#include "core/database.h"
#include "storage/database_size.h"
#include "ui/main/MainUnit.h"
#include "ui/platform/text_conversion.h"
#include "ui/program_fixture.h"
#include "ui/program_messages.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/list_box.h"
#include "unprivileged.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using OpenTest = ProgramTest;

// The sample database is written as domov.dat and opened through the open command. The main window
// then holds it as saved, and its controls are enabled. The four status panels each begin with a
// space. The size panel is built from VelkostDatabazy(db), so it follows whatever the storage code
// computes rather than a fixed number.
TEST_F(OpenTest, GoodFileFillsListsCategoryBoxesAndPanels) {
    Spusti();
    UlozUkazkovuDatabazu(CestaUtf8(QStringLiteral("domov.dat")));
    Otvor(Cesta(QStringLiteral("domov.dat")));
    TMainForm& h = Hlavne();
    ASSERT_NE(h.Databaza(), nullptr);
    const TDatabaza& db = *h.Databaza();
    EXPECT_TRUE(db.Ulozena);
    OcakavajPristupnost(true);
    EXPECT_EQ(Panely(), (std::vector<QString>{QStringLiteral(" domov.dat"), QStringLiteral(" Domov"),
                                              QStringLiteral(" veľkosť: ") + ZUtf8(VelkostDatabazy(db)),
                                              QStringLiteral(" jedlá: 4, potraviny: 6")}));
    EXPECT_EQ(Polozky(Zoznam("JedlaListBox")), UkazkaJedla);
    EXPECT_EQ(Polozky(Zoznam("PotravinyListBox")), UkazkaPotraviny);
    TKategorieBox* jedla = Kategorie("KategorieJedalComboBox");
    TKategorieBox* potraviny = Kategorie("KategoriePotravinComboBox");
    // In each category box "všetko" comes after the real categories and is the selected entry:
    // index 4 of the five meal entries and index 3 of the four food entries.
    EXPECT_EQ(Polozky(jedla), (std::vector<std::string>{"polievky", "raňajky", "šaláty", "sladké", "všetko"}));
    EXPECT_EQ(Polozky(potraviny), (std::vector<std::string>{"mliečne", "suroviny", "zelenina", "všetko"}));
    EXPECT_EQ(jedla->currentIndex(), 4);
    EXPECT_EQ(potraviny->currentIndex(), 3);

    // The dialog starts in the program's folder and offers database files.
    const auto* dialog = std::get_if<TSkriptovaneDialogy::TZobrazenySubor>(&dialogy.Zobrazene().front());
    // get_if yields null when the first dialog shown was not a file dialog, and the assert stops
    // the test before the dereference below.
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->druh, TDruhSuborovehoDialogu::Otvorit);
    EXPECT_EQ(dialog->priecinok, QCoreApplication::applicationDirPath());
    EXPECT_EQ(dialog->filter, FilterDatabazy);
    EXPECT_TRUE(dialogy.Spravy().empty());
}

// The name "recepty" has no ".dat", so the program reads recepty.dat. NazovSuboru keeps only the
// file's name, without its folder.
TEST_F(OpenTest, NameWithoutDatReadsTheDatFile) {
    Spusti();
    UlozUkazkovuDatabazu(CestaUtf8(QStringLiteral("recepty.dat")));
    Otvor(Cesta(QStringLiteral("recepty")));
    ASSERT_NE(Hlavne().Databaza(), nullptr);
    EXPECT_EQ(Hlavne().Databaza()->NazovSuboru, "recepty.dat");
    EXPECT_EQ(Polozky(Zoznam("PotravinyListBox")), UkazkaPotraviny);
}

// ZrusVyberSuboru scripts the next file dialog to be cancelled. The panels taken before the
// command are the reference for after it.
TEST_F(OpenTest, CancelledDialogChangesNothing) {
    Spusti();
    OtvorUkazku();
    const std::vector<QString> panely = Panely();
    dialogy.ZrusVyberSuboru();
    Vykonaj("DatabazaOtvoritItem");
    EXPECT_TRUE(dialogy.Spravy().empty());
    // The same database as the user sees it: its file, its panels and lists.
    ASSERT_NE(Hlavne().Databaza(), nullptr);
    EXPECT_EQ(Hlavne().Databaza()->NazovSuboru, "domov.dat");
    EXPECT_EQ(Panely(), panely);
    EXPECT_EQ(Polozky(Zoznam("PotravinyListBox")), UkazkaPotraviny);
    EXPECT_EQ(Polozky(Zoznam("JedlaListBox")), UkazkaJedla);
}

// The Ok answer is scripted for the error box the open is expected to show.
TEST_F(OpenTest, MissingFileIsReportedAndTheOpenDatabaseStays) {
    Spusti();
    OtvorUkazku();
    const std::vector<QString> panely = Panely();
    // "chyba" is completed to "chyba.dat", which is not there either.
    Otvor(Cesta(QStringLiteral("chyba")), TOdpovedSpravy::Ok);
    EXPECT_EQ(dialogy.Spravy(), (std::vector{Chyba(NeexistujuciSubor)}));
    ASSERT_NE(Hlavne().Databaza(), nullptr);
    EXPECT_EQ(Hlavne().Databaza()->NazovSuboru, "domov.dat");
    EXPECT_EQ(Panely(), panely);
    EXPECT_EQ(Polozky(Zoznam("PotravinyListBox")), UkazkaPotraviny);
    EXPECT_EQ(Polozky(Zoznam("JedlaListBox")), UkazkaJedla);
}

// With no database before the failed open, the window stays disabled and no database is created.
TEST_F(OpenTest, MissingFileWithNothingOpenStaysLocked) {
    Spusti();
    Otvor(Cesta(QStringLiteral("chyba.dat")), TOdpovedSpravy::Ok);
    EXPECT_EQ(dialogy.Spravy(), (std::vector{Chyba(NeexistujuciSubor)}));
    EXPECT_EQ(Hlavne().Databaza(), nullptr);
    OcakavajPristupnost(false);
}

// Unlike a missing file, a file that cannot be read as a database drops the open one. The panels
// become four empty strings, and the lists and the food category box are left empty.
TEST_F(OpenTest, FileThatIsNoDatabaseLocksTheWindowAndDropsTheOpenDatabase) {
    Spusti();
    OtvorUkazku();
    Zapis(Cesta(QStringLiteral("zly.dat")), QByteArray("toto nie je databaza"));
    Otvor(Cesta(QStringLiteral("zly.dat")), TOdpovedSpravy::Ok);
    EXPECT_EQ(dialogy.Spravy(), (std::vector{Chyba(NieJeDatabaza)}));
    EXPECT_EQ(Hlavne().Databaza(), nullptr);
    OcakavajPristupnost(false);
    EXPECT_EQ(Panely(), (std::vector<QString>(4)));
    EXPECT_EQ(Zoznam("JedlaListBox")->PocetPoloziek(), 0);
    EXPECT_EQ(Zoznam("PotravinyListBox")->PocetPoloziek(), 0);
    EXPECT_EQ(Kategorie("KategoriePotravinComboBox")->count(), 0);
}

// popis names the test instance and is what PrintTo prints. dovod is the reason text the read
// error must carry. sDatabazou says whether the sample database is opened before the bad file.
struct TNecitatelny {
    const char* popis;
    // Makes the path unreadable; false when this user reads it anyway.
    bool (*priprav)(const QString& cesta);
    const char* dovod;
    bool sDatabazou;
    friend void PrintTo(const TNecitatelny& p, std::ostream* os) { *os << p.popis; }
};

// Puts a folder where the file is expected. Returns false when mkdir fails.
bool priecinok(const QString& cesta) {
    return QDir().mkdir(cesta);
}

// A real sample database with every permission bit removed. Returns true only if access() then
// denies reading to the user the test runs as.
bool bezPrav(const QString& cesta) {
    UlozUkazkovuDatabazu(Utf8(cesta));
    QFile::setPermissions(cesta, QFileDevice::Permissions());
    // The superuser reads it all the same.
    return ::access(QFile::encodeName(cesta).constData(), R_OK) != 0;
}

// A symbolic link to /dev/zero. Reading it yields zero bytes without end. Returns false if the
// link cannot be made.
bool odkazNaNuly(const QString& cesta) {
    return QFile::link(QStringLiteral("/dev/zero"), cesta);
}

// A named pipe with owner read and write. Opening a FIFO only for reading blocks until some writer
// opens it.
bool rura(const QString& cesta) {
    return ::mkfifo(QFile::encodeName(cesta).constData(), 0600) == 0;
}

class UnreadableFile : public ProgramTest, public testing::WithParamInterface<TNecitatelny> {};

// The instance names come from popis, so each popis must be a valid test name: letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(
    Kinds, UnreadableFile,
    testing::Values(TNecitatelny{"FolderWithDatabaseOpen", &priecinok, "na tomto mieste je priečinok, nie súbor", true},
                    TNecitatelny{"FolderWithNothingOpen", &priecinok, "na tomto mieste je priečinok, nie súbor", false},
                    TNecitatelny{"NoPermissionWithDatabaseOpen", &bezPrav, "prístup odmietnutý", true},
                    TNecitatelny{"LinkToZerosWithDatabaseOpen", &odkazNaNuly, "nie je to obyčajný súbor", true},
                    TNecitatelny{"PipeWithNothingOpen", &rura, "nie je to obyčajný súbor", false}),
    [](const testing::TestParamInfo<TNecitatelny>& info) { return std::string(info.param.popis); });

TEST_P(UnreadableFile, IsReportedWithPathAndReasonAndChangesNothing) {
    // Here priecinok is the fixture's temporary folder, not the function above. Inside the test
    // body the member hides the namespace-scope function of the same name.
    test::AkoObycajnyPouzivatel(QFile::encodeName(priecinok.path()).constData(), [&] {
        const QString cesta = Cesta(QStringLiteral("necitatelny.dat"));
        ASSERT_TRUE(GetParam().priprav(cesta)) << "this user can read a file without permissions";
        Spusti();
        if (GetParam().sDatabazou)
            OtvorUkazku();
        const std::vector<QString> panely = Panely();
        Otvor(cesta, TOdpovedSpravy::Ok);
        // The read error must name the full path together with the case's reason text.
        EXPECT_EQ(dialogy.Spravy(), (std::vector{Chyba(ChybaCitania(cesta, QString::fromUtf8(GetParam().dovod)))}));
        // The panels must be unchanged in both cases. With nothing open, the reference is the
        // empty panels.
        EXPECT_EQ(Panely(), panely);
        OcakavajPristupnost(GetParam().sDatabazou);
        if (GetParam().sDatabazou) {
            ASSERT_NE(Hlavne().Databaza(), nullptr);
            EXPECT_EQ(Hlavne().Databaza()->NazovSuboru, "domov.dat");
            EXPECT_EQ(Polozky(Zoznam("PotravinyListBox")), UkazkaPotraviny);
        } else {
            EXPECT_EQ(Hlavne().Databaza(), nullptr);
        }
        // Where the steps ran in a process of their own, so did the dialogs.
        dialogy.SkontrolujAVycisti();
    });
}

} // namespace

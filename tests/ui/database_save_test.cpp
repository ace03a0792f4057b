// The save and save-as commands: the chosen name completed with ".dat", the
// question before replacing a file, and a save that fails.

#include "core/database.h"
#include "ui/main/MainUnit.h"
#include "ui/platform/text_conversion.h"
#include "ui/program_fixture.h"
#include "ui/program_messages.h"
#include "ui/widgets/combo_box.h"
#include "unprivileged.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace {

using SaveTest = ProgramTest;

// NovaDatabaza makes a database that has no file yet, so the save shows a save dialog. That dialog
// is the last one shown. The chosen "nova" is completed to nova.dat, and the database's name "abc"
// is read back from that file.
TEST_F(SaveTest, SaveOfANeverSavedDatabaseAsksForItsFile) {
    Spusti();
    NovaDatabaza(QStringLiteral("abc"));
    dialogy.VyberSubor(Cesta(QStringLiteral("nova")));
    Vykonaj("DatabazaUlozitItem");
    const auto* dialog = std::get_if<TSkriptovaneDialogy::TZobrazenySubor>(&dialogy.Zobrazene().back());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->druh, TDruhSuborovehoDialogu::Ulozit);
    EXPECT_EQ(dialog->priecinok, QCoreApplication::applicationDirPath());
    EXPECT_EQ(dialog->filter, FilterDatabazy);

    const TDatabaza& db = *Hlavne().Databaza();
    EXPECT_TRUE(db.Ulozena);
    EXPECT_EQ(db.NazovSuboru, "nova.dat");
    EXPECT_EQ(Panely()[0], QStringLiteral(" nova.dat"));
    const auto ulozena = PrecitajDatabazu(Cesta(QStringLiteral("nova.dat")));
    ASSERT_NE(ulozena, nullptr);
    EXPECT_EQ(ulozena->Nazov, "abc");
}

// The file is deleted first. If the save wrote anything the file would reappear, so an unchanged
// database is not written.
TEST_F(SaveTest, SaveWithoutChangesWritesNothing) {
    Spusti();
    OtvorUkazku();
    ASSERT_TRUE(QFile::remove(Cesta(QStringLiteral("domov.dat"))));
    Vykonaj("DatabazaUlozitItem");
    EXPECT_FALSE(QFileInfo::exists(Cesta(QStringLiteral("domov.dat"))));
    EXPECT_TRUE(dialogy.Spravy().empty());
}

// The database comes from a subfolder. The "*" after the name marks unsaved changes. ZmenDatabazu
// takes the sample's six foods down to five. The single dialog shown is the open's, so the save
// wrote to the known file, and neither the temporary folder nor the working folder gets a copy.
TEST_F(SaveTest, SaveWritesTheFileTheDatabaseCameFromInItsOwnFolder) {
    ASSERT_TRUE(QDir(priecinok.path()).mkdir(QStringLiteral("ine")));
    const QString cesta = Cesta(QStringLiteral("ine/domov.dat"));
    UlozUkazkovuDatabazu(Utf8(cesta));
    Spusti();
    Otvor(cesta);
    ZmenDatabazu();
    EXPECT_EQ(Panely()[0], QStringLiteral(" domov.dat*"));
    Vykonaj("DatabazaUlozitItem");
    EXPECT_EQ(dialogy.Zobrazene().size(), 1u) << "the save asked for a file";
    EXPECT_EQ(Panely()[0], QStringLiteral(" domov.dat"));
    EXPECT_TRUE(Hlavne().Databaza()->Ulozena);
    const auto ulozena = PrecitajDatabazu(cesta);
    ASSERT_NE(ulozena, nullptr);
    EXPECT_EQ(ulozena->PocetPotravin(), 5);
    EXPECT_FALSE(QFileInfo::exists(Cesta(QStringLiteral("domov.dat"))));
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(QStringLiteral("domov.dat"))));
}

// zvolena is the path picked in the dialog and ulozena the path the file must appear at, both
// relative to the temporary folder.
struct TDoplnenie {
    const char* popis;
    const char* zvolena;
    const char* ulozena;
    friend void PrintTo(const TDoplnenie& p, std::ostream* os) { *os << p.popis; }
};

class SaveAsName : public ProgramTest, public testing::WithParamInterface<TDoplnenie> {};

// ".dat" anywhere in the file's own name keeps it; a folder's name does not
// count.
INSTANTIATE_TEST_SUITE_P(Names, SaveAsName,
                         testing::Values(TDoplnenie{"Plain", "recepty", "recepty.dat"},
                                         TDoplnenie{"Dat", "recepty.dat", "recepty.dat"},
                                         TDoplnenie{"CapitalDat", "recepty.DAT", "recepty.DAT.dat"},
                                         TDoplnenie{"DatInside", "recepty.dat.bak", "recepty.dat.bak"},
                                         TDoplnenie{"FolderNamedWithDat", "my.data/recepty", "my.data/recepty.dat"}),
                         [](const testing::TestParamInfo<TDoplnenie>& info) { return std::string(info.param.popis); });

// my.data is needed only by the FolderNamedWithDat case, and creating it in the others is
// harmless. Traced from the cases: "recepty.DAT" becomes "recepty.DAT.dat" because the match is
// case-sensitive. "recepty.dat.bak" stays as it is. "my.data/recepty" becomes
// "my.data/recepty.dat". Six foods are read back because nothing was changed.
TEST_P(SaveAsName, IsCompletedWithDatOnlyWhenTheFileNameLacksIt) {
    ASSERT_TRUE(QDir(priecinok.path()).mkdir(QStringLiteral("my.data")));
    Spusti();
    OtvorUkazku();
    dialogy.VyberSubor(Cesta(QString::fromUtf8(GetParam().zvolena)));
    Vykonaj("DatabazaUlozitAkoItem");
    const QString cesta = Cesta(QString::fromUtf8(GetParam().ulozena));
    const auto ulozena = PrecitajDatabazu(cesta);
    ASSERT_NE(ulozena, nullptr) << cesta.toStdString();
    EXPECT_EQ(ulozena->PocetPotravin(), 6);
    const std::string nazovSuboru = Utf8(QFileInfo(cesta).fileName());
    EXPECT_EQ(Hlavne().Databaza()->NazovSuboru, nazovSuboru);
    EXPECT_EQ(Panely()[0], QStringLiteral(" ") + ZUtf8(nazovSuboru));
    EXPECT_TRUE(dialogy.Spravy().empty());
}

// Unlike the plain save, save-as writes even when Ulozena is already true.
TEST_F(SaveTest, SaveAsWritesAlsoADatabaseWithoutChanges) {
    Spusti();
    OtvorUkazku();
    ASSERT_TRUE(Hlavne().Databaza()->Ulozena);
    dialogy.VyberSubor(Cesta(QStringLiteral("kopia")));
    Vykonaj("DatabazaUlozitAkoItem");
    EXPECT_NE(PrecitajDatabazu(Cesta(QStringLiteral("kopia.dat"))), nullptr);
}

class SaveAsOverExistingFile : public ProgramTest, public testing::WithParamInterface<TOdpovedSpravy> {};

INSTANTIATE_TEST_SUITE_P(Answers, SaveAsOverExistingFile, testing::Values(TOdpovedSpravy::Ano, TOdpovedSpravy::Nie),
                         [](const testing::TestParamInfo<TOdpovedSpravy>& info) {
                             return info.param == TOdpovedSpravy::Ano ? "Yes" : "No";
                         });

// cudzi.dat holds bytes that are no database. "cudzi" is completed to cudzi.dat before the
// existence check, so the replace question is asked. On Yes the database moves to cudzi.dat with
// its five foods and is saved. On No the foreign bytes stay, and the database keeps domov.dat and
// its unsaved mark.
TEST_P(SaveAsOverExistingFile, AsksAndWritesOnlyOnYes) {
    Spusti();
    OtvorUkazku();
    ZmenDatabazu();
    const QString cudzi = Cesta(QStringLiteral("cudzi.dat"));
    Zapis(cudzi, QByteArray("cudzi subor"));
    dialogy.VyberSubor(Cesta(QStringLiteral("cudzi")));
    dialogy.OdpovedzSpravu(GetParam());
    Vykonaj("DatabazaUlozitAkoItem");
    EXPECT_EQ(dialogy.Spravy(), (std::vector{Otazka(OtazkaNahradit)}));
    const TDatabaza& db = *Hlavne().Databaza();
    if (GetParam() == TOdpovedSpravy::Ano) {
        EXPECT_EQ(db.NazovSuboru, "cudzi.dat");
        EXPECT_TRUE(db.Ulozena);
        EXPECT_EQ(Panely()[0], QStringLiteral(" cudzi.dat"));
        const auto ulozena = PrecitajDatabazu(cudzi);
        ASSERT_NE(ulozena, nullptr);
        EXPECT_EQ(ulozena->PocetPotravin(), 5);
    } else {
        EXPECT_EQ(Obsah(cudzi), QByteArray("cudzi subor"));
        EXPECT_EQ(db.NazovSuboru, "domov.dat");
        EXPECT_FALSE(db.Ulozena);
        EXPECT_EQ(Panely()[0], QStringLiteral(" domov.dat*"));
    }
}

// After the cancel, domov.dat is still the only .dat file in the temporary folder.
TEST_F(SaveTest, CancelledSaveAsWritesNothing) {
    Spusti();
    OtvorUkazku();
    ZmenDatabazu();
    dialogy.ZrusVyberSuboru();
    Vykonaj("DatabazaUlozitAkoItem");
    EXPECT_EQ(Hlavne().Databaza()->NazovSuboru, "domov.dat");
    EXPECT_FALSE(Hlavne().Databaza()->Ulozena);
    EXPECT_EQ(QDir(priecinok.path()).entryList({QStringLiteral("*.dat")}, QDir::Files),
              QStringList{QStringLiteral("domov.dat")});
}

// How a save is made to fail: each returns false when this machine cannot
// make it fail that way.
struct TZlyhanie {
    const char* popis;
    // Acts on the folder "f" that holds the open database's file "domov.dat".
    bool (*pokaz)(const QString& f);
    // Where the old file lies afterwards, from the temporary folder.
    const char* staraCesta;
    // Save as to this path; none: the program's save to the database's file.
    const char* ulozitAko;
    // The reason text the save error must carry.
    const char* dovod;
    friend void PrintTo(const TZlyhanie& p, std::ostream* os) { *os << p.popis; }
};

// The folder is moved away, so the save's target folder no longer exists. The old file then lies
// at f-presunuty/domov.dat.
bool premenujPriecinok(const QString& f) {
    return QDir().rename(f, f + QStringLiteral("-presunuty"));
}

// Read and execute for owner, group and others, with no write bits. The folder can be listed, but
// no entries can be created in it. Returns true only if access() then denies writing.
bool lenNaCitanie(const QString& f) {
    QFile::setPermissions(f, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                 QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
    // The superuser writes there all the same.
    return ::access(QFile::encodeName(f).constData(), W_OK) != 0;
}

// The file, not the folder: the save could replace it, but its owner made it
// read-only. Holds for the superuser as well.
bool suborLenNaCitanie(const QString& f) {
    return QFile::setPermissions(f + QStringLiteral("/domov.dat"),
                                 QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

// Leaves everything as it is. The failure comes from the save-as path under /nonexistent.
bool nic(const QString&) {
    return true;
}

class FailedSave : public ProgramTest, public testing::WithParamInterface<TZlyhanie> {
protected:
    // Gives the owner read, write and execute on f again, undoing the read-only case.
    void TearDown() override {
        // The temporary folder must be removable again.
        QFile::setPermissions(Cesta(QStringLiteral("f")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        ProgramTest::TearDown();
    }
};

INSTANTIATE_TEST_SUITE_P(
    Ways, FailedSave,
    testing::Values(TZlyhanie{"FolderGone", &premenujPriecinok, "f-presunuty/domov.dat", nullptr,
                              "súbor alebo priečinok neexistuje"},
                    TZlyhanie{"ReadOnlyFolder", &lenNaCitanie, "f/domov.dat", nullptr, "prístup odmietnutý"},
                    TZlyhanie{"ReadOnlyFile", &suborLenNaCitanie, "f/domov.dat", nullptr, "súbor je len na čítanie"},
                    TZlyhanie{"SaveAsIntoMissingFolder", &nic, "f/domov.dat", "/nonexistent/x.dat",
                              "súbor alebo priečinok neexistuje"}),
    [](const testing::TestParamInfo<TZlyhanie>& info) { return std::string(info.param.popis); });

TEST_P(FailedSave, IsReportedAndKeepsTheOldFileAndTheUnsavedDatabase) {
    test::AkoObycajnyPouzivatel(QFile::encodeName(priecinok.path()).constData(), [&] {
        const QString f = Cesta(QStringLiteral("f"));
        ASSERT_TRUE(QDir().mkdir(f));
        UlozUkazkovuDatabazu(Utf8(f + QStringLiteral("/domov.dat")));
        const QByteArray staryObsah = Obsah(f + QStringLiteral("/domov.dat"));
        Spusti();
        Otvor(f + QStringLiteral("/domov.dat"));
        ZmenDatabazu();
        // The failure is set up only after the open and the change, so the program already holds
        // the database read from f.
        ASSERT_TRUE(GetParam().pokaz(f)) << "this user can write to a read-only folder";

        // The path the error must name: the database's own file, or the save-as target.
        QString cesta = f + QStringLiteral("/domov.dat");
        if (GetParam().ulozitAko) {
            cesta = QString::fromUtf8(GetParam().ulozitAko);
            dialogy.VyberSubor(cesta);
        }
        dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
        Vykonaj(GetParam().ulozitAko ? "DatabazaUlozitAkoItem" : "DatabazaUlozitItem");

        EXPECT_EQ(dialogy.Spravy(), (std::vector{Chyba(ChybaUkladania(cesta, QString::fromUtf8(GetParam().dovod)))}));
        // A failed save leaves the previous bytes wherever the old file now lies.
        EXPECT_EQ(Obsah(Cesta(QString::fromUtf8(GetParam().staraCesta))), staryObsah);
        const TDatabaza& db = *Hlavne().Databaza();
        EXPECT_FALSE(db.Ulozena);
        EXPECT_EQ(db.NazovSuboru, "domov.dat");
        // CestaKSuboru is the folder ending in a slash. It stays the old f even when that folder
        // was moved away.
        EXPECT_EQ(ZUtf8(db.CestaKSuboru), f + QLatin1Char('/'));
        // The change stays in memory: five foods, still unsaved.
        EXPECT_EQ(db.PocetPotravin(), 5);
        EXPECT_EQ(Panely()[0], QStringLiteral(" domov.dat*"));
        // Where the steps ran in a process of their own, so did the dialogs.
        dialogy.SkontrolujAVycisti();
    });
}

} // namespace

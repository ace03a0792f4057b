// A database in a folder that others write to as well: a save never writes
// over what someone else saved meanwhile, and a second copy of the program
// learns that the database is open here before it opens it too.

#include "core/database.h"
#include "ui/main/MainUnit.h"
#include "ui/platform/text_conversion.h"
#include "ui/program_fixture.h"
#include "ui/program_messages.h"
#include "ui/settings/NastaveniaUnit.h"
#include "ui/widgets/combo_box.h"
#include "unprivileged.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>

#include <memory>

namespace {

using TVolba = TSkriptovaneDialogy::TZobrazenaVolba;

const QByteArray cudziObsah("ulozil ho niekto iny");

// Stops at once unless exactly one choice dialog was shown, so the checks below never index an
// empty list, and then checks that this one dialog is the question about the database's own file
// having changed, down to its text for this path, its icon, buttons and the answer that closing it
// gives.
void ocakavajOtazkuZmeny(const std::vector<TVolba>& volby, const QString& cesta) {
    ASSERT_EQ(volby.size(), 1u);
    const TVolba& v = volby[0];
    EXPECT_EQ(v.nadpis, NadpisZmenenehoSuboru);
    EXPECT_EQ(v.text, ZmenenySubor(cesta));
    EXPECT_EQ(v.ikona, TIkonaSpravy::Varovanie);
    EXPECT_EQ(v.tlacidla, TlacidlaZmenenehoSuboru);
    EXPECT_EQ(v.predvolene, TlacidloZmeny::Zlucit) << "Zlúčiť is the default";
    EXPECT_EQ(v.priZruseni, TlacidloZmeny::Zrusit);
}

// Fixture helpers for the database file domov.dat in the test's folder and for the hidden lock
// file the program keeps beside it.
class SharedFolderTest : public ProgramTest {
protected:
    QString Subor() const { return Cesta(QStringLiteral("domov.dat")); }
    // The lock's name is the database's name with a dot in front and ".lock" after it, so
    // domov.dat gives .domov.dat.lock in the same folder.
    QString Zamok(const QString& databaza = QStringLiteral("domov.dat")) const {
        return Cesta(QLatin1Char('.') + databaza + QStringLiteral(".lock"));
    }
    // The hidden lock files in the test's folder.
    QStringList Zamky() const {
        // QDir::Hidden is needed because every lock name begins with a dot, and QDir::Name sorts
        // the result so that comparisons with expected lists do not depend on the order the folder
        // lists its files in.
        return QDir(priecinok.path()).entryList({QStringLiteral(".*.lock")}, QDir::Files | QDir::Hidden, QDir::Name);
    }
    // The sample open with one food deleted, then its file saved by someone else.
    void OtvorZmenAPrepisInde() {
        // The order matters: the database is changed in the program first and its file is replaced
        // afterwards, so the program holds unsaved changes while the file on disk no longer is
        // what the program last read or wrote.
        OtvorUkazku();
        ZmenDatabazu();
        Zapis(Subor(), cudziObsah);
    }
    // The state after a save was refused: the change made in the program is still in memory with
    // five foods, nothing counts as saved, and the first status panel shows the file name with the
    // asterisk of unsaved changes.
    void OcakavajNeulozenu() const {
        const TDatabaza* db = Hlavne().Databaza();
        ASSERT_NE(db, nullptr);
        EXPECT_FALSE(db->Ulozena);
        EXPECT_EQ(db->PocetPotravin(), 5);
        EXPECT_EQ(Panely()[0], QStringLiteral(" domov.dat*"));
    }
};

// The three answers to the changed-file question that this suite tries; Zlúčiť, the default
// answer, is not among them.
enum class TOdpovedNaZmenu { Prepisat, UlozitAko, Zrusit };

class ChangedOnDisk : public SharedFolderTest, public testing::WithParamInterface<TOdpovedNaZmenu> {};

// The name generator gives each case a readable suffix; Zrusit breaks out of the switch to the
// final return, so every path returns a name.
INSTANTIATE_TEST_SUITE_P(Answers, ChangedOnDisk,
                         testing::Values(TOdpovedNaZmenu::Prepisat, TOdpovedNaZmenu::UlozitAko,
                                         TOdpovedNaZmenu::Zrusit),
                         [](const testing::TestParamInfo<TOdpovedNaZmenu>& info) {
                             switch (info.param) {
                             case TOdpovedNaZmenu::Prepisat:
                                 return "Overwrite";
                             case TOdpovedNaZmenu::UlozitAko:
                                 return "SaveAs";
                             case TOdpovedNaZmenu::Zrusit:
                                 break;
                             }
                             return "Cancel";
                         });

// The answers are queued in the scripted dialogs before the save runs, because the save asks its
// questions and takes their answers within Vykonaj.
TEST_P(ChangedOnDisk, SaveAsksAndDoesWhatTheAnswerSays) {
    Spusti();
    OtvorZmenAPrepisInde();
    switch (GetParam()) {
    case TOdpovedNaZmenu::Prepisat:
        dialogy.OdpovedzVolbou(TlacidloZmeny::Prepisat);
        break;
    case TOdpovedNaZmenu::UlozitAko:
        dialogy.OdpovedzVolbou(TlacidloZmeny::UlozitAko);
        // The name is given without an extension; the check below expects kopia.dat, so save as
        // adds .dat to it.
        dialogy.VyberSubor(Cesta(QStringLiteral("kopia")));
        break;
    case TOdpovedNaZmenu::Zrusit:
        dialogy.ZrusVolbu();
        break;
    }
    Vykonaj("DatabazaUlozitItem");

    ocakavajOtazkuZmeny(dialogy.Volby(), Subor());
    // None of the three answers leads to any message box besides the choice itself.
    EXPECT_TRUE(dialogy.Spravy().empty());
    if (GetParam() == TOdpovedNaZmenu::Zrusit) {
        EXPECT_EQ(Obsah(Subor()), cudziObsah);
        OcakavajNeulozenu();
        // Still the other writer's file: the next save asks again.
        dialogy.ZrusVolbu();
        Vykonaj("DatabazaUlozitItem");
        // Two choices in all means the second save asked the same question again rather than
        // writing.
        EXPECT_EQ(dialogy.Volby().size(), 2u);
        return;
    }
    // Prepísať writes over domov.dat; Uložiť ako writes kopia.dat and leaves domov.dat with the
    // other writer's bytes, which is checked below.
    const QString ulozeny = GetParam() == TOdpovedNaZmenu::Prepisat ? Subor() : Cesta(QStringLiteral("kopia.dat"));
    const auto ulozena = PrecitajDatabazu(ulozeny);
    ASSERT_NE(ulozena, nullptr);
    EXPECT_EQ(ulozena->PocetPotravin(), 5);
    EXPECT_TRUE(Hlavne().Databaza()->Ulozena);
    // The panel names the file the database is now kept in, so after save as it shows kopia.dat.
    EXPECT_EQ(Panely()[0], QLatin1Char(' ') + QFileInfo(ulozeny).fileName());
    if (GetParam() == TOdpovedNaZmenu::UlozitAko) {
        EXPECT_EQ(Obsah(Subor()), cudziObsah);
    }
    // What was written is what the program now remembers: the next save
    // writes without a question.
    ZmenDatabazu();
    Vykonaj("DatabazaUlozitItem");
    // Still only the question from the first save: the second save wrote without asking, and the
    // file now holds four foods.
    EXPECT_EQ(dialogy.Volby().size(), 1u);
    EXPECT_EQ(PrecitajDatabazu(ulozeny)->PocetPotravin(), 4);
}

// A sync tool that sets the file's time, or copies the same bytes over it,
// changed nothing anybody wrote.
TEST_F(SharedFolderTest, AFileWithOnlyANewTimeIsSavedWithoutAQuestion) {
    Spusti();
    OtvorUkazku();
    ZmenDatabazu();
    {
        // The same bytes are written back as a new file whose modification time lies an hour
        // ahead, so only the file's time, and maybe its identity, differ from what the program
        // saved.
        const QByteArray rovnake = Obsah(Subor());
        ASSERT_TRUE(QFile::remove(Subor()));
        Zapis(Subor(), rovnake);
        QFile subor(Subor());
        // QFileDevice::setFileTime works only on an open file, hence the ReadWrite open before it.
        ASSERT_TRUE(subor.open(QIODevice::ReadWrite));
        ASSERT_TRUE(subor.setFileTime(QDateTime::currentDateTime().addSecs(3600), QFileDevice::FileModificationTime));
    }
    Vykonaj("DatabazaUlozitItem");
    EXPECT_TRUE(dialogy.Zobrazene().size() == 1u) << "only the open dialog";
    // Five foods in the file shows that the change in memory was written.
    EXPECT_EQ(PrecitajDatabazu(Subor())->PocetPotravin(), 5);
}

// A file that vanished after the program read it also counts as changed on disk: the question
// comes, and Prepísať creates the file again with the current data.
TEST_F(SharedFolderTest, AFileDeletedMeanwhileAsksAndOverwriteWritesItAgain) {
    Spusti();
    OtvorUkazku();
    ZmenDatabazu();
    ASSERT_TRUE(QFile::remove(Subor()));
    dialogy.OdpovedzVolbou(TlacidloZmeny::Prepisat);
    Vykonaj("DatabazaUlozitItem");
    ocakavajOtazkuZmeny(dialogy.Volby(), Subor());
    const auto ulozena = PrecitajDatabazu(Subor());
    ASSERT_NE(ulozena, nullptr);
    EXPECT_EQ(ulozena->PocetPotravin(), 5);
}

// Save as onto a different file that exists asks only whether to replace it; the changed-file
// question belongs to the database's own file, which keeps the other writer's bytes.
TEST_F(SharedFolderTest, SaveAsToAnotherFileAsksOnlyWhetherToReplaceIt) {
    Spusti();
    OtvorZmenAPrepisInde();
    const QString iny = Cesta(QStringLiteral("iny.dat"));
    Zapis(iny, "stary");
    dialogy.VyberSubor(iny);
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ano);
    Vykonaj("DatabazaUlozitAkoItem");
    EXPECT_EQ(dialogy.Spravy(), (std::vector{Otazka(OtazkaNahradit)}));
    EXPECT_TRUE(dialogy.Volby().empty());
    EXPECT_EQ(PrecitajDatabazu(iny)->PocetPotravin(), 5);
    EXPECT_EQ(Obsah(Subor()), cudziObsah);
}

// Picking the database's own file in the save-as dialog is still a save over
// what someone else wrote there.
TEST_F(SharedFolderTest, SaveAsOntoItsOwnChangedFileAsksBoth) {
    Spusti();
    OtvorZmenAPrepisInde();
    // Two answers are queued: Áno to the replace question, then cancelling the changed-file
    // question that follows it, which must stop the write.
    dialogy.VyberSubor(Subor());
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ano);
    dialogy.ZrusVolbu();
    Vykonaj("DatabazaUlozitAkoItem");
    EXPECT_EQ(dialogy.Spravy(), (std::vector{Otazka(OtazkaNahradit)}));
    ocakavajOtazkuZmeny(dialogy.Volby(), Subor());
    EXPECT_EQ(Obsah(Subor()), cudziObsah);
    OcakavajNeulozenu();
}

// A command that, on its way, saves the database; popis names the test case and polozka is the
// object name of the action that is triggered.
struct TPrikazSUlozenim {
    const char* popis;
    const char* polozka;
    // The question about unsaved changes comes first; the automatic save at
    // exit asks nothing.
    bool automaticky;
};

class ChangedOnDiskCancelled : public SharedFolderTest, public testing::WithParamInterface<TPrikazSUlozenim> {};

INSTANTIATE_TEST_SUITE_P(Commands, ChangedOnDiskCancelled,
                         testing::Values(TPrikazSUlozenim{"ExitAutomaticSave", "DatabazaKoniecItem", true},
                                         TPrikazSUlozenim{"ExitAskedYes", "DatabazaKoniecItem", false},
                                         TPrikazSUlozenim{"NewAskedYes", "DatabazaNovaItem", false},
                                         TPrikazSUlozenim{"OpenAskedYes", "DatabazaOtvoritItem", false},
                                         TPrikazSUlozenim{"CloseAskedYes", "DatabazaZatvoritItem", false}),
                         [](const testing::TestParamInfo<TPrikazSUlozenim>& info) {
                             return std::string(info.param.popis);
                         });

TEST_P(ChangedOnDiskCancelled, StopsTheCommandWithNothingWrittenAndNothingLost) {
    Spusti();
    // With automatic saving off, the unsaved-changes question comes first and is answered Áno, so
    // both kinds of run reach the save and with it the changed-file question.
    Nastavenia().AutoUkladanieCheckBox->setChecked(GetParam().automaticky);
    OtvorZmenAPrepisInde();
    if (!GetParam().automaticky)
        dialogy.OdpovedzSpravu(TOdpovedSpravy::Ano);
    // Cancelling the changed-file question has to stop the whole command, not only the save inside
    // it.
    dialogy.ZrusVolbu();
    Vykonaj(GetParam().polozka);

    ocakavajOtazkuZmeny(dialogy.Volby(), Subor());
    EXPECT_EQ(Obsah(Subor()), cudziObsah);
    EXPECT_TRUE(Hlavne().isVisible());
    EXPECT_FALSE(QFileInfo::exists(SuborNastaveni())) << "the program did not end";
    OcakavajNeulozenu();
    OcakavajPristupnost(true);
}

// The lock is there exactly while the database is open in this program.
TEST_F(SharedFolderTest, TheLockIsHeldWhileTheDatabaseIsOpenAndGoesWithIt) {
    Spusti();
    OtvorUkazku();
    // Opening a database takes a lock on it at once.
    EXPECT_EQ(Zamky(), QStringList{QStringLiteral(".domov.dat.lock")});

    OtvorUkazku(QStringLiteral("druha.dat"));
    EXPECT_EQ(Zamky(), QStringList{QStringLiteral(".druha.dat.lock")}) << "the next open releases the last one";

    // Reopening the file it holds keeps its own lock.
    Otvor(Cesta(QStringLiteral("druha.dat")));
    EXPECT_TRUE(dialogy.Volby().empty());
    EXPECT_EQ(Zamky(), QStringList{QStringLiteral(".druha.dat.lock")});

    // Given without an extension; the lock follows the file as saved, tretia.dat.
    dialogy.VyberSubor(Cesta(QStringLiteral("tretia")));
    Vykonaj("DatabazaUlozitAkoItem");
    EXPECT_EQ(Zamky(), QStringList{QStringLiteral(".tretia.dat.lock")}) << "save as moves the lock to the new file";

    NovaDatabaza(QStringLiteral("abc"));
    EXPECT_TRUE(Zamky().isEmpty()) << "a new database has no file";

    // Taken at the first save.
    dialogy.VyberSubor(Cesta(QStringLiteral("nova")));
    Vykonaj("DatabazaUlozitItem");
    EXPECT_EQ(Zamky(), QStringList{QStringLiteral(".nova.dat.lock")});

    // Closing the database releases its lock.
    Vykonaj("DatabazaZatvoritItem");
    EXPECT_TRUE(Zamky().isEmpty());

    OtvorUkazku();
    // Ending the program also releases the lock of the database it had open.
    Vykonaj("DatabazaKoniecItem");
    ASSERT_FALSE(Hlavne().isVisible());
    EXPECT_TRUE(Zamky().isEmpty()) << "the program ended";
}

// The earlier sample is closed by the new open, so its lock goes with it; the file that fails to
// load is answered with Ok, and no database is left open nor any lock behind it.
TEST_F(SharedFolderTest, AFileThatIsNoDatabaseLeavesNoLock) {
    Spusti();
    OtvorUkazku();
    Zapis(Cesta(QStringLiteral("zly.dat")), "toto nie je databaza");
    Otvor(Cesta(QStringLiteral("zly.dat")), TOdpovedSpravy::Ok);
    EXPECT_EQ(Hlavne().Databaza(), nullptr);
    EXPECT_TRUE(Zamky().isEmpty());
}

TEST_F(SharedFolderTest, ASecondProgramIsWarnedUntilTheFirstClosesTheDatabase) {
    Spusti();
    OtvorUkazku();
    // A second main window in the same process stands for another copy of the program, with its
    // own scripted dialogs and its own settings file.
    TSkriptovaneDialogy druheDialogy;
    TOknaProgramu druhy(druheDialogy, Cesta(QStringLiteral("druhe.cfg")));
    druhy.Zobraz();
    TMainForm& druhe = druhy.MainForm();

    druheDialogy.VyberSubor(Subor());
    druheDialogy.ZrusVolbu();
    druhe.findChild<QAction*>(QStringLiteral("DatabazaOtvoritItem"))->trigger();
    const auto volby = druheDialogy.Volby();
    ASSERT_EQ(volby.size(), 1u);
    // The expected time in the warning is read from the lock file's modification time, in the form
    // the message uses.
    const QString odKedy = QFileInfo(Zamok()).lastModified().toString(QStringLiteral("d. M. yyyy H:mm"));
    EXPECT_EQ(volby[0].nadpis, NadpisPouzivanejDatabazy);
    EXPECT_EQ(volby[0].text, PouzivanaDatabaza(QSysInfo::machineHostName(), odKedy));
    EXPECT_EQ(volby[0].ikona, TIkonaSpravy::Varovanie);
    EXPECT_EQ(volby[0].tlacidla, TlacidlaPouzivanejDatabazy);
    // Button 1 is the default and also the answer when the dialog is closed; button 0 is the one
    // the open-anyway test answers with to open the database regardless.
    EXPECT_EQ(volby[0].predvolene, 1);
    EXPECT_EQ(volby[0].priZruseni, 1);
    EXPECT_EQ(druhe.Databaza(), nullptr);

    Vykonaj("DatabazaZatvoritItem");
    druheDialogy.VyberSubor(Subor());
    druhe.findChild<QAction*>(QStringLiteral("DatabazaOtvoritItem"))->trigger();
    // One choice in all: the question from the first attempt, none from this one.
    EXPECT_EQ(druheDialogy.Volby().size(), 1u) << "no question once the first let it go";
    ASSERT_NE(druhe.Databaza(), nullptr);
    // The lock keeps the same name; the second window now holds it.
    EXPECT_EQ(Zamky(), QStringList{QStringLiteral(".domov.dat.lock")});
    druheDialogy.SkontrolujAVycisti();
}

// Open anyway: the database opens without the lock, which the next save
// takes once the other copy has let it go.
TEST_F(SharedFolderTest, OpenAnywayUsesTheDatabaseAndTakesTheLockWhenItIsFree) {
    // The database is saved and its lock taken before the program starts, standing for another
    // copy that holds it; tryLock(0) does not wait.
    UlozUkazkovuDatabazu(Utf8(Subor()));
    auto cudzi = std::make_unique<QLockFile>(Zamok());
    ASSERT_TRUE(cudzi->tryLock(0));
    Spusti();
    dialogy.VyberSubor(Subor());
    // Answer 0 opens the database despite the warning.
    dialogy.OdpovedzVolbou(0);
    Vykonaj("DatabazaOtvoritItem");
    ASSERT_NE(Hlavne().Databaza(), nullptr);
    EXPECT_EQ(dialogy.Volby().size(), 1u);

    ZmenDatabazu();
    Vykonaj("DatabazaUlozitItem");
    EXPECT_TRUE(Hlavne().Databaza()->Ulozena) << "a lock held elsewhere never stops a save";
    // The save neither took nor broke the lock held by the other side.
    EXPECT_TRUE(cudzi->isLocked());
    // Destroying the QLockFile unlocks it and removes its file, so no lock file remains in the
    // folder.
    cudzi.reset();
    EXPECT_TRUE(Zamky().isEmpty());

    ZmenDatabazu();
    Vykonaj("DatabazaUlozitItem");
    EXPECT_EQ(Zamky(), QStringList{QStringLiteral(".domov.dat.lock")});
    QLockFile druhy(Zamok());
    // tryLock(0) fails at once while this program holds the lock.
    EXPECT_FALSE(druhy.tryLock(0)) << "the program holds it now";
}

// Lock files that other copies of the program left, written as they write
// them: the process id, the program and the computer.
struct TCudziZamok {
    // Names the test case.
    const char* popis;
    // Empty: this computer.
    const char* pocitac;
    // Whether the process whose id is written in the lock is still running.
    bool procesBezi;
    // How far in the past the lock file's modification time is set.
    qint64 vekSekund;
    // Whether opening the database is expected to warn.
    bool varuje;
    // Lets gtest print the case by its name rather than as raw bytes.
    friend void PrintTo(const TCudziZamok& p, std::ostream* os) { *os << p.popis; }
};

constexpr qint64 hodina = 3600;
constexpr qint64 dvaDni = 2 * 24 * 3600;

class ForeignLock : public SharedFolderTest, public testing::WithParamInterface<TCudziZamok> {};

// A lock from another computer warns while it is an hour old but not when it is two days old; one
// from this computer warns only while its process runs, whatever its age.
INSTANTIATE_TEST_SUITE_P(Holders, ForeignLock,
                         testing::Values(TCudziZamok{"AnotherComputerAnHourAgo", "kuchyna-pc", false, hodina, true},
                                         TCudziZamok{"AnotherComputerTwoDaysAgo", "kuchyna-pc", false, dvaDni, false},
                                         TCudziZamok{"RunningCopyHere", "", true, hodina, true},
                                         // A copy left open for days still holds its database.
                                         TCudziZamok{"RunningCopyHereForTwoDays", "", true, dvaDni, true},
                                         TCudziZamok{"KilledCopyHere", "", false, hodina, false}),
                         [](const testing::TestParamInfo<TCudziZamok>& info) { return std::string(info.param.popis); });

TEST_P(ForeignLock, WarnsOnlyWhileItsHolderMayStillRun) {
    const TCudziZamok& p = GetParam();
    // A process that runs, or one that ran and is gone.
    QProcess proces;
    // The path of sleep is resolved through its links, so the program name written into the lock
    // is that of the executable the process really runs.
    const QString sleep = QFileInfo(QStandardPaths::findExecutable(QStringLiteral("sleep"))).canonicalFilePath();
    ASSERT_FALSE(sleep.isEmpty());
    proces.start(sleep, {QStringLiteral("60")});
    ASSERT_TRUE(proces.waitForStarted());
    const qint64 pid = proces.processId();
    // Killing and waiting leaves an id that named a real process and now names none.
    if (!p.procesBezi) {
        proces.kill();
        ASSERT_TRUE(proces.waitForFinished());
    }
    // An empty pocitac stands for this computer's host name.
    const QString pocitac = *p.pocitac ? QString::fromUtf8(p.pocitac) : QSysInfo::machineHostName();
    UlozUkazkovuDatabazu(Utf8(Subor()));
    {
        QFile zamok(Zamok());
        ASSERT_TRUE(zamok.open(QIODevice::WriteOnly));
        zamok.write(QByteArray::number(pid) + '\n' + QFileInfo(sleep).fileName().toUtf8() + '\n' + pocitac.toUtf8() +
                    '\n');
        // Written out first, or closing the file would give it the present time.
        ASSERT_TRUE(zamok.flush());
        // The time is set back by the case's age so the open sees a lock that old.
        ASSERT_TRUE(
            zamok.setFileTime(QDateTime::currentDateTime().addSecs(-p.vekSekund), QFileDevice::FileModificationTime));
    }
    const QString odKedy = QFileInfo(Zamok()).lastModified().toString(QStringLiteral("d. M. yyyy H:mm"));
    Spusti();
    // Another database is opened first, so that a cancelled open can be seen to leave it, its
    // panels and its lock unchanged.
    OtvorUkazku(QStringLiteral("stara.dat"));
    const std::vector<QString> panely = Panely();

    dialogy.VyberSubor(Subor());
    if (p.varuje)
        dialogy.ZrusVolbu();
    Vykonaj("DatabazaOtvoritItem");

    if (p.varuje) {
        const auto volby = dialogy.Volby();
        ASSERT_EQ(volby.size(), 1u);
        EXPECT_EQ(volby[0].text, PouzivanaDatabaza(pocitac, odKedy));
        // Zrušiť leaves the database that was open as it was, its lock too.
        EXPECT_EQ(Hlavne().Databaza()->NazovSuboru, "stara.dat");
        EXPECT_EQ(Panely(), panely);
        // Both locks remain: the foreign one on domov.dat, untouched, and this program's own on
        // stara.dat.
        EXPECT_EQ(Zamky(), (QStringList{QStringLiteral(".domov.dat.lock"), QStringLiteral(".stara.dat.lock")}));
    } else {
        EXPECT_TRUE(dialogy.Volby().empty());
        EXPECT_EQ(Hlavne().Databaza()->NazovSuboru, "domov.dat");
        qint64 drzitel = 0;
        // getLockInfo reads the process id written in the lock file, which must now be this test
        // process.
        ASSERT_TRUE(QLockFile(Zamok()).getLockInfo(&drzitel, nullptr, nullptr));
        EXPECT_EQ(drzitel, QCoreApplication::applicationPid()) << "the lock is this program's now";
    }
    // Ends the sleep process in case it still runs.
    proces.kill();
    proces.waitForFinished();
}

// A lock that cannot be made never stands in the way: here its name, a dot
// and ".lock" longer than the database's, is more than the file system allows.
TEST_F(SharedFolderTest, ADatabaseWhoseLockCannotBeMadeOpensAndSaves) {
    // 247 letters and ".dat" make a name of 251 characters; the lock's dot and ".lock" bring it to
    // 257, past the 255 that common file systems allow for a name.
    const QString nazov = QString(247, QLatin1Char('d')) + QStringLiteral(".dat");
    UlozUkazkovuDatabazu(CestaUtf8(nazov));
    Spusti();
    Otvor(Cesta(nazov));
    ASSERT_NE(Hlavne().Databaza(), nullptr);
    ZmenDatabazu();
    Vykonaj("DatabazaUlozitItem");
    // No question and no message: the missing lock is passed over in silence.
    EXPECT_TRUE(dialogy.Volby().empty());
    EXPECT_TRUE(dialogy.Spravy().empty());
    EXPECT_TRUE(Hlavne().Databaza()->Ulozena);
    EXPECT_EQ(PrecitajDatabazu(Cesta(nazov))->PocetPotravin(), 5);
    EXPECT_TRUE(Zamky().isEmpty());
}

// A folder the program may not write into opens without a lock and without a
// question; a save there fails with the message of any failed save.
TEST_F(SharedFolderTest, AReadOnlyFolderOpensWithoutALock) {
    const QString f = Cesta(QStringLiteral("f"));
    // The steps run as an unprivileged user, since a privileged one could write into the folder
    // anyway, which the assertion below checks.
    test::AkoObycajnyPouzivatel(QFile::encodeName(priecinok.path()).constData(), [&] {
        ASSERT_TRUE(QDir().mkdir(f));
        const QString subor = f + QStringLiteral("/domov.dat");
        UlozUkazkovuDatabazu(Utf8(subor));
        // Only read and search rights for the owner, so no file, lock file included, can be
        // created in the folder.
        ASSERT_TRUE(QFile::setPermissions(f, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        ASSERT_FALSE(QLockFile(f + QStringLiteral("/.skuska.lock")).tryLock(0))
            << "this user can write to a read-only folder";
        Spusti();
        Otvor(subor);
        ASSERT_NE(Hlavne().Databaza(), nullptr);
        EXPECT_TRUE(dialogy.Volby().empty());
        ZmenDatabazu();
        dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
        Vykonaj("DatabazaUlozitItem");
        // The save fails with the ordinary save error for this path, and the changed-file question
        // does not appear.
        EXPECT_EQ(dialogy.Spravy(), (std::vector{Chyba(ChybaUkladania(subor, QStringLiteral("prístup odmietnutý")))}));
        EXPECT_TRUE(dialogy.Volby().empty());
        // Where the steps ran in a process of their own, so did the dialogs.
        dialogy.SkontrolujAVycisti();
    });
    // Write rights come back so the test folder and its contents can be removed afterwards.
    QFile::setPermissions(f, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace

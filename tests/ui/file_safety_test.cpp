// What the main window says and asks when a database's file holds records it
// could not read, when a link or someone else's bytes took the file's place,
// and when a lock beside it is no lock of a running copy.

#include "core/database.h"
#include "storage/file_lock.h"
#include "storage/lock_holder.h"
#include "storage/test_files.h"
#include "ui/main/MainUnit.h"
#include "ui/main/database_lock.h"
#include "ui/platform/text_conversion.h"
#include "ui/program_fixture.h"
#include "ui/program_messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using TSprava = TSkriptovaneDialogy::TZobrazenaSprava;

class FileSafetyTest : public ProgramTest {
protected:
    QString Subor() const { return Cesta(QStringLiteral("domov.dat")); }
    QString Zamok() const { return Cesta(QStringLiteral(".domov.dat.lock")); }
};

// A file written by hand: one food twice, a meal whose first item has a unit
// the program does not know, and one whose last item has no quantity.
std::string rucnySubor() {
    test::Subor s;
    s.Hlavicka("Ručne").Cislo(3);
    s.Potravina("Mlieko", "", 1, "l", "").Potravina("mlieko", "", 2, "l", "").Potravina("Chlieb", "", 3, "ks", "");
    s.Cislo(3);
    s.Jedlo("Palacinky", "", "Chlieb 2 kus, Mlieko 1 l", "");
    s.Jedlo("Toast", "", "Chlieb 1 ks, Syr", "");
    s.Jedlo("Čaj", "", "Voda 3 dl", "");
    return s.Obsah();
}

TEST_F(FileSafetyTest, AnOpenThatLeavesRecordsOutSaysSoAndTheFirstSaveKeepsTheFile) {
    const std::string povodny = rucnySubor();
    Zapis(Subor(), QByteArray::fromStdString(povodny));
    Spusti();
    Otvor(Subor(), TOdpovedSpravy::Ok);
    EXPECT_EQ(dialogy.Spravy(),
              (std::vector<TSprava>{{NadpisNenacitanych,
                                     NenacitaneZaznamy(QStringLiteral("mlieko: 2 l\n"
                                                                      "Palacinky: Chlieb 2 kus, Mlieko 1 l\n"
                                                                      "Toast: Chlieb 1 ks, Syr\n")),
                                     TIkonaSpravy::Varovanie, TTlacidlaSpravy::Ok}}));
    // The database opened all the same, with what could be read.
    ASSERT_NE(Hlavne().Databaza(), nullptr);
    EXPECT_EQ(Polozky(Zoznam("JedlaListBox")), (std::vector<std::string>{"Čaj !!!", "Toast"}));
    EXPECT_EQ(Panely()[3], QStringLiteral(" jedlá: 2, potraviny: 2"));

    ZmenDatabazu();
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
    Vykonaj("DatabazaUlozitItem");
    const QString kopia = Cesta(QStringLiteral("domov (pôvodný).dat"));
    EXPECT_EQ(dialogy.Spravy().back(), Oznam(KopiaPovodneho(kopia)));
    EXPECT_EQ(Obsah(kopia).toStdString(), povodny);
    EXPECT_TRUE(Hlavne().Databaza()->Ulozena);
    EXPECT_EQ(PrecitajDatabazu(Subor())->PocetPotravin(), 1);

    // Kept once: the next save says nothing more.
    ZmenDatabazu();
    Vykonaj("DatabazaUlozitItem");
    EXPECT_EQ(dialogy.Spravy().size(), 2u);
    EXPECT_EQ(QDir(priecinok.path()).entryList({QStringLiteral("domov*")}, QDir::Files),
              (QStringList{QStringLiteral("domov (pôvodný).dat"), QStringLiteral("domov.dat")}));
}

// Saved to another file, the database leaves its first file as it was: no
// copy is needed, and none is made later.
TEST_F(FileSafetyTest, SaveAsToAnotherFileKeepsNoCopy) {
    Zapis(Subor(), QByteArray::fromStdString(rucnySubor()));
    Spusti();
    Otvor(Subor(), TOdpovedSpravy::Ok);
    dialogy.VyberSubor(Cesta(QStringLiteral("nova")));
    Vykonaj("DatabazaUlozitAkoItem");
    ZmenDatabazu();
    Vykonaj("DatabazaUlozitItem");
    EXPECT_EQ(dialogy.Spravy().size(), 1u) << "only the warning at the open";
    EXPECT_EQ(Obsah(Subor()).toStdString(), rucnySubor());
    EXPECT_FALSE(QFileInfo::exists(Cesta(QStringLiteral("domov (pôvodný).dat"))));
    EXPECT_FALSE(QFileInfo::exists(Cesta(QStringLiteral("nova (pôvodný).dat"))));
}

// Another program writes as many bytes into the file and sets its time back:
// the save asks.
TEST_F(FileSafetyTest, AFileRewrittenInPlaceWithItsTimeSetBackAsks) {
    Spusti();
    OtvorUkazku();
    ZmenDatabazu();
    const std::string cesta = Utf8(Subor());
    struct stat pred {};
    ASSERT_EQ(::stat(cesta.c_str(), &pred), 0);
    ::usleep(20'000);
    const int subor = ::open(cesta.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(subor, 0);
    ASSERT_EQ(::pwrite(subor, "xy", 2, 10), 2);
    ::close(subor);
    const struct timespec casy[2] = {pred.st_atim, pred.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, cesta.c_str(), casy, 0), 0);
    const QByteArray cudzi = Obsah(Subor());

    dialogy.ZrusVolbu();
    Vykonaj("DatabazaUlozitItem");
    ASSERT_EQ(dialogy.Volby().size(), 1u);
    EXPECT_EQ(dialogy.Volby()[0].text, ZmenenySubor(Subor()));
    EXPECT_EQ(Obsah(Subor()), cudzi);
    EXPECT_FALSE(Hlavne().Databaza()->Ulozena);
}

// While the database is open, someone puts a link to another file in its
// place. The save asks, and Prepísať replaces the link, never what it leads
// to.
TEST_F(FileSafetyTest, OverwritingALinkPutInTheFilesPlaceReplacesTheLink) {
    Spusti();
    OtvorUkazku();
    ZmenDatabazu();
    const QString obet = Cesta(QStringLiteral("obet.txt"));
    Zapis(obet, "cudzi subor");
    ASSERT_TRUE(QFile::remove(Subor()));
    ASSERT_TRUE(QFile::link(obet, Subor()));

    dialogy.OdpovedzVolbou(TlacidloZmeny::Prepisat);
    Vykonaj("DatabazaUlozitItem");
    ASSERT_EQ(dialogy.Volby().size(), 1u);
    EXPECT_EQ(dialogy.Volby()[0].text, ZmenenySubor(Subor()));
    EXPECT_EQ(Obsah(obet), "cudzi subor");
    EXPECT_FALSE(QFileInfo(Subor()).isSymLink());
    EXPECT_EQ(PrecitajDatabazu(Subor())->PocetPotravin(), 5);
    EXPECT_TRUE(Hlavne().Databaza()->Ulozena);
}

struct TNieJeZamok {
    const char* popis;
    void (*priprav)(const QString& zamok);
    friend void PrintTo(const TNieJeZamok& p, std::ostream* os) { *os << p.popis; }
};

void zapis(const QString& cesta, const QByteArray& obsah) {
    QFile subor(cesta);
    ASSERT_TRUE(subor.open(QIODevice::WriteOnly));
    ASSERT_EQ(subor.write(obsah), obsah.size());
}

void starni(const QString& zamok, qint64 sekund) {
    const struct timespec casy[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - sekund, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(zamok).constData(), casy, AT_SYMLINK_NOFOLLOW), 0);
}

class NoLock : public FileSafetyTest, public testing::WithParamInterface<TNieJeZamok> {};

INSTANTIATE_TEST_SUITE_P(
    Kinds, NoLock,
    testing::Values(
        TNieJeZamok{"AFolder", [](const QString& z) { ASSERT_TRUE(QDir().mkdir(z)); }},
        TNieJeZamok{"ADanglingLink", [](const QString& z) { ASSERT_TRUE(QFile::link(QStringLiteral("nikde"), z)); }},
        TNieJeZamok{"APipe", [](const QString& z) { ASSERT_EQ(::mkfifo(QFile::encodeName(z).constData(), 0600), 0); }},
        TNieJeZamok{"AnEmptyFile", [](const QString& z) { zapis(z, {}); }},
        TNieJeZamok{"Garbage", [](const QString& z) { zapis(z, "\x01\x02 nic\n"); }},
        TNieJeZamok{"UnreadableGarbageThreeDaysOld",
                    [](const QString& z) {
                        zapis(z, "nic");
                        ASSERT_TRUE(QFile::setPermissions(z, {}));
                        starni(z, 3 * 24 * 3600);
                    }},
        // A lock this very process's id and computer left, which no lock of
        // this program holds.
        TNieJeZamok{"ThisProcesssOwnId",
                    [](const QString& z) { zapis(z, QByteArray::fromStdString(ObsahZamku(TentoProgram()))); }},
        TNieJeZamok{"AnotherComputerInTwoDays",
                    [](const QString& z) {
                        zapis(z, "4242\nzelvora\nkuchyna-pc\n");
                        starni(z, -2 * 24 * 3600);
                    }}),
    [](const auto& info) { return std::string(info.param.popis); });

TEST_P(NoLock, OpensWithoutAWordAboutAnotherCopy) {
    UlozUkazkovuDatabazu(Utf8(Subor()));
    GetParam().priprav(Zamok());
    Spusti();
    Otvor(Subor());
    EXPECT_TRUE(dialogy.Volby().empty());
    EXPECT_TRUE(dialogy.Spravy().empty());
    ASSERT_NE(Hlavne().Databaza(), nullptr);
    EXPECT_EQ(Hlavne().Databaza()->NazovSuboru, "domov.dat");
    ZmenDatabazu();
    Vykonaj("DatabazaUlozitItem");
    EXPECT_TRUE(Hlavne().Databaza()->Ulozena) << "and saves";
}

// Copies of the program built before this one read and judge the lock with
// the toolkit's lock files: to them, this program's lock is held by a copy
// that runs, and they cannot remove it.
TEST_F(FileSafetyTest, OlderCopiesSeeTheLockAsHeldByARunningCopy) {
    const TDrzitelZamku ja = TentoProgram();
    EXPECT_EQ(ja.Proces, QCoreApplication::applicationPid());
    EXPECT_EQ(QString::fromStdString(ja.Pocitac), QSysInfo::machineHostName());
    EXPECT_EQ(QByteArray::fromStdString(ja.IdPocitaca), QSysInfo::machineUniqueId());
    EXPECT_EQ(QByteArray::fromStdString(ja.IdSpustenia), QSysInfo::bootUniqueId());

    Spusti();
    OtvorUkazku();
    QLockFile starsi(Zamok());
    EXPECT_FALSE(starsi.tryLock(0));
    EXPECT_EQ(starsi.error(), QLockFile::LockFailedError);
    EXPECT_FALSE(starsi.removeStaleLockFile());
    qint64 pid = 0;
    QString pocitac, program;
    ASSERT_TRUE(starsi.getLockInfo(&pid, &pocitac, &program));
    EXPECT_EQ(pid, QCoreApplication::applicationPid());
    EXPECT_EQ(pocitac, QSysInfo::machineHostName());
    EXPECT_EQ(program, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    EXPECT_TRUE(QFileInfo::exists(Zamok()));
}

} // namespace

// A copy of the program that keeps a database open renews its lock, hourly
// and at each save, so that a copy on another computer, which can only judge
// the lock by its time, never takes a live lock for a stale one.

#include "core/database.h"
#include "ui/main/MainUnit.h"
#include "ui/main/database_lock.h"
#include "ui/program_fixture.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QTest>
#include <QThread>

#include <chrono>

namespace {

using namespace std::chrono_literals;

constexpr qint64 dvaDni = 2 * 24 * 3600;

// Sets the lock file's time back, as if its holder had not renewed it for
// that long.
void Zastar(const QString& zamok, qint64 sekund) {
    QFile subor(zamok);
    ASSERT_TRUE(subor.open(QIODevice::ReadOnly));
    ASSERT_TRUE(subor.setFileTime(QDateTime::currentDateTime().addSecs(-sekund), QFileDevice::FileModificationTime));
}

qint64 Vek(const QString& zamok) {
    return QFileInfo(zamok).lastModified().secsTo(QDateTime::currentDateTime());
}

// The process and computer that the lock file names.
void OcakavajNasProgram(const QString& zamok) {
    qint64 pid = 0;
    QString pocitac;
    ASSERT_TRUE(QLockFile(zamok).getLockInfo(&pid, &pocitac, nullptr));
    EXPECT_EQ(pid, QCoreApplication::applicationPid());
    EXPECT_EQ(pocitac, QSysInfo::machineHostName());
}

class DatabaseLockTest : public ProgramTest {
protected:
    QString Subor() const { return Cesta(QStringLiteral("domov.dat")); }
    QString Zamok() const { return Cesta(QStringLiteral(".domov.dat.lock")); }
};

TEST_F(DatabaseLockTest, AHeldLockIsRenewedByItsTimerAndKeepsItsHolder) {
    UlozUkazkovuDatabazu(CestaUtf8(QStringLiteral("domov.dat")));
    TZamokDatabazy zamok(Subor(), 20ms);
    ASSERT_EQ(zamok.Zamkni(), TZamokDatabazy::TVysledok::Zamknuty);
    Zastar(Zamok(), dvaDni);
    ASSERT_GT(Vek(Zamok()), dvaDni - 60);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Vek(Zamok()) < 60; }, 5000));
    OcakavajNasProgram(Zamok());
    EXPECT_TRUE(zamok.JeZamknuty());
}

TEST_F(DatabaseLockTest, TakingAHeldLockAgainRenewsIt) {
    UlozUkazkovuDatabazu(CestaUtf8(QStringLiteral("domov.dat")));
    TZamokDatabazy zamok(Subor());
    ASSERT_EQ(zamok.Zamkni(), TZamokDatabazy::TVysledok::Zamknuty);
    Zastar(Zamok(), dvaDni);
    EXPECT_EQ(zamok.Zamkni(), TZamokDatabazy::TVysledok::Zamknuty);
    EXPECT_LT(Vek(Zamok()), 60);
    OcakavajNasProgram(Zamok());
}

// The renewals move the file's time; the warning still tells since when the
// database has been open, where the file system keeps a file's birth.
TEST_F(DatabaseLockTest, ARenewedLockStillTellsWhenItWasTaken) {
    UlozUkazkovuDatabazu(CestaUtf8(QStringLiteral("domov.dat")));
    TZamokDatabazy zamok(Subor(), 20ms);
    ASSERT_EQ(zamok.Zamkni(), TZamokDatabazy::TVysledok::Zamknuty);
    const QDateTime vznik = QFileInfo(Zamok()).birthTime();
    if (!vznik.isValid())
        GTEST_SKIP() << "this file system keeps no birth time";
    QThread::msleep(100);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(Zamok()).lastModified() > vznik.addMSecs(50); }, 5000));
    TZamokDatabazy druhy(Subor());
    EXPECT_EQ(druhy.Zamkni(), TZamokDatabazy::TVysledok::DrziInyProgram);
    EXPECT_EQ(druhy.Drzitel().odKedy, vznik);
    EXPECT_EQ(druhy.Drzitel().pocitac, QSysInfo::machineHostName());
}

// The program's own save renews the lock of the database it holds.
TEST_F(DatabaseLockTest, EachSaveRenewsTheLock) {
    Spusti();
    OtvorUkazku();
    ASSERT_TRUE(QFileInfo::exists(Zamok()));
    Zastar(Zamok(), dvaDni);
    ZmenDatabazu();
    Vykonaj("DatabazaUlozitItem");
    ASSERT_TRUE(Hlavne().Databaza()->Ulozena);
    EXPECT_LT(Vek(Zamok()), 60);
    OcakavajNasProgram(Zamok());
}

} // namespace

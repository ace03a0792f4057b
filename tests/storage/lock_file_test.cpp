// The lock beside an open database: only a lock that a running copy of the
// program holds stands in the way, no file in its place ever makes the
// program wait, and the lock it writes is the one every copy understands.

#include "storage/file_lock.h"
#include "storage/lock_file.h"
#include "storage/lock_holder.h"
#include "test_files.h"
#include "unprivileged.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using TVysledok = TZamokSuboru::TVysledok;
using test::DocasnyPriecinok;

constexpr long hodina = 3600;
constexpr long den = 24 * hodina;

void nastavVek(const std::string& cesta, long sekund) {
    const struct timespec casy[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - sekund, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, cesta.c_str(), casy, AT_SYMLINK_NOFOLLOW), 0);
}

// A process of this program that runs until the test ends, as another copy
// on this computer would.
class TBeziaciProces {
public:
    TBeziaciProces() {
        pid_ = ::fork();
        if (pid_ == 0) {
            ::pause();
            std::_Exit(0);
        }
    }
    ~TBeziaciProces() { Skonci(); }
    void Skonci() {
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    pid_t Pid() const { return pid_; }

private:
    pid_t pid_ = -1;
};

TDrzitelZamku naInomPocitaci() {
    return {.Proces = 4242,
            .Program = "zelvora",
            .Pocitac = "kuchyna-pc",
            .IdPocitaca = std::string(32, 'a'),
            .IdSpustenia = {}};
}

struct TDruhZamku {
    const char* popis;
    // Puts something at the lock's path; `proces` is a running process of
    // this program, which the step may name or end.
    std::function<void(const std::string& zamok, TBeziaciProces& proces)> priprav;
    TVysledok vysledok;
    // Of DrziInyProgram: the computer the question names.
    const char* pocitac = "";
    friend void PrintTo(const TDruhZamku& d, std::ostream* os) { *os << d.popis; }
};

void zapisZamok(const std::string& zamok, const TDrzitelZamku& drzitel, long vek) {
    test::ZapisBajty(zamok, ObsahZamku(drzitel));
    nastavVek(zamok, vek);
}

TDrzitelZamku tuPreProces(pid_t pid) {
    TDrzitelZamku d = TentoProgram();
    d.Proces = pid;
    return d;
}

const TDruhZamku druhy[] = {
    {"Nothing", [](const std::string&, TBeziaciProces&) {}, TVysledok::Zamknuty},
    {"AFolder", [](const std::string& z, TBeziaciProces&) { std::filesystem::create_directory(z); },
     TVysledok::Nedostupny},
    {"ADanglingLink", [](const std::string& z, TBeziaciProces&) { std::filesystem::create_symlink("nikde", z); },
     TVysledok::Nedostupny},
    // Even one leading to a live lock is no lock a copy makes.
    {"ALinkToALiveLock",
     [](const std::string& z, TBeziaciProces& p) {
         zapisZamok(z + ".inde", tuPreProces(p.Pid()), 0);
         std::filesystem::create_symlink(z + ".inde", z);
     },
     TVysledok::Nedostupny},
    {"APipe", [](const std::string& z, TBeziaciProces&) { ASSERT_EQ(::mkfifo(z.c_str(), 0600), 0); },
     TVysledok::Nedostupny},
    {"AnEmptyFile", [](const std::string& z, TBeziaciProces&) { test::ZapisBajty(z, ""); }, TVysledok::Nedostupny},
    {"GarbageAnHourOld",
     [](const std::string& z, TBeziaciProces&) {
         test::ZapisBajty(z, "\x01\x02 toto nie je zamok\n\n");
         nastavVek(z, hodina);
     },
     TVysledok::Nedostupny},
    {"GarbageTwoDaysOld",
     [](const std::string& z, TBeziaciProces&) {
         test::ZapisBajty(z, "toto nie je zamok");
         nastavVek(z, 2 * den);
     },
     TVysledok::Zamknuty},
    {"NoComputerName",
     [](const std::string& z, TBeziaciProces& p) { test::ZapisBajty(z, std::to_string(p.Pid()) + "\nzelvora\n\n"); },
     TVysledok::Nedostupny},
    {"AHugeFileOfAValidLock",
     [](const std::string& z, TBeziaciProces& p) {
         test::ZapisBajty(z, ObsahZamku(tuPreProces(p.Pid())) + std::string(NajvacsiZamok, '\n'));
     },
     TVysledok::Nedostupny},
    {"AnotherComputerAnHourAgo", [](const std::string& z, TBeziaciProces&) { zapisZamok(z, naInomPocitaci(), hodina); },
     TVysledok::DrziInyProgram, "kuchyna-pc"},
    {"AnotherComputerTwoDaysAgo",
     [](const std::string& z, TBeziaciProces&) { zapisZamok(z, naInomPocitaci(), 2 * den); }, TVysledok::Zamknuty},
    {"AnotherComputerAnHourAhead",
     [](const std::string& z, TBeziaciProces&) { zapisZamok(z, naInomPocitaci(), -hodina); }, TVysledok::DrziInyProgram,
     "kuchyna-pc"},
    {"AnotherComputerTwoDaysAhead",
     [](const std::string& z, TBeziaciProces&) { zapisZamok(z, naInomPocitaci(), -2 * den); }, TVysledok::Zamknuty},
    // Older copies wrote three lines.
    {"AnotherComputerThreeLines",
     [](const std::string& z, TBeziaciProces&) { test::ZapisBajty(z, "4242\nzelvora\nkuchyna-pc\n"); },
     TVysledok::DrziInyProgram, "kuchyna-pc"},
    {"ARunningCopyHere", [](const std::string& z, TBeziaciProces& p) { zapisZamok(z, tuPreProces(p.Pid()), hodina); },
     TVysledok::DrziInyProgram},
    {"ARunningCopyHereForTwoDays",
     [](const std::string& z, TBeziaciProces& p) { zapisZamok(z, tuPreProces(p.Pid()), 2 * den); },
     TVysledok::DrziInyProgram},
    {"AnEndedCopyHere",
     [](const std::string& z, TBeziaciProces& p) {
         zapisZamok(z, tuPreProces(p.Pid()), hodina);
         p.Skonci();
     },
     TVysledok::Zamknuty},
    {"ItsProcessIdNowAnotherProgram",
     [](const std::string& z, TBeziaciProces& p) {
         TDrzitelZamku d = tuPreProces(p.Pid());
         d.Program = "iny-program";
         zapisZamok(z, d, hodina);
     },
     TVysledok::Zamknuty},
    {"BeforeTheComputerStartedAgain",
     [](const std::string& z, TBeziaciProces& p) {
         TDrzitelZamku d = tuPreProces(p.Pid());
         d.IdSpustenia = "00000000-0000-0000-0000-000000000000";
         zapisZamok(z, d, hodina);
     },
     TVysledok::Zamknuty},
    // This process's own id, which no lock of this process holds: an
    // earlier process of the same id left it.
    {"ThisProcessesOwnId", [](const std::string& z, TBeziaciProces&) { zapisZamok(z, TentoProgram(), hodina); },
     TVysledok::Zamknuty},
};

class StorageLockKinds : public testing::TestWithParam<TDruhZamku> {};

INSTANTIATE_TEST_SUITE_P(Kinds, StorageLockKinds, testing::ValuesIn(druhy),
                         [](const auto& info) { return std::string(info.param.popis); });

TEST_P(StorageLockKinds, OnlyALiveHoldersLockWarnsAndOnlyALeftOneIsTakenOver) {
    const TDruhZamku& d = GetParam();
    DocasnyPriecinok priecinok;
    const std::string cesta = priecinok / ".domov.dat.lock";
    TBeziaciProces proces;
    d.priprav(cesta, proces);
    const auto predtym = priecinok.Obsah();

    TZamokSuboru zamok(cesta);
    ASSERT_EQ(zamok.Zamkni(), d.vysledok);
    switch (d.vysledok) {
    case TVysledok::Zamknuty: {
        EXPECT_TRUE(zamok.JeZamknuty());
        const auto drzitel = PrecitajDrzitela(test::PrecitajBajty(cesta));
        ASSERT_TRUE(drzitel);
        EXPECT_EQ(drzitel->Proces, ::getpid());
        break;
    }
    case TVysledok::DrziInyProgram:
        ASSERT_TRUE(zamok.Drzitel());
        EXPECT_EQ(zamok.Drzitel()->Pocitac, *d.pocitac ? std::string(d.pocitac) : TentoProgram().Pocitac);
        [[fallthrough]];
    case TVysledok::Nedostupny:
        EXPECT_FALSE(zamok.JeZamknuty());
        EXPECT_EQ(priecinok.Obsah(), predtym) << "what is there stays";
        break;
    }
}

// A file this user may not read cannot tell who holds it: it warns nobody,
// and it is taken over once its own time is a day old.
TEST(StorageLock, AnUnreadableLockIsJudgedByItsTime) {
    DocasnyPriecinok priecinok;
    test::AkoObycajnyPouzivatel(priecinok.Cesta(), [&] {
        const std::string cesta = priecinok / ".domov.dat.lock";
        zapisZamok(cesta, naInomPocitaci(), hodina);
        ASSERT_EQ(::chmod(cesta.c_str(), 0), 0);
        ASSERT_NE(::access(cesta.c_str(), R_OK), 0) << "this user can read a file without permissions";
        {
            TZamokSuboru zamok(cesta);
            EXPECT_EQ(zamok.Zamkni(), TVysledok::Nedostupny);
        }
        nastavVek(cesta, 3 * den);
        TZamokSuboru zamok(cesta);
        EXPECT_EQ(zamok.Zamkni(), TVysledok::Zamknuty);
        EXPECT_EQ(PrecitajDrzitela(test::PrecitajBajty(cesta))->Proces, ::getpid());
    });
}

// Two locks of one file in this process: the second is told the first holds
// it, and takes it once the first lets it go.
TEST(StorageLock, ALockThisProcessHoldsIsHeld) {
    DocasnyPriecinok priecinok;
    const std::string cesta = priecinok / ".domov.dat.lock";
    auto prvy = std::make_unique<TZamokSuboru>(cesta);
    ASSERT_EQ(prvy->Zamkni(), TVysledok::Zamknuty);
    TZamokSuboru druhy(cesta);
    EXPECT_EQ(druhy.Zamkni(), TVysledok::DrziInyProgram);
    EXPECT_EQ(prvy->Zamkni(), TVysledok::Zamknuty) << "taking it again renews it";
    prvy.reset();
    EXPECT_FALSE(std::filesystem::exists(cesta));
    EXPECT_EQ(druhy.Zamkni(), TVysledok::Zamknuty);
}

// A lock someone removed while it was held is made again when the program
// next takes it (at the next save); the old one's release leaves the new
// one of another copy alone.
TEST(StorageLock, ALockRemovedMeanwhileIsMadeAgainAndAnotherCopysIsNeverRemoved) {
    DocasnyPriecinok priecinok;
    const std::string cesta = priecinok / ".domov.dat.lock";
    {
        TZamokSuboru zamok(cesta);
        ASSERT_EQ(zamok.Zamkni(), TVysledok::Zamknuty);
        ASSERT_EQ(::unlink(cesta.c_str()), 0);
        EXPECT_EQ(zamok.Zamkni(), TVysledok::Zamknuty);
        EXPECT_TRUE(std::filesystem::exists(cesta));
        ASSERT_EQ(::unlink(cesta.c_str()), 0);
        zapisZamok(cesta, naInomPocitaci(), 0);
    }
    EXPECT_EQ(PrecitajDrzitela(test::PrecitajBajty(cesta))->Pocitac, "kuchyna-pc");
}

// A held lock's time moves to the present when it is renewed; who holds it
// stays.
TEST(StorageLock, RenewingMovesOnlyTheTime) {
    DocasnyPriecinok priecinok;
    const std::string cesta = priecinok / ".domov.dat.lock";
    TZamokSuboru zamok(cesta);
    ASSERT_EQ(zamok.Zamkni(), TVysledok::Zamknuty);
    const std::string obsah = test::PrecitajBajty(cesta);
    nastavVek(cesta, 2 * den);
    zamok.Obnov();
    struct stat st {};
    ASSERT_EQ(::stat(cesta.c_str(), &st), 0);
    EXPECT_LT(std::abs(std::time(nullptr) - st.st_mtim.tv_sec), 60);
    EXPECT_EQ(test::PrecitajBajty(cesta), obsah);
}

// What this program writes names it as the toolkit's lock files did: the
// process id, the program's file name and the computer's name on the first
// three lines, then the computer's id and its start's.
TEST(StorageLock, TheLockNamesThisProgramLineByLine) {
    const TDrzitelZamku ja = TentoProgram();
    EXPECT_EQ(ja.Proces, ::getpid());
    EXPECT_EQ(ja.Program, "zelvora_storage_tests");
    EXPECT_FALSE(ja.Pocitac.empty());
    EXPECT_EQ(ObsahZamku(ja), std::to_string(::getpid()) + "\nzelvora_storage_tests\n" + ja.Pocitac + '\n' +
                                  ja.IdPocitaca + '\n' + ja.IdSpustenia + '\n');
    const auto precitany = PrecitajDrzitela(ObsahZamku(ja));
    ASSERT_TRUE(precitany);
    EXPECT_EQ(ObsahZamku(*precitany), ObsahZamku(ja));
    for (const char* zly : {"", "\n", "0\nx\ny\n", "-5\nx\ny\n", "12a\nx\ny\n", "12\nx\n", " 12\nx\ny\n"})
        EXPECT_FALSE(PrecitajDrzitela(zly)) << '"' << zly << '"';
    EXPECT_EQ(PrecitajDrzitela("12\r\nx\r\nkuchyna\r\n")->Pocitac, "kuchyna");
}

// The look at a lock, run where a hang cannot take the test with it: a
// child process that must be done within a few seconds.
void bezZaseknutia(const std::function<bool()>& krok) {
    const pid_t dieta = ::fork();
    ASSERT_GE(dieta, 0);
    if (dieta == 0)
        std::_Exit(krok() ? 0 : 1);
    const auto koniec = std::chrono::steady_clock::now() + 5s;
    int stav = 0;
    pid_t hotovo = 0;
    while ((hotovo = ::waitpid(dieta, &stav, WNOHANG)) == 0 && std::chrono::steady_clock::now() < koniec)
        std::this_thread::sleep_for(10ms);
    if (hotovo == 0) {
        ::kill(dieta, SIGKILL);
        ::waitpid(dieta, &stav, 0);
        FAIL() << "the look at the lock hung";
    }
    ASSERT_TRUE(WIFEXITED(stav));
    EXPECT_EQ(WEXITSTATUS(stav), 0);
}

// A named pipe, with no writer at its other end, and a 3 GB file (sparse, so
// the test takes no room): neither is waited for, nor read.
TEST(StorageLock, APipeOrAHugeFileInTheLocksPlaceNeverHangs) {
    DocasnyPriecinok priecinok;
    const std::string rura = priecinok / ".rura.dat.lock";
    const std::string velky = priecinok / ".velky.dat.lock";
    ASSERT_EQ(::mkfifo(rura.c_str(), 0600), 0);
    {
        const int f = ::open(velky.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(f, 0);
        ASSERT_EQ(::ftruncate(f, off_t{3} << 30), 0);
        ::pwrite(f, "1\nzelvora\nkuchyna-pc\n", 21, 0);
        ::close(f);
    }
    for (const std::string& cesta : {rura, velky}) {
        SCOPED_TRACE(cesta);
        bezZaseknutia([&] { return TZamokSuboru(cesta).Zamkni() == TVysledok::Nedostupny; });
        bezZaseknutia([&] {
            TZamokSuboru zamok(cesta);
            return zamok.Zamkni() == TVysledok::Nedostupny && zamok.Zamkni() == TVysledok::Nedostupny;
        });
        EXPECT_FALSE(PozriZamok(cesta).Drzitel);
    }
    // Also once the huge file is old enough to be taken over.
    nastavVek(velky, 2 * den);
    bezZaseknutia([&] { return TZamokSuboru(velky).Zamkni() == TVysledok::Zamknuty; });
}

} // namespace

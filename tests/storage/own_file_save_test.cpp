// A save over the database's own file while other copies of the program and
// other programs write it too: a change is never lost without a question.

#include "failing_file_system.h"
#include "generated_database.h"
#include "test_files.h"

#include "core/database.h"
#include "core/folding.h"
#include "storage/database_file.h"
#include "storage/database_reader.h"
#include "storage/file_names.h"
#include "storage/file_stamping.h"
#include "storage/own_file_save.h"
#include "storage/save_lock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using TVysledok = TUlozenieDoVlastnehoSuboru::TVysledok;
using test::DocasnyPriecinok;

// Sets a file's modification time that many seconds away from now.
void nastavVek(const std::string& cesta, long sekund) {
    const struct timespec casy[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - sekund, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, cesta.c_str(), casy, AT_SYMLINK_NOFOLLOW), 0);
}

void odstranPotravinu(TDatabaza& db, const std::string& nazov) {
    std::vector<bool> vyber;
    for (const TPotravina* p : db.ZobrazenePotraviny())
        vyber.push_back(p->Nazov == nazov);
    db.OdstranPotraviny(vyber);
}

struct Otvorena {
    TDatabaza db{true, true, true, "x"};
    explicit Otvorena(const std::string& cesta) { EXPECT_TRUE(NacitajZoSuboru(db, cesta)); }
};

// Two copies of the program, each in its own process, have the same file
// open, each deletes another food, and both save at the same moment. Every
// time, one of them saves and the other is asked; the one that was asked
// then opens the file again, deletes its food again and saves: the file
// ends with both deletions, in the order they were saved.
TEST(StorageOwnFileSave, TwoCopiesSavingAtOnceEitherAskOrKeepBothChanges) {
    DocasnyPriecinok priecinok;
    const std::string cesta = priecinok / "domov.dat";
    const std::string povodny = ObsahGenerovanehoSuboru({3, 10000, 15000});
    std::string nazvy[2];
    {
        TDatabaza db(true, true, true, "x");
        ASSERT_TRUE(NacitajZBajtov(db, test::AkoBajty(povodny)));
        nazvy[0] = db.PrvaPotravina()->Nazov;
        nazvy[1] = db.PoslednaPotravina()->Nazov;
    }
    constexpr int PocetBehov = 16;
    int opytane[2] = {0, 0};
    for (int beh = 0; beh < PocetBehov; ++beh) {
        SCOPED_TRACE(testing::Message() << "run " << beh);
        test::ZapisBajty(cesta, povodny);
        int pripravene[2], start[2];
        ASSERT_EQ(::pipe(pripravene), 0);
        ASSERT_EQ(::pipe(start), 0);
        pid_t deti[2];
        for (int k = 0; k < 2; ++k) {
            deti[k] = ::fork();
            ASSERT_GE(deti[k], 0);
            if (deti[k] != 0)
                continue;
            // 0: saved at once; 1: asked, then saved after opening the file
            // again; anything else: it went wrong.
            TDatabaza db(true, true, true, "x");
            if (!NacitajZoSuboru(db, cesta))
                std::_Exit(2);
            odstranPotravinu(db, nazvy[k]);
            char c = 'p';
            if (::write(pripravene[1], &c, 1) != 1 || ::read(start[0], &c, 1) != 1)
                std::_Exit(3);
            const auto prve = UlozDoVlastnehoSuboru(db, cesta, db.OdtlacokSuboru);
            if (prve.Vysledok == TVysledok::Ulozena)
                std::_Exit(0);
            if (prve.Vysledok != TVysledok::Zmeneny || !NacitajZoSuboru(db, cesta))
                std::_Exit(4);
            odstranPotravinu(db, nazvy[k]);
            std::_Exit(UlozDoVlastnehoSuboru(db, cesta, db.OdtlacokSuboru).Vysledok == TVysledok::Ulozena ? 1 : 5);
        }
        // Both have read the file and made their change; then both save.
        for (int precitane = 0; precitane < 2;) {
            char c[2];
            const ssize_t n = ::read(pripravene[0], c, sizeof c - static_cast<std::size_t>(precitane));
            ASSERT_GT(n, 0);
            precitane += static_cast<int>(n);
        }
        ASSERT_EQ(::write(start[1], "ss", 2), 2);
        int kody[2];
        for (int k = 0; k < 2; ++k) {
            int stav = 0;
            ASSERT_EQ(::waitpid(deti[k], &stav, 0), deti[k]);
            ASSERT_TRUE(WIFEXITED(stav));
            kody[k] = WEXITSTATUS(stav);
            opytane[k] += kody[k] == 1;
        }
        for (int fd : {pripravene[0], pripravene[1], start[0], start[1]})
            ::close(fd);
        EXPECT_TRUE((kody[0] == 0 && kody[1] == 1) || (kody[0] == 1 && kody[1] == 0))
            << "exit codes " << kody[0] << ", " << kody[1];
        TDatabaza vysledna(true, true, true, "x");
        ASSERT_TRUE(NacitajZoSuboru(vysledna, cesta));
        EXPECT_EQ(vysledna.PocetPotravin(), 10000 - 2);
        for (const std::string& nazov : nazvy)
            EXPECT_EQ(vysledna.NajdiPotravinu(BezDiakritiky(nazov)), nullptr) << nazov;
        EXPECT_EQ(priecinok.Obsah(), std::set<std::string>{"domov.dat"}) << "a lock or a temporary file left";
    }
    // Every run, one of the two met the other's save and was asked.
    EXPECT_EQ(opytane[0] + opytane[1], PocetBehov);
}

// The save lock is taken before the look and given back only after the new
// file has taken the old one's name.
TEST(StorageOwnFileSave, TheSaveLockIsHeldFromTheLookUntilTheRename) {
    DocasnyPriecinok priecinok;
    const std::string cesta = priecinok / "domov.dat";
    TDatabaza db(true, true, true, "x");
    test::NaplnMalu(db);
    ASSERT_TRUE(UlozDoSuboru(db, cesta));
    db.PremenujDatabazu("Iná");

    const std::string zamok = TZamokUkladania::CestaZamku(cesta);
    EXPECT_EQ(zamok, priecinok / ".domov.dat.saving");
    bool drzanyPriPremenovani = false;
    struct TSledujuci : test::ChybnySystem {
        std::function<void()> predPremenovanim;
        int Premenuj(const std::string& z, const std::string& na) override {
            predPremenovanim();
            return test::ChybnySystem::Premenuj(z, na);
        }
    } sledujuci;
    sledujuci.predPremenovanim = [&] { drzanyPriPremenovani = std::filesystem::exists(zamok); };
    const auto ulozenie = UlozDoVlastnehoSuboru(db, cesta, db.OdtlacokSuboru, sledujuci);
    ASSERT_EQ(ulozenie.Vysledok, TVysledok::Ulozena) << ulozenie.Dovod;
    EXPECT_TRUE(drzanyPriPremenovani);
    EXPECT_EQ(sledujuci.Operacie.front(), "VytvorNovy");
    EXPECT_EQ(sledujuci.Operacie.back(), "Zatvor");
    EXPECT_EQ(priecinok.Obsah(), std::set<std::string>{"domov.dat"});
    EXPECT_EQ(Otvorena(cesta).db.Nazov, "Iná");
}

struct TCudziZamokUkladania {
    const char* popis;
    long vekSekund;
    // A save of another copy that still runs holds its lock, however old.
    bool drzany;
    bool ulozi;
    friend void PrintTo(const TCudziZamokUkladania& p, std::ostream* os) { *os << p.popis; }
};

class StorageSaveLockOfAnother : public testing::TestWithParam<TCudziZamokUkladania> {};

INSTANTIATE_TEST_SUITE_P(Kinds, StorageSaveLockOfAnother,
                         testing::Values(TCudziZamokUkladania{"Fresh", 0, false, false},
                                         TCudziZamokUkladania{"FreshAndHeld", 0, true, false},
                                         TCudziZamokUkladania{"TwoMinutesOld", 120, false, true},
                                         TCudziZamokUkladania{"TwoMinutesAhead", -120, false, true},
                                         TCudziZamokUkladania{"TwoMinutesOldButHeld", 120, true, false}),
                         [](const auto& info) { return std::string(info.param.popis); });

TEST_P(StorageSaveLockOfAnother, IsWaitedForUnlessItWasLeftBehind) {
    const auto& p = GetParam();
    DocasnyPriecinok priecinok;
    const std::string cesta = priecinok / "domov.dat";
    TDatabaza db(true, true, true, "x");
    test::NaplnMalu(db);
    ASSERT_TRUE(UlozDoSuboru(db, cesta));
    const std::string ulozeny = test::PrecitajBajty(cesta);
    db.PremenujDatabazu("Iná");
    const std::string zamok = TZamokUkladania::CestaZamku(cesta);
    const int cudzi = ::open(zamok.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    ASSERT_GE(cudzi, 0);
    if (p.drzany) {
        ASSERT_EQ(::flock(cudzi, LOCK_EX | LOCK_NB), 0);
    }
    nastavVek(zamok, p.vekSekund);

    const auto zaciatok = std::chrono::steady_clock::now();
    const auto ulozenie = UlozDoVlastnehoSuboru(db, cesta, db.OdtlacokSuboru, SystemovySuborovySystem(), 300ms);
    const auto trvanie = std::chrono::steady_clock::now() - zaciatok;
    ::close(cudzi);
    if (p.ulozi) {
        EXPECT_EQ(ulozenie.Vysledok, TVysledok::Ulozena) << ulozenie.Dovod;
        EXPECT_EQ(Otvorena(cesta).db.Nazov, "Iná");
        EXPECT_EQ(priecinok.Obsah(), std::set<std::string>{"domov.dat"});
        return;
    }
    EXPECT_EQ(ulozenie.Vysledok, TVysledok::Chyba);
    EXPECT_EQ(ulozenie.Dovod, PopisChyby(ChybaUkladaInyProgram));
    EXPECT_EQ(ulozenie.Subor, cesta);
    EXPECT_GE(trvanie, 300ms) << "it waited";
    EXPECT_EQ(test::PrecitajBajty(cesta), ulozeny);
    EXPECT_FALSE(db.Ulozena);
    EXPECT_TRUE(std::filesystem::exists(zamok)) << "another copy's lock stays";
}

// A lock the other copy gives back while this one waits is taken then.
TEST(StorageOwnFileSave, ASaveWaitsForTheOtherCopysSaveToEnd) {
    DocasnyPriecinok priecinok;
    const std::string cesta = priecinok / "domov.dat";
    TDatabaza db(true, true, true, "x");
    ASSERT_TRUE(UlozDoSuboru(db, cesta));
    db.PremenujDatabazu("Iná");
    const std::string zamok = TZamokUkladania::CestaZamku(cesta);
    test::ZapisBajty(zamok, "");
    const pid_t dieta = ::fork();
    ASSERT_GE(dieta, 0);
    if (dieta == 0) {
        ::usleep(100'000);
        std::_Exit(::unlink(zamok.c_str()) == 0 ? 0 : 1);
    }
    const auto ulozenie = UlozDoVlastnehoSuboru(db, cesta, db.OdtlacokSuboru);
    int stav = 0;
    ASSERT_EQ(::waitpid(dieta, &stav, 0), dieta);
    EXPECT_EQ(ulozenie.Vysledok, TVysledok::Ulozena) << ulozenie.Dovod;
    EXPECT_EQ(Otvorena(cesta).db.Nazov, "Iná");
}

// Something of that name that no save makes stands in no save's way, and
// stays.
TEST(StorageOwnFileSave, AFolderWhereTheSaveLockWouldBeIsLeftAlone) {
    DocasnyPriecinok priecinok;
    const std::string cesta = priecinok / "domov.dat";
    TDatabaza db(true, true, true, "x");
    ASSERT_TRUE(UlozDoSuboru(db, cesta));
    db.PremenujDatabazu("Iná");
    ASSERT_TRUE(std::filesystem::create_directory(TZamokUkladania::CestaZamku(cesta)));
    const auto ulozenie = UlozDoVlastnehoSuboru(db, cesta, db.OdtlacokSuboru, SystemovySuborovySystem(), 0ms);
    EXPECT_EQ(ulozenie.Vysledok, TVysledok::Ulozena) << ulozenie.Dovod;
    EXPECT_TRUE(std::filesystem::is_directory(TZamokUkladania::CestaZamku(cesta)));
}

// Another program, which knows nothing of the save lock, writes the file
// while the new content is being written: the look right before the rename
// sees it, and nothing of it is replaced.
TEST(StorageOwnFileSave, AFileWrittenWhileTheSaveWritesIsNotReplaced) {
    DocasnyPriecinok priecinok;
    const std::string cesta = priecinok / "domov.dat";
    TDatabaza db(true, true, true, "x");
    test::NaplnMalu(db);
    ASSERT_TRUE(UlozDoSuboru(db, cesta));
    db.PremenujDatabazu("Iná");
    struct TSoZasahom : test::ChybnySystem {
        std::string cesta;
        int Synchronizuj(int subor) override {
            test::ZapisBajty(cesta, "ulozil ho niekto iny");
            return test::ChybnySystem::Synchronizuj(subor);
        }
    } system;
    system.cesta = cesta;
    const auto ulozenie = UlozDoVlastnehoSuboru(db, cesta, db.OdtlacokSuboru, system);
    EXPECT_EQ(ulozenie.Vysledok, TVysledok::Zmeneny);
    EXPECT_EQ(test::PrecitajBajty(cesta), "ulozil ho niekto iny");
    EXPECT_EQ(priecinok.Obsah(), std::set<std::string>{"domov.dat"}) << "no temporary file, no lock";
    EXPECT_FALSE(db.Ulozena);
    ASSERT_TRUE(ulozenie.Videny);
    EXPECT_EQ(ulozenie.Videny->Hash, HashObsahu("ulozil ho niekto iny"));
    // What the user allows to be written over is written over.
    const auto prepisanie = UlozDoVlastnehoSuboru(db, cesta, ulozenie.Videny);
    EXPECT_EQ(prepisanie.Vysledok, TVysledok::Ulozena) << prepisanie.Dovod;
    EXPECT_EQ(Otvorena(cesta).db.Nazov, "Iná");
}

// While `domov.dat` is open, someone replaces it by a link to a file the
// user may write. The save asks, and an overwrite replaces the link itself:
// the file it led to stays as it was.
TEST(StorageOwnFileSave, ALinkPutInPlaceOfTheFileIsReplacedNotWrittenThrough) {
    DocasnyPriecinok priecinok;
    const std::string cesta = priecinok / "domov.dat";
    const std::string obet = priecinok / "obet.txt";
    TDatabaza db(true, true, true, "x");
    test::NaplnMalu(db);
    ASSERT_TRUE(UlozDoSuboru(db, cesta));
    Otvorena otvorena(cesta);
    otvorena.db.PremenujDatabazu("Iná");
    test::ZapisBajty(obet, test::PrecitajBajty(cesta));
    ASSERT_EQ(std::remove(cesta.c_str()), 0);
    std::filesystem::create_symlink(obet, cesta);

    const auto ulozenie = UlozDoVlastnehoSuboru(otvorena.db, cesta, otvorena.db.OdtlacokSuboru);
    ASSERT_EQ(ulozenie.Vysledok, TVysledok::Zmeneny) << "the same bytes, but behind a link";
    const auto prepisanie = UlozDoVlastnehoSuboru(otvorena.db, cesta, ulozenie.Videny);
    ASSERT_EQ(prepisanie.Vysledok, TVysledok::Ulozena) << prepisanie.Dovod;
    EXPECT_FALSE(std::filesystem::is_symlink(cesta));
    EXPECT_EQ(Otvorena(cesta).db.Nazov, "Iná");
    EXPECT_EQ(Otvorena(obet).db.Nazov, "Chata") << "the link's target is untouched";
    EXPECT_TRUE(otvorena.db.OdtlacokSuboru->CielOdkazu.empty());
}

// A database the user opened through a link of their own is saved into the
// file the link leads to, and the link stays, as always.
TEST(StorageOwnFileSave, ALinkTheUserMadeIsWrittenThrough) {
    DocasnyPriecinok priecinok;
    const std::string skutocny = priecinok / "skutocny.dat";
    const std::string odkaz = priecinok / "odkaz.dat";
    TDatabaza db(true, true, true, "x");
    test::NaplnMalu(db);
    ASSERT_TRUE(UlozDoSuboru(db, skutocny));
    std::filesystem::create_symlink("skutocny.dat", odkaz);
    Otvorena otvorena(odkaz);
    otvorena.db.PremenujDatabazu("Iná");

    const auto ulozenie = UlozDoVlastnehoSuboru(otvorena.db, odkaz, otvorena.db.OdtlacokSuboru);
    ASSERT_EQ(ulozenie.Vysledok, TVysledok::Ulozena) << ulozenie.Dovod;
    EXPECT_TRUE(std::filesystem::is_symlink(odkaz));
    EXPECT_EQ(Otvorena(skutocny).db.Nazov, "Iná");
    EXPECT_EQ(priecinok.Obsah(), (std::set<std::string>{"odkaz.dat", "skutocny.dat"}));
    // And the next one does the same, without a question.
    otvorena.db.PremenujDatabazu("Tretia");
    EXPECT_EQ(UlozDoVlastnehoSuboru(otvorena.db, odkaz, otvorena.db.OdtlacokSuboru).Vysledok, TVysledok::Ulozena);
    EXPECT_EQ(Otvorena(skutocny).db.Nazov, "Tretia");
}

// The user's own link, turned meanwhile to another file that holds the same
// bytes: it is no longer the link the database was read through, so the
// save asks, and an overwrite replaces the link, leaving both files it led
// to as they were.
TEST(StorageOwnFileSave, ALinkTurnedElsewhereIsReplacedNotWrittenThrough) {
    DocasnyPriecinok priecinok;
    const std::string skutocny = priecinok / "skutocny.dat";
    const std::string obet = priecinok / "obet.dat";
    const std::string odkaz = priecinok / "odkaz.dat";
    TDatabaza db(true, true, true, "x");
    test::NaplnMalu(db);
    ASSERT_TRUE(UlozDoSuboru(db, skutocny));
    std::filesystem::create_symlink("skutocny.dat", odkaz);
    Otvorena otvorena(odkaz);
    otvorena.db.PremenujDatabazu("Iná");
    std::filesystem::copy_file(skutocny, obet);
    ASSERT_EQ(std::remove(odkaz.c_str()), 0);
    std::filesystem::create_symlink("obet.dat", odkaz);

    const auto ulozenie = UlozDoVlastnehoSuboru(otvorena.db, odkaz, otvorena.db.OdtlacokSuboru);
    ASSERT_EQ(ulozenie.Vysledok, TVysledok::Zmeneny);
    const auto prepisanie = UlozDoVlastnehoSuboru(otvorena.db, odkaz, ulozenie.Videny);
    ASSERT_EQ(prepisanie.Vysledok, TVysledok::Ulozena) << prepisanie.Dovod;
    EXPECT_FALSE(std::filesystem::is_symlink(odkaz));
    EXPECT_EQ(Otvorena(odkaz).db.Nazov, "Iná");
    EXPECT_EQ(Otvorena(obet).db.Nazov, "Chata");
    EXPECT_EQ(Otvorena(skutocny).db.Nazov, "Chata");
}

// A file written by hand whose records the reading left out: the first save
// over it keeps it as it was, beside it and under a name no earlier copy has;
// later saves keep nothing more.
TEST(StorageOwnFileSave, TheFirstSaveOverAFileWithRecordsLeftOutKeepsItFirst) {
    DocasnyPriecinok priecinok;
    const std::string cesta = priecinok / "domov.dat";
    test::Subor s;
    s.Hlavicka("Ručne").Cislo(0).Cislo(2);
    s.Jedlo("Palacinky", "", "Chlieb 2 kus, Mlieko 1 l", "").Jedlo("Čaj", "", "Voda 3 dl", "");
    test::ZapisBajty(cesta, s.Obsah());
    test::ZapisBajty(priecinok / "domov (pôvodný).dat", "staršia kópia");
    Otvorena otvorena(cesta);
    ASSERT_TRUE(otvorena.db.SuborMaNenacitane);
    otvorena.db.PremenujDatabazu("Iná");

    const auto ulozenie = UlozDoVlastnehoSuboru(otvorena.db, cesta, otvorena.db.OdtlacokSuboru);
    ASSERT_EQ(ulozenie.Vysledok, TVysledok::Ulozena) << ulozenie.Dovod;
    EXPECT_EQ(ulozenie.KopiaPovodneho, priecinok / "domov (pôvodný 2).dat");
    EXPECT_EQ(test::PrecitajBajty(ulozenie.KopiaPovodneho), s.Obsah());
    EXPECT_EQ(test::PrecitajBajty(priecinok / "domov (pôvodný).dat"), "staršia kópia");
    EXPECT_FALSE(otvorena.db.SuborMaNenacitane);

    otvorena.db.PremenujDatabazu("Tretia");
    const auto dalsie = UlozDoVlastnehoSuboru(otvorena.db, cesta, otvorena.db.OdtlacokSuboru);
    EXPECT_EQ(dalsie.Vysledok, TVysledok::Ulozena);
    EXPECT_TRUE(dalsie.KopiaPovodneho.empty());
    EXPECT_EQ(priecinok.Obsah(), (std::set<std::string>{"domov.dat", "domov (pôvodný).dat", "domov (pôvodný 2).dat"}));
}

// Without room for the copy, nothing is replaced: the records stay in the
// file, and the database keeps its changes.
TEST(StorageOwnFileSave, WhenTheCopyCannotBeKeptNothingIsReplaced) {
    DocasnyPriecinok priecinok;
    const std::string cesta = priecinok / "domov.dat";
    test::Subor s;
    s.Hlavicka("Ručne").Cislo(0).Cislo(1).Jedlo("Palacinky", "", "Chlieb 2 kus", "");
    test::ZapisBajty(cesta, s.Obsah());
    Otvorena otvorena(cesta);
    otvorena.db.PremenujDatabazu("Iná");
    test::ChybnySystem plnyDisk;
    plnyDisk.BajtovNaDisku = 0;

    const auto ulozenie = UlozDoVlastnehoSuboru(otvorena.db, cesta, otvorena.db.OdtlacokSuboru, plnyDisk);
    EXPECT_EQ(ulozenie.Vysledok, TVysledok::Chyba);
    EXPECT_EQ(ulozenie.Subor, priecinok / "domov (pôvodný).dat");
    EXPECT_EQ(ulozenie.Dovod, PopisChyby(ENOSPC));
    EXPECT_EQ(test::PrecitajBajty(cesta), s.Obsah());
    EXPECT_TRUE(otvorena.db.SuborMaNenacitane);
    EXPECT_FALSE(otvorena.db.Ulozena);
    EXPECT_EQ(priecinok.Obsah(), std::set<std::string>{"domov.dat"});
}

} // namespace

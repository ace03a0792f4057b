// Saving replaces the previous file in one step: whatever fails on the way,
// the previous file stays byte for byte and the database stays as it was.

#include "failing_file_system.h"
#include "storage/database_file.h"
#include "storage/database_writer.h"
#include "storage/safe_file_writer.h"
#include "test_files.h"
#include "unprivileged.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using test::ChybnySystem;
using test::DocasnyPriecinok;

namespace {

const std::string StaryObsah = "predošlá verzia, ktorú nič nesmie pokaziť";

// A database that has been saved elsewhere and changed since.
void pripravDatabazu(TDatabaza& db) {
    test::NaplnUkazku(db);
    test::NastavStaryStav(db);
}

void ocakavajNezmenenu(const TDatabaza& db, const std::string& popis) {
    EXPECT_EQ(test::Popis(db), popis);
    test::OcakavajStaryStav(db);
}

// A save to `cesta` that fails for this reason, leaving the file `subor`, the
// folder's entries and the database as they were.
void ocakavajOdmietnute(const DocasnyPriecinok& priecinok, const std::string& cesta, const std::string& subor,
                        const std::string& ocakavanyDovod) {
    const auto obsahPred = priecinok.Obsah();
    TDatabaza db(true, true, true, "x");
    pripravDatabazu(db);
    const std::string popis = test::Popis(db);
    std::string dovod;

    EXPECT_FALSE(UlozDoSuboru(db, cesta, &dovod));

    EXPECT_EQ(dovod, ocakavanyDovod);
    EXPECT_EQ(test::PrecitajBajty(subor), StaryObsah);
    EXPECT_EQ(priecinok.Obsah(), obsahPred);
    ocakavajNezmenenu(db, popis);
}

} // namespace

// The two ways of writing the new file: without a name until it is whole,
// and, where the file system cannot do that, under a hidden name of its own.
struct TSposob {
    const char* popis;
    bool bezBezmennych;
    // The operations of a clean save, each run of writes counted once.
    std::vector<std::string> poradie;
    friend void PrintTo(const TSposob& s, std::ostream* os) { *os << s.popis; }
};

const TSposob BezMena{"Unnamed",
                      false,
                      {"OverZapis", "VytvorBezmenny", "PrevezmiPrava", "Zapis", "Synchronizuj", "Pomenuj", "Zatvor",
                       "Premenuj", "SynchronizujPriecinok"}};
const TSposob SMenom{"Named",
                     true,
                     {"OverZapis", "VytvorBezmenny", "VytvorNovy", "PrevezmiPrava", "Zapis", "Synchronizuj", "Zatvor",
                      "Premenuj", "SynchronizujPriecinok"}};

// Whether the test's folder can hold files without a name; where it cannot,
// both ways are the named one and the first is not tested.
bool maBezmenneSubory() {
    DocasnyPriecinok priecinok;
    int subor = -1;
    if (SystemovySuborovySystem().VytvorBezmenny(priecinok.Cesta().string() + "/", subor) != 0)
        return false;
    SystemovySuborovySystem().Zatvor(subor);
    return true;
}

class StorageSafeSaveWays : public testing::TestWithParam<TSposob> {
protected:
    void SetUp() override {
        if (!GetParam().bezBezmennych && !maBezmenneSubory())
            GTEST_SKIP() << "this file system has no files without a name";
    }

    ChybnySystem System() const {
        ChybnySystem system;
        system.BezBezmennych = GetParam().bezBezmennych;
        return system;
    }

    // The operations with each run of repeated ones counted once.
    static std::vector<std::string> Kroky(const std::vector<std::string>& operacie) {
        std::vector<std::string> kroky;
        for (const auto& o : operacie)
            if (kroky.empty() || kroky.back() != o)
                kroky.push_back(o);
        return kroky;
    }
};

INSTANTIATE_TEST_SUITE_P(Ways, StorageSafeSaveWays, testing::Values(BezMena, SMenom),
                         [](const testing::TestParamInfo<TSposob>& info) { return std::string(info.param.popis); });

TEST_P(StorageSafeSaveWays, FailureOfAnyOperationKeepsTheOldFile) {
    TDatabaza db(true, true, true, "x");
    pripravDatabazu(db);
    const std::string popis = test::Popis(db);
    const std::string novyObsah = VytvorObsahSuboru(db).value();

    // A clean run lists the operations; short writes make several of them
    // writes. The new file reaches the disk before it takes the old one's
    // name, and the folder holding the new name is synced after that.
    std::vector<std::string> operacie;
    {
        DocasnyPriecinok priecinok;
        ChybnySystem system = System();
        system.NajviacNaZapis = 16384;
        ASSERT_TRUE(ZapisSuborBezpecne(priecinok / "domov.dat", novyObsah, nullptr, system));
        operacie = system.Operacie;
    }
    ASSERT_GT(std::count(operacie.begin(), operacie.end(), "Zapis"), 3);
    ASSERT_EQ(Kroky(operacie), GetParam().poradie);

    // Without these the new file is not known to be whole on the disk, or
    // the file there may not be replaced.
    const std::set<std::string> nutne = {"OverZapis",    "VytvorBezmenny", "VytvorNovy", "Zapis",
                                         "Synchronizuj", "Zatvor",         "Premenuj"};
    for (std::size_t n = 0; n < operacie.size(); ++n) {
        SCOPED_TRACE(testing::Message() << "operation " << n << " " << operacie[n]);
        DocasnyPriecinok priecinok;
        const std::string cesta = priecinok / "domov.dat";
        test::ZapisBajty(cesta, StaryObsah);
        TDatabaza kopia(true, true, true, "x");
        pripravDatabazu(kopia);
        ChybnySystem system = System();
        system.NajviacNaZapis = 16384;
        system.ZlyhajNaOperacii = static_cast<int>(n);
        std::string dovod;

        const bool ulozena = UlozDoSuboru(kopia, cesta, &dovod, system);

        EXPECT_EQ(priecinok.Obsah(), std::set<std::string>{"domov.dat"});
        if (nutne.count(operacie[n])) {
            EXPECT_FALSE(ulozena);
            EXPECT_FALSE(dovod.empty());
            EXPECT_EQ(test::PrecitajBajty(cesta), StaryObsah);
            ocakavajNezmenenu(kopia, popis);
        } else {
            EXPECT_TRUE(ulozena);
            EXPECT_EQ(test::PrecitajBajty(cesta), novyObsah);
            EXPECT_TRUE(kopia.Ulozena);
        }
        // A file without a name that cannot be named is closed, so it is
        // gone, and the content is written again under a name of its own.
        if (operacie[n] == "Pomenuj") {
            EXPECT_EQ(Kroky(system.Operacie),
                      (std::vector<std::string>{"OverZapis", "VytvorBezmenny", "PrevezmiPrava", "Zapis", "Synchronizuj",
                                                "Pomenuj", "Zatvor", "VytvorNovy", "PrevezmiPrava", "Zapis",
                                                "Synchronizuj", "Zatvor", "Premenuj", "SynchronizujPriecinok"}));
        }
    }
}

TEST_P(StorageSafeSaveWays, FullDiskAtEveryByteKeepsTheOldFile) {
    TDatabaza db(true, true, true, "x");
    test::NaplnMalu(db);
    db.Ulozena = false;
    const std::string novyObsah = VytvorObsahSuboru(db).value();
    DocasnyPriecinok priecinok;
    const std::string cesta = priecinok / "domov.dat";
    test::ZapisBajty(cesta, StaryObsah);

    for (std::size_t volne = 0; volne < novyObsah.size(); ++volne) {
        SCOPED_TRACE(volne);
        ChybnySystem system = System();
        system.BajtovNaDisku = volne;
        system.NajviacNaZapis = 7;
        std::string dovod;
        ASSERT_FALSE(UlozDoSuboru(db, cesta, &dovod, system));
        EXPECT_EQ(dovod, PopisChyby(ENOSPC));
        ASSERT_EQ(test::PrecitajBajty(cesta), StaryObsah);
        ASSERT_EQ(priecinok.Obsah(), std::set<std::string>{"domov.dat"});
        ASSERT_FALSE(db.Ulozena);
        ASSERT_TRUE(db.NazovSuboru.empty());
    }
    ChybnySystem system = System();
    system.BajtovNaDisku = novyObsah.size();
    system.NajviacNaZapis = 7;
    EXPECT_TRUE(UlozDoSuboru(db, cesta, nullptr, system));
    EXPECT_EQ(test::PrecitajBajty(cesta), novyObsah);
}

// The program killed before each operation of a save: the file holds the old
// content or the new one, whole. A file without a name vanishes with the
// process; a named one stays behind, but only between its naming and the
// rename, which for a file without a name are two calls apart.
TEST_P(StorageSafeSaveWays, KilledMidwayLeavesAWholeFileAndNoTemporaryOneWhereTheSystemAllows) {
    const std::string novyObsah(300000, 'n');
    std::vector<std::string> operacie;
    {
        DocasnyPriecinok priecinok;
        ChybnySystem system = System();
        system.NajviacNaZapis = 65536;
        ASSERT_TRUE(ZapisSuborBezpecne(priecinok / "domov.dat", novyObsah, nullptr, system));
        operacie = system.Operacie;
    }
    for (std::size_t n = 0; n <= operacie.size(); ++n) {
        SCOPED_TRACE(testing::Message() << "killed before operation " << n);
        DocasnyPriecinok priecinok;
        const std::string cesta = priecinok / "domov.dat";
        test::ZapisBajty(cesta, StaryObsah);
        const pid_t dieta = ::fork();
        ASSERT_GE(dieta, 0);
        if (dieta == 0) {
            ChybnySystem system = System();
            system.NajviacNaZapis = 65536;
            system.SkonciNaOperacii = static_cast<int>(n);
            ZapisSuborBezpecne(cesta, novyObsah, nullptr, system);
            std::_Exit(0);
        }
        int stav = 0;
        ASSERT_EQ(::waitpid(dieta, &stav, 0), dieta);

        const auto vykonane = [&](const char* operacia) {
            return std::find(operacie.begin(), operacie.begin() + static_cast<std::ptrdiff_t>(n), operacia) !=
                   operacie.begin() + static_cast<std::ptrdiff_t>(n);
        };
        const bool premenovany = vykonane("Premenuj");
        EXPECT_EQ(test::PrecitajBajty(cesta), premenovany ? novyObsah : StaryObsah);
        auto obsah = priecinok.Obsah();
        obsah.erase("domov.dat");
        const bool ostalDocasny = (vykonane("Pomenuj") || vykonane("VytvorNovy")) && !premenovany;
        EXPECT_EQ(obsah.size(), ostalDocasny ? 1u : 0u);
        if (!GetParam().bezBezmennych && n < operacie.size() && operacie[n] == "Zapis") {
            EXPECT_TRUE(obsah.empty()) << "killed while writing";
        }
    }
}

// A save into a folder first removes the temporary files that saves cut off
// a day or more ago left there; younger ones, which may belong to a save in
// another window, stay, and so does every other file.
TEST_P(StorageSafeSaveWays, RemovesTemporaryFilesOlderThanADay) {
    DocasnyPriecinok priecinok;
    const std::string cesta = priecinok / "domov.dat";
    test::ZapisBajty(cesta, StaryObsah);
    const std::string stary = ".zelvora-0123456789abcdef.tmp";
    const std::string mlady = ".zelvora-fedcba9876543210.tmp";
    const std::string cudziStary = ".zelvora-zaloha.tmp";
    const std::string pouzivatelov = "poznamky.tmp";
    for (const auto& nazov : {stary, mlady, cudziStary, pouzivatelov})
        test::ZapisBajty(priecinok / nazov, "obsah");
    const auto zostarni = [&](const std::string& nazov, std::time_t sekundy) {
        const std::time_t kedy = std::time(nullptr) - sekundy;
        const struct timespec casy[2] = {{kedy, 0}, {kedy, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, (priecinok / nazov).c_str(), casy, 0), 0);
    };
    zostarni(stary, 25 * 3600);
    zostarni(mlady, 23 * 3600);
    zostarni(cudziStary, 48 * 3600);
    zostarni(pouzivatelov, 48 * 3600);

    ChybnySystem system = System();
    ASSERT_TRUE(ZapisSuborBezpecne(cesta, "nový", nullptr, system));

    EXPECT_EQ(priecinok.Obsah(), (std::set<std::string>{"domov.dat", mlady, cudziStary, pouzivatelov}));
    EXPECT_EQ(test::PrecitajBajty(cesta), "nový");
}

TEST(StorageSafeSave, PlacesThatCannotBeWrittenFailAndChangeNothing) {
    DocasnyPriecinok priecinok;
    test::ZapisBajty(priecinok / "obycajny_subor", StaryObsah);
    std::filesystem::create_directories(priecinok / "priecinok.dat/vnutri");
    const std::string miesta[] = {
        priecinok / "neexistuje/domov.dat",
        priecinok / "obycajny_subor/domov.dat",
        priecinok / "priecinok.dat",
        "",
    };
    const auto obsahPred = priecinok.Obsah();
    for (const auto& cesta : miesta) {
        SCOPED_TRACE(cesta);
        TDatabaza db(true, true, true, "x");
        pripravDatabazu(db);
        const std::string popis = test::Popis(db);
        std::string dovod;
        EXPECT_FALSE(UlozDoSuboru(db, cesta, &dovod));
        EXPECT_FALSE(dovod.empty());
        ocakavajNezmenenu(db, popis);
        EXPECT_EQ(priecinok.Obsah(), obsahPred);
    }
    EXPECT_EQ(test::PrecitajBajty(priecinok / "obycajny_subor"), StaryObsah);
    EXPECT_TRUE(std::filesystem::is_directory(priecinok / "priecinok.dat/vnutri"));
}

TEST(StorageSafeSave, ReadOnlyFolderKeepsTheOldFile) {
    DocasnyPriecinok priecinok;
    test::AkoObycajnyPouzivatel(priecinok.Cesta(), [&] {
        const std::string cesta = priecinok / "domov.dat";
        test::ZapisBajty(cesta, StaryObsah);
        ASSERT_EQ(::chmod(priecinok.Cesta().c_str(), 0555), 0);
        ASSERT_NE(::access(priecinok.Cesta().c_str(), W_OK), 0) << "this user may write into read-only folders";
        ocakavajOdmietnute(priecinok, cesta, cesta, "prístup odmietnutý");
    });
    ::chmod(priecinok.Cesta().c_str(), 0755);
}

TEST(StorageSafeSave, ReplacedFileKeepsItsPermissionsAndLinks) {
    DocasnyPriecinok priecinok;
    const std::string skutocny = priecinok / "skutocny.dat";
    const std::string odkaz = priecinok / "odkaz.dat";
    test::ZapisBajty(skutocny, StaryObsah);
    ::chmod(skutocny.c_str(), 0640);
    std::filesystem::create_symlink("skutocny.dat", odkaz);

    TDatabaza db(true, true, true, "x");
    test::NaplnMalu(db);
    ASSERT_TRUE(UlozDoSuboru(db, odkaz));

    EXPECT_TRUE(std::filesystem::is_symlink(odkaz));
    EXPECT_EQ(test::PrecitajBajty(skutocny), VytvorObsahSuboru(db).value());
    struct stat st {};
    ASSERT_EQ(::stat(skutocny.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(priecinok.Obsah(), (std::set<std::string>{"odkaz.dat", "skutocny.dat"}));
    // The database's file is the path the user chose, not the link's target.
    EXPECT_EQ(db.NazovSuboru, "odkaz.dat");
}

// Replacing a file only needs the folder to be writable; a file its owner
// made read-only is still kept, whoever saves. The superuser, who may write
// anything, keeps a file that nobody may write.
TEST(StorageSafeSave, ReadOnlyFileIsKeptAndTheSaveFails) {
    const struct {
        const char* popis;
        mode_t prava;
        bool cezOdkaz;
    } pripady[] = {
        {"read-only for all", 0444, false},
        {"read-only for its owner alone", 0400, false},
        {"through a link", 0444, true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        DocasnyPriecinok priecinok;
        const std::string subor = priecinok / "domov.dat";
        test::ZapisBajty(subor, StaryObsah);
        ASSERT_EQ(::chmod(subor.c_str(), p.prava), 0);
        std::string cesta = subor;
        if (p.cezOdkaz) {
            cesta = priecinok / "odkaz.dat";
            std::filesystem::create_symlink("domov.dat", cesta);
        }
        ocakavajOdmietnute(priecinok, cesta, subor, "súbor je len na čítanie");
        struct stat st {};
        ASSERT_EQ(::stat(subor.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, p.prava);
    }
}

// Another user's file in a folder everybody may write to: this user could
// not open it for writing, so it is not replaced either. A user is made to
// be someone else by the superuser only.
TEST(StorageSafeSave, AnotherUsersFileInASharedFolderIsKept) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can hand a file to another user";
    DocasnyPriecinok priecinok;
    ASSERT_EQ(::chmod(priecinok.Cesta().c_str(), 0777), 0);
    const std::string cesta = priecinok / "spolocny.dat";
    test::ZapisBajty(cesta, StaryObsah);
    ASSERT_EQ(::chmod(cesta.c_str(), 0644), 0);
    ASSERT_EQ(::chown(cesta.c_str(), 60001, 60001), 0);

    const pid_t dieta = ::fork();
    ASSERT_GE(dieta, 0);
    if (dieta == 0) {
        if (::setgid(60002) != 0 || ::setuid(60002) != 0)
            std::_Exit(2);
        std::string dovod;
        const bool ulozene = ZapisSuborBezpecne(cesta, "cudzí obsah", &dovod);
        std::_Exit(!ulozene && dovod == "súbor je len na čítanie" ? 0 : 1);
    }
    int stav = 0;
    ASSERT_EQ(::waitpid(dieta, &stav, 0), dieta);
    ASSERT_TRUE(WIFEXITED(stav));
    EXPECT_EQ(WEXITSTATUS(stav), 0) << "1: the save did not fail as read-only; 2: no other user";
    EXPECT_EQ(test::PrecitajBajty(cesta), StaryObsah);
    EXPECT_EQ(priecinok.Obsah(), std::set<std::string>{"spolocny.dat"});
}

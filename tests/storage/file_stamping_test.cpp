// The stamp of a database file: what an open and a save remember, and how a
// later look tells a file someone else wrote from one that was only touched.

#include "storage/database_file.h"
#include "storage/file_stamping.h"
#include "test_files.h"
#include "unprivileged.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The stamp kept from the bytes in memory is the one a later look at the
// file computes by reading it piece by piece: otherwise every save would ask.
TEST(StorageFileStamp, OpenAndSaveRememberWhatALaterLookFinds) {
    test::DocasnyPriecinok priecinok;
    const std::string cesta = priecinok / "domov.dat";
    TDatabaza db(true, true, true, "x");
    test::NaplnUkazku(db);
    EXPECT_FALSE(db.OdtlacokSuboru);

    ASSERT_TRUE(UlozDoSuboru(db, cesta));
    ASSERT_TRUE(db.OdtlacokSuboru);
    EXPECT_EQ(db.OdtlacokSuboru, ZistiOdtlacok(cesta));
    EXPECT_EQ(db.OdtlacokSuboru->Velkost, test::PrecitajBajty(cesta).size());
    EXPECT_EQ(db.OdtlacokSuboru->Hash, HashObsahu(test::PrecitajBajty(cesta)));

    TDatabaza precitana(true, true, true, "x");
    ASSERT_TRUE(NacitajZoSuboru(precitana, cesta));
    EXPECT_EQ(precitana.OdtlacokSuboru, db.OdtlacokSuboru);
    EXPECT_EQ(PorovnajSoSuborom(*precitana.OdtlacokSuboru, cesta), TZmenaSuboru::Nezmeneny);
}

TEST(StorageFileStamp, AFileThatIsNoDatabaseLeavesTheStampAsItWas) {
    test::DocasnyPriecinok priecinok;
    TDatabaza db(true, true, true, "x");
    ASSERT_TRUE(UlozDoSuboru(db, priecinok / "domov.dat"));
    const auto odtlacok = db.OdtlacokSuboru;
    test::ZapisBajty(priecinok / "zly.dat", "toto nie je databaza");
    EXPECT_FALSE(NacitajZoSuboru(db, priecinok / "zly.dat"));
    EXPECT_EQ(db.OdtlacokSuboru, odtlacok);
}

// The file's time moves forward by a minute, as another writer or a sync
// tool leaves it.
void posunCas(const std::string& cesta) {
    struct stat st {};
    ASSERT_EQ(::stat(cesta.c_str(), &st), 0);
    const struct timespec casy[2] = {st.st_atim, {st.st_mtim.tv_sec + 60, st.st_mtim.tv_nsec}};
    ASSERT_EQ(::utimensat(AT_FDCWD, cesta.c_str(), casy, 0), 0);
}

struct TZasah {
    const char* popis;
    void (*urob)(const std::string& cesta);
    TZmenaSuboru vysledok;
    friend void PrintTo(const TZasah& p, std::ostream* os) { *os << p.popis; }
};

const TZasah zasahy[] = {
    {"Untouched", [](const std::string&) {}, TZmenaSuboru::Nezmeneny},
    {"OnlyItsTimeChanged", posunCas, TZmenaSuboru::Nezmeneny},
    {"ReplacedByACopyOfTheSameBytes",
     [](const std::string& cesta) {
         const std::string bajty = test::PrecitajBajty(cesta);
         test::ZapisBajty(cesta + ".novy", bajty);
         ASSERT_EQ(std::rename((cesta + ".novy").c_str(), cesta.c_str()), 0);
     },
     TZmenaSuboru::Nezmeneny},
    {"OtherBytesOfTheSameSize",
     [](const std::string& cesta) {
         std::string bajty = test::PrecitajBajty(cesta);
         bajty.back() ^= 1;
         test::ZapisBajty(cesta, bajty);
         posunCas(cesta);
     },
     TZmenaSuboru::Zmeneny},
    // Another program's safe save: a new file takes the name, and its clock
    // may give it the old time.
    {"ReplacedWithOtherBytesAndTheOldTime",
     [](const std::string& cesta) {
         std::string bajty = test::PrecitajBajty(cesta);
         bajty.back() ^= 1;
         test::ZapisBajty(cesta + ".novy", bajty);
         struct stat st {};
         ASSERT_EQ(::stat(cesta.c_str(), &st), 0);
         const struct timespec casy[2] = {st.st_atim, st.st_mtim};
         ASSERT_EQ(::utimensat(AT_FDCWD, (cesta + ".novy").c_str(), casy, 0), 0);
         ASSERT_EQ(std::rename((cesta + ".novy").c_str(), cesta.c_str()), 0);
     },
     TZmenaSuboru::Zmeneny},
    // Another program writes as many bytes in place and sets the old time
    // back (touch -r): only the status-change time, which nobody sets, moved.
    {"RewrittenInPlaceWithItsTimeSetBack",
     [](const std::string& cesta) {
         struct stat pred {};
         ASSERT_EQ(::stat(cesta.c_str(), &pred), 0);
         // The system's clock for file times moves in ticks of a few
         // milliseconds; the stamp was taken a moment ago.
         ::usleep(20'000);
         const int subor = ::open(cesta.c_str(), O_WRONLY | O_CLOEXEC);
         ASSERT_GE(subor, 0);
         ASSERT_EQ(::pwrite(subor, "XY", 2, static_cast<off_t>(pred.st_size - 2)), 2);
         ::close(subor);
         const struct timespec casy[2] = {pred.st_atim, pred.st_mtim};
         ASSERT_EQ(::utimensat(AT_FDCWD, cesta.c_str(), casy, 0), 0);
         struct stat po {};
         ASSERT_EQ(::stat(cesta.c_str(), &po), 0);
         ASSERT_EQ(po.st_size, pred.st_size);
         ASSERT_EQ(po.st_mtim.tv_sec, pred.st_mtim.tv_sec);
         ASSERT_EQ(po.st_mtim.tv_nsec, pred.st_mtim.tv_nsec);
     },
     TZmenaSuboru::Zmeneny},
    // The very same bytes, but behind a link: a save would write through it
    // into whatever it leads to.
    {"ALinkToACopyOfTheSameBytesPutInItsPlace",
     [](const std::string& cesta) {
         const auto kopia = std::filesystem::path(cesta).parent_path().parent_path() / "kopia.dat";
         std::filesystem::copy_file(cesta, kopia);
         ASSERT_EQ(std::remove(cesta.c_str()), 0);
         std::filesystem::create_symlink(kopia, cesta);
     },
     TZmenaSuboru::Zmeneny},
    {"Longer", [](const std::string& cesta) { test::ZapisBajty(cesta, test::PrecitajBajty(cesta) + "x"); },
     TZmenaSuboru::Zmeneny},
    {"Deleted", [](const std::string& cesta) { ASSERT_EQ(std::remove(cesta.c_str()), 0); }, TZmenaSuboru::Zmeneny},
    {"AFolderInItsPlace",
     [](const std::string& cesta) {
         ASSERT_EQ(std::remove(cesta.c_str()), 0);
         ASSERT_TRUE(std::filesystem::create_directory(cesta));
     },
     TZmenaSuboru::Zmeneny},
    // Nobody is left to have written it: the save says what went wrong.
    {"ItsFolderGone",
     [](const std::string& cesta) {
         const auto priecinok = std::filesystem::path(cesta).parent_path();
         std::filesystem::rename(priecinok, priecinok.string() + "-inde");
     },
     TZmenaSuboru::Nezistitelna},
};

class StorageFileStampLook : public testing::TestWithParam<TZasah> {};

INSTANTIATE_TEST_SUITE_P(Changes, StorageFileStampLook, testing::ValuesIn(zasahy),
                         [](const testing::TestParamInfo<TZasah>& info) { return std::string(info.param.popis); });

TEST_P(StorageFileStampLook, FindsOnlyOtherBytesOrAMissingFile) {
    test::DocasnyPriecinok priecinok;
    const std::string f = priecinok / "f";
    ASSERT_TRUE(std::filesystem::create_directory(f));
    const std::string cesta = f + "/domov.dat";
    TDatabaza db(true, true, true, "x");
    test::NaplnUkazku(db);
    ASSERT_TRUE(UlozDoSuboru(db, cesta));

    GetParam().urob(cesta);

    EXPECT_EQ(PorovnajSoSuborom(*db.OdtlacokSuboru, cesta), GetParam().vysledok);
}

// A database opened through a link the user made: the link is part of what
// was read, and one turned to another file is a change even where that file
// holds the same bytes.
TEST(StorageFileStamp, ALinkTheDatabaseWasReadThroughIsRememberedWithItsTarget) {
    test::DocasnyPriecinok priecinok;
    TDatabaza db(true, true, true, "x");
    test::NaplnMalu(db);
    ASSERT_TRUE(UlozDoSuboru(db, priecinok / "skutocny.dat"));
    std::filesystem::copy_file(priecinok / "skutocny.dat", priecinok / "iny.dat");
    std::filesystem::create_symlink("skutocny.dat", priecinok / "odkaz.dat");

    TDatabaza precitana(true, true, true, "x");
    ASSERT_TRUE(NacitajZoSuboru(precitana, priecinok / "odkaz.dat"));
    ASSERT_TRUE(precitana.OdtlacokSuboru);
    EXPECT_EQ(precitana.OdtlacokSuboru->CielOdkazu, priecinok / "skutocny.dat");
    EXPECT_EQ(PorovnajSoSuborom(*precitana.OdtlacokSuboru, priecinok / "odkaz.dat"), TZmenaSuboru::Nezmeneny);
    EXPECT_TRUE(db.OdtlacokSuboru->CielOdkazu.empty());

    std::filesystem::remove(priecinok / "odkaz.dat");
    std::filesystem::create_symlink("iny.dat", priecinok / "odkaz.dat");
    EXPECT_EQ(PorovnajSoSuborom(*precitana.OdtlacokSuboru, priecinok / "odkaz.dat"), TZmenaSuboru::Zmeneny);
    // The same file again, as another writer may put it back.
    std::filesystem::remove(priecinok / "odkaz.dat");
    std::filesystem::copy_file(priecinok / "skutocny.dat", priecinok / "odkaz.dat");
    EXPECT_EQ(PorovnajSoSuborom(*precitana.OdtlacokSuboru, priecinok / "odkaz.dat"), TZmenaSuboru::Zmeneny)
        << "a file where the link was";
}

TEST(StorageFileStamp, AnUnreadableFileIsNotCalledChanged) {
    test::DocasnyPriecinok priecinok;
    test::AkoObycajnyPouzivatel(priecinok.Cesta(), [&] {
        const std::string cesta = priecinok / "domov.dat";
        TDatabaza db(true, true, true, "x");
        ASSERT_TRUE(UlozDoSuboru(db, cesta));
        test::ZapisBajty(cesta, "iny obsah");
        ASSERT_EQ(::chmod(cesta.c_str(), 0), 0);
        ASSERT_NE(::access(cesta.c_str(), R_OK), 0) << "this user can read a file without permissions";
        EXPECT_EQ(PorovnajSoSuborom(*db.OdtlacokSuboru, cesta), TZmenaSuboru::Nezistitelna);
    });
}

} // namespace

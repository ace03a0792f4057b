// Saving replaces the previous file in one step: whatever fails on the way,
// the previous file stays byte for byte and the database stays as it was.

#include "failing_file_system.h"
#include "storage/database_file.h"
#include "storage/database_writer.h"
#include "storage/safe_file_writer.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sys/stat.h>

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

} // namespace

TEST(StorageSafeSave, FailureOfAnyOperationKeepsTheOldFile) {
    TDatabaza db(true, true, true, "x");
    pripravDatabazu(db);
    const std::string popis = test::Popis(db);
    const std::string novyObsah = VytvorObsahSuboru(db).value();

    // A clean run lists the operations; short writes make several of them writes.
    std::vector<std::string> operacie;
    {
        DocasnyPriecinok priecinok;
        ChybnySystem system;
        system.NajviacNaZapis = 16384;
        ASSERT_TRUE(ZapisSuborBezpecne(priecinok / "domov.dat", novyObsah, nullptr, system));
        operacie = system.Operacie;
    }
    ASSERT_GT(std::count(operacie.begin(), operacie.end(), "Zapis"), 3);
    // The new file reaches the disk before it takes the old one's name, and
    // the folder holding the new name is synced after that.
    const auto kde = [&](const char* operacia) { return std::find(operacie.begin(), operacie.end(), operacia); };
    EXPECT_LT(kde("VytvorNovy"), kde("Zapis"));
    EXPECT_LT(kde("Zapis"), kde("Synchronizuj"));
    EXPECT_LT(kde("Synchronizuj"), kde("Zatvor"));
    EXPECT_LT(kde("Zatvor"), kde("Premenuj"));
    EXPECT_LT(kde("Premenuj"), kde("SynchronizujPriecinok"));
    EXPECT_NE(kde("SynchronizujPriecinok"), operacie.end());

    // Without these the new file is not known to be whole on the disk.
    const std::set<std::string> nutne = {"VytvorNovy", "Zapis", "Synchronizuj", "Zatvor", "Premenuj"};
    for (std::size_t n = 0; n < operacie.size(); ++n) {
        SCOPED_TRACE(testing::Message() << "operation " << n << " " << operacie[n]);
        DocasnyPriecinok priecinok;
        const std::string cesta = priecinok / "domov.dat";
        test::ZapisBajty(cesta, StaryObsah);
        TDatabaza kopia(true, true, true, "x");
        pripravDatabazu(kopia);
        ChybnySystem system;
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
    }
}

TEST(StorageSafeSave, FullDiskAtEveryByteKeepsTheOldFile) {
    TDatabaza db(true, true, true, "x");
    test::NaplnMalu(db);
    db.Ulozena = false;
    const std::string novyObsah = VytvorObsahSuboru(db).value();
    DocasnyPriecinok priecinok;
    const std::string cesta = priecinok / "domov.dat";
    test::ZapisBajty(cesta, StaryObsah);

    for (std::size_t volne = 0; volne < novyObsah.size(); ++volne) {
        SCOPED_TRACE(volne);
        ChybnySystem system;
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
    ChybnySystem system;
    system.BajtovNaDisku = novyObsah.size();
    system.NajviacNaZapis = 7;
    EXPECT_TRUE(UlozDoSuboru(db, cesta, nullptr, system));
    EXPECT_EQ(test::PrecitajBajty(cesta), novyObsah);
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
    const std::string cesta = priecinok / "domov.dat";
    test::ZapisBajty(cesta, StaryObsah);
    ::chmod(priecinok.Cesta().c_str(), 0555);
    const std::string skuska = priecinok / "skuska";
    if (FILE* f = std::fopen(skuska.c_str(), "w")) {
        std::fclose(f);
        std::remove(skuska.c_str());
        ::chmod(priecinok.Cesta().c_str(), 0755);
        GTEST_SKIP() << "this user may write into read-only folders";
    }
    TDatabaza db(true, true, true, "x");
    pripravDatabazu(db);
    EXPECT_FALSE(UlozDoSuboru(db, cesta));
    EXPECT_EQ(test::PrecitajBajty(cesta), StaryObsah);
    EXPECT_FALSE(db.Ulozena);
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

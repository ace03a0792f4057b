// Opening and saving database files on disk.

#include "storage/database_file.h"
#include "storage/database_size.h"
#include "storage/database_writer.h"
#include "test_files.h"

#include <gtest/gtest.h>

using test::Popis;

namespace {} // namespace

TEST(StorageDatabaseFile, SaveWritesTheFormatAndOpenReadsItBack) {
    test::DocasnyPriecinok priecinok;
    const std::string cesta = priecinok / "domov.dat";
    TDatabaza db(true, true, true, "x");
    test::NaplnUkazku(db);

    ASSERT_TRUE(UlozDoSuboru(db, cesta));
    EXPECT_TRUE(db.Ulozena);
    EXPECT_EQ(db.NazovSuboru, "domov.dat");
    EXPECT_EQ(db.CestaKSuboru, priecinok.Cesta().string() + "/");
    EXPECT_EQ(db.KorenovyAdresarObrazkov, priecinok / "domov_obr/");
    const std::string bajty = test::PrecitajBajty(cesta);
    EXPECT_EQ(bajty, VytvorObsahSuboru(db).value());
    EXPECT_EQ(VelkostSuboru(db), bajty.size());
    EXPECT_EQ(priecinok.Obsah(), std::set<std::string>{"domov.dat"});

    TDatabaza otvorena(true, true, true, "názov");
    ASSERT_TRUE(NacitajZoSuboru(otvorena, cesta));
    EXPECT_EQ(Popis(otvorena), Popis(db));
    EXPECT_TRUE(otvorena.Ulozena);
    EXPECT_EQ(otvorena.NazovSuboru, "domov.dat");
    EXPECT_EQ(otvorena.KorenovyAdresarObrazkov, db.KorenovyAdresarObrazkov);
}

TEST(StorageDatabaseFile, FileThatCannotBeReadThrowsAndLeavesTheDatabaseUntouched) {
    test::DocasnyPriecinok priecinok;
    std::filesystem::create_directory(priecinok / "priecinok.dat");
    for (const std::string& cesta : {priecinok / "chyba.dat", priecinok / "priecinok.dat"}) {
        SCOPED_TRACE(cesta);
        TDatabaza db(true, true, true, "x");
        test::NaplnMalu(db);
        test::NastavStaryStav(db);
        const std::string pred = Popis(db);
        try {
            NacitajZoSuboru(db, cesta);
            ADD_FAILURE() << "no exception";
        } catch (const TChybaOtvoreniaSuboru& e) {
            EXPECT_EQ(e.Cesta(), cesta);
            EXPECT_FALSE(e.Dovod().empty());
        }
        EXPECT_EQ(Popis(db), pred);
        test::OcakavajStaryStav(db);
    }
}

TEST(StorageDatabaseFile, FileThatIsNoDatabaseGivesFalseAndKeepsTheFileTexts) {
    test::DocasnyPriecinok priecinok;
    const std::string cesta = priecinok / "obrazok.dat";
    test::ZapisBajty(cesta, "\x89PNG\r\n\x1a\n");
    TDatabaza db(true, true, true, "x");
    test::NaplnMalu(db);
    test::NastavStaryStav(db);
    EXPECT_FALSE(NacitajZoSuboru(db, cesta));
    EXPECT_TRUE(test::JePrazdna(db));
    EXPECT_EQ(db.Nazov, "Chata");
    test::OcakavajStaryStav(db);
}

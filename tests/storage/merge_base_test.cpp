// The base of a merge: the file as last read or written, kept through
// another writer's save, and refused once its bytes are not those any more.

#include "core/database.h"
#include "storage/database_file.h"
#include "storage/merge_base.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace {

class MergeBase : public testing::Test {
protected:
    void SetUp() override {
        test::NaplnUkazku(db);
        ASSERT_TRUE(UlozDoSuboru(db, cesta));
        povodny = test::Popis(db);
    }

    // Another writer's safe save: a new file renamed into the place.
    void ulozeneInde(const std::string& obsah) {
        test::ZapisBajty(cesta + ".novy", obsah);
        ASSERT_EQ(std::rename((cesta + ".novy").c_str(), cesta.c_str()), 0);
    }

    test::DocasnyPriecinok priecinok;
    const std::string cesta = priecinok / "kuchyna.dat";
    TDatabaza db{true, true, true, "Kuchyňa"};
    std::string povodny;
};

TEST_F(MergeBase, KeepsTheFileAsReadOrWrittenThroughAnotherSave) {
    for (const bool precitana : {false, true}) {
        SCOPED_TRACE(precitana ? "read" : "written");
        TDatabaza citana(true, true, true, "x");
        if (precitana) {
            ASSERT_TRUE(NacitajZoSuboru(citana, cesta));
        }
        const TDatabaza& zdroj = precitana ? citana : db;
        const auto zaklad = TZakladZlucenia::Zapamataj(cesta, *zdroj.OdtlacokSuboru);
        ASSERT_TRUE(zaklad);

        // Someone else saves another database over it.
        TDatabaza ina(true, true, true, "Iná");
        test::NaplnMalu(ina);
        ASSERT_TRUE(UlozDoSuboru(ina, priecinok / "ina.dat"));
        ulozeneInde(test::PrecitajBajty(priecinok / "ina.dat"));

        const auto base = zaklad->Precitaj(cesta);
        ASSERT_TRUE(base);
        EXPECT_EQ(test::Popis(*base), povodny);
        EXPECT_EQ(base->KorenovyAdresarObrazkov, db.KorenovyAdresarObrazkov);
        ASSERT_TRUE(UlozDoSuboru(db, cesta));
    }
}

TEST_F(MergeBase, GivesNoneWhenTheBytesAreNotThoseAnyMore) {
    const auto zaklad = TZakladZlucenia::Zapamataj(cesta, *db.OdtlacokSuboru);
    ASSERT_TRUE(zaklad);
    // Written over in place, the same length: the handle sees the new bytes.
    std::string bajty = test::PrecitajBajty(cesta);
    bajty.back() ^= 1;
    {
        std::FILE* f = std::fopen(cesta.c_str(), "r+b");
        ASSERT_TRUE(f);
        std::fwrite(bajty.data(), 1, bajty.size(), f);
        std::fclose(f);
    }
    EXPECT_FALSE(zaklad->Precitaj(cesta));
}

TEST_F(MergeBase, IsNotTakenOfAnotherFileThanTheStampSays) {
    const TOdtlacokSuboru odtlacok = *db.OdtlacokSuboru;
    ulozeneInde(test::PrecitajBajty(cesta));
    EXPECT_FALSE(TZakladZlucenia::Zapamataj(cesta, odtlacok)) << "replaced meanwhile";
    EXPECT_FALSE(TZakladZlucenia::Zapamataj(priecinok / "nic.dat", odtlacok));
}

} // namespace

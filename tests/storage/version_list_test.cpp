/*
 * Checks how the version folder beside a database is listed and read. Two differently filled
 * saves, a broken file, a text file and a directory named like a version go into the folder. The
 * test then expects the list to hold only the three .dat files, newest first, and expects reading
 * each one to give its food and meal counts or to mark it damaged.
 */
#include "test_files.h"

#include "core/database.h"
#include "storage/database_file.h"
#include "storage/version_list.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

TEST(StorageVersionList, NewestFirstWithWhatEachHolds) {
    test::DocasnyPriecinok priecinok;
    const std::string databaza = priecinok / "kuchyna.dat";
    const std::string verzie = PriecinokVerzii(databaza);
    // The folder is made by hand here, so the saves below write straight into it.
    ASSERT_EQ(::mkdir(verzie.c_str(), 0777), 0);
    TDatabaza db(true, true, true, "x");
    test::NaplnMalu(db);
    ASSERT_TRUE(UlozDoSuboru(db, verzie + "/2026-12-17 18-05-31 kuchyna-pc.dat"));
    // These counts are taken before NaplnUkazku refills db, so they describe the older file only.
    const int64_t potravinStarej = db.PocetPotravin(), jedalStarej = db.PocetJedal();
    test::NaplnUkazku(db);
    ASSERT_TRUE(UlozDoSuboru(db, verzie + "/2026-12-18 07-00-00 notebook.dat"));
    test::ZapisBajty(verzie + "/2026-12-17 18-05-31 kuchyna-pc (2).dat", "ZV poškodená");
    test::ZapisBajty(verzie + "/poznamky.txt", "nie verzia");
    // Neither this directory nor the .txt file may be listed, which leaves three entries.
    ASSERT_EQ(::mkdir((verzie + "/2026-12-19 07-00-00 priecinok.dat").c_str(), 0777), 0);

    const auto zoznam = ZoznamVerzii(databaza);
    // Newest stamp first, then, under one stamp, the "(2)" copy before the plain name; Velkost is
    // the file's size in bytes.
    ASSERT_EQ(zoznam.size(), 3u);
    EXPECT_EQ(zoznam[0].Nazov.Pocitac, "notebook");
    EXPECT_EQ(zoznam[1].Cesta, verzie + "/2026-12-17 18-05-31 kuchyna-pc (2).dat");
    EXPECT_EQ(zoznam[1].Velkost, std::string("ZV poškodená").size());
    EXPECT_EQ(zoznam[2].Cesta, verzie + "/2026-12-17 18-05-31 kuchyna-pc.dat");

    const TObsahVerzie nova = PrecitajObsahVerzie(zoznam[0].Cesta);
    EXPECT_FALSE(nova.Poskodena);
    EXPECT_EQ(nova.Potraviny, db.PocetPotravin());
    EXPECT_EQ(nova.Jedla, db.PocetJedal());
    EXPECT_TRUE(PrecitajObsahVerzie(zoznam[1].Cesta).Poskodena);
    const TObsahVerzie stara = PrecitajObsahVerzie(zoznam[2].Cesta);
    EXPECT_FALSE(stara.Poskodena);
    EXPECT_EQ(stara.Potraviny, potravinStarej);
    EXPECT_EQ(stara.Jedla, jedalStarej);
    EXPECT_NE(stara.Potraviny, nova.Potraviny);
    // A path that does not exist reads as damaged too, and a database with no version folder lists
    // nothing.
    EXPECT_TRUE(PrecitajObsahVerzie(verzie + "/chyba.dat").Poskodena);
    EXPECT_TRUE(ZoznamVerzii(priecinok / "ina.dat").empty());
}

} // namespace

#include "storage/version_folder.h"

#include "tests/storage/test_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

using test::MiestnyCas;

TEST(VersionFolder, FolderIsHiddenBesideTheDatabase) {
    EXPECT_EQ(PriecinokVerzii("/home/eva/kuchyna.dat"), "/home/eva/.kuchyna.dat.verzie");
    EXPECT_EQ(PriecinokVerzii("kuchyna.dat"), ".kuchyna.dat.verzie");
    EXPECT_EQ(PriecinokVerzii("/home/eva/moja kuchyňa.dat"), "/home/eva/.moja kuchyňa.dat.verzie");
}

TEST(VersionFolder, NamesCarryTimeAndComputerAndReadBack) {
    const std::time_t cas = MiestnyCas(2026, 12, 17, 18, 5, 31);
    const struct {
        const char* pocitac;
        const char* nazov;
        const char* precitany;
    } pripady[] = {
        {"kuchyna-pc", "2026-12-17 18-05-31 kuchyna-pc.dat", "kuchyna-pc"},
        {"", "2026-12-17 18-05-31 počítač.dat", "počítač"},
        {"a/b\\c", "2026-12-17 18-05-31 a_b_c.dat", "a_b_c"},
        {".skryty", "2026-12-17 18-05-31 _skryty.dat", "_skryty"},
        {"riadok\nnovy", "2026-12-17 18-05-31 riadok_novy.dat", "riadok_novy"},
        {"Janin notebook", "2026-12-17 18-05-31 Janin notebook.dat", "Janin notebook"},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(NazovVerzie(cas, p.pocitac), p.nazov) << p.pocitac;
        const auto v = RozoberNazovVerzie(p.nazov);
        ASSERT_TRUE(v) << p.nazov;
        EXPECT_EQ(v->Pocitac, p.precitany);
        EXPECT_EQ(v->Rok, 2026);
        EXPECT_EQ(v->Mesiac, 12);
        EXPECT_EQ(v->Den, 17);
        EXPECT_EQ(v->Hodina, 18);
        EXPECT_EQ(v->Minuta, 5);
        EXPECT_EQ(v->Sekunda, 31);
    }
}

TEST(VersionFolder, OnlyItsOwnNamesAreVersions) {
    const auto druha = RozoberNazovVerzie("2026-12-17 18-05-31 kuchyna-pc (2).dat");
    ASSERT_TRUE(druha);
    EXPECT_EQ(druha->Pocitac, "kuchyna-pc");
    EXPECT_EQ(druha->Poradove, 2);
    const auto zatvorka = RozoberNazovVerzie("2026-12-17 18-05-31 pc (stary).dat");
    ASSERT_TRUE(zatvorka);
    EXPECT_EQ(zatvorka->Pocitac, "pc (stary)");
    for (const char* nie : {"kuchyna.dat", "2026-12-17 18-05-31 .dat", "2026-13-17 18-05-31 pc.dat",
                            "2026-12-17 18:05:31 pc.dat", "2026-12-17 18-05-31 pc.txt", "2026-12-1x 18-05-31 pc.dat"})
        EXPECT_FALSE(RozoberNazovVerzie(nie)) << nie;
    EXPECT_LT(RozoberNazovVerzie("2026-12-17 18-05-31 a.dat")->Poradie(),
              RozoberNazovVerzie("2026-12-18 00-00-00 a.dat")->Poradie());
}

TEST(VersionFolder, MoveNeverReplacesAVersion) {
    test::DocasnyPriecinok priecinok;
    const std::string databaza = priecinok / "kuchyna.dat";
    const std::time_t cas = MiestnyCas(2026, 12, 17, 18, 5, 31);
    std::vector<std::string> presunute;
    for (const char* obsah : {"prva", "druha", "tretia"}) {
        const std::string kopia = priecinok / "kuchyna.sync-conflict.dat";
        test::ZapisBajty(kopia, obsah);
        std::string nova;
        ASSERT_EQ(PresunDoVerzii(databaza, kopia, cas, "pc", &nova), 0);
        EXPECT_FALSE(std::filesystem::exists(kopia));
        presunute.push_back(nova);
    }
    const std::string v = PriecinokVerzii(databaza) + "/2026-12-17 18-05-31 pc";
    EXPECT_EQ(presunute, (std::vector<std::string>{v + ".dat", v + " (2).dat", v + " (3).dat"}));
    EXPECT_EQ(test::PrecitajBajty(presunute[0]), "prva");
    EXPECT_EQ(test::PrecitajBajty(presunute[2]), "tretia");
}

TEST(VersionFolder, AFileInTheFoldersPlaceIsAnError) {
    test::DocasnyPriecinok priecinok;
    const std::string databaza = priecinok / "kuchyna.dat";
    test::ZapisBajty(PriecinokVerzii(databaza), "nie priecinok");
    EXPECT_EQ(VytvorPriecinokVerzii(databaza), ENOTDIR);
    test::ZapisBajty(priecinok / "kopia.dat", "x");
    EXPECT_NE(PresunDoVerzii(databaza, priecinok / "kopia.dat", 0, "pc"), 0);
    EXPECT_TRUE(std::filesystem::exists(priecinok / "kopia.dat"));
}

} // namespace

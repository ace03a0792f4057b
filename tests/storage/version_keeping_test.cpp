// The file a save replaces is kept as a version beside the database, and old
// versions go by the keeping rule.

#include "failing_file_system.h"
#include "test_files.h"

#include "core/database.h"
#include "storage/database_file.h"
#include "storage/own_file_save.h"
#include "storage/version_folder.h"
#include "storage/version_keeping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>

namespace {

using TVysledok = TUlozenieDoVlastnehoSuboru::TVysledok;
using test::DocasnyPriecinok;

using test::MiestnyCas;

ino_t Uzol(const std::string& cesta) {
    struct stat st {};
    EXPECT_EQ(::stat(cesta.c_str(), &st), 0) << cesta;
    return st.st_ino;
}

std::set<std::string> Verzie(const std::string& databaza) {
    std::set<std::string> nazvy;
    std::error_code ec;
    for (const auto& p : std::filesystem::directory_iterator(PriecinokVerzii(databaza), ec))
        nazvy.insert(p.path().filename().string());
    return nazvy;
}

// A database saved once, opened again and changed, ready for the save that
// replaces its file.
struct TUlozena {
    DocasnyPriecinok priecinok;
    std::string cesta = priecinok / "kuchyna.dat";
    TDatabaza db{true, true, true, "x"};
    std::string povodne;
    TUchovavanieVerzii verzie;

    TUlozena() {
        test::NaplnMalu(db);
        EXPECT_TRUE(UlozDoSuboru(db, cesta));
        povodne = test::PrecitajBajty(cesta);
        EXPECT_TRUE(NacitajZoSuboru(db, cesta));
        db.PremenujDatabazu("Iná");
        verzie.Pocitac = "kuchyna-pc";
        verzie.Hodiny = [] { return MiestnyCas(2026, 12, 17, 18, 5, 31); };
    }
    TUlozenieDoVlastnehoSuboru Uloz(TSuborovySystem& system = SystemovySuborovySystem()) {
        return UlozDoVlastnehoSuboru(db, cesta, db.OdtlacokSuboru, system, TZamokUkladania::NajdlhsieCakanie, &verzie);
    }
};

TEST(StorageVersionKeeping, ASaveLinksTheFileItReplaces) {
    TUlozena u;
    const ino_t povodnyUzol = Uzol(u.cesta);
    const auto ulozenie = u.Uloz();
    ASSERT_EQ(ulozenie.Vysledok, TVysledok::Ulozena) << ulozenie.Dovod;
    EXPECT_TRUE(ulozenie.ChybaVerzie.empty()) << ulozenie.ChybaVerzie;
    EXPECT_EQ(ulozenie.Verzia, PriecinokVerzii(u.cesta) + "/2026-12-17 18-05-31 kuchyna-pc.dat");
    EXPECT_EQ(test::PrecitajBajty(ulozenie.Verzia), u.povodne);
    // The same file under a second name: it cost no copy.
    EXPECT_EQ(Uzol(ulozenie.Verzia), povodnyUzol);
    EXPECT_NE(Uzol(u.cesta), povodnyUzol);
    EXPECT_TRUE(u.verzie.UchovalVerziu);

    // The next save in the same second gets a name of its own.
    u.db.PremenujDatabazu("Tretia");
    const auto druhe = u.Uloz();
    ASSERT_EQ(druhe.Vysledok, TVysledok::Ulozena);
    EXPECT_EQ(druhe.Verzia, PriecinokVerzii(u.cesta) + "/2026-12-17 18-05-31 kuchyna-pc (2).dat");
    TDatabaza predtym(true, true, true, "x");
    ASSERT_TRUE(NacitajZoSuboru(predtym, druhe.Verzia));
    EXPECT_EQ(predtym.Nazov, "Iná");
}

TEST(StorageVersionKeeping, WithoutLinksTheFileIsCopied) {
    TUlozena u;
    test::ChybnySystem bezOdkazov;
    bezOdkazov.BezOdkazov = true;
    const ino_t povodnyUzol = Uzol(u.cesta);
    const auto ulozenie = u.Uloz(bezOdkazov);
    ASSERT_EQ(ulozenie.Vysledok, TVysledok::Ulozena) << ulozenie.Dovod;
    EXPECT_TRUE(ulozenie.ChybaVerzie.empty()) << ulozenie.ChybaVerzie;
    ASSERT_FALSE(ulozenie.Verzia.empty());
    EXPECT_EQ(test::PrecitajBajty(ulozenie.Verzia), u.povodne);
    EXPECT_NE(Uzol(ulozenie.Verzia), povodnyUzol);
    EXPECT_EQ(Verzie(u.cesta), std::set<std::string>{"2026-12-17 18-05-31 kuchyna-pc.dat"});
}

// Whatever stops the version (a folder that cannot be made, links refused
// and then a full disk for the copy), the save itself goes on and says why.
TEST(StorageVersionKeeping, AVersionThatCannotBeKeptNeverFailsTheSave) {
    struct TVerziaZlyha : test::ChybnySystem {
        bool bezPriecinka = false;
        bool kopia = false;
        int VytvorPriecinok(const std::string& p) override {
            return bezPriecinka ? EACCES : test::ChybnySystem::VytvorPriecinok(p);
        }
        int Prepoj(const std::string&, const std::string&) override {
            kopia = true;
            return EXDEV;
        }
        // The database's own new file is written before the version is kept.
        int Zapis(int subor, const char* data, std::size_t dlzka, std::size_t& zapisane) override {
            zapisane = 0;
            return kopia ? ENOSPC : test::ChybnySystem::Zapis(subor, data, dlzka, zapisane);
        }
    };
    for (const bool bezPriecinka : {true, false}) {
        SCOPED_TRACE(bezPriecinka ? "no folder" : "no room for the copy");
        TUlozena u;
        TVerziaZlyha system;
        system.bezPriecinka = bezPriecinka;
        const auto ulozenie = u.Uloz(system);
        ASSERT_EQ(ulozenie.Vysledok, TVysledok::Ulozena) << ulozenie.Dovod;
        EXPECT_FALSE(ulozenie.ChybaVerzie.empty());
        EXPECT_TRUE(ulozenie.Verzia.empty());
        EXPECT_FALSE(u.verzie.UchovalVerziu);
        TDatabaza ulozena(true, true, true, "x");
        ASSERT_TRUE(NacitajZoSuboru(ulozena, u.cesta));
        EXPECT_EQ(ulozena.Nazov, "Iná");
        EXPECT_TRUE(Verzie(u.cesta).empty());
    }
}

TEST(StorageVersionKeeping, NoVersionWithoutAReplacedFileOrWhenTheSaveStops) {
    DocasnyPriecinok priecinok;
    const std::string cesta = priecinok / "nova.dat";
    TDatabaza db(true, true, true, "x");
    test::NaplnMalu(db);
    TUchovavanieVerzii verzie;
    const auto prve = UlozDoVlastnehoSuboru(db, cesta, std::nullopt, SystemovySuborovySystem(),
                                            TZamokUkladania::NajdlhsieCakanie, &verzie);
    ASSERT_EQ(prve.Vysledok, TVysledok::Ulozena);
    EXPECT_TRUE(prve.Verzia.empty());
    EXPECT_TRUE(prve.ChybaVerzie.empty());
    EXPECT_EQ(priecinok.Obsah(), std::set<std::string>{"nova.dat"});

    // The rename fails after the version was kept: the file stays, and a
    // version of it would only repeat it.
    TUlozena u;
    struct TBezPremenovania : test::ChybnySystem {
        int Premenuj(const std::string&, const std::string&) override { return EXDEV; }
    } bezPremenovania;
    const auto zlyhane = u.Uloz(bezPremenovania);
    EXPECT_EQ(zlyhane.Vysledok, TVysledok::Chyba);
    EXPECT_TRUE(Verzie(u.cesta).empty());
    EXPECT_EQ(test::PrecitajBajty(u.cesta), u.povodne);
}

TEST(StorageVersionKeeping, KeepingRuleAsATable) {
    const std::time_t teraz = MiestnyCas(2026, 12, 17, 20, 0, 0);
    const auto v = [](int mesiac, int den, int hodina, int minuta = 0) {
        return NazovVerzie(MiestnyCas(2026, mesiac, den, hodina, minuta, 0), "pc");
    };
    const struct {
        const char* popis;
        std::vector<std::string> nazvy;
        std::vector<std::string> odstranit;
    } pripady[] = {
        {"none", {}, {}},
        {"ten of today stay",
         {v(12, 17, 8), v(12, 17, 9), v(12, 17, 10), v(12, 17, 11), v(12, 17, 12), v(12, 17, 13), v(12, 17, 14),
          v(12, 17, 15), v(12, 17, 16), v(12, 17, 17)},
         {}},
        {"the eleventh of a day already kept goes",
         {v(12, 17, 7), v(12, 17, 8), v(12, 17, 9), v(12, 17, 10), v(12, 17, 11), v(12, 17, 12), v(12, 17, 13),
          v(12, 17, 14), v(12, 17, 15), v(12, 17, 16), v(12, 17, 17)},
         {v(12, 17, 7)}},
        {"past the ten, the newest of each day stays",
         {v(12, 17, 8), v(12, 17, 9), v(12, 17, 10), v(12, 17, 11), v(12, 17, 12), v(12, 17, 13), v(12, 17, 14),
          v(12, 17, 15), v(12, 17, 16), v(12, 17, 17), v(12, 16, 9), v(12, 16, 22), v(12, 15, 23, 59), v(12, 15, 0)},
         {v(12, 16, 9), v(12, 15, 0)}},
        {"a day 29 days ago stays, 30 days ago goes",
         {v(12, 17, 8), v(12, 17, 9), v(12, 17, 10), v(12, 17, 11), v(12, 17, 12), v(12, 17, 13), v(12, 17, 14),
          v(12, 17, 15), v(12, 17, 16), v(12, 17, 17), v(11, 18, 23), v(11, 17, 23)},
         {v(11, 17, 23)}},
        {"the ten newest stay however old", {v(1, 1, 1), v(2, 2, 2), v(3, 3, 3)}, {}},
        {"other names are never touched",
         {"kuchyna.dat", "poznamky.txt", v(12, 17, 8), v(12, 17, 9), v(12, 17, 10), v(12, 17, 11), v(12, 17, 12),
          v(12, 17, 13), v(12, 17, 14), v(12, 17, 15), v(12, 17, 16), v(12, 17, 17), v(10, 1, 1)},
         {v(10, 1, 1)}},
    };
    for (const auto& p : pripady) {
        auto odstranit = VerzieNaOdstranenie(p.nazvy, teraz);
        std::sort(odstranit.begin(), odstranit.end());
        auto ocakavane = p.odstranit;
        std::sort(ocakavane.begin(), ocakavane.end());
        EXPECT_EQ(odstranit, ocakavane) << p.popis;
    }
}

// Five saves a day, at 9, 11, 13, 15 and 17 o'clock, for 45 days: the folder
// ends with the ten newest versions and one a day back to 30 days.
TEST(StorageVersionKeeping, AMonthOfSavesKeepsTheNewestAndOneADay) {
    TUlozena u;
    std::time_t teraz = 0;
    u.verzie.Hodiny = [&] { return teraz; };
    std::vector<std::time_t> casy;
    for (int den = 0; den < 45; ++den)
        for (int hodina : {9, 11, 13, 15, 17})
            casy.push_back(MiestnyCas(2026, 11, 1 + den, hodina, 0, 0));
    for (std::size_t i = 0; i < casy.size(); ++i) {
        teraz = casy[i];
        u.db.PremenujDatabazu("Uloženie " + std::to_string(i));
        ASSERT_EQ(u.Uloz().Vysledok, TVysledok::Ulozena) << i;
    }
    // Each version was named at its save and holds what the save before it
    // wrote.
    std::set<std::string> ocakavane;
    for (std::size_t i = casy.size() - 10; i < casy.size(); ++i)
        ocakavane.insert(NazovVerzie(casy[i], "kuchyna-pc"));
    // The ten newest span the last two days; the 28 days before them keep
    // their last save.
    for (int den = 44 - 29; den < 43; ++den)
        ocakavane.insert(NazovVerzie(MiestnyCas(2026, 11, 1 + den, 17, 0, 0), "kuchyna-pc"));
    EXPECT_EQ(Verzie(u.cesta), ocakavane);
    TDatabaza posledna(true, true, true, "x");
    ASSERT_TRUE(NacitajZoSuboru(posledna, PriecinokVerzii(u.cesta) + "/" + NazovVerzie(casy.back(), "kuchyna-pc")));
    EXPECT_EQ(posledna.Nazov, "Uloženie " + std::to_string(casy.size() - 2));
}

// A run that kept no version (it only opened the file, or its versions could
// not be kept) deletes none, however many the rule would let go.
TEST(StorageVersionKeeping, OnlyARunThatKeptAVersionDeletesOld) {
    TUlozena u;
    ASSERT_EQ(::mkdir(PriecinokVerzii(u.cesta).c_str(), 0777), 0);
    std::set<std::string> stare;
    for (int den = 1; den <= 20; ++den) {
        stare.insert(NazovVerzie(MiestnyCas(2026, 1, den, 12, 0, 0), "iny-pc"));
        test::ZapisBajty(PriecinokVerzii(u.cesta) + "/" + *stare.rbegin(), "stara");
    }
    struct TBezOdkazovACopie : test::ChybnySystem {
        int Prepoj(const std::string&, const std::string&) override { return EPERM; }
        int VytvorNovy(const std::string&, int&) override { return EACCES; }
        int VytvorBezmenny(const std::string&, int&) override { return EACCES; }
    } nic;
    // The database's own new file needs a way to be written: only the
    // version's copy meets the refusal.
    struct TLenKopia : test::ChybnySystem {
        TBezOdkazovACopie* nic;
        bool verzia = false;
        int Prepoj(const std::string& z, const std::string& na) override {
            verzia = true;
            return nic->Prepoj(z, na);
        }
        int VytvorBezmenny(const std::string& p, int& s) override {
            return verzia ? nic->VytvorBezmenny(p, s) : test::ChybnySystem::VytvorBezmenny(p, s);
        }
        int VytvorNovy(const std::string& c, int& s) override {
            return verzia ? nic->VytvorNovy(c, s) : test::ChybnySystem::VytvorNovy(c, s);
        }
    } lenKopia;
    lenKopia.nic = &nic;
    const auto ulozenie = u.Uloz(lenKopia);
    ASSERT_EQ(ulozenie.Vysledok, TVysledok::Ulozena);
    EXPECT_FALSE(ulozenie.ChybaVerzie.empty());
    EXPECT_EQ(Verzie(u.cesta), stare);

    // The next save keeps one, and from then on this run keeps the rule.
    u.db.PremenujDatabazu("Ďalšia");
    ASSERT_EQ(u.Uloz().Vysledok, TVysledok::Ulozena);
    EXPECT_EQ(Verzie(u.cesta).size(), 10u);
}

} // namespace

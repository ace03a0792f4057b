/*
 * Checks basic TDatabaza behaviour: what a new database holds, how visible positions map onto
 * records in either order and past hidden ones, how category lists stay sorted without folded
 * duplicates and lose names nobody uses, what Vycisti keeps, and that a very long chain can be
 * destroyed. List contents are compared as vectors of names in chain order.
 */
#include "chain_helpers.h"

#include <gtest/gtest.h>

namespace {

using Nazvy = std::vector<std::string>;

TEST(Database, NewDatabaseIsEmpty) {
    // For this call the three flags come back as Vypisx, VypisMnozstvo and AutoPotraviny in that
    // order, and a new database is not marked saved.
    TDatabaza d(true, false, true, "Domov");
    EXPECT_EQ(d.PrvaPotravina(), nullptr);
    EXPECT_EQ(d.PoslednaPotravina(), nullptr);
    EXPECT_EQ(d.PrveJedlo(), nullptr);
    EXPECT_EQ(d.PosledneJedlo(), nullptr);
    EXPECT_EQ(d.KategoriePotravin(), nullptr);
    EXPECT_EQ(d.KategorieJedal(), nullptr);
    EXPECT_EQ(d.PocetPotravin(), 0);
    EXPECT_EQ(d.PocetJedal(), 0);
    EXPECT_TRUE(d.PotravinyVzostupne);
    EXPECT_TRUE(d.JedlaVzostupne);
    EXPECT_TRUE(d.Vypisx);
    EXPECT_FALSE(d.VypisMnozstvo);
    EXPECT_TRUE(d.AutoPotraviny);
    EXPECT_FALSE(d.Ulozena);
    EXPECT_EQ(d.Nazov, "Domov");
    EXPECT_EQ(d.CestaKSuboru, "");
    EXPECT_EQ(d.KorenovyAdresarObrazkov, "");
    EXPECT_EQ(d.NazovSuboru, "");
    EXPECT_EQ(d.ZobrazenaPotravina(0), nullptr);
    EXPECT_EQ(d.ZobrazeneJedlo(0), nullptr);
}

class VisibleRecords : public ::testing::Test {
protected:
    void SetUp() override {
        // Added out of order so the chain has to sort them.
        for (const char* n : {"Šunka", "Chlieb", "maslo"})
            d.PridajPotravinu(n, "", 1, "ks", "");
    }
    std::string Zobrazena(int32_t n) {
        const TPotravina* p = d.ZobrazenaPotravina(n);
        return p ? std::string(p->Nazov) : "(none)";
    }
    TDatabaza d{true, true, false, "Domov"};
};

TEST_F(VisibleRecords, InListOrder) {
    // Sorting compares folded names, so Š sorts as S and lower-case maslo falls between Chlieb and
    // Šunka.
    EXPECT_EQ(Potraviny(d), (Nazvy{"Chlieb", "maslo", "Šunka"}));
    EXPECT_EQ(Zobrazena(0), "Chlieb");
    EXPECT_EQ(Zobrazena(2), "Šunka");
    // A position past the last visible record yields null, shown as (none).
    EXPECT_EQ(Zobrazena(3), "(none)");
    // Turning the order counts positions from the other end of the same chain.
    d.PotravinyVzostupne = false;
    EXPECT_EQ(Zobrazena(0), "Šunka");
    EXPECT_EQ(Zobrazena(2), "Chlieb");
}

TEST_F(VisibleRecords, SkipsHidden) {
    // The chain's second record is maslo; hiding it moves Šunka up to position 1.
    d.PrvaPotravina()->Dalsi->Zobrazit = false;
    EXPECT_EQ(Zobrazena(0), "Chlieb");
    EXPECT_EQ(Zobrazena(1), "Šunka");
    EXPECT_EQ(Zobrazena(2), "(none)");
    // A negative position yields null as well.
    EXPECT_EQ(Zobrazena(-1), "(none)");
    d.PotravinyVzostupne = false;
    EXPECT_EQ(Zobrazena(1), "Chlieb");
}

TEST(Database, CategoriesSortedWithoutFoldedDuplicates) {
    TDatabaza d(true, true, true, "Domov");
    std::string existujuca = "?";
    for (const char* k : {"Zelenina", "čaje", "Ovocie"}) {
        // existujuca starts as ? so that a value left alone would show; a new name sets it empty.
        d.PridajKategoriuPotravin(k, existujuca);
        EXPECT_EQ(existujuca, "");
    }
    // Kept sorted by folded name, so čaje comes first though it was added second.
    EXPECT_EQ(KategoriePotravin(d), (Nazvy{"čaje", "Ovocie", "Zelenina"}));
    // A name folding like a registered one is not added; existujuca reports the registered
    // spelling instead.
    d.PridajKategoriuPotravin("OVOCIE", existujuca);
    EXPECT_EQ(existujuca, "Ovocie");
    d.PridajKategoriuPotravin("Čaje", existujuca);
    EXPECT_EQ(existujuca, "čaje");
    EXPECT_EQ(KategoriePotravin(d), (Nazvy{"čaje", "Ovocie", "Zelenina"}));

    // The other kind is a separate name space.
    d.PridajKategoriuJedal("Ovocie", existujuca);
    EXPECT_EQ(existujuca, "");
    EXPECT_EQ(KategorieJedal(d), (Nazvy{"Ovocie"}));
    // čaje's successor is the food list's Ovocie node, and the meal list's Ovocie must be a node
    // of its own.
    EXPECT_NE(d.KategorieJedal(), d.KategoriePotravin()->Dalsi);
}

TEST(Database, CategoryRemovedOnlyWhenUnused) {
    TDatabaza d(true, true, true, "Domov");
    d.PridajPotravinu("Jablko", "Ovocie", 1, "ks", "");
    d.PridajPotravinu("Mrkva", "Zelenina", 1, "ks", "");
    // Refused while Jablko still carries Ovocie.
    d.OdstranKategoriuPotravin("Ovocie");
    EXPECT_EQ(KategoriePotravin(d), (Nazvy{"Ovocie", "Zelenina"}));
    d.OdstranKategoriuPotravin("ovocie"); // exact names only
    EXPECT_EQ(KategoriePotravin(d), (Nazvy{"Ovocie", "Zelenina"}));

    // Moving the last Ovocie food to Zelenina drops the Ovocie node by itself.
    d.UpravPotravinu(0, "Jablko", "Zelenina", 1, "ks", "");
    EXPECT_EQ(KategoriePotravin(d), (Nazvy{"Zelenina"}));
    // A registered name that no record uses goes at once.
    std::string existujuca;
    d.PridajKategoriuPotravin("Nápoje", existujuca);
    d.OdstranKategoriuPotravin("Nápoje");
    EXPECT_EQ(KategoriePotravin(d), (Nazvy{"Zelenina"}));
    d.OdstranKategoriuPotravin("Neznáma");
    EXPECT_EQ(KategoriePotravin(d), (Nazvy{"Zelenina"}));
}

TEST(Database, ClearKeepsNameFlagsAndFileTexts) {
    TDatabaza d(false, true, false, "Domov");
    d.PridajPotravinu("Chlieb", "Pečivo", 1, "ks", "chlieb.jpg");
    d.PridajJedlo("Toast", "Raňajky", "Chlieb 2 ks", "", false);
    d.PotravinyVzostupne = false;
    d.CestaKSuboru = "/home/a/";
    d.NazovSuboru = "domov.dat";
    d.KorenovyAdresarObrazkov = "/home/a/domov_obr/";
    d.Ulozena = true;
    // Vycisti empties records, chains and both category lists but leaves the name, file texts,
    // sort flag, display flags and even the saved flag as they were.
    d.Vycisti();
    EXPECT_EQ(d.PocetPotravin(), 0);
    EXPECT_EQ(d.PocetJedal(), 0);
    EXPECT_EQ(d.PrvaPotravina(), nullptr);
    EXPECT_EQ(d.PosledneJedlo(), nullptr);
    EXPECT_EQ(d.KategoriePotravin(), nullptr);
    EXPECT_EQ(d.KategorieJedal(), nullptr);
    EXPECT_EQ(d.Nazov, "Domov");
    EXPECT_EQ(d.NazovSuboru, "domov.dat");
    EXPECT_EQ(d.CestaKSuboru, "/home/a/");
    EXPECT_EQ(d.KorenovyAdresarObrazkov, "/home/a/domov_obr/");
    EXPECT_FALSE(d.PotravinyVzostupne);
    EXPECT_TRUE(d.Ulozena);
    EXPECT_FALSE(d.Vypisx);
    // The indexes went with the records: the same names go in again.
    EXPECT_TRUE(d.PridajPotravinu("Chlieb", "Pečivo", 1, "ks", ""));
    EXPECT_EQ(KategoriePotravin(d), (Nazvy{"Pečivo"}));
}

// A million foods are added and the owner is reset; the test passes only if destroying a chain
// this long completes.
TEST(Database, MillionRecordsFreedWithoutDeepRecursion) {
    auto d = std::make_unique<TDatabaza>(true, true, false, "Veľká");
    for (int i = 0; i < 1000000; ++i)
        d->PridajPotravinu("P" + std::to_string(i), "", i, "g", "");
    ASSERT_EQ(d->PocetPotravin(), 1000000);
    d.reset();
}

} // namespace

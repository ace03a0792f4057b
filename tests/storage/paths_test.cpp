// The file texts of a database and where its pictures are found.

#include "storage/paths.h"

#include "core/database.h"

#include <gtest/gtest.h>

// Each row gives a path and the file name, folder and picture root it must yield; the root is the
// whole path less its last four characters, plus "_obr" and a separator of the same kind as the
// last one in the path, so "/r/a.b" (six characters) loses "a.b" and its slash and gives
// "/r_obr/".
TEST(StoragePaths, FileTextsSplitOnTheLastSeparatorOfEitherKind) {
    struct Riadok {
        const char* cesta;
        const char* nazovSuboru;
        const char* cestaKSuboru;
        const char* korenObrazkov;
    };
    const Riadok tabulka[] = {
        {"/home/eva/Recepty/domov.dat", "domov.dat", "/home/eva/Recepty/", "/home/eva/Recepty/domov_obr/"},
        {"domov.dat", "domov.dat", "", "domov_obr/"},
        {"/x/zaloha.dat.bak", "zaloha.dat.bak", "/x/", "/x/zaloha.dat_obr/"},
        {"C:\\Recepty\\domov.dat", "domov.dat", "C:\\Recepty\\", "C:\\Recepty\\domov_obr\\"},
        {"C:\\x\\zaloha.dat.bak", "zaloha.dat.bak", "C:\\x\\", "C:\\x\\zaloha.dat_obr\\"},
        {"/mnt/c\\Recepty/domov.dat", "domov.dat", "/mnt/c\\Recepty/", "/mnt/c\\Recepty/domov_obr/"},
        {"/mnt/c/Recepty\\domov.dat", "domov.dat", "/mnt/c/Recepty\\", "/mnt/c/Recepty\\domov_obr\\"},
        // Four characters, not four bytes, go before "_obr".
        {"/r/kuchyňa.žšťč", "kuchyňa.žšťč", "/r/", "/r/kuchyňa._obr/"},
        {"/r/a.b", "a.b", "/r/", "/r_obr/"},
    };
    // NastavSubor only sets the path texts: the saved flag, cleared before the call, must stay
    // cleared.
    for (const auto& r : tabulka) {
        SCOPED_TRACE(r.cesta);
        TDatabaza db(true, true, true, "x");
        db.Ulozena = false;
        NastavSubor(db, r.cesta);
        EXPECT_EQ(db.NazovSuboru, r.nazovSuboru);
        EXPECT_EQ(db.CestaKSuboru, r.cestaKSuboru);
        EXPECT_EQ(db.KorenovyAdresarObrazkov, r.korenObrazkov);
        EXPECT_FALSE(db.Ulozena);
    }
}

// Picture names are joined to the picture root of "/home/eva/domov.dat", backslashes turning into
// slashes and names already written with slashes kept as they are.
TEST(StoragePaths, PicturePathsFromWindowsUseSlashes) {
    TDatabaza db(true, true, true, "x");
    NastavSubor(db, "/home/eva/domov.dat");
    EXPECT_EQ(CestaKObrazku(db, "ovocie\\jablko.jpg"), "/home/eva/domov_obr/ovocie/jablko.jpg");
    EXPECT_EQ(CestaKObrazku(db, "ovocie/hruška.png"), "/home/eva/domov_obr/ovocie/hruška.png");
    EXPECT_EQ(CestaKObrazku(db, "chlieb.png"), "/home/eva/domov_obr/chlieb.png");
}

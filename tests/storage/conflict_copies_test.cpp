/*
 * Checks how conflicting copies of the database file are recognised by name, and how they are
 * found in the database's folder. The first test runs a table of names against the database name
 * "kuchyna.dat". The second builds a real folder with two copies, a look-alike and a directory,
 * then checks what the search returns and in what order.
 */
#include "test_files.h"

#include "storage/conflict_copies.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// The table shows that case and diacritics of the stem do not matter, as "KUCHYNA-CONFLICT.DAT"
// and "kuchyňa (konflikt).dat" show. A copy must keep the stem and end in .dat, so a ".tmp"
// ending, another stem, ".csv" or a word before the stem each rule it out. The database itself
// written in another case is no copy.
TEST(StorageConflictCopies, WhatSyncProgramsLeaveIsFoundAndLookAlikesAreNot) {
    const struct {
        const char* nazov;
        bool kopia;
    } pripady[] = {
        {"kuchyna.sync-conflict-20261217-180531-ABCDEFG.dat", true},
        {"kuchyna (conflicted copy 2026-12-17 180531).dat", true},
        {"kuchyna (Jana's conflicted copy 2026-12-17).dat", true},
        {"kuchyna (Konfliktná kópia 2026-12-17).dat", true},
        {"KUCHYNA-CONFLICT.DAT", true},
        {"kuchyňa (konflikt).dat", true},
        {"kuchyna-stara.dat", false},
        {"kuchyna.dat", false},
        {"Kuchyna.DAT", false},
        {"kuchyna.sync-conflict-20261217.dat.tmp", false},
        {"spajza (conflicted copy).dat", false},
        {"kuchyna (conflicted copy).csv", false},
        {"conflict kuchyna.dat", false},
        {".kuchyna.dat.verzie", false},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(JeKonfliktnaKopia("kuchyna.dat", p.nazov), p.kopia) << p.nazov;
    // The database's own name is folded too: "Kuchyňa.dat" accepts a copy spelled without the
    // diacritic.
    EXPECT_TRUE(JeKonfliktnaKopia("Kuchyňa.dat", "kuchyna (conflicted copy).dat"));
}

TEST(StorageConflictCopies, FoundBesideTheDatabaseOldestFirst) {
    test::DocasnyPriecinok priecinok;
    const std::string databaza = priecinok / "kuchyna.dat";
    test::ZapisBajty(databaza, "databaza");
    test::ZapisBajty(priecinok / "kuchyna-stara.dat", "iná");
    test::ZapisBajty(priecinok / "kuchyna (conflicted copy 2026-12-17 180531).dat", "nova");
    test::ZapisBajty(priecinok / "kuchyna.sync-conflict-20261217-180531-ABCDEFG.dat", "stara");
    // A directory with a copy's name is skipped, which is why only two copies are expected below.
    ASSERT_EQ(::mkdir((priecinok / "kuchyna (conflict folder).dat").c_str(), 0777), 0);
    // UTIME_OMIT leaves the access time as it is. The modification time becomes 1000000000
    // seconds, so this copy is older than the one just written and comes first; its Cas reads back
    // as that value.
    const struct timespec stary[2] = {{0, UTIME_OMIT}, {1000000000, 0}};
    ASSERT_EQ(
        ::utimensat(AT_FDCWD, (priecinok / "kuchyna.sync-conflict-20261217-180531-ABCDEFG.dat").c_str(), stary, 0), 0);
    const auto kopie = NajdiKonfliktneKopie(databaza);
    ASSERT_EQ(kopie.size(), 2u);
    EXPECT_EQ(kopie[0].Nazov, "kuchyna.sync-conflict-20261217-180531-ABCDEFG.dat");
    EXPECT_EQ(kopie[0].Cesta, priecinok / "kuchyna.sync-conflict-20261217-180531-ABCDEFG.dat");
    EXPECT_EQ(kopie[0].Cas, 1000000000);
    EXPECT_EQ(kopie[1].Nazov, "kuchyna (conflicted copy 2026-12-17 180531).dat");
}

} // namespace

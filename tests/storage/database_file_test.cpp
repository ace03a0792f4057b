// Opening and saving database files on disk.

#include "storage/database_file.h"
#include "storage/database_size.h"
#include "storage/database_writer.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using test::Popis;

namespace {} // namespace

// After a save the database is marked saved. It knows its file name and its folder with a trailing
// slash, and its picture root is the file's stem plus "_obr/" in the same folder. Opening the file
// into a database built with another name gives the same records and the same picture root.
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
    // Afterwards the folder holds only the database, so saving leaves no other entry behind and
    // does not create the picture folder.
    EXPECT_EQ(priecinok.Obsah(), std::set<std::string>{"domov.dat"});

    TDatabaza otvorena(true, true, true, "názov");
    ASSERT_TRUE(NacitajZoSuboru(otvorena, cesta));
    EXPECT_EQ(Popis(otvorena), Popis(db));
    EXPECT_TRUE(otvorena.Ulozena);
    EXPECT_EQ(otvorena.NazovSuboru, "domov.dat");
    EXPECT_EQ(otvorena.KorenovyAdresarObrazkov, db.KorenovyAdresarObrazkov);
}

// Only a regular file is read, at once: a device gives bytes for ever and a
// pipe none until its writer sends them, and neither holds a database.
TEST(StorageDatabaseFile, WhatIsNoRegularFileThrowsAtOnceAndLeavesTheDatabaseUntouched) {
    // Each refused path must throw TChybaOtvoreniaSuboru, carrying the path and the words of the
    // reason. It must also leave the database's records and its old state exactly as they were.
    test::DocasnyPriecinok priecinok;
    TDatabaza platna(true, true, true, "x");
    test::NaplnMalu(platna);
    const std::string bajtyDatabazy = VytvorObsahSuboru(platna).value();
    ASSERT_TRUE(UlozDoSuboru(platna, priecinok / "platna.dat"));

    std::filesystem::create_directory(priecinok / "priecinok.dat");
    std::filesystem::create_symlink("/dev/zero", priecinok / "nuly.dat");
    std::filesystem::create_symlink("/dev/urandom", priecinok / "nahodne.dat");
    std::filesystem::create_symlink("priecinok.dat", priecinok / "odkaz_na_priecinok.dat");
    for (const char* rura : {"rura.dat", "rura_s_pisatelom.dat", "rura_s_databazou.dat"})
        ASSERT_EQ(::mkfifo((priecinok / rura).c_str(), 0600), 0);
    // Writers that keep their pipes open, one having sent a whole database.
    const int tichy = ::open((priecinok / "rura_s_pisatelom.dat").c_str(), O_RDWR | O_CLOEXEC);
    // Opening a FIFO read-write does not wait for a reader, and it keeps a writer attached. A read
    // from these pipes would then wait instead of seeing end of file.
    const int posielajuci = ::open((priecinok / "rura_s_databazou.dat").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(tichy, 0);
    ASSERT_GE(posielajuci, 0);
    // A whole valid database sits in this pipe. Its refusal therefore shows the file is rejected
    // for its kind, not for its content.
    ASSERT_EQ(::write(posielajuci, bajtyDatabazy.data(), bajtyDatabazy.size()),
              static_cast<ssize_t>(bajtyDatabazy.size()));

    const std::string nieJeSubor = "nie je to obyčajný súbor";
    const struct {
        const char* nazov;
        std::string dovod;
    } pripady[] = {
        {"chyba.dat", "súbor alebo priečinok neexistuje"},
        {"priecinok.dat", "na tomto mieste je priečinok, nie súbor"},
        {"odkaz_na_priecinok.dat", "na tomto mieste je priečinok, nie súbor"},
        {"nuly.dat", nieJeSubor},
        {"nahodne.dat", nieJeSubor},
        {"rura.dat", nieJeSubor},
        {"rura_s_pisatelom.dat", nieJeSubor},
        {"rura_s_databazou.dat", nieJeSubor},
    };
    // Each attempt starts from a filled database with old state set, so an untouched result can be
    // told apart from an emptied one.
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazov);
        const std::string cesta = priecinok / p.nazov;
        TDatabaza db(true, true, true, "x");
        test::NaplnMalu(db);
        test::NastavStaryStav(db);
        const std::string pred = Popis(db);
        try {
            // The open must throw. If it returns at all, whether true or false, the case fails.
            NacitajZoSuboru(db, cesta);
            ADD_FAILURE() << "no exception";
        } catch (const TChybaOtvoreniaSuboru& e) {
            EXPECT_EQ(e.Cesta(), cesta);
            EXPECT_EQ(e.Dovod(), p.dovod);
        }
        EXPECT_EQ(Popis(db), pred);
        test::OcakavajStaryStav(db);
    }
    ::close(tichy);
    ::close(posielajuci);

    // A link to a regular file is read as the file.
    std::filesystem::create_symlink("platna.dat", priecinok / "odkaz.dat");
    // A symbolic link to a regular file is followed, and the target's records are read.
    TDatabaza db(true, true, true, "x");
    ASSERT_TRUE(NacitajZoSuboru(db, priecinok / "odkaz.dat"));
    EXPECT_EQ(Popis(db), Popis(platna));
}

// A PNG signature is a regular file but no database. The open returns false instead of throwing.
// It empties the records, yet keeps the name "Chata" and the old state that NaplnMalu and
// NastavStaryStav left.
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

// Read again under the user's eyes: a file cut short or replaced by something
// else must not take the records away; a whole one is read as at an open.
TEST(StorageDatabaseFile, ReadingAgainKeepsTheDatabaseWhenTheFileIsNoWholeOne) {
    // Reading again differs from the first open shown above. A file cut to half its saved bytes,
    // or replaced by a PNG signature, returns false. It leaves the records, OdtlacokSuboru and the
    // saved mark unchanged instead of emptying the database.
    test::DocasnyPriecinok priecinok;
    const std::string cesta = priecinok / "domov.dat";
    TDatabaza db(true, true, true, "x");
    test::NaplnMalu(db);
    ASSERT_TRUE(UlozDoSuboru(db, cesta));
    const std::string cely = test::PrecitajBajty(cesta);
    const std::string pred = Popis(db);
    const auto odtlacok = db.OdtlacokSuboru;
    for (const std::string& zly : {cely.substr(0, cely.size() / 2), std::string("\x89PNG\r\n\x1a\n")}) {
        test::ZapisBajty(cesta, zly);
        EXPECT_FALSE(NacitajZnovaZoSuboru(db, cesta));
        EXPECT_EQ(Popis(db), pred);
        EXPECT_EQ(db.OdtlacokSuboru, odtlacok);
        EXPECT_TRUE(db.Ulozena);
    }
    // Once a whole database of other content is saved over the file, reading again takes its
    // records and its OdtlacokSuboru.
    TDatabaza ina(true, true, true, "x");
    test::NaplnUkazku(ina);
    ASSERT_TRUE(UlozDoSuboru(ina, cesta));
    EXPECT_TRUE(NacitajZnovaZoSuboru(db, cesta));
    EXPECT_EQ(Popis(db), Popis(ina));
    EXPECT_EQ(db.OdtlacokSuboru, ina.OdtlacokSuboru);
}

// Records of a file that the add operations refuse or take only in part are
// not lost without a word: the reading names them, and the database knows
// its file holds more than it does.

#include "storage/database_file.h"
#include "storage/database_reader.h"
#include "storage/database_writer.h"
#include "storage/unread_records.h"
#include "test_files.h"

#include <gtest/gtest.h>

namespace {

using TZaznam = std::pair<std::string, std::string>;

std::vector<TZaznam> Ukazane(const TNenacitaneZaznamy& n) {
    std::vector<TZaznam> v;
    for (const auto& z : n.Ukazane)
        v.emplace_back(z.Nazov, z.Text);
    return v;
}

// A file written by hand or by another program: every way a record is left
// out or cut, between records that come in whole.
std::string RucnySubor() {
    test::Subor s;
    s.Hlavicka("Ručne").Cislo(2);
    s.Potravina("Mlieko", "", 1, "l", "").Potravina("mlieko", "Mliečne", 2, "l", "");
    s.Cislo(6);
    s.Jedlo("Palacinky", "", "Chlieb 2 kus, Mlieko 1 l", "");
    s.Jedlo("Chlieb s maslom", "", "Chlieb 1 ks, Maslo 0.5 kg", "");
    s.Jedlo("Polievka", "", "Voda 1 l", "");
    // In the program's own form, which is read in place: still named as written.
    s.Jedlo("polievka", "", "Voda 2 l, Soľ 5 g", "");
    s.Jedlo("Toast", "", "Chlieb 1 ks, Syr", "");
    s.Jedlo("Čaj", "", "Voda 3 dl", "");
    return s.Obsah();
}

TEST(StorageUnreadRecords, TheReadingNamesWhatItLeftOutInTheFilesOrder) {
    TDatabaza db(true, true, true, "x");
    TNenacitaneZaznamy nenacitane;
    ASSERT_TRUE(NacitajZBajtov(db, test::AkoBajty(RucnySubor()), &nenacitane));
    EXPECT_EQ(nenacitane.Pocet, 5u);
    EXPECT_EQ(Ukazane(nenacitane), (std::vector<TZaznam>{
                                       {"mlieko", "2 l"},
                                       {"Palacinky", "Chlieb 2 kus, Mlieko 1 l"},
                                       {"Chlieb s maslom", "Chlieb 1 ks, Maslo 0.5 kg"},
                                       {"polievka", "Voda 2 l, Soľ 5 g"},
                                       {"Toast", "Chlieb 1 ks, Syr"},
                                   }));
    // The reading itself is as it always was: what the adds take stays in.
    EXPECT_EQ(test::Popis(db), "nazov Ručne\n"
                               "potravina Mlieko |  | 1 | l | \n"
                               "jedlo Čaj |  | Voda 3 dl | \n"
                               "jedlo Chlieb s maslom |  | Chlieb 1 ks, Maslo 0 kg | \n"
                               "jedlo Polievka |  | Voda 1 l | \n"
                               "jedlo Toast |  | Chlieb 1 ks | \n");
}

TEST(StorageUnreadRecords, AFileTheProgramWroteLeavesNothingOut) {
    TDatabaza db(true, true, true, "x");
    test::NaplnUkazku(db);
    TDatabaza precitana(true, true, true, "x");
    TNenacitaneZaznamy nenacitane;
    nenacitane.Pridaj("stary", "zaznam");
    ASSERT_TRUE(NacitajZBajtov(precitana, test::AkoBajty(VytvorObsahSuboru(db).value()), &nenacitane));
    EXPECT_EQ(nenacitane.Pocet, 0u);
    EXPECT_TRUE(nenacitane.Ukazane.empty());
}

// A large file whose meals all start with a unit the parse does not know:
// the first ten are shown, the rest counted, and nothing else is kept of
// them.
TEST(StorageUnreadRecords, ManyAreCountedAndTheFirstTenShown) {
    test::Subor s;
    s.Hlavicka("Veľká").Cislo(0).Cislo(25000);
    for (int i = 0; i < 25000; ++i)
        s.Jedlo("Jedlo " + std::to_string(i), "", "Chlieb 2 kus, Mlieko 1 l", "");
    TDatabaza db(true, true, true, "x");
    TNenacitaneZaznamy nenacitane;
    ASSERT_TRUE(NacitajZBajtov(db, test::AkoBajty(s.Obsah()), &nenacitane));
    EXPECT_EQ(db.PocetJedal(), 0);
    EXPECT_EQ(nenacitane.Pocet, 25000u);
    ASSERT_EQ(nenacitane.Ukazane.size(), TNenacitaneZaznamy::NajviacUkazanych);
    EXPECT_EQ(nenacitane.Ukazane.back().Nazov, "Jedlo 9");

    const std::string sprava = SpravaONenacitanychZaznamoch(nenacitane);
    EXPECT_TRUE(sprava.starts_with("Niektoré záznamy sa nedali načítať a pri uložení by sa stratili:\n\n"
                                   "Jedlo 0: Chlieb 2 kus, Mlieko 1 l\n"
                                   "Jedlo 1: Chlieb 2 kus, Mlieko 1 l\n"))
        << sprava;
    EXPECT_TRUE(sprava.ends_with("Jedlo 9: Chlieb 2 kus, Mlieko 1 l\n"
                                 "… a ďalšie (24990)\n"
                                 "\nPred prvým uložením program odloží kópiu pôvodného súboru vedľa neho."))
        << sprava;
}

// A name or text of a whole page, or one with line breaks, still makes one
// short line of the message.
TEST(StorageUnreadRecords, TheMessageKeepsEachRecordToOneShortLine) {
    TNenacitaneZaznamy nenacitane;
    nenacitane.Pridaj(std::string(1 << 20, 'n'), "Chlieb 2 kus,\nMlieko 1 l\r\n");
    nenacitane.Pridaj("Čučoriedkový koláč", std::string(300, 'x'));
    EXPECT_EQ(SpravaONenacitanychZaznamoch(nenacitane),
              "Niektoré záznamy sa nedali načítať a pri uložení by sa stratili:\n\n" + std::string(49, 'n') +
                  "…: Chlieb 2 kus, Mlieko 1 l  \n"
                  "Čučoriedkový koláč: " +
                  std::string(79, 'x') +
                  "…\n"
                  "\nPred prvým uložením program odloží kópiu pôvodného súboru vedľa neho.");
}

// The database remembers that its file holds more than it read, until a save
// writes a file that holds all of it.
TEST(StorageUnreadRecords, TheDatabaseKnowsItsFileHoldsMoreUntilASaveWritesItWhole) {
    test::DocasnyPriecinok priecinok;
    const std::string rucny = priecinok / "rucny.dat";
    test::ZapisBajty(rucny, RucnySubor());
    TDatabaza db(true, true, true, "x");
    TNenacitaneZaznamy nenacitane;
    ASSERT_TRUE(NacitajZoSuboru(db, rucny, &nenacitane));
    EXPECT_EQ(nenacitane.Pocet, 5u);
    EXPECT_TRUE(db.SuborMaNenacitane);

    ASSERT_TRUE(UlozDoSuboru(db, priecinok / "cely.dat"));
    EXPECT_FALSE(db.SuborMaNenacitane);
    ASSERT_TRUE(NacitajZoSuboru(db, priecinok / "cely.dat"));
    EXPECT_FALSE(db.SuborMaNenacitane);
    ASSERT_TRUE(NacitajZoSuboru(db, rucny));
    EXPECT_TRUE(db.SuborMaNenacitane) << "without asking for the list";
}

} // namespace

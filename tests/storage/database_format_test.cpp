// The bytes of the database file: what the writer produces, what the reader
// accepts, and how the reader fails on damaged files.

#include "storage/database_reader.h"
#include "storage/database_size.h"
#include "storage/database_writer.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <climits>

using namespace std::string_literals;
using test::AkoBajty;
using test::Popis;
using test::Subor;

// The 21 bytes are "ZV" (2), format 32 as four little-endian bytes (4), the name length 3 (4),
// "abc" (3), then a food count of 0 (4) and a meal count of 0 (4). Below 1024 the size text shows
// whole bytes.
TEST(StorageFormat, EmptyDatabaseIs21Bytes) {
    TDatabaza db(true, true, true, "abc");
    const std::string obsah = test::ZapisaneBajty(db);
    EXPECT_EQ(obsah, std::string("ZV\x20\0\0\0\x03\0\0\0abc\0\0\0\0\0\0\0\0", 21));
    EXPECT_EQ(VelkostDatabazy(db), "21 B");
}

// An empty text is written as a bare length of zero with no bytes after it. The quantity -2 is
// written as its 32-bit two's complement. The literals are given explicit lengths because their
// zero bytes would end a C string. The food is 4+10+4+4+5+4 bytes, the meal 4+9+4+15+4.
TEST(StorageFormat, EmptyOptionalTextsAreBareCountsAndQuantityIsTwosComplement) {
    TDatabaza db(true, true, true, "abc");
    db.PridajPotravinu("Mlieko", "", -2, "l", "");
    db.PridajJedlo("Kakao", "", "Mlieko 2 dl", "", false);
    const std::string hlavicka("ZV\x20\0\0\0\x03\0\0\0abc", 13);
    const std::string potravina("\x01\0\0\0"
                                "\x06\0\0\0Mlieko"
                                "\0\0\0\0"
                                "\xfe\xff\xff\xff"
                                "\x01\0\0\0l"
                                "\0\0\0\0",
                                4 + 10 + 4 + 4 + 5 + 4);
    const std::string jedlo("\x01\0\0\0"
                            "\x05\0\0\0Kakao"
                            "\0\0\0\0"
                            "\x0b\0\0\0Mlieko 2 dl"
                            "\0\0\0\0",
                            4 + 9 + 4 + 15 + 4);
    EXPECT_EQ(test::ZapisaneBajty(db), hlavicka + potravina + jedlo);
}

// The writer has the third constructor flag off. The reader is built with the first two off and
// the third on, and it holds different order flags and a stale food. After the read it must hold
// the writer's records, yet keep its own flags.
TEST(StorageFormat, RoundTripKeepsEveryStoredFieldAndNothingElse) {
    TDatabaza zdroj(true, true, false, "x");
    test::NaplnUkazku(zdroj);
    const std::string ocakavany = Popis(zdroj);
    // Visibility is not stored: a hidden record comes back visible.
    zdroj.PrvaPotravina()->Zobrazit = false;
    zdroj.PrveJedlo()->Zobrazit = false;
    const std::string obsah = test::ZapisaneBajty(zdroj);

    // The reading object keeps its own order flags and setting copies, and
    // its AutoPotraviny must not turn the meals' ingredients into foods.
    TDatabaza ciel(false, false, true, "názov");
    ciel.PotravinyVzostupne = false;
    ciel.JedlaVzostupne = false;
    // The stale food is replaced by the read, so the count afterwards is the source's 5, not 6.
    ciel.PridajPotravinu("Stará", "Stará kategória", 1, "ks", "");
    ASSERT_TRUE(NacitajZBajtov(ciel, AkoBajty(obsah)));

    EXPECT_EQ(Popis(ciel), ocakavany);
    EXPECT_EQ(ciel.Nazov, "Domáca kuchyňa");
    EXPECT_EQ(ciel.PocetPotravin(), 5);
    EXPECT_EQ(ciel.PocetJedal(), 3);
    EXPECT_TRUE(ciel.Ulozena);
    EXPECT_FALSE(ciel.PotravinyVzostupne);
    EXPECT_FALSE(ciel.JedlaVzostupne);
    // These three values match the reading object's constructor arguments (false, false, true),
    // not the writer's.
    EXPECT_FALSE(ciel.Vypisx);
    EXPECT_FALSE(ciel.VypisMnozstvo);
    EXPECT_TRUE(ciel.AutoPotraviny);
    // Saving what was read gives the same bytes, so the read stored nothing the writer lacks.
    EXPECT_EQ(test::ZapisaneBajty(ciel), obsah);
}

// A dropped record leaves no category behind: the category box must not
// offer a category that no record has.
TEST(StorageFormat, ReaderSortsDropsDuplicatesAndMealsWithoutIngredients) {
    // Duplicates are found by folded name, and the first one read is kept. "sunka" falls to
    // "Šunka", and "caj" falls to "Čaj". "Chlieb"'s "Mäso" folds with "mäso" and takes the first
    // spelling. "Nič" has no ingredients and is dropped. Neither "Údeniny" nor "Iné" is listed,
    // because no kept record has them. Foods come back sorted, so Chlieb precedes Šunka.
    const auto obsah = Subor()
                           .Hlavicka("d")
                           .Cislo(3)
                           .Potravina("Šunka", "mäso", 1, "kg", "")
                           .Potravina("sunka", "Údeniny", 2, "g", "")
                           .Potravina("Chlieb", "Mäso", 3, "ks", "")
                           .Cislo(3)
                           .Jedlo("Čaj", "", "Voda 2 dl", "")
                           .Jedlo("caj", "Nápoje", "Voda 3 dl", "")
                           .Jedlo("Nič", "Iné", "", "")
                           .Obsah();
    TDatabaza db(true, true, true, "x");
    ASSERT_TRUE(NacitajZBajtov(db, AkoBajty(obsah)));
    EXPECT_EQ(Popis(db), "nazov d\n"
                         "potravina Chlieb | mäso | 3 | ks | \n"
                         "potravina Šunka | mäso | 1 | kg | \n"
                         "jedlo Čaj |  | Voda 2 dl | \n"
                         "kategoria potravin mäso\n");
    EXPECT_EQ(db.PocetPotravin(), 2);
    EXPECT_EQ(db.PocetJedal(), 1);
}

// An empty database name and empty required texts are accepted as empty. Bytes after the meals
// that do not form the extra block are ignored, even when they look like a header.
TEST(StorageFormat, EmptyRequiredTextsReadAsEmptyAndTrailingBytesAreIgnored) {
    const auto obsah =
        Subor().Hlavicka("").Cislo(1).Potravina("", "", 5, "", "").Cislo(0).Bajty("ZV\x20\0\0\0 more"s).Obsah();
    TDatabaza db(true, true, true, "x");
    ASSERT_TRUE(NacitajZBajtov(db, AkoBajty(obsah)));
    EXPECT_EQ(Popis(db), "nazov \npotravina  |  | 5 |  | \n");
}

namespace {

struct PoskodenySubor {
    const char* popis;
    std::string bajty;
};

// Each file ends at or before the point where the reader must stop. The list covers a wrong or
// lower-case magic, a format other than 32, and 32 stored big-endian, which reads as 0x20000000.
// It also covers a name or text longer than the bytes left, negative counts, counts far beyond the
// file (INT_MAX, INT_MIN, 0x40000000), one food fewer than counted, and a meal cut inside its
// ingredients.
std::vector<PoskodenySubor> poskodeneSubory() {
    const auto hlavicka = [] { return Subor().Hlavicka("abc"); };
    const auto sPotravinou = [&] { return hlavicka().Cislo(1).Potravina("Múka", "", 1, "kg", ""); };
    return {
        {"no bytes", ""},
        {"five bytes", "ZV\x20\0\0"s},
        {"wrong magic", Subor().Bajty("ZW").Cislo(32).Text("abc").Cislo(0).Cislo(0).Obsah()},
        {"lower-case magic", Subor().Bajty("zv").Cislo(32).Text("abc").Cislo(0).Cislo(0).Obsah()},
        {"format 31", Subor().Bajty("ZV").Cislo(31).Text("abc").Cislo(0).Cislo(0).Obsah()},
        {"format 32 big-endian", Subor().Bajty("ZV").Cislo(0x20000000).Text("abc").Cislo(0).Cislo(0).Obsah()},
        {"name longer than the file", Subor().Bajty("ZV").Cislo(32).Cislo(4).Bajty("abc").Obsah()},
        {"negative name count", Subor().Bajty("ZV").Cislo(32).Cislo(-1).Cislo(0).Cislo(0).Obsah()},
        {"no food count", hlavicka().Obsah()},
        {"negative food count", hlavicka().Cislo(-1).Cislo(0).Obsah()},
        {"huge food count", hlavicka().Cislo(INT_MAX).Cislo(0).Obsah()},
        {"one food more than stored", hlavicka().Cislo(2).Potravina("a", "", 1, "kg", "").Cislo(0).Obsah()},
        {"negative category count", hlavicka().Cislo(1).Text("a").Cislo(-3).Cislo(1).Text("g").Cislo(0).Obsah()},
        {"huge unit count", hlavicka().Cislo(1).Text("a").Cislo(0).Cislo(1).Cislo(INT_MAX).Cislo(0).Obsah()},
        {"smallest negative picture count",
         hlavicka().Cislo(1).Text("a").Cislo(0).Cislo(1).Text("g").Cislo(INT_MIN).Cislo(0).Obsah()},
        {"no meal count", sPotravinou().Obsah()},
        {"negative meal count", sPotravinou().Cislo(-1).Obsah()},
        {"huge meal count", sPotravinou().Cislo(0x40000000).Jedlo("a", "", "b 1 g", "").Obsah()},
        {"meal cut in its ingredients", sPotravinou().Cislo(1).Text("a").Text("").Cislo(50).Bajty("b 1 g").Obsah()},
    };
}

} // namespace

// Every damaged file is read once with the saved mark off and once with it on, because a failed
// read must leave that flag as well as the name, file name, folder and picture root. Only the
// records are emptied.
TEST(StorageFormat, DamagedFilesFailAndLeaveAnEmptyDatabaseWithItsNameAndFlags) {
    for (const bool ulozena : {false, true}) {
        for (const auto& [popis, bajty] : poskodeneSubory()) {
            SCOPED_TRACE(popis);
            TDatabaza db(true, true, true, "pôvodný");
            test::NaplnMalu(db);
            db.Nazov = "pôvodný";
            db.NazovSuboru = "a.dat";
            db.CestaKSuboru = "/x/";
            db.KorenovyAdresarObrazkov = "/x/a_obr/";
            db.Ulozena = ulozena;
            EXPECT_FALSE(NacitajZBajtov(db, AkoBajty(bajty)));
            EXPECT_TRUE(test::JePrazdna(db));
            EXPECT_EQ(db.Nazov, "pôvodný");
            EXPECT_EQ(db.NazovSuboru, "a.dat");
            EXPECT_EQ(db.CestaKSuboru, "/x/");
            EXPECT_EQ(db.KorenovyAdresarObrazkov, "/x/a_obr/");
            EXPECT_EQ(db.Ulozena, ulozena);
        }
    }
}

// Every length from zero to one byte short fails, and the same object stays empty across the cuts.
// The whole file then loads into that same object, so the earlier failures left nothing behind
// that would change it.
TEST(StorageFormat, EveryProperPrefixOfAFileFails) {
    TDatabaza zdroj(true, true, true, "x");
    test::NaplnMalu(zdroj);
    const std::string obsah = test::ZapisaneBajty(zdroj);
    TDatabaza db(true, true, true, "x");
    for (std::size_t dlzka = 0; dlzka < obsah.size(); ++dlzka) {
        SCOPED_TRACE(dlzka);
        ASSERT_FALSE(NacitajZBajtov(db, AkoBajty(std::string_view(obsah).substr(0, dlzka))));
        ASSERT_TRUE(test::JePrazdna(db));
    }
    EXPECT_TRUE(NacitajZBajtov(db, AkoBajty(obsah)));
    EXPECT_EQ(Popis(db), Popis(zdroj));
}

// Whatever one damaged byte does, the reader either loads something that
// saves and loads again to the same bytes, or fails with an empty database.
// Bytes are compared rather than whole databases because a damaged meal that
// the add operation refuses still registers its category, which no file holds.
TEST(StorageFormat, EveryDamagedByteLoadsConsistentlyOrFails) {
    TDatabaza zdroj(true, true, true, "x");
    test::NaplnMalu(zdroj);
    const std::string obsah = test::ZapisaneBajty(zdroj);
    for (std::size_t i = 0; i < obsah.size(); ++i) {
        // These masks flip the lowest bit, the highest bit and every bit of each byte. For
        // example, 0x80 on the last byte of a little-endian count makes it negative, and 0x01 on
        // its first byte changes it by one.
        for (const uint8_t maska : {0x01, 0x80, 0xFF}) {
            SCOPED_TRACE(testing::Message() << "byte " << i << " mask " << int(maska));
            std::string poskodeny = obsah;
            poskodeny[i] = static_cast<char>(poskodeny[i] ^ maska);
            TDatabaza db(true, true, true, "x");
            // A read that fails must leave an empty database.
            if (!NacitajZBajtov(db, AkoBajty(poskodeny))) {
                ASSERT_TRUE(test::JePrazdna(db));
                continue;
            }
            // A read that succeeds must reach a fixed point: its saved bytes read again and save
            // to the same bytes.
            const std::string znova = test::ZapisaneBajty(db);
            TDatabaza db2(true, true, true, "x");
            ASSERT_TRUE(NacitajZBajtov(db2, AkoBajty(znova)));
            ASSERT_EQ(test::ZapisaneBajty(db2), znova);
        }
    }
}

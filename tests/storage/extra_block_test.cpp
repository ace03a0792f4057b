// The extra block after the meals: written byte for byte only when there is
// something in it, read back onto the meals, invisible to a reader of the
// first format, sections of unknown tags kept, and a damaged block costing
// nothing of the records.

#include "base_format_reader.h"
#include "test_files.h"

#include "core/folding.h"
#include "core/recipe_limits.h"
#include "storage/database_reader.h"
#include "storage/database_size.h"
#include "storage/database_writer.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

using namespace std::string_literals;
using test::AkoBajty;
using test::Popis;
using test::Subor;

namespace {

// This holds one recipe entry: the meal's name, its portions and its method. It is used both for
// what a case sets and for what the RCPT section should hold.
struct Recept {
    std::string nazov;
    int32_t porcie;
    std::string postup;
};

// The content of a recipe section: the count, then the entries.
std::string Recepty(const std::vector<Recept>& recepty) {
    // The content of an RCPT section is the entry count, then for each entry the name text, the
    // portions as a number and the method text.
    Subor s;
    s.Cislo(static_cast<int32_t>(recepty.size()));
    for (const Recept& r : recepty)
        s.Text(r.nazov).Cislo(r.porcie).Text(r.postup);
    return s.Obsah();
}

// The content of an order section: the count, then the texts.
std::string Oddelenia(const std::vector<std::string>& poradie) {
    // The texts are kept as given, with no sorting or folding, because the read-back order is
    // compared with the order that was typed.
    Subor s;
    s.Cislo(static_cast<int32_t>(poradie.size()));
    for (const std::string& o : poradie)
        s.Text(o);
    return s.Obsah();
}

// A block of these sections, each its tag and content.
// Three meals and a food, without any recipe.
void Zaklad(TDatabaza& db) {
    // The records are one food and four meals, and only Guláš has a picture text. No meal has a
    // recipe, so these records write no block.
    db.Nazov = "Domov";
    db.PridajPotravinu("Mäso", "", 1, "kg", "");
    db.PridajJedlo("Toast", "", "Chlieb 2 ks", "", false);
    db.PridajJedlo("Guláš", "Hlavné", "Mäso 50 dag, Cibuľa 2 ks", "g.jpg", false);
    db.PridajJedlo("Palacinky", "", "Múka 20 dag", "", false);
    db.PridajJedlo("ŠIŠKY s makom", "", "Múka 50 dag", "", false);
}

// The meal is found by folded name. A name with no meal throws invalid_argument carrying that
// name, so a mistyped test name fails loudly.
TJedlo& Jedlo(const TDatabaza& db, const std::string& nazov) {
    TJedlo* j = db.NajdiJedlo(BezDiakritiky(nazov));
    if (!j)
        throw std::invalid_argument(nazov);
    return *j;
}

// The records as a reader of the first format sees them: no recipe.
std::string BezReceptov(const TDatabaza& db) {
    // This writes the database to bytes, reads them back and clears every meal's portions and
    // method. The result is what a reader of the first format ends up holding.
    TDatabaza kopia(true, true, true, "x");
    EXPECT_TRUE(NacitajZBajtov(kopia, AkoBajty(test::ZapisaneBajty(db))));
    for (TJedlo* j = kopia.PrveJedlo(); j; j = j->Dalsi)
        kopia.UpravRecept(*j, 0, "");
    return Popis(kopia);
}

// These are the bytes of the records with no block, the prefix of every expected file.
std::string zakladneBajty() {
    TDatabaza db(true, true, true, "x");
    Zaklad(db);
    return test::ZapisaneBajty(db);
}

struct PripadBloku {
    const char* popis;
    // Set in this order, which need not be the chain's.
    std::vector<Recept> nastavene;
    // The entries as the file holds them, in chain order.
    std::vector<Recept> zapisane;
};

// Each case expects the base bytes plus one RCPT section, or nothing when no meal has a recipe.
// Portions alone or a method alone is enough to write an entry. Entries follow chain order, so
// Guláš comes before Toast, and they carry the meal's own spelling, not the one used to set them.
TEST(ExtraBlock, WrittenByteForByteOnlyWhenAMealHasARecipeAndReadBack) {
    // The method keeps its line breaks, an empty line and leading spaces, and the round trip must
    // reproduce all of them byte for byte.
    const std::string metoda = "Mäso opražiť.\nPodliať vodou.\n\n  Variť 2 hodiny.";
    const PripadBloku pripady[] = {
        {"none", {}, {}},
        {"portions only", {{"Guláš", 4, ""}}, {{"Guláš", 4, ""}}},
        {"method only", {{"Guláš", 0, metoda}}, {{"Guláš", 0, metoda}}},
        {"several meals",
         {{"Toast", 2, "Opiecť."}, {"Guláš", 99, metoda}},
         {{"Guláš", 99, metoda}, {"Toast", 2, "Opiecť."}}},
        {"a name that needs folding", {{"šišky S MAKOM", 6, "Piecť."}}, {{"ŠIŠKY s makom", 6, "Piecť."}}},
        {"an empty method with portions, a method without portions",
         {{"Palacinky", 1, ""}, {"Toast", 0, "x"}},
         {{"Palacinky", 1, ""}, {"Toast", 0, "x"}}},
    };
    const std::string zaklad = zakladneBajty();
    for (const PripadBloku& p : pripady) {
        SCOPED_TRACE(p.popis);
        TDatabaza db(true, true, true, "x");
        Zaklad(db);
        for (const Recept& r : p.nastavene)
            ASSERT_TRUE(db.UpravRecept(Jedlo(db, r.nazov), r.porcie, r.postup));
        const std::string obsah = test::ZapisaneBajty(db);
        // When nothing has a recipe, no block at all is expected, not an empty one.
        const std::string blok = p.zapisane.empty() ? "" : test::BlokDoplnkov({{"RCPT", Recepty(p.zapisane)}});
        EXPECT_EQ(obsah, zaklad + blok);
        EXPECT_EQ(VelkostSuboru(db), obsah.size());

        TDatabaza precitana(true, true, true, "x");
        ASSERT_TRUE(NacitajZBajtov(precitana, AkoBajty(obsah)));
        EXPECT_FALSE(precitana.PoskodeneDoplnky);
        EXPECT_EQ(Popis(precitana), Popis(db));
        EXPECT_EQ(test::ZapisaneBajty(precitana), obsah);

        // A reader of the first format stops after the meals and gets the
        // same records.
        TDatabaza zakladna(true, true, true, "x");
        // ZakladnyCitac reads only the header, foods and meals, then stops. Its records must equal
        // the writer's with recipes cleared, so the block never changes what such a reader sees.
        ASSERT_TRUE(test::ZakladnyCitac(obsah).Citaj(zakladna));
        EXPECT_EQ(Popis(zakladna), BezReceptov(db));
    }
}

// The order of the shop's sections: after the recipes, before what this
// program does not know, only when an order has been set.
TEST(ExtraBlock, TheOrderOfSectionsByteForByteAndReadBack) {
    // At 300 bytes this text is longer than a single byte can count, so its length needs more than
    // one byte of the four-byte field.
    const std::string dlhy(300, 'x');
    const struct {
        const char* popis;
        std::vector<std::string> poradie;
        bool recept;
        std::string blok;
    } pripady[] = {
        {"none", {}, false, ""},
        {"one section", {"Pečivo"}, false, test::BlokDoplnkov({{"ODDL", "\x01\0\0\0\x07\0\0\0Pečivo"s}})},
        {"several, as typed, one no food has",
         {"Zelenina", "MLIEČNE výrobky", "Ryby"},
         false,
         test::BlokDoplnkov({{"ODDL", Oddelenia({"Zelenina", "MLIEČNE výrobky", "Ryby"})}})},
        {"a long text", {dlhy}, false, test::BlokDoplnkov({{"ODDL", Oddelenia({dlhy})}})},
        {"after the recipes",
         {"Mäso", "Pečivo"},
         true,
         test::BlokDoplnkov({{"RCPT", Recepty({{"Guláš", 4, ""}})}, {"ODDL", Oddelenia({"Mäso", "Pečivo"})}})},
    };
    // When an order has been set, ODDL follows RCPT. An order of no sections, as in the first
    // case, writes nothing.
    const std::string zaklad = zakladneBajty();
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        TDatabaza db(true, true, true, "x");
        Zaklad(db);
        if (p.recept) {
            ASSERT_TRUE(db.UpravRecept(Jedlo(db, "Guláš"), 4, ""));
        }
        db.NastavPoradieOddeleni(p.poradie);
        const std::string obsah = test::ZapisaneBajty(db);
        EXPECT_EQ(obsah, zaklad + p.blok);
        EXPECT_EQ(VelkostSuboru(db), obsah.size());

        TDatabaza precitana(true, true, true, "x");
        ASSERT_TRUE(NacitajZBajtov(precitana, AkoBajty(obsah)));
        EXPECT_FALSE(precitana.PoskodeneDoplnky);
        EXPECT_TRUE(precitana.NeznameSekcie.empty());
        // The order reads back exactly as typed, including "Ryby", which no food has, and the
        // upper-case "MLIEČNE".
        EXPECT_EQ(precitana.PoradieOddeleni(), p.poradie);
        EXPECT_FALSE(precitana.MozeSpat()) << "what the file holds is no step";
        EXPECT_EQ(test::ZapisaneBajty(precitana), obsah);

        TDatabaza zakladna(true, true, true, "x");
        // The order, like the recipes, is invisible to a reader of the first format.
        ASSERT_TRUE(test::ZakladnyCitac(obsah).Citaj(zakladna));
        EXPECT_EQ(Popis(zakladna), BezReceptov(db));
    }
}

// Undo and redo of an order give back the file's bytes; unknown sections
// stay after it throughout.
TEST(ExtraBlock, UndoAndRedoOfAnOrderWriteTheBytesOfTheirState) {
    // The file carries an unknown LATR section. Setting an order puts ODDL before LATR. Undo
    // returns to the file's bytes and marks the database saved again, and redo restores the
    // order's bytes and size.
    const std::string zaklad = zakladneBajty();
    TDatabaza db(true, true, true, "x");
    ASSERT_TRUE(NacitajZBajtov(db, AkoBajty(zaklad + test::BlokDoplnkov({{"LATR", "abc"}}))));
    db.NastavPoradieOddeleni({"Zelenina", "Pečivo"});
    const std::string s = zaklad + test::BlokDoplnkov({{"ODDL", Oddelenia({"Zelenina", "Pečivo"})}, {"LATR", "abc"}});
    EXPECT_EQ(test::ZapisaneBajty(db), s);
    // A changed order makes the database unsaved until it is undone.
    EXPECT_FALSE(db.Ulozena);
    ASSERT_TRUE(db.Spat());
    EXPECT_EQ(test::ZapisaneBajty(db), zaklad + test::BlokDoplnkov({{"LATR", "abc"}}));
    EXPECT_TRUE(db.Ulozena);
    ASSERT_TRUE(db.Znova());
    EXPECT_EQ(test::ZapisaneBajty(db), s);
    EXPECT_EQ(VelkostSuboru(db), s.size());
}

// "GULAS" folds like "Guláš" and comes first, so 4 and "Variť." win over the later entry. "Neznáme
// jedlo" names no meal and is dropped without counting as damage. "toast" with nothing in it comes
// before "Toast", so Toast stays empty. The read leaves no undo step and the database saved. The
// save writes only the non-empty entries, under the meals' own names.
TEST(ExtraBlock, AnEntryGoesToTheMealWhoseNameFoldsAlikeAndTheFirstEntryWins) {
    const std::string obsah = zakladneBajty() + test::BlokDoplnkov({{"RCPT", Recepty({
                                                                                 {"GULAS", 4, "Variť."},
                                                                                 {"Guláš", 2, "Iný."},
                                                                                 {"Neznáme jedlo", 3, "x"},
                                                                                 {"toast", 0, ""},
                                                                                 {"Toast", 5, "Opiecť."},
                                                                                 {"Palacinky", 2, ""},
                                                                             })}});
    TDatabaza db(true, true, true, "x");
    ASSERT_TRUE(NacitajZBajtov(db, AkoBajty(obsah)));
    EXPECT_FALSE(db.PoskodeneDoplnky);
    EXPECT_EQ(Jedlo(db, "Guláš").Porcie, 4);
    EXPECT_EQ(Jedlo(db, "Guláš").Postup, "Variť.");
    EXPECT_EQ(Jedlo(db, "Toast").Porcie, 0);
    EXPECT_TRUE(Jedlo(db, "Toast").Postup.empty());
    EXPECT_EQ(Jedlo(db, "Palacinky").Porcie, 2);
    EXPECT_TRUE(db.Ulozena);
    EXPECT_FALSE(db.MozeSpat());
    // The methods read are lent from the file's bytes, like the other texts.
    EXPECT_FALSE(Jedlo(db, "Guláš").Postup.JeVlastny());
    // The save writes what the database holds, under the meals' own names.
    EXPECT_EQ(test::ZapisaneBajty(db),
              zakladneBajty() +
                  test::BlokDoplnkov({{"RCPT", Recepty({{"Guláš", 4, "Variť."}, {"Palacinky", 2, ""}})}}));
}

// The section tagged LATR and the tag X\0\x01Y are unknown, so both are kept as raw bytes. On
// save, known sections come first and the others follow in read order. Removing the only recipe
// drops RCPT but keeps both. A later read of a file without them clears them.
TEST(ExtraBlock, SectionsOfUnknownTagsSurviveAReadAnEditAndASave) {
    // Its zero and 0xff bytes show that an unknown section's content is copied as bytes, not as
    // text.
    const std::string oddl = "\x02\0\0\0"s + "Mäso" + "\0\xff"s;
    // A tag of a later version.
    const std::string iny = "bytes of a later version";
    const std::string zaklad = zakladneBajty();
    const std::string subor =
        zaklad + test::BlokDoplnkov({{"LATR", oddl}, {"RCPT", Recepty({{"Guláš", 4, "Variť."}})}, {"X\0\x01Y"s, iny}});
    TDatabaza db(true, true, true, "x");
    ASSERT_TRUE(NacitajZBajtov(db, AkoBajty(subor)));
    ASSERT_EQ(db.NeznameSekcie.size(), 2u);
    // Known sections first, then the others in the order they were read.
    const std::string ocakavany =
        zaklad + test::BlokDoplnkov({{"RCPT", Recepty({{"Guláš", 4, "Variť."}})}, {"LATR", oddl}, {"X\0\x01Y"s, iny}});
    EXPECT_EQ(test::ZapisaneBajty(db), ocakavany);
    EXPECT_EQ(VelkostSuboru(db), ocakavany.size());

    // Portions 0 and an empty method remove the recipe, and with it the RCPT section.
    ASSERT_TRUE(db.UpravRecept(Jedlo(db, "Guláš"), 0, ""));
    const std::string bezReceptov = zaklad + test::BlokDoplnkov({{"LATR", oddl}, {"X\0\x01Y"s, iny}});
    EXPECT_EQ(test::ZapisaneBajty(db), bezReceptov);
    EXPECT_EQ(VelkostSuboru(db), bezReceptov.size());

    TDatabaza znova(true, true, true, "x");
    ASSERT_TRUE(NacitajZBajtov(znova, AkoBajty(bezReceptov)));
    EXPECT_EQ(test::ZapisaneBajty(znova), bezReceptov);
    // Another file read replaces them.
    ASSERT_TRUE(NacitajZBajtov(znova, AkoBajty(zaklad)));
    EXPECT_TRUE(znova.NeznameSekcie.empty());
    EXPECT_EQ(test::ZapisaneBajty(znova), zaklad);
}

// Bytes after the meals that do not start a valid block are ignored, and they do not mark the
// block as damaged. The cases are "ZV junk", "ZVE", "ZVEX" alone, "ZVEX" with only three bytes of
// the number after it, that number as 2 instead of 1, and a lower-case "zvex".
TEST(ExtraBlock, BytesThatDoNotBeginAsTheBlockAreIgnoredWithoutAWord) {
    const std::string zaklad = zakladneBajty();
    const std::string recepty = Recepty({{"Guláš", 4, ""}});
    for (const std::string& za : {"ZV junk"s, "ZVE"s, "ZVEX"s, "ZVEX\x01\0\0"s,
                                  Subor().Bajty("ZVEX").Cislo(2).Cislo(1).Bajty("RCPT").Text(recepty).Obsah(),
                                  Subor().Bajty("zvex").Cislo(1).Cislo(1).Bajty("RCPT").Text(recepty).Obsah()}) {
        SCOPED_TRACE(testing::PrintToString(za));
        TDatabaza db(true, true, true, "x");
        ASSERT_TRUE(NacitajZBajtov(db, AkoBajty(zaklad + za)));
        EXPECT_FALSE(db.PoskodeneDoplnky);
        // The recipe inside the ignored bytes is not applied, and the save writes only the base.
        EXPECT_EQ(Jedlo(db, "Guláš").Porcie, 0);
        EXPECT_EQ(test::ZapisaneBajty(db), zaklad);
    }
}

// Each block is damaged at one level: the block's start, a section's framing, RCPT content or ODDL
// content. Portions of 100 or -1 are refused, while 99 was accepted above. A method one byte over
// NajdlhsiPostup is refused. A repeated RCPT or ODDL counts as damage, and so does damage after a
// good LATR section.
std::vector<std::pair<const char*, std::string>> poskodeneBloky() {
    // A block is "ZVEX", the number 1, then the section count. Each section is a four-byte tag
    // followed by its content as a length-prefixed text.
    const auto blok = [](int32_t sekcii) { return Subor().Bajty("ZVEX").Cislo(1).Cislo(sekcii); };
    const auto recepty = [&](const std::string& obsah) { return blok(1).Bajty("RCPT").Text(obsah).Obsah(); };
    // This starts an RCPT entry, count 1 and the name Guláš, ready for portions and a method.
    const auto zaznam = [] { return Subor().Cislo(1).Text("Guláš"); };
    const auto oddelenia = [&](const std::string& obsah) { return blok(1).Bajty("ODDL").Text(obsah).Obsah(); };
    return {
        {"no section count", Subor().Bajty("ZVEX").Cislo(1).Obsah()},
        {"more sections than the bytes hold", blok(5).Bajty("RCPT").Text(Recepty({})).Obsah()},
        {"negative section count", blok(-1).Obsah()},
        {"cut in a tag", blok(1).Bajty("RC").Obsah()},
        {"a section runs past the end", blok(1).Bajty("RCPT").Cislo(100).Bajty("abc").Obsah()},
        {"negative section length", blok(1).Bajty("LATR").Cislo(-4).Obsah()},
        {"a recipe count larger than the section", recepty(Subor().Cislo(1000).Text("Guláš").Obsah())},
        {"negative recipe count", recepty(Subor().Cislo(-1).Obsah())},
        {"a name runs past the section", recepty(Subor().Cislo(1).Cislo(50).Bajty("Guláš").Cislo(0).Cislo(0).Obsah())},
        {"portions 100", recepty(zaznam().Cislo(100).Text("").Obsah())},
        {"negative portions", recepty(zaznam().Cislo(-1).Text("").Obsah())},
        {"a method over its limit", recepty(zaznam().Cislo(4).Text(std::string(NajdlhsiPostup + 1, 'a')).Obsah())},
        {"a method runs past the section", recepty(zaznam().Cislo(4).Cislo(10).Bajty("abc").Obsah())},
        {"bytes left over in the section", recepty(zaznam().Cislo(4).Text("").Bajty("x").Obsah())},
        {"a second recipe section",
         blok(2).Bajty("RCPT").Text(Recepty({{"Guláš", 4, ""}})).Bajty("RCPT").Text(Recepty({})).Obsah()},
        {"a good section, then damage",
         blok(2).Bajty("LATR").Text("abc").Bajty("RCPT").Text(Subor().Cislo(1).Obsah()).Obsah()},
        {"an order count larger than the section", oddelenia(Subor().Cislo(3).Text("Pečivo").Obsah())},
        {"negative order count", oddelenia(Subor().Cislo(-1).Obsah())},
        {"an order text runs past the section", oddelenia(Subor().Cislo(1).Cislo(20).Bajty("Pečivo").Obsah())},
        {"bytes left over after the order", oddelenia(Subor().Cislo(1).Text("Pečivo").Bajty("x").Obsah())},
        {"a second order section",
         blok(2).Bajty("ODDL").Text(Oddelenia({"A"})).Bajty("ODDL").Text(Oddelenia({"B"})).Obsah()},
    };
}

// With any damaged block the file still opens, as clean records with the report set. Unknown
// sections read before the damage are not kept, and the database stays saved. The next save writes
// only the base bytes, and reading a good file clears the report.
TEST(ExtraBlock, ADamagedBlockOpensTheRecordsWithoutAnyExtraAndIsReported) {
    const std::string zaklad = zakladneBajty();
    TDatabaza bezBloku(true, true, true, "x");
    ASSERT_TRUE(NacitajZBajtov(bezBloku, AkoBajty(zaklad)));
    for (const auto& [popis, blok] : poskodeneBloky()) {
        SCOPED_TRACE(popis);
        TDatabaza db(true, true, true, "x");
        ASSERT_TRUE(NacitajZBajtov(db, AkoBajty(zaklad + blok)));
        EXPECT_TRUE(db.PoskodeneDoplnky);
        EXPECT_EQ(Popis(db), Popis(bezBloku));
        EXPECT_TRUE(db.NeznameSekcie.empty());
        EXPECT_TRUE(db.Ulozena);
        // The next save writes what the database holds: here nothing.
        EXPECT_EQ(test::ZapisaneBajty(db), zaklad);
        // A good file read next clears the report.
        ASSERT_TRUE(NacitajZBajtov(db, AkoBajty(zaklad)));
        EXPECT_FALSE(db.PoskodeneDoplnky);
    }
}

// Whatever one cut or one damaged byte of the block does, the records open
// as the first format reads them, and what opens saves and reads back to the
// same bytes.
TEST(ExtraBlock, EveryCutAndDamagedByteOfTheBlockKeepsTheRecords) {
    // The source carries every kind of section: two recipes, an order, and an unknown LATR pushed
    // in directly. Every part of its block can therefore be cut or damaged.
    TDatabaza zdroj(true, true, true, "x");
    Zaklad(zdroj);
    zdroj.UpravRecept(Jedlo(zdroj, "Guláš"), 4, "Variť.");
    zdroj.UpravRecept(Jedlo(zdroj, "Toast"), 0, "Opiecť.");
    zdroj.NastavPoradieOddeleni({"Zelenina", "Pečivo"});
    zdroj.NeznameSekcie.push_back({"LATR", "ab"});
    const std::string obsah = test::ZapisaneBajty(zdroj);
    const std::string zaklad = zakladneBajty();
    const std::string zaznamy = BezReceptov(zdroj);
    // Every variant must open and hold the first-format records. Its save must read back without
    // the damage report and save to the same bytes again.
    const auto over = [&](const std::string& bajty) {
        TDatabaza db(true, true, true, "x");
        ASSERT_TRUE(NacitajZBajtov(db, AkoBajty(bajty)));
        ASSERT_EQ(BezReceptov(db), zaznamy);
        const std::string znova = test::ZapisaneBajty(db);
        TDatabaza db2(true, true, true, "x");
        ASSERT_TRUE(NacitajZBajtov(db2, AkoBajty(znova)));
        ASSERT_FALSE(db2.PoskodeneDoplnky);
        ASSERT_EQ(test::ZapisaneBajty(db2), znova);
    };
    // Cuts start at the base length, where the file is just the records, and stop one byte short
    // of the whole.
    for (std::size_t dlzka = zaklad.size(); dlzka < obsah.size(); ++dlzka) {
        SCOPED_TRACE(testing::Message() << "cut at " << dlzka);
        over(obsah.substr(0, dlzka));
    }
    // Only bytes of the block are damaged here, since damage to the records is covered by the
    // format tests.
    for (std::size_t i = zaklad.size(); i < obsah.size(); ++i) {
        for (const uint8_t maska : {0x01, 0x80, 0xFF}) {
            SCOPED_TRACE(testing::Message() << "byte " << i << " mask " << int(maska));
            std::string poskodeny = obsah;
            poskodeny[i] = static_cast<char>(poskodeny[i] ^ maska);
            over(poskodeny);
        }
    }
}

// A method read from the file is lent from its bytes. An edit makes the method own its bytes. Undo
// brings back the lent "Variť." and the saved mark.
TEST(ExtraBlock, AnEditedMethodOwnsItsBytesAndUndoLendsTheFilesAgain) {
    TDatabaza zdroj(true, true, true, "x");
    Zaklad(zdroj);
    zdroj.UpravRecept(Jedlo(zdroj, "Guláš"), 4, "Variť.");
    TDatabaza db(true, true, true, "x");
    ASSERT_TRUE(NacitajZBajtov(db, AkoBajty(test::ZapisaneBajty(zdroj))));
    ASSERT_FALSE(Jedlo(db, "Guláš").Postup.JeVlastny());
    ASSERT_TRUE(db.UpravRecept(Jedlo(db, "Guláš"), 4, "Piecť."));
    EXPECT_TRUE(Jedlo(db, "Guláš").Postup.JeVlastny());
    ASSERT_TRUE(db.Spat());
    EXPECT_EQ(Jedlo(db, "Guláš").Postup, "Variť.");
    EXPECT_FALSE(Jedlo(db, "Guláš").Postup.JeVlastny());
    EXPECT_TRUE(db.Ulozena);
}

} // namespace

// The days the meals were last cooked in the extra block: written byte for
// byte only when a meal has been cooked, read back onto the meals, and a
// damaged section costing nothing of the records.

#include "test_files.h"

#include "core/folding.h"
#include "storage/database_reader.h"
#include "storage/database_size.h"
#include "storage/database_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace std::string_literals;
using test::AkoBajty;
using test::Popis;
using test::Subor;

namespace {

// These three meals, with no food, are the records every case adds cooked days to.
void Zaklad(TDatabaza& db) {
    db.Nazov = "Domov";
    db.PridajJedlo("Toast", "", "Chlieb 2 ks", "", false);
    db.PridajJedlo("Guláš", "Hlavné", "Mäso 50 dag", "", false);
    db.PridajJedlo("ŠIŠKY s makom", "", "Múka 50 dag", "", false);
}

// These are the bytes of the records alone. Each expected file below is these bytes followed by a
// block, or nothing.
std::string zakladneBajty() {
    TDatabaza db(true, true, true, "x");
    Zaklad(db);
    return test::ZapisaneBajty(db);
}

using Varenia = std::vector<std::pair<std::string, int32_t>>;

// A block with one section of this tag and content.
std::string Obsah(const Varenia& varenia) {
    // This builds the content of a cooked-days section: the entry count, then each entry as its
    // name text and its day as a number. It is wrapped into a block only by BlokDoplnkov.
    Subor s;
    s.Cislo(static_cast<int32_t>(varenia.size()));
    for (const auto& [nazov, den] : varenia)
        s.Text(nazov).Cislo(den);
    return s.Obsah();
}

// The name is folded before the lookup, so a case may name a meal as "šišky S MAKOM" and still
// reach "ŠIŠKY s makom".
TJedlo& Jedlo(const TDatabaza& db, const std::string& nazov) {
    return *db.NajdiJedlo(BezDiakritiky(nazov));
}

} // namespace

// Each case sets days on a fresh copy of the records, then expects the base bytes plus exactly the
// given block. There is no block at all when nothing was cooked. Entries follow chain order, so
// ŠIŠKY comes before Toast whatever order they were set in. In the one-meal case the name's length
// is 7 because á and š take two bytes each in UTF-8.
TEST(CookedSection, WrittenByteForByteInChainOrderOnlyWhenAMealWasCookedAndReadBack) {
    const struct {
        const char* popis;
        Varenia nastavene;
        bool poradie;
        std::string blok;
    } pripady[] = {
        {"none", {}, false, ""},
        {"one meal",
         {{"Guláš", 20261212}},
         false,
         test::BlokDoplnkov({{"VARE", "\x01\0\0\0\x07\0\0\0Guláš\x5c\x29\x35\x01"s}})},
        {"several, in chain order, the name as the meal holds it",
         {{"toast", 20260101}, {"šišky S MAKOM", 20251231}},
         false,
         test::BlokDoplnkov({{"VARE", Obsah({{"ŠIŠKY s makom", 20251231}, {"Toast", 20260101}})}})},
        {"after the order of sections",
         {{"Toast", 20261217}},
         true,
         test::BlokDoplnkov(
             {{"ODDL", Subor().Cislo(1).Text("Pečivo").Obsah()}, {"VARE", Obsah({{"Toast", 20261217}})}})},
    };
    const std::string zaklad = zakladneBajty();
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        TDatabaza db(true, true, true, "x");
        Zaklad(db);
        // The order of sections is set only in the last case. There it shows that its ODDL section
        // is written before VARE.
        if (p.poradie)
            db.NastavPoradieOddeleni({"Pečivo"});
        // The names are given in another case and order than the file holds. The expected bytes
        // carry the meals' own spelling.
        for (const auto& [nazov, den] : p.nastavene)
            db.NastavNaposledyVarene(Jedlo(db, nazov), den);
        const std::string obsah = test::ZapisaneBajty(db);
        EXPECT_EQ(obsah, zaklad + p.blok);
        // The size is computed without writing, and it must match the written length to the byte.
        EXPECT_EQ(VelkostSuboru(db), obsah.size());

        TDatabaza precitana(true, true, true, "x");
        ASSERT_TRUE(NacitajZBajtov(precitana, AkoBajty(obsah)));
        EXPECT_FALSE(precitana.PoskodeneDoplnky);
        EXPECT_TRUE(precitana.NeznameSekcie.empty());
        EXPECT_EQ(Popis(precitana), Popis(db));
        EXPECT_FALSE(precitana.MozeSpat()) << "what the file holds is no step";
        // Saving what was read reproduces the file. A read and a save therefore lose nothing of
        // the section.
        EXPECT_EQ(test::ZapisaneBajty(precitana), obsah);
    }
}

// "GULÁŠ" and "Guláš" fold alike, so the first entry, 20260303, wins over the second. "Rizoto"
// names no meal and is dropped without marking the block as damaged. "toast" reaches Toast. ŠIŠKY
// has no entry, so its day stays 0.
TEST(CookedSection, AnEntryGoesToTheMealWhoseNameFoldsAlikeTheFirstWinsAndAnUnknownOneIsDropped) {
    const std::string bajty =
        zakladneBajty() +
        test::BlokDoplnkov(
            {{"VARE", Obsah({{"GULÁŠ", 20260303}, {"Guláš", 20260404}, {"Rizoto", 20260505}, {"toast", 20260606}})}});
    TDatabaza db(true, true, true, "x");
    ASSERT_TRUE(NacitajZBajtov(db, AkoBajty(bajty)));
    EXPECT_FALSE(db.PoskodeneDoplnky);
    EXPECT_EQ(Jedlo(db, "Guláš").NaposledyVarene, 20260303);
    EXPECT_EQ(Jedlo(db, "Toast").NaposledyVarene, 20260606);
    EXPECT_EQ(Jedlo(db, "ŠIŠKY s makom").NaposledyVarene, 0);
}

// Each case is one malformed cooked-days section. The file still opens. PoskodeneDoplnky is set,
// the records match a read of the base alone, and the next save writes only the base. So nothing
// of a damaged section survives, not even its valid entries.
TEST(CookedSection, ADamagedSectionOpensTheRecordsWithoutAnyExtra) {
    const std::string zaklad = zakladneBajty();
    const auto sekcia = [](const std::string& obsah) { return test::BlokDoplnkov({{"VARE", obsah}}); };
    const auto zaznam = [] { return Subor().Cislo(1).Text("Guláš"); };
    // Days are checked as calendar dates, so day 0, a negative day, month 13 and 30 February all
    // count as damage. A second VARE section is damage too, even when each one is well formed.
    const std::pair<const char*, std::string> pripady[] = {
        {"a count larger than the section", sekcia(Subor().Cislo(5).Text("Guláš").Cislo(20260101).Obsah())},
        {"negative count", sekcia(Subor().Cislo(-1).Obsah())},
        {"a name runs past the section", sekcia(Subor().Cislo(1).Cislo(40).Bajty("Guláš").Cislo(1).Obsah())},
        {"no day", sekcia(zaznam().Obsah())},
        {"day 0", sekcia(zaznam().Cislo(0).Obsah())},
        {"a negative day", sekcia(zaznam().Cislo(-20260101).Obsah())},
        {"month 13", sekcia(zaznam().Cislo(20261301).Obsah())},
        {"30 February", sekcia(zaznam().Cislo(20260230).Obsah())},
        {"bytes left over", sekcia(zaznam().Cislo(20260101).Bajty("x").Obsah())},
        {"a second section",
         test::BlokDoplnkov({{"VARE", Obsah({{"Guláš", 20260101}})}, {"VARE", Obsah({{"Toast", 20260101}})}})},
    };
    // This is the baseline every damaged case is compared with: the records read without any
    // block.
    TDatabaza bezBloku(true, true, true, "x");
    ASSERT_TRUE(NacitajZBajtov(bezBloku, AkoBajty(zaklad)));
    for (const auto& [popis, blok] : pripady) {
        SCOPED_TRACE(popis);
        TDatabaza db(true, true, true, "x");
        ASSERT_TRUE(NacitajZBajtov(db, AkoBajty(zaklad + blok)));
        EXPECT_TRUE(db.PoskodeneDoplnky);
        EXPECT_EQ(Popis(db), Popis(bezBloku));
        EXPECT_EQ(test::ZapisaneBajty(db), zaklad);
    }
}

// Every cut of the section's bytes opens the records whole and saves to
// bytes that read back alike.
TEST(CookedSection, EveryCutOfTheSectionKeepsTheRecords) {
    // The source has two cooked days, so its block holds one section with two entries to cut
    // through.
    TDatabaza zdroj(true, true, true, "x");
    Zaklad(zdroj);
    zdroj.NastavNaposledyVarene(Jedlo(zdroj, "Guláš"), 20261212);
    zdroj.NastavNaposledyVarene(Jedlo(zdroj, "Toast"), 20240229);
    const std::string obsah = test::ZapisaneBajty(zdroj);
    const std::string zaklad = zakladneBajty();
    TDatabaza bezBloku(true, true, true, "x");
    ASSERT_TRUE(NacitajZBajtov(bezBloku, AkoBajty(zaklad)));
    // A cut can fall anywhere from the first byte after the meals up to one byte short of the
    // whole file. That covers a missing block, a partial block header and a partial section. Every
    // cut must read as the bare records and save as the base bytes.
    for (std::size_t dlzka = zaklad.size(); dlzka < obsah.size(); ++dlzka) {
        SCOPED_TRACE(testing::Message() << "cut at " << dlzka);
        TDatabaza db(true, true, true, "x");
        ASSERT_TRUE(NacitajZBajtov(db, AkoBajty(obsah.substr(0, dlzka))));
        ASSERT_EQ(Popis(db), Popis(bezBloku));
        ASSERT_EQ(test::ZapisaneBajty(db), zaklad);
    }
}

// The table reader and writer against the cases of RFC 4180 and what
// spreadsheets write beside it.

#include "exchange/csv_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TZaznamy = std::vector<std::vector<std::string>>;

TZaznamy precitaj(std::string_view bajty, char oddelovac = ',') {
    TCitacCsv citac(bajty, oddelovac);
    TZaznamy v;
    std::vector<std::string> polia;
    bool neuzavrete = false;
    while (citac.Dalsi(polia, neuzavrete) == TCitacCsv::TStav::Zaznam) {
        EXPECT_FALSE(neuzavrete) << bajty;
        v.push_back(polia);
    }
    return v;
}

TEST(CsvTable, ReadsTheCasesOfRfc4180) {
    struct TPripad {
        const char* bajty;
        TZaznamy zaznamy;
    };
    const TPripad pripady[] = {
        // 2.1, 2.2: CR LF between records, the last one with or without it.
        {"aaa,bbb,ccc\r\nzzz,yyy,xxx\r\n", {{"aaa", "bbb", "ccc"}, {"zzz", "yyy", "xxx"}}},
        {"aaa,bbb,ccc\r\nzzz,yyy,xxx", {{"aaa", "bbb", "ccc"}, {"zzz", "yyy", "xxx"}}},
        // 2.5: quotes around any field.
        {"\"aaa\",\"bbb\",\"ccc\"\r\nzzz,yyy,xxx", {{"aaa", "bbb", "ccc"}, {"zzz", "yyy", "xxx"}}},
        // 2.6: line breaks, quotes and separators inside quotes.
        {"\"aaa\",\"b\r\nbb\",\"ccc\"\r\nzzz,yyy,xxx", {{"aaa", "b\r\nbb", "ccc"}, {"zzz", "yyy", "xxx"}}},
        {"\"a,a\",\"b\nb\"", {{"a,a", "b\nb"}}},
        // 2.7: a doubled quote is one quote.
        {"\"aaa\",\"b\"\"bb\",\"ccc\"", {{"aaa", "b\"bb", "ccc"}}},
        {"\"\"\"\"", {{"\""}}},
        // Empty fields, at the ends too.
        {",,\r\n", {{"", "", ""}}},
        {"\"\",x", {{"", "x"}}},
        // LF alone and CR alone end a record as well.
        {"a\nb\rc\r\n", {{"a"}, {"b"}, {"c"}}},
        // An empty line is a record of one empty field.
        {"a\r\n\r\nb", {{"a"}, {""}, {"b"}}},
        // Blanks belong to the field; bytes after a closing quote too.
        {" a , b ", {{" a ", " b "}}},
        {"\"a\"b,c", {{"ab", "c"}}},
    };
    for (const TPripad& p : pripady)
        EXPECT_EQ(precitaj(p.bajty), p.zaznamy) << p.bajty;
}

// Fields are scanned several bytes at a time: a field of any length ends at
// its separator, a line break or the end of the bytes, wherever that falls.
TEST(CsvTable, FieldsOfEveryLengthEndWhereTheyEnd) {
    for (char oddelovac : {';', ',', '\t'})
        for (std::size_t dlzka = 0; dlzka <= 20; ++dlzka) {
            const std::string pole = std::string("ľadový čaj s citrónom").substr(0, dlzka);
            const std::string d(1, oddelovac);
            const std::string bajty = pole + d + pole + "\r\n" + pole + "\n" + pole + d + "x" + "\r" + pole;
            TZaznamy zaznamy = {{pole, pole}, {pole}, {pole, "x"}};
            // Nothing after the last line break is no record.
            if (!pole.empty())
                zaznamy.push_back({pole});
            EXPECT_EQ(precitaj(bajty, oddelovac), zaznamy) << dlzka << " " << int(oddelovac);
        }
    // A short record after a long one has only its own fields.
    EXPECT_EQ(precitaj("prvé pole,druhé pole,tretie\nx\n"), (TZaznamy{{"prvé pole", "druhé pole", "tretie"}, {"x"}}));
}

TEST(CsvTable, CountsRecordsAndTellsAnUnclosedQuote) {
    TCitacCsv citac("a\r\n\"b\r\nc\"\r\n\"d", ',');
    std::vector<std::string> polia;
    bool neuzavrete = false;
    ASSERT_EQ(citac.Dalsi(polia, neuzavrete), TCitacCsv::TStav::Zaznam);
    EXPECT_EQ(citac.Cislo(), 1u);
    ASSERT_EQ(citac.Dalsi(polia, neuzavrete), TCitacCsv::TStav::Zaznam);
    EXPECT_EQ(citac.Cislo(), 2u) << "a record with a line break in it is one row";
    EXPECT_FALSE(neuzavrete);
    ASSERT_EQ(citac.Dalsi(polia, neuzavrete), TCitacCsv::TStav::Zaznam);
    EXPECT_EQ(citac.Cislo(), 3u);
    EXPECT_TRUE(neuzavrete);
    EXPECT_EQ(polia, std::vector<std::string>{"d"});
    EXPECT_EQ(citac.Dalsi(polia, neuzavrete), TCitacCsv::TStav::Koniec);
}

TEST(CsvTable, StopsAtARecordTooLong) {
    for (const std::string& dlhy :
         {std::string(NajdlhsiRiadokCsv + 1, 'x'), "\"" + std::string(NajdlhsiRiadokCsv + 1, 'x') + "\"",
          std::string(NajdlhsiRiadokCsv / 2, 'x') + ";" + std::string(NajdlhsiRiadokCsv / 2 + 2, 'y')}) {
        const std::string bajty = "a;b\r\n" + dlhy + "\r\nc;d\r\n";
        TCitacCsv citac(bajty, ';');
        std::vector<std::string> polia;
        bool neuzavrete = false;
        ASSERT_EQ(citac.Dalsi(polia, neuzavrete), TCitacCsv::TStav::Zaznam);
        EXPECT_EQ(citac.Dalsi(polia, neuzavrete), TCitacCsv::TStav::PrilisDlhy);
        EXPECT_EQ(citac.Cislo(), 2u);
    }
}

TEST(CsvTable, WritesFieldsThatReadBackAlike) {
    const std::vector<std::string> polia = {
        "",        "obyčajné", "s;bodkočiarkou", "s \"úvodzovkami\"", "riadok\r\nďalší",
        "len\nLF", " okraje ", "čiarka, áno",    "'apostrof"};
    std::string riadok;
    for (std::size_t i = 0; i < polia.size(); ++i) {
        if (i > 0)
            riadok += ';';
        PridajPoleCsv(riadok, polia[i], ';');
    }
    EXPECT_EQ(precitaj(riadok, ';'), TZaznamy{polia});
    std::string jednoduche;
    PridajPoleCsv(jednoduche, "Múka", ';');
    EXPECT_EQ(jednoduche, "Múka") << "quotes only where needed";
}

TEST(CsvTable, GuardsFormulasBothWays) {
    struct TPripad {
        const char* text;
        const char* zapisany;
    };
    const TPripad pripady[] = {
        {"=SUM(A1)", "'=SUM(A1)"}, {"+420", "'+420"},      {"-5 ks", "'-5 ks"},
        {"@meno", "'@meno"},       {"\tx", "'\tx"},        {"\rx", "'\rx"},
        {"Múka", "Múka"},          {"'citát'", "'citát'"}, {"", ""},
        {"'=už", "''=už"},
    };
    for (const TPripad& p : pripady) {
        EXPECT_EQ(OchranVzorec(p.text), p.zapisany) << p.text;
        EXPECT_EQ(BezOchranyVzorca(OchranVzorec(p.text)), p.text) << p.text;
    }
    EXPECT_EQ(BezOchranyVzorca("'citát'"), "'citát'") << "an apostrophe before anything else stays";
}

TEST(CsvTable, FindsTheSeparatorInTheHeader) {
    EXPECT_EQ(NajdiOddelovac("Názov;Kategória;Množstvo"), ';');
    EXPECT_EQ(NajdiOddelovac("Name,Category,Quantity\r\na;b;c;d;e"), ',') << "the header line alone counts";
    EXPECT_EQ(NajdiOddelovac("Name\tUnit"), '\t');
    EXPECT_EQ(NajdiOddelovac("\"a;b;c\",Unit"), ',') << "not what stands in quotes";
    EXPECT_EQ(NajdiOddelovac("Názov"), ';');
}

TEST(CsvTable, TellsTextFromBinary) {
    EXPECT_TRUE(JeTextUtf8("Šťavnatá hruška; ÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ 😀"));
    EXPECT_FALSE(JeTextUtf8(std::string_view("a\0b", 3)));
    for (const char* zle : {"\xC3", "\xC3\x28", "\xE2\x82", "\xED\xA0\x80", "\xC0\xAF", "\xF5\x80\x80\x80", "\xFF"}) {
        EXPECT_FALSE(JeTextUtf8(zle)) << "bytes of a file saved in another code page, or no text at all";
        // Found as well amid long runs of plain letters and of accented ones.
        EXPECT_FALSE(JeTextUtf8(std::string("Mlieko;Nápoje;") + zle + ";ks;obrazok.png")) << zle;
        EXPECT_FALSE(JeTextUtf8(std::string("ľščťžýáíé") + zle)) << zle;
    }
    EXPECT_FALSE(JeTextUtf8(std::string_view("Mlieko;Nápoje;12\0;ks;", 22)));
    EXPECT_TRUE(JeTextUtf8("Mlieko;Nápoje;12;ks;obrazok.png\r\nĽadový čaj;Nápoje;3;l;\r\n"));
    EXPECT_EQ(BezZnackyPoradia("\xEF\xBB\xBFNázov"), "Názov");
    EXPECT_EQ(BezZnackyPoradia("Názov"), "Názov");
}

} // namespace

/*
 * Checks the rules for text typed into the food and meal editors: reading a signed 32-bit
 * quantity, the length checks on each editor field, writing a decimal quantity as a whole number
 * in a smaller unit, splitting typed ingredients into pieces, and reading those pieces into the
 * form the database stores. Most tests are tables of input and expected result, and each failure
 * prints the input. A randomized test ties these together: the text PrecitajNapisanePotraviny
 * reads must come back unchanged after NacitajZoznamPotravin and ZoznamPotravinAkoText, and the
 * read and unread pieces must together match KusyPotravin's count. The last test checks the
 * wording and size limits of the question shown when some pieces are not read.
 */
#include "core/ingredients.h"
#include "core/input_rules.h"
#include "core/records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// The cases accept only ASCII decimal digits after at most one sign. Leading zeros do not count
// against the range, so twenty-four characters ending in 2147483647 still fit, while 2147483648 is
// one past INT32_MAX and fails. Blanks on either side, hex and exponent forms all fail.
TEST(InputRules, QuantityIsASignAndDecimalDigitsWithin32Bits) {
    const struct {
        const char* text;
        std::optional<int32_t> hodnota;
    } pripady[] = {
        {"0", 0},
        {"-1", -1},
        {"-20", -20},
        {"+7", 7},
        {"-0", 0},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"000000000000002147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"+-1", std::nullopt},
        {"--1", std::nullopt},
        {"1.5", std::nullopt},
        {"1,5", std::nullopt},
        {"desať", std::nullopt},
        {"12a", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"0x10", std::nullopt},
        {"1e3", std::nullopt},
        {"\xD9\xA3", std::nullopt}, // an Arabic-Indic digit three
    };
    // The input is quoted in the failure message so that a leading or trailing blank shows.
    for (const auto& p : pripady)
        EXPECT_EQ(NacitajMnozstvo(p.text), p.hodnota) << '"' << p.text << '"';
}

// Lengths are counted in characters, not bytes, as the Čaj and Čý rows show. Name and non-empty
// category need three characters. The category and image may be empty. The quantity must be one
// NacitajMnozstvo accepts, and the unit flag must be set. An image name of two characters fails
// and one of three passes.
TEST(InputRules, FoodFieldsInTheEditorsOrder) {
    const struct {
        const char *nazov, *kategoria, *mnozstvo;
        bool jednotka;
        const char* obrazok;
        bool spravne;
    } pripady[] = {
        {"Ryža", "", "1", true, "", true},
        {"Čaj", "", "1", true, "", true}, // three letters, four bytes
        {"Čý", "", "1", true, "", false}, // two letters, four bytes
        {"ab", "", "1", true, "", false},
        {"   ", "", "1", true, "", true}, // blanks count
        {"Ryža", "Ov", "1", true, "", false},
        {"Ryža", "Ovo", "1", true, "", true},
        {"Ryža", "Žľť", "1", true, "", true},
        {"Ryža", "", "", true, "", false},
        {"Ryža", "", "2147483647", true, "", true},
        {"Ryža", "", "2147483648", true, "", false},
        {"Ryža", "", "1", false, "", false},
        {"Ryža", "", "1", true, "a.", false},
        {"Ryža", "", "1", true, "a.b", true},
        {"Ryža", "", "1", true, "\xF0\x9F\x8D\x8E.", false}, // two characters, one outside the BMP
    };
    for (const auto& p : pripady)
        EXPECT_EQ(SuUdajePotravinySpravne(p.nazov, p.kategoria, p.mnozstvo, p.jednotka, p.obrazok), p.spravne)
            << p.nazov << " | " << p.kategoria << " | " << p.mnozstvo << " | " << p.jednotka << " | " << p.obrazok;
}

// Name and category follow the same three-character minimum as for a food. The ingredient text is
// only held to a minimum of seven characters: "Mäso 10" passes and "Ryža 1" fails at six.
TEST(InputRules, MealFieldsInTheEditorsOrder) {
    const struct {
        const char *nazov, *kategoria, *obrazok, *potraviny;
        bool spravne;
    } pripady[] = {
        {"Guláš", "", "", "Mäso 1 kg", true},
        {"Guláš", "", "", "Mäso 10", true}, // seven characters: the syntax is the database's to judge
        {"Guláš", "", "", "Ryža 1", false},
        {"Guláš", "", "", "Ryža\n1 g", true},
        {"Guláš", "", "", "Čaj 1 l", true}, // seven characters, eight bytes
        {"Guláš", "", "", "Čaj 1l", false}, // six characters, seven bytes
        {"Ňň", "", "", "Mäso 1 kg", false},
        {"Ňňň", "", "", "Mäso 1 kg", true},
        {"Guláš", "Hl", "", "Mäso 1 kg", false},
        {"Guláš", "Hlá", "", "Mäso 1 kg", true},
        {"Guláš", "", "g.", "Mäso 1 kg", false},
        {"Guláš", "", "g.p", "Mäso 1 kg", true},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(SuUdajeJedlaSpravne(p.nazov, p.kategoria, p.obrazok, p.potraviny), p.spravne)
            << p.nazov << " | " << p.kategoria << " | " << p.obrazok << " | " << p.potraviny;
}

using Kusy = std::vector<std::string>;

// The expected unit is the largest of the same family in which the value has no fraction. For
// example, 0,5 l is not whole in l but is 5 in dl, while 0,05 l needs ml and gives 50. Comma and
// point both work as the separator. Nothing is smaller than g, ml or ks. The result must fit 32
// bits: 2147483,647 kg is INT32_MAX grams, and one gram more fails.
TEST(InputRules, DecimalQuantityIsWrittenInTheLargestUnitWhereItIsWhole) {
    const struct {
        const char *cislo, *jednotka;
        std::optional<std::pair<int32_t, std::string>> cele;
    } pripady[] = {
        {"0,5", "l", {{5, "dl"}}},
        {"1.5", "kg", {{150, "dag"}}},
        {"0,25", "kg", {{25, "dag"}}},
        {"0,001", "kg", {{1, "g"}}},
        {"1,0", "kg", {{1, "kg"}}},
        {"2,50", "l", {{25, "dl"}}},
        {"0,05", "l", {{50, "ml"}}},
        {"0.5", "dl", {{50, "ml"}}},
        {"1,5", "dag", {{15, "g"}}},
        {"1,2340", "kg", {{1234, "g"}}}, // trailing zeros do not count
        {"2,0", "ks", {{2, "ks"}}},
        {"0,0", "g", {{0, "g"}}},
        {"-0,5", "l", {{-5, "dl"}}},
        {"+1,5", "kg", {{150, "dag"}}},
        {"2147483,647", "kg", {{2147483647, "g"}}},
        {"-2147483,648", "kg", {{INT32_MIN, "g"}}},
        // Whole in no unit of the family.
        {"0,5", "ks", std::nullopt},
        {"1,2345", "kg", std::nullopt},
        {"0,5", "g", std::nullopt},
        {"1,5", "ml", std::nullopt},
        // Beyond 32 bits in the unit where it would be whole.
        {"2147483,648", "kg", std::nullopt},
        {"99999999999,5", "l", std::nullopt},
        // Not a decimal number, or no unit of the seven.
        {"5", "l", std::nullopt},
        {",5", "l", std::nullopt},
        {"5,", "l", std::nullopt},
        {"1,5,0", "l", std::nullopt},
        {"1 ,5", "l", std::nullopt},
        {"1,5 ", "l", std::nullopt},
        {"", "l", std::nullopt},
        {"0,5", "L", std::nullopt},
        {"0,5", "bal", std::nullopt},
    };
    for (const auto& p : pripady) {
        const auto cele = PrevedDesatinneMnozstvo(p.cislo, p.jednotka);
        // ASSERT stops this case before *p.cele is read if only one side holds a value.
        ASSERT_EQ(cele.has_value(), p.cele.has_value()) << p.cislo << ' ' << p.jednotka;
        if (cele) {
            // Wrapping the unit in std::string makes the pair compare by content.
            EXPECT_EQ(std::make_pair(cele->Mnozstvo, std::string(cele->Jednotka)), *p.cele)
                << p.cislo << ' ' << p.jednotka;
        }
    }
}

// Pieces end at each LF and at each comma that does not have a digit on both sides, so "0,5" stays
// whole and "2, 5" splits. Pieces are not trimmed: a leading blank and a CR before LF stay. A
// piece of only blanks and control characters is dropped, but a piece of two quotes is kept.
TEST(InputRules, PiecesEndAtLineBreaksAndAtCommasOutsideNumbers) {
    const struct {
        const char* text;
        Kusy kusy;
    } pripady[] = {
        {"Chlieb 2 ks, Mlieko 1 l", {"Chlieb 2 ks", " Mlieko 1 l"}},
        {"Chlieb 2 ks\nMlieko 1 l", {"Chlieb 2 ks", "Mlieko 1 l"}},
        {"Chlieb 2 ks,\nMlieko 1 l\n", {"Chlieb 2 ks", "Mlieko 1 l"}},
        {"Chlieb 2 ks , \r\nMlieko 1 l\r\n", {"Chlieb 2 ks ", "Mlieko 1 l\r"}},
        {"Mlieko 0,5 l, Vajcia 2 ks", {"Mlieko 0,5 l", " Vajcia 2 ks"}},
        {"Mlieko 2, 5 ks,Vajcia 2,5", {"Mlieko 2", " 5 ks", "Vajcia 2,5"}},
        {"Pivo 12,\n5 l", {"Pivo 12", "5 l"}},
        {"a 1 g\rb 2 g", {"a 1 g\rb 2 g"}}, // a CR alone is no line break
        {"\n\n , ,\t\r\n", {}},
        {"", {}},
        {",\"\",", {"\"\""}},
    };
    for (const auto& p : pripady) {
        // The result is copied into a vector of strings so it compares with the expected one by
        // content.
        const auto kusy = KusyPotravin(p.text);
        EXPECT_EQ(Kusy(kusy.begin(), kusy.end()), p.kusy) << '"' << p.text << '"';
    }
}

// A decimal is rewritten only when a blank comes before it and one or more blanks separate it from
// a known unit that ends there. The blanks are kept as typed. A value that cannot be made whole,
// such as 0,5 ks, is left as it was.
TEST(InputRules, DecimalQuantitiesBeforeAUnitAreWrittenWhole) {
    const struct {
        const char *text, *vysledok;
    } pripady[] = {
        {"Mlieko 0,5 l", "Mlieko 5 dl"},
        {"Múka 1.5 kg, Cukor 0,25 kg", "Múka 150 dag, Cukor 25 dag"},
        {"Smotana 0,2 l,Mlieko 1 l", "Smotana 2 dl,Mlieko 1 l"},
        {"Mlieko 0,5  l\n", "Mlieko 5  dl\n"},
        {"Vajcia 0,5 ks, Maslo 1,2345 kg", "Vajcia 0,5 ks, Maslo 1,2345 kg"},
        {"Mlieko 0,5l", "Mlieko 0,5l"},         // the parser needs the blank
        {"Mlieko0,5 l", "Mlieko0,5 l"},         // and a blank before the number
        {"Pivo 0,5 lx", "Pivo 0,5 lx"},         // not a unit
        {"Mlieko 3.5% 1 l", "Mlieko 3.5% 1 l"}, // not a number
        {"Mlieko 1 l", "Mlieko 1 l"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(PrevedDesatinneMnozstva(p.text), p.vysledok) << '"' << p.text << '"';
}

// Read pieces come back joined with ", " and trimmed. Unread pieces come back one by one, also
// trimmed, as " Chlieb 2ks " shows. Quotes around a name are dropped. The cases leave a piece
// unread when it has no name, no quantity, a word for a number, no blank before the unit, an
// unknown unit, or a decimal that cannot be made whole.
TEST(InputRules, TypedIngredientsReadPieceByPiece) {
    const struct {
        const char* text;
        const char* precitane;
        Kusy neprecitane;
    } pripady[] = {
        // A line break separates as ", " does, with a comma or without.
        {"Chlieb 2 ks\nMlieko 1 l", "Chlieb 2 ks, Mlieko 1 l", {}},
        {"Chlieb 2 ks\r\nMlieko 1 l\r\n", "Chlieb 2 ks, Mlieko 1 l", {}},
        {"Chlieb 2 ks,\nMlieko 1 l", "Chlieb 2 ks, Mlieko 1 l", {}},
        {"Chlieb 2 ks , \r\n\r\n  Mlieko 1 l", "Chlieb 2 ks, Mlieko 1 l", {}},
        {"  ,Chlieb   2 ks ,, ,Mlieko 1 l,", "Chlieb 2 ks, Mlieko 1 l", {}},
        {"\"Chlieb\" 2 ks", "Chlieb 2 ks", {}},
        // Decimal quantities.
        {"Múka 25 dag, Mlieko 0,5 l, Vajcia 2 ks", "Múka 25 dag, Mlieko 5 dl, Vajcia 2 ks", {}},
        {"Múka 25 dag\nMlieko 0,5 l\nVajcia 0,5 ks", "Múka 25 dag, Mlieko 5 dl", {"Vajcia 0,5 ks"}},
        {"Maslo 0.25 kg", "Maslo 25 dag", {}},
        // A piece that is not read takes nothing else down with it.
        {"Vajcia 2 ks, Chlieb 2 hrnčeky, Mlieko 1 l", "Vajcia 2 ks, Mlieko 1 l", {"Chlieb 2 hrnčeky"}},
        {"Chlieb, Mlieko 1 l", "Mlieko 1 l", {"Chlieb"}},
        {"Paradajky 3 ks, 2 ks", "Paradajky 3 ks", {"2 ks"}},
        {" Chlieb 2ks \n Mlieko 1 l", "Mlieko 1 l", {"Chlieb 2ks"}},
        {"Chlieb dva ks", "", {"Chlieb dva ks"}},
        {"", "", {}},
    };
    for (const auto& p : pripady) {
        const TNapisanePotraviny v = PrecitajNapisanePotraviny(p.text);
        EXPECT_EQ(v.Precitane, p.precitane) << '"' << p.text << '"';
        EXPECT_EQ(v.Neprecitane, p.neprecitane) << '"' << p.text << '"';
    }
}

// Walks the Dalsi chain NacitajZoznamPotravin returns and frees it with UvolniZoznamPotravin
// before returning the count.
std::size_t PocetPoloziek(const std::string& text) {
    std::size_t pocet = 0;
    TPotravina* prva = NacitajZoznamPotravin(text);
    for (const TPotravina* p = prva; p; p = p->Dalsi)
        ++pocet;
    UvolniZoznamPotravin(prva);
    return pocet;
}

// Parses the text and writes it back as the database keeps it. A text equal to its own Kanonicky
// form is stored as shown.
std::string Kanonicky(const std::string& text) {
    TPotravina* prva = NacitajZoznamPotravin(text);
    std::string v = ZoznamPotravinAkoText(prva);
    UvolniZoznamPotravin(prva);
    return v;
}

// Over many texts typed in every way: what the question shows as read is
// what the database stores from it, every piece is either read or listed,
// and when all are read the result is the parse of the text with its line
// breaks written as ", " and its decimals written whole.
TEST(InputRules, TypedIngredientsAreWhatTheDatabaseStores) {
    // A fixed seed makes every run build the same texts, so a failure can be repeated.
    std::mt19937 gen(16);
    // z must not be empty, or the upper bound z.size() - 1 wraps around.
    auto vyber = [&](const std::vector<std::string>& z) -> const std::string& {
        return z[std::uniform_int_distribution<size_t>(0, z.size() - 1)(gen)];
    };
    // Returns an index in [0, n-1]. n must be positive.
    auto nahoda = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(gen); };
    // Names include a unit word, a decimal, a quote, digits and an empty name, so pieces can look
    // like quantities or lose their name.
    const std::vector<std::string> nazvy = {"Chlieb",      "Biely jogurt", "Šunka", "a",   "Pivo 12°",
                                            "Vitamín B12", "kg",           "x\"y",  "1,5", ""};
    const std::vector<std::string> mnozstva = {"1",   "0,5",  "1.5", "0,25",       "2,0",   "007",
                                               "0,0", "1,25", "dva", "2147483647", "1,2345"};
    // Units the editor's spellings do not know either ("kus" and "KS" it
    // does: their own test has them).
    const std::vector<std::string> jednotky = {"kg", "dag", "g", "l", "dl", "ml", "ks", "Ks.x", "hrnček", ""};
    const std::vector<std::string> oddelovace = {", ", ",", "\n", "\r\n", ",\n", " ,\r\n", "\n\n", ", ,", " \n "};
    // One of these bytes is sometimes inserted at a random place, to break the text in ways the
    // parts above do not.
    const std::vector<std::string> bajty = {" ", ",", "\"", "1", "\n", "\t", "x", "\xC4"};
    int vsetkyPrecitane = 0, sNeprecitanymi = 0;
    for (int pokus = 0; pokus < 20000; ++pokus) {
        std::string text;
        // Each text has one to four pieces.
        for (size_t i = 0, n = 1 + nahoda(4); i < n; ++i) {
            if (i > 0)
                text += vyber(oddelovace);
            text += vyber(nazvy) + ' ' + vyber(mnozstva) + ' ' + vyber(jednotky);
        }
        if (nahoda(4) == 0)
            text += vyber(oddelovace);
        // The empty check keeps nahoda from being called with zero.
        if (nahoda(3) == 0 && !text.empty())
            text.insert(nahoda(text.size()), vyber(bajty));

        const TNapisanePotraviny v = PrecitajNapisanePotraviny(text);
        // The read text must already be canonical, so what the question shows is exactly what is
        // saved.
        ASSERT_EQ(Kanonicky(v.Precitane), v.Precitane) << "text: \"" << text << '"';
        // An empty read text counts as no items.
        const size_t precitanych = v.Precitane.empty() ? 0 : PocetPoloziek(v.Precitane);
        // Each piece KusyPotravin finds must end up read or unread, with none lost or counted
        // twice.
        ASSERT_EQ(precitanych + v.Neprecitane.size(), KusyPotravin(text).size()) << "text: \"" << text << '"';
        // Only texts with every piece read go on to the comparison below.
        if (!v.Neprecitane.empty()) {
            ++sNeprecitanymi;
            continue;
        }
        ++vsetkyPrecitane;
        // A piece is read without the blank and control characters at its
        // ends; the whole text keeps a tab or CR before a comma in the unit.
        std::string akoCiarky;
        // Builds the expected input by the same split rule as KusyPotravin: a comma between two
        // digits stays as a decimal separator, and any other comma or LF becomes ", " after
        // trailing blanks and control characters are removed. For example, "a 1 g \nb 2 g" becomes
        // "a 1 g, b 2 g".
        for (size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            // The byte goes to isdigit as uint8_t, because a negative char value is undefined for
            // it.
            const bool desatinna = c == ',' && i > 0 && i + 1 < text.size() && std::isdigit(uint8_t(text[i - 1])) &&
                                   std::isdigit(uint8_t(text[i + 1]));
            if ((c == ',' && !desatinna) || c == '\n') {
                while (!akoCiarky.empty() && uint8_t(akoCiarky.back()) <= ' ')
                    akoCiarky.pop_back();
                akoCiarky += ", ";
            } else {
                akoCiarky += c;
            }
        }
        // With every piece read, the stored text must equal the parse of the comma form after its
        // decimals are made whole.
        ASSERT_EQ(Kanonicky(PrevedDesatinneMnozstva(akoCiarky)), v.Precitane) << "text: \"" << text << '"';
    }
    // Both kinds of text are reached.
    EXPECT_GT(vsetkyPrecitane, 1000);
    EXPECT_GT(sNeprecitanymi, 1000);
}

// The question is the header, one line per unread piece with its reason after an en dash, a blank
// line, "Prečítané: " with the read text, another blank line, and the closing question.
TEST(InputRules, QuestionListsThePiecesNotReadThenWhatWasRead) {
    EXPECT_EQ(OtazkaNaNeprecitanePotraviny({"Múka 25 dag, Mlieko 5 dl", {"Vajcia 0,5 ks", "Chlieb 2ks"}}),
              "Niektoré potraviny sa nedali prečítať:\n"
              "Vajcia 0,5 ks – Množstvo sa nedá zapísať celým číslom.\n"
              "Chlieb 2ks – Medzi množstvom a jednotkou chýba medzera.\n"
              "\n"
              "Prečítané: Múka 25 dag, Mlieko 5 dl\n"
              "\n"
              "Uložiť jedlo aj tak?");

    // A page of text pasted by mistake still gives a box that fits a screen.
    TNapisanePotraviny vela;
    // The large case has 600 characters read and twelve unread pieces of 101 characters each.
    vela.Precitane = std::string(600, 'm');
    for (int i = 0; i < 12; ++i)
        vela.Neprecitane.push_back(std::to_string(i) + std::string(100, 'x'));
    // This piece is 83 characters with multi-byte letters, so the cut to 80 must count characters.
    // That leaves 11 + 68 = 79 kept characters plus the ellipsis.
    vela.Neprecitane[0] = "Čučoriedky " + std::string(69, 'x') + "ééé";
    const std::string otazka = OtazkaNaNeprecitanePotraviny(vela);
    std::vector<std::string> riadky;
    // Splits on LF. The loop runs while a <= size so a final empty line is kept, and b is set
    // before a = b + 1 runs.
    for (size_t a = 0, b; a <= otazka.size(); a = b + 1) {
        b = std::min(otazka.find('\n', a), otazka.size());
        riadky.push_back(otazka.substr(a, b - a));
    }
    // The 16 lines are the header, ten pieces, the count of the rest, a blank line, the read line,
    // a blank line and the question. That makes ten the most pieces listed.
    ASSERT_EQ(riadky.size(), 16u);
    // The piece in 80 characters, then why it was not read.
    EXPECT_EQ(riadky[1], "Čučoriedky " + std::string(68, 'x') + "… – Chýba množstvo.");
    EXPECT_EQ(riadky[10], "9" + std::string(78, 'x') + "… – Chýba množstvo.");
    // Twelve pieces minus the ten listed leaves 2.
    EXPECT_EQ(riadky[11], "… a ďalšie (2)");
    EXPECT_EQ(riadky[12], "");
    // The read text is cut to 499 characters plus the ellipsis, 500 in all.
    EXPECT_EQ(riadky[13], "Prečítané: " + std::string(499, 'm') + "…");
    EXPECT_EQ(riadky[15], "Uložiť jedlo aj tak?");
}

} // namespace

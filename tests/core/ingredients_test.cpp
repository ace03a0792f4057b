#include "core/ingredients.h"
#include "core/records.h"
#include "ingredients_reference.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Ingrediencia = std::tuple<std::string, int32_t, std::string>;

std::vector<Ingrediencia> Parsuj(const std::string& text) {
    std::vector<Ingrediencia> v;
    TPotravina* prva = NacitajZoznamPotravin(text);
    for (const TPotravina* p = prva; p; p = p->Dalsi) {
        EXPECT_TRUE(p->Kategoria.empty());
        EXPECT_TRUE(p->Obrazok.empty());
        EXPECT_EQ(p->Dalsi ? p->Dalsi->Predosly : p, p);
        v.emplace_back(p->Nazov, p->Mnozstvo, p->JednotkaMn);
    }
    UvolniZoznamPotravin(prva);
    return v;
}

struct Pripad {
    std::string text;
    std::vector<Ingrediencia> ingrediencie;
};

TEST(Ingredients, ParsesTexts) {
    const Pripad pripady[] = {
        {"Chlieb 2 ks, Mlieko 1 l", {{"Chlieb", 2, "ks"}, {"Mlieko", 1, "l"}}},
        {"  ,Chlieb   2 ks ,, ,Mlieko 1 l,", {{"Chlieb", 2, "ks"}, {"Mlieko", 1, "l"}}},
        {"Biely jogurt 2 ks", {{"Biely jogurt", 2, "ks"}}},
        {"Vajcia 10 ks", {{"Vajcia", 10, "ks"}}},
        {"Chlieb 02 ks", {{"Chlieb", 2, "ks"}}},
        {"Múka 500 g, Cukor 20 dag, Maslo 0.25 kg", {{"Múka", 500, "g"}, {"Cukor", 20, "dag"}, {"Maslo", 0, "kg"}}},
        {"Chlieb, Mlieko 1 l", {{"Chlieb,Mlieko", 1, "l"}}},
        {"Mlieko 1,5 l", {}},
        {"Chlieb dva ks", {}},
        {"Chlieb 2ks", {}},
        {"Chlieb 2 KS", {}},
        {"Mlieko 3.5% 1 l", {}},
        {"Chlieb 2 kus, Mlieko 1 l", {}},
        {"Chlieb 2 ks\nMlieko 1 l", {}},
        {"Chlieb 2 ks\r\n", {{"Chlieb", 2, "ks"}}},
        {"a 1 l, b", {{"a", 1, "l"}}},
        {"Paradajky 3 ks, 2 ks", {{"Paradajky", 3, "ks"}}},
        {"\"Chlieb\" 2 ks", {{"Chlieb", 2, "ks"}}},
        {"Soľ 99999999999 g", {{"Soľ", 0, "g"}}},
        {"Soľ 2147483647 g, Cukor 2147483648 g", {{"Soľ", 2147483647, "g"}, {"Cukor", 0, "g"}}},
        {"", {}},
        {"  , ,,  ", {}},
        {",", {}},
        {"Mäso 1 kg, Ryža 200 g, Olej 1 dl, Víno 5 ml, Syr 3 dag",
         {{"Mäso", 1, "kg"}, {"Ryža", 200, "g"}, {"Olej", 1, "dl"}, {"Víno", 5, "ml"}, {"Syr", 3, "dag"}}},
        // After the fields have cycled, a name that reads as a unit makes
        // no item named "kg" with the unit "x".
        {"k 1 x g", {}},
        // A leading line break and comma do not stay in the name.
        {"\n,Chlieb 2 ks", {{"Chlieb", 2, "ks"}}},
        {"\t,\r\n, Chlieb 2 ks", {{"Chlieb", 2, "ks"}}},
        // One item per line, each ending in a comma: the line break does not
        // start the next name.
        {"Chlieb 2 ks,\nMlieko 1 l", {{"Chlieb", 2, "ks"}, {"Mlieko", 1, "l"}}},
        {"Chlieb 2 ks,\r\nMlieko 1 l", {{"Chlieb", 2, "ks"}, {"Mlieko", 1, "l"}}},
        {"Chlieb 2 ks ,\r\n\t Mlieko 1 l,\r\n", {{"Chlieb", 2, "ks"}, {"Mlieko", 1, "l"}}},
        {"Chlieb 2 ks,\n\n,\nMlieko 1 l", {{"Chlieb", 2, "ks"}, {"Mlieko", 1, "l"}}},
        {"Chlieb,\nMlieko 1 l", {{"Chlieb,Mlieko", 1, "l"}}},
        // A line break before the comma still ends up in the unit.
        {"Chlieb 2 ks\n,Mlieko 1 l", {}},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(Parsuj(p.text), p.ingrediencie) << '"' << p.text << '"';
}

// What a stored text says that its list lacks: an item that gives no
// ingredient (and whatever went down with it), or a quantity read as 0
// because it is no whole number. Bytes that only stay in a name, and the
// separators the passes drop, are nothing lost.
TEST(Ingredients, TellsWhatTheListLeavesOut) {
    const struct {
        const char* text;
        bool vynechane;
    } pripady[] = {
        {"Chlieb 2 ks, Mlieko 1 l", false},
        {"  ,Chlieb   2 ks ,, ,Mlieko 1 l,", false},
        {"Chlieb 02 ks", false},
        {"Chlieb, Mlieko 1 l", false},
        {"\"Chlieb\" 2 ks", false},
        {"Chlieb 2 ks\r\n", false},
        {"", false},
        {"  , ,,  ", false},
        {"Múka 500 g, Cukor 20 dag, Maslo 0.25 kg", true},
        {"Chlieb 2 kus, Mlieko 1 l", true},
        {"Mlieko 1 l, Chlieb 2 kus", true},
        {"Mlieko 1 l, Chlieb 2 kus, Voda 1 l", true},
        {"a 1 l, b", true},
        {"Paradajky 3 ks, 2 ks", true},
        {"Soľ 99999999999 g", true},
        {"Soľ 2147483647 g, Cukor 2147483648 g", true},
        {"Chlieb 2 ks\nMlieko 1 l", true},
        {"Chlieb 2ks", true},
        {"Mlieko 1,5 l", true},
    };
    for (const auto& p : pripady) {
        bool vynechane = !p.vynechane;
        TVlastnenyZoznamPotravin zoznam(NacitajZoznamPotravin(p.text, vynechane));
        EXPECT_EQ(vynechane, p.vynechane) << '"' << p.text << '"';
        // In place, as the reader reads it, it is the same.
        std::string sPoctom = std::string(4, '\0') + p.text;
        vynechane = !p.vynechane;
        TVlastnenyZoznamPotravin naMieste(NacitajZoznamPotravinNaMieste(sPoctom.data(), sPoctom.size() - 4, vynechane));
        EXPECT_EQ(vynechane, p.vynechane) << "in place: \"" << p.text << '"';
        EXPECT_EQ(ZoznamPotravinAkoText(naMieste.get()), ZoznamPotravinAkoText(zoznam.get())) << p.text;
    }
}

TEST(Ingredients, CanonicalText) {
    TJedlo jedlo("Raňajky", "", "Chlieb 2 ks,Mlieko   1 l", "");
    EXPECT_EQ(jedlo.PotravinyAkoText(), "Chlieb 2 ks, Mlieko 1 l");
    TJedlo prazdne("Nič", "", "", "");
    EXPECT_EQ(prazdne.Potraviny, nullptr);
    EXPECT_EQ(prazdne.PotravinyAkoText(), "");
    EXPECT_EQ(prazdne.DlzkaPotravinyAkoText(), 0u);

    // Quantities the parser never makes but a record can hold.
    TPotravina prva("Múka", "", -2147483647 - 1, "g", ""), druha("x", "", -5, "ks", "");
    prva.Dalsi = &druha;
    EXPECT_EQ(ZoznamPotravinAkoText(&prva), "Múka -2147483648 g, x -5 ks");
    EXPECT_EQ(DlzkaZoznamuPotravinAkoText(&prva), ZoznamPotravinAkoText(&prva).size());
}

TEST(Ingredients, ContainsFoldedName) {
    TJedlo jedlo("Chlebíček", "", "Chlieb 1 ks, Šunka 10 dag", "");
    EXPECT_TRUE(jedlo.ObsahujePotravinu("sunka"));
    EXPECT_TRUE(jedlo.ObsahujePotravinu("CHLIEB"));
    EXPECT_FALSE(jedlo.ObsahujePotravinu("Šunk"));
    TJedlo prazdne("Nič", "", "", "");
    EXPECT_FALSE(prazdne.ObsahujePotravinu("Chlieb"));
}

TEST(Ingredients, FreeingLeavesNoList) {
    TJedlo jedlo("Toast", "", "Chlieb 2 ks, Syr 5 dag, Šunka 5 dag", "");
    ASSERT_NE(jedlo.Potraviny, nullptr);
    jedlo.UvolniPotraviny();
    EXPECT_EQ(jedlo.Potraviny, nullptr);
    jedlo.UvolniPotraviny(); // a second call finds nothing to free
}

TEST(Ingredients, LongListIsFreedWithoutRecursion) {
    std::string text;
    for (int i = 0; i < 200000; ++i)
        text += "P" + std::to_string(i) + " 1 g, ";
    TPotravina* prva = NacitajZoznamPotravin(text);
    size_t n = 0;
    for (const TPotravina* p = prva; p; p = p->Dalsi)
        ++n;
    EXPECT_EQ(n, 200000u);
    UvolniZoznamPotravin(prva);
}

TEST(Ingredients, Units) {
    for (const char* j : {"kg", "dag", "g", "l", "dl", "ml", "ks"})
        EXPECT_TRUE(JeJednotka(j)) << j;
    for (const char* j : {"KS", "Kg", "", "kus", "g ", "mg"})
        EXPECT_FALSE(JeJednotka(j)) << j;
}

struct Zasoba {
    int32_t zasoba;
    const char* jednotkaZasoby;
    int32_t potreba;
    const char* jednotkaPotreby;
    bool dostatok;
};

TEST(Ingredients, Enough) {
    const int32_t max = 2147483647, min = -2147483647 - 1;
    const Zasoba pripady[] = {
        {1, "kg", 500, "g", true},    {40, "dag", 500, "g", false},
        {2, "l", 20, "dl", true},     {3, "ks", 3, "ks", true},
        {2, "ks", 3, "ks", false},    {1, "kg", 1, "l", false},
        {5, "ks", 1, "g", false},     {1000, "g", 1, "ks", false},
        {0, "g", 0, "kg", true},      {1, "l", 1000, "ml", true},
        {99, "dl", 10, "l", false},   {max, "kg", max, "g", true}, // products beyond 32 bits
        {max, "g", max, "kg", false}, {min, "kg", min, "g", false},
        {-1, "ks", 0, "ks", false},   {100, "kus", 1, "ks", false}, // a stock unit that is no unit is never enough
        {100, "", 1, "g", false},     {100, "g", 1, "gram", false},
    };
    for (const Zasoba& p : pripady) {
        TPotravina s("x", "", p.zasoba, p.jednotkaZasoby, "");
        TPotravina n("x", "", p.potreba, p.jednotkaPotreby, "");
        EXPECT_EQ(JeDostatok(s, n), p.dostatok)
            << p.zasoba << ' ' << p.jednotkaZasoby << " vs " << p.potreba << ' ' << p.jednotkaPotreby;
    }
}

// Texts that are mostly well-formed items with noise spliced in, so that many
// of them yield something and the odd ones sit next to valid items.
class NahodneTexty {
public:
    explicit NahodneTexty(uint32_t semienko) : gen_(semienko) {}

    std::string Dalsi() {
        std::string text = nahoda_(gen_) < 30 ? vyber(oddelovace_) : "";
        for (int i = pocet_(gen_); i > 0; --i) {
            text += vyber(nazvy_) + vyber(medzery_) + vyber(mnozstva_) + vyber(medzery_) + vyber(jednotky_);
            if (i > 1 || nahoda_(gen_) < 30)
                text += vyber(oddelovace_);
        }
        for (int i = nahoda_(gen_) % 4; i > 0; --i)
            text.insert(std::uniform_int_distribution<size_t>(0, text.size())(gen_), vyber(sum_));
        return text;
    }

    // Any bytes of an alphabet that the passes treat specially, in any order.
    std::string Sum() {
        std::string text;
        for (int i = std::uniform_int_distribution<int>(0, 24)(gen_); i > 0; --i)
            text += vyber(sum_);
        return text;
    }

private:
    const std::string& vyber(const std::vector<std::string>& z) {
        return z[std::uniform_int_distribution<size_t>(0, z.size() - 1)(gen_)];
    }

    std::mt19937 gen_;
    std::uniform_int_distribution<int> pocet_{1, 4}, nahoda_{0, 99};
    const std::vector<std::string> nazvy_ = {"Chlieb",       "Šunka", "a", "kg", "g",  "ks",
                                             "Biely jogurt", "x,y",   "ľ", "1",  "\t", "k 1 x"};
    const std::vector<std::string> mnozstva_ = {"1", "02", "0.5", "2147483648", "10", "1x", "0"};
    const std::vector<std::string> jednotky_ = {"kg", "dag", "g", "l", "dl", "ml", "ks", "KS", "x", "kus"};
    const std::vector<std::string> medzery_ = {" ", "  ", "\"", " \""};
    const std::vector<std::string> oddelovace_ = {",", ", ",  " ,",  ",,",    "\n",       ", \n",  "\n,",
                                                  " ", ",\n", ",\t", ",\r\n", ",\r\n\t ", ",\n,\n"};
    const std::vector<std::string> sum_ = {" ", ",", "\"", "\n", "\t", "\r", "1", "g", "ks", "\xC3", "-", ", "};
};

// Whenever a text yields ingredients, their canonical text must yield exactly
// the same ingredients: that is what the database file relies on.
TEST(Ingredients, CanonicalTextReadsBackTheSame) {
    NahodneTexty texty(12345);
    int sIngredienciami = 0;
    for (int pokus = 0; pokus < 100000; ++pokus) {
        const std::string text = texty.Dalsi();
        TPotravina* prva = NacitajZoznamPotravin(text);
        if (!prva)
            continue;
        ++sIngredienciami;
        const std::string kanonicky = ZoznamPotravinAkoText(prva);
        ASSERT_EQ(DlzkaZoznamuPotravinAkoText(prva), kanonicky.size());
        UvolniZoznamPotravin(prva);
        ASSERT_EQ(Parsuj(kanonicky), Parsuj(text)) << "text: \"" << text << "\" canonical: \"" << kanonicky << '"';
        // What the program writes is read whole again.
        bool vynechane = true;
        UvolniZoznamPotravin(NacitajZoznamPotravin(kanonicky, vynechane));
        ASSERT_FALSE(vynechane) << "canonical: \"" << kanonicky << '"';
    }
    EXPECT_GT(sIngredienciami, 10000); // the texts do reach the interesting cases
}

std::vector<Ingrediencia> Referencia(const std::string& text) {
    std::vector<Ingrediencia> v;
    for (const referencia::TPolozka& p : referencia::NacitajPotraviny(text))
        v.emplace_back(p.Nazov, p.Mnozstvo, p.JednotkaMn);
    return v;
}

// The parser reads in one pass what the first parser read in five passes and
// a scanner; both must give the same items, byte for byte, for any text.
TEST(Ingredients, MatchesTheReferenceParser) {
    NahodneTexty texty(12345);
    for (int pokus = 0; pokus < 100000; ++pokus) {
        const std::string text = texty.Dalsi();
        ASSERT_EQ(Parsuj(text), Referencia(text)) << "text: \"" << text << '"';
        const std::string sum = texty.Sum();
        ASSERT_EQ(Parsuj(sum), Referencia(sum)) << "text: \"" << sum << '"';
    }
    for (const char* text : {"",         " ",      ",",         "\"",      "a",      "a 1",           "a 1 g",
                             " a 1 g",   "a 1 g ", "\"a 1 g\"", ",a 1 g,", "a  1 g", "a 1 g , b 2 l", "a 1 g,,b 2 l",
                             "a 1 g \n", "\n",     " \"",       "\" ",     "a\"",    "1 g",           " 1 g"})
        EXPECT_EQ(Parsuj(text), Referencia(text)) << '"' << text << '"';
}

// Texts as the program writes them, "name qty unit, name qty unit", which
// the parser reads in a walk of their own, and the same texts with a byte
// put in, taken out or changed, which it must leave to the general passes
// unless they are still such texts: both ways the items must be the first
// parser's, byte for byte.
TEST(Ingredients, MatchesTheReferenceParserOnTextsAsTheProgramWritesThem) {
    std::mt19937 gen(2024);
    auto vyber = [&](const std::vector<std::string>& z) -> const std::string& {
        return z[std::uniform_int_distribution<size_t>(0, z.size() - 1)(gen)];
    };
    auto nahoda = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(gen); };
    const std::vector<std::string> nazvy = {"Chlieb",      "Šunka údená Orava", "a", "kg",
                                            "Vitamín B12", "Pivo 12°",          "1", "Mlieko 1,5%",
                                            "x\"y",        "Ďatelinový med"};
    const std::vector<std::string> mnozstva = {"1", "007", "0", "250", "2147483647", "2147483648", "99999999999"};
    const std::vector<std::string> jednotky = {"kg", "dag", "g", "l", "dl", "ml", "ks", "KS", "kus", "g1"};
    const std::vector<std::string> bajty = {" ", ",", "\"", "1", "g", "\t", "\n", "x", "\xC4", "\xBE", ", "};
    int sPolozkami = 0;
    for (int pokus = 0; pokus < 100000; ++pokus) {
        std::string text;
        for (size_t i = 0, n = 1 + nahoda(4); i < n; ++i) {
            if (i > 0)
                text += ", ";
            text += vyber(nazvy) + ' ' + vyber(mnozstva) + ' ' + vyber(jednotky);
        }
        for (size_t zmeny = nahoda(3); zmeny > 0 && !text.empty(); --zmeny) {
            const size_t kde = nahoda(text.size());
            switch (nahoda(3)) {
            case 0:
                text.insert(kde, vyber(bajty));
                break;
            case 1:
                text.erase(kde, 1);
                break;
            default:
                text.replace(kde, 1, vyber(bajty));
            }
        }
        const auto polozky = Parsuj(text);
        ASSERT_EQ(polozky, Referencia(text)) << "text: \"" << text << '"';
        sPolozkami += !polozky.empty();
    }
    EXPECT_GT(sPolozkami, 40000); // most texts do yield items
}

} // namespace

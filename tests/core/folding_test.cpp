#include "core/folding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

struct Skladanie {
    const char* text;
    const char* bezDiakritiky;
};

TEST(Folding, FoldsAccentsAndCase) {
    const Skladanie pripady[] = {
        {"Šťavnatá HRUŠKA", "stavnata hruska"},
        {"Ďatelinový med 2", "datelinovy med 2"},
        {"", ""},
        {"Mlieko 1,5% ", "mlieko 1,5% "},
        {"áäčéěíďľňóôřšťůúýžÁÄČÉĚÍĎĽŇÓÔŘŠŤŮÚÝŽ", "aaceeidlnoorstuuyzaaceeidlnoorstuuyz"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(BezDiakritiky(p.text), p.bezDiakritiky) << p.text;
}

// Each of the 36 letters on its own and between others: small and capital
// fold to the same plain letter, and replacing keeps the capital.
TEST(Folding, EachAccentedLetterBecomesItsPlainLetter) {
    const struct {
        const char* male;
        const char* velke;
        char zaklad;
    } pismena[] = {
        {"á", "Á", 'a'}, {"ä", "Ä", 'a'}, {"č", "Č", 'c'}, {"é", "É", 'e'}, {"ě", "Ě", 'e'}, {"í", "Í", 'i'},
        {"ď", "Ď", 'd'}, {"ľ", "Ľ", 'l'}, {"ň", "Ň", 'n'}, {"ó", "Ó", 'o'}, {"ô", "Ô", 'o'}, {"ř", "Ř", 'r'},
        {"š", "Š", 's'}, {"ť", "Ť", 't'}, {"ů", "Ů", 'u'}, {"ú", "Ú", 'u'}, {"ý", "Ý", 'y'}, {"ž", "Ž", 'z'},
    };
    for (const auto& p : pismena) {
        SCOPED_TRACE(p.male);
        const std::string zaklad(1, p.zaklad);
        const std::string velky(1, static_cast<char>(p.zaklad - 'a' + 'A'));
        EXPECT_EQ(BezDiakritiky(p.male), zaklad);
        EXPECT_EQ(BezDiakritiky(p.velke), zaklad);
        EXPECT_EQ(NahradZnaky(p.male), zaklad);
        EXPECT_EQ(NahradZnaky(p.velke), velky);
        EXPECT_EQ(BezDiakritiky(std::string("X") + p.velke + p.male + "ĺ"), "x" + zaklad + zaklad + "ĺ");
    }
}

// Folded names order byte by byte: an accented letter sorts with its plain
// letter rather than after z, names that differ only in accents and case are
// one name, and a beginning comes before the longer name.
TEST(Folding, FoldedNamesOrderAsPlainLetters) {
    std::vector<std::string> mena = {"Žemľa", "zemiaky", "Čajník", "cesnak", "Ďatelina", "Dyňa",  "Šťava",
                                     "Sýr",   "Ťava",    "tvaroh", "Ábel",   "ahoj",     "Zelér", "CAJ"};
    std::stable_sort(mena.begin(), mena.end(),
                     [](const std::string& a, const std::string& b) { return BezDiakritiky(a) < BezDiakritiky(b); });
    EXPECT_EQ(mena, (std::vector<std::string>{"Ábel", "ahoj", "CAJ", "Čajník", "cesnak", "Ďatelina", "Dyňa", "Šťava",
                                              "Sýr", "Ťava", "tvaroh", "Zelér", "zemiaky", "Žemľa"}));
    EXPECT_EQ(BezDiakritiky("ČAJ"), BezDiakritiky("čaj"));
    EXPECT_EQ(BezDiakritiky("Čaj"), BezDiakritiky("caj"));
}

TEST(Folding, ReplaceKeepsCase) {
    EXPECT_EQ(NahradZnaky("Čaj"), "Caj");
    EXPECT_EQ(NahradZnaky("ŠUNKA a šunka"), "SUNKA a sunka");
}

TEST(Folding, LettersOutsideTheTableKeepTheirBytes) {
    const Skladanie pripady[] = {
        {"ĺŕöü", "ĺŕöü"},           // other two-byte letters
        {"Café €5", "cafe €5"},     // three-byte sequence
        {"A😀B", "a😀b"},             // four-byte sequence
        {"x\xC3", "x\xC3"},         // lead byte at the very end
        {"\xE2\x82Z", "\xE2\x82z"}, // sequence cut short: what follows is folded on its own
        {"\xA1\xC3\xA1", "\xA1"
                         "a"}, // stray continuation byte before a letter
        {"\xC3\x41", "\xC3"
                     "a"}, // lead byte followed by ASCII
        {"\xFF\xFE", "\xFF\xFE"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(BezDiakritiky(p.text), p.bezDiakritiky) << p.text;
}

TEST(Folding, NeverReadsPastTheEndOfAView) {
    // The view ends right after a lead byte whose letter would continue in
    // memory beyond it.
    const std::string_view ciastocny = std::string_view("\xC5\xA1", 2).substr(0, 1);
    EXPECT_EQ(BezDiakritiky(ciastocny), "\xC5");
}

// The letter table's layout is not left to the implementation: its length,
// its hash and the slot where each colliding letter settles are part of the
// folding's interface, so they are pinned here.
TEST(Folding, HashAndSlots) {
    PripravTabulkuZnakov();
    EXPECT_EQ(HashZnaku(41411), 44);  // á
    EXPECT_EQ(HashZnaku(0xA1C5), 48); // š
    EXPECT_EQ(HashZnaku(0x94C3), 6);  // Ô

    const auto& tab = TabulkaZnakov();
    const auto& nahrady = NahradneZnaky();
    ASSERT_EQ(tab.size(), 54u);
    ASSERT_EQ(nahrady.size(), 54u);
    EXPECT_EQ(tab[44], 0xA1C3); // á at home
    EXPECT_EQ(nahrady[44], 'a');
    EXPECT_EQ(tab[45], 0xA4C3); // ä
    EXPECT_EQ(tab[48], 0x9BC4); // ě moved on from 45
    EXPECT_EQ(nahrady[48], 'e');
    EXPECT_EQ(tab[0], 0xA1C5); // š past 48 and 51
    EXPECT_EQ(nahrady[0], 's');
    EXPECT_EQ(tab[21], 0x94C3); // Ô after 6, 9, 12, 15, 18
    EXPECT_EQ(nahrady[21], 'O');

    EXPECT_EQ(std::count(tab.begin(), tab.end(), -1), 18);
    EXPECT_EQ(std::count(nahrady.begin(), nahrady.end(), 0), 18);
    for (int32_t kod : KodyZnakov())
        EXPECT_EQ(std::count(tab.begin(), tab.end(), kod), 1) << kod;
}

TEST(Folding, TableIsRebuiltAfterRelease) {
    UvolniTabulkuZnakov();
    EXPECT_EQ(BezDiakritiky("Šunka"), "sunka");
    PripravTabulkuZnakov();
    EXPECT_EQ(BezDiakritiky("Šunka"), "sunka");
}

// The folding as the table describes it, one byte at a time: a letter of
// the table is found by probing from its hash as the table was built; any
// other sequence keeps its bytes, a broken one only those that belong to it.
std::string SkladajPoBajtoch(std::string_view text, bool zmensit) {
    const auto& tabulka = TabulkaZnakov();
    const auto& nahrady = NahradneZnaky();
    const auto velkost = static_cast<int32_t>(tabulka.size());
    const auto male = [zmensit](char c) { return zmensit && c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    std::string v;
    size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<uint8_t>(text[i]);
        if (b < 128) {
            v += male(static_cast<char>(b));
            ++i;
            continue;
        }
        char nahrada = 0;
        if (i + 1 < text.size()) {
            const int32_t kod = b + 256 * static_cast<uint8_t>(text[i + 1]);
            int32_t slot = HashZnaku(kod);
            for (int32_t k = 0; k < velkost && tabulka[static_cast<size_t>(slot)] != -1 && !nahrada;
                 ++k, slot = (slot + 3) % velkost)
                if (tabulka[static_cast<size_t>(slot)] == kod)
                    nahrada = static_cast<char>(nahrady[static_cast<size_t>(slot)]);
        }
        if (nahrada) {
            v += male(nahrada);
            i += 2;
            continue;
        }
        const size_t dlzka = b >= 0xC0 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF7 ? 4 : 1;
        v += static_cast<char>(b);
        ++i;
        for (size_t k = 1; k < dlzka && i < text.size() && (static_cast<uint8_t>(text[i]) & 0xC0) == 0x80; ++k, ++i)
            v += text[i];
    }
    return v;
}

// Random texts of plain ASCII runs of any length, the table's letters, other
// letters and broken sequences fold as the byte-by-byte description does.
TEST(Folding, AgreesWithTheByteByByteDescription) {
    PripravTabulkuZnakov();
    std::mt19937 gen(36);
    const std::vector<std::string> kusy = {
        "a",       "Z",
        "m",       "Q",
        "0",       " ",
        "-",       "@",
        "[",       "`",
        "{",       "~",
        "\x7F",    std::string(1, '\0'),
        "á",       "Ä",
        "č",       "É",
        "ě",       "Í",
        "ď",       "Ľ",
        "ň",       "Ó",
        "ô",       "Ř",
        "š",       "Ť",
        "ů",       "Ú",
        "ý",       "Ž",
        "ĺ",       "ŕ",
        "ö",       "Ü",
        "€",       "😀",
        "\x80",    "\xC3",
        "\xC5",    "\xE2\x82",
        "\xFF",    "Šunka údená ",
        "MLIEKO ",
    };
    auto nahoda = [&gen](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(gen); };
    std::string ciel;
    for (int pokus = 0; pokus < 50000; ++pokus) {
        std::string text;
        for (size_t i = nahoda(30); i > 0; --i)
            text += kusy[nahoda(kusy.size())];
        const std::string skladany = SkladajPoBajtoch(text, true);
        ASSERT_EQ(BezDiakritiky(text), skladany) << text;
        ASSERT_EQ(NahradZnaky(text), SkladajPoBajtoch(text, false)) << text;
        SkladajDo(text, ciel);
        ASSERT_EQ(ciel, skladany) << text;
        std::string priamo(text.size(), '#');
        priamo.resize(SkladajDo(text, priamo.data()));
        ASSERT_EQ(priamo, skladany) << text;
    }
}

TEST(Folding, InList) {
    const std::vector<std::string> kategorie = {"Raňajky", "Polievky"};
    EXPECT_TRUE(JeVZozname("polievky", kategorie));
    EXPECT_TRUE(JeVZozname("RANAJKY", kategorie));
    EXPECT_FALSE(JeVZozname("polievka", kategorie));
    EXPECT_FALSE(JeVZozname("polievky", {}));
}

} // namespace

#include "core/folding.h"

#include <gtest/gtest.h>

#include <algorithm>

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
        {"ä", "a"},
        {"Ä", "a"},
        {"ô", "o"},
        {"Ô", "o"},
        {"ř", "r"},
        {"ů", "u"},
        {"ě", "e"},
        {"Mlieko 1,5% ", "mlieko 1,5% "},
        {"áäčéěíďľňóôřšťůúýžÁÄČÉĚÍĎĽŇÓÔŘŠŤŮÚÝŽ", "aaceeidlnoorstuuyzaaceeidlnoorstuuyz"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(BezDiakritiky(p.text), p.bezDiakritiky) << p.text;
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

TEST(Folding, InList) {
    const std::vector<std::string> kategorie = {"Raňajky", "Polievky"};
    EXPECT_TRUE(JeVZozname("polievky", kategorie));
    EXPECT_TRUE(JeVZozname("RANAJKY", kategorie));
    EXPECT_FALSE(JeVZozname("polievka", kategorie));
    EXPECT_FALSE(JeVZozname("polievky", {}));
}

} // namespace

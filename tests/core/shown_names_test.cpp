// Names as the program shows them and as they reach the data: direction
// controls, the composed form, and names cut for messages.

#include "core/shown_names.h"
#include "core/typed_text.h"

#include <gtest/gtest.h>
#include <utf8proc.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// U+202E RIGHT-TO-LEFT OVERRIDE and the other direction controls.
const std::string RLO = "\u202E";
const std::string Riadiace[] = {"\u200E", "\u200F", "\u202A", "\u202B", "\u202C", "\u202D",
                                "\u202E", "\u2066", "\u2067", "\u2068", "\u2069"};

TEST(DirectionControls, EachIsFoundAndDroppedAndNothingElse) {
    for (const std::string& z : Riadiace) {
        EXPECT_TRUE(MaRiadiaceZnakySmeru("Mlieko" + z + "ko")) << z;
        EXPECT_EQ(BezRiadiacichZnakovSmeru(z + "Mli" + z + z + "eko" + z), "Mlieko") << z;
    }
    // Their neighbours in the same block stay: a zero-width joiner, an en
    // dash, the quotes of a message, an ellipsis, a word joiner.
    for (const std::string ine : {"\u200D", "\u2013", "\u201E", "\u201C", "\u2026", "\u2060", "\u206A", "\u2029"}) {
        EXPECT_FALSE(MaRiadiaceZnakySmeru("a" + ine + "b")) << ine;
        EXPECT_EQ(BezRiadiacichZnakovSmeru("a" + ine + "b"), "a" + ine + "b");
    }
    // A sequence cut short at the end is no control.
    EXPECT_FALSE(MaRiadiaceZnakySmeru("Mlieko\xE2\x80"));
    EXPECT_EQ(BezRiadiacichZnakovSmeru("Mlieko\xE2\x80"), "Mlieko\xE2\x80");
    EXPECT_EQ(BezRiadiacichZnakovSmeru(""), "");
}

TEST(NamesInMessages, CutToEightyCharactersAtACharacterWithAnEllipsis) {
    const struct {
        std::string nazov;
        std::string zobrazeny;
    } pripady[] = {
        {"Palacinky", "Palacinky"},
        {std::string(80, 'a'), std::string(80, 'a')},
        {std::string(81, 'a'), std::string(79, 'a') + "…"},
        // Two-byte letters count as one character each and are never split.
        {std::string(78, 'a') + "čšž", std::string(78, 'a') + "č…"},
        {std::string(78, 'a') + "čš", std::string(78, 'a') + "čš"},
        {[] {
             std::string s;
             for (int i = 0; i < 90; ++i)
                 s += "ľ";
             return s;
         }(),
         [] {
             std::string s;
             for (int i = 0; i < 79; ++i)
                 s += "ľ";
             return s + "…";
         }()},
        // Four-byte characters too.
        {std::string(78, 'a') + "\U0001F95E\U0001F95E\U0001F95E", std::string(78, 'a') + "\U0001F95E…"},
        // Direction controls are left out and do not count.
        {RLO + "Mlieko" + RLO, "Mlieko"},
        {RLO + std::string(80, 'a') + RLO + RLO, std::string(80, 'a')},
        {std::string(80, 'a') + RLO + "b", std::string(79, 'a') + "…"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(NazovDoSpravy(p.nazov), p.zobrazeny) << p.nazov;

    // A name of a megabyte becomes a line.
    EXPECT_EQ(NazovDoSpravy(std::string(1'000'000, 'x')), std::string(79, 'x') + "…");
    EXPECT_EQ(SkratenyText("abcdef", 3), "ab…");
    EXPECT_EQ(SkratenyText("abcd", 1), "…");
    EXPECT_EQ(SkratenyText("abc", 3), "abc");
}

TEST(TypedNames, ComposedAndWithoutDirectionControls) {
    const struct {
        std::string napisany;
        std::string pripraveny;
    } pripady[] = {
        // "Múka" with U+0301 COMBINING ACUTE ACCENT after the u.
        {"Mu\u0301ka", "Múka"},
        {"Múka", "Múka"},
        // Every accent of the Slovak alphabet, decomposed.
        {"c\u030Cs\u030Cz\u030Ct\u030Cd\u030Cn\u030Cl\u030C", "čšžťďňľ"},
        {"a\u0301e\u0301i\u0301o\u0301u\u0301y\u0301l\u0301r\u0301a\u0308o\u0302", "áéíóúýĺŕäô"},
        // Direction controls go, the letters around them stay.
        {"Mlieko" + RLO, "Mlieko"},
        {"\u2066Mli\u200Feko\u2069", "Mlieko"},
        // Composed after the control is gone from between letter and accent.
        {"Mu" + RLO + "\u0301ka", "Múka"},
        {"Chlieb 2 ks", "Chlieb 2 ks"},
        {"", ""},
        // Compatibility forms are letters of their own: only NFC applies.
        {"\uFB01lé", "\uFB01lé"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(PripravNapisanyText(p.napisany), p.pripraveny) << p.napisany;

    // Bytes that are no UTF-8 stay as they are, less any control.
    EXPECT_EQ(PripravNapisanyText("Mu\xFF" + RLO + "ka"), "Mu\xFFka");
}

// Texts of characters below U+0300 are passed through untouched, which holds
// only while the composed form leaves every such character, and every pair
// of them, as it is.
TEST(TypedNames, CharactersBelowCombiningMarksNeverCompose) {
    long zmenene = 0;
    for (utf8proc_int32_t a = 1; a < 0x300; ++a)
        for (utf8proc_int32_t b = 1; b < 0x300; ++b) {
            utf8proc_uint8_t dvojica[8];
            utf8proc_ssize_t n = utf8proc_encode_char(a, dvojica);
            n += utf8proc_encode_char(b, dvojica + n);
            utf8proc_uint8_t* nfc = nullptr;
            const utf8proc_ssize_t dlzka =
                utf8proc_map(dvojica, n, &nfc, static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
            zmenene += dlzka != n || std::memcmp(nfc, dvojica, static_cast<std::size_t>(n)) != 0;
            std::free(nfc);
        }
    EXPECT_EQ(zmenene, 0);
    // The first combining mark is where the pass-through ends.
    EXPECT_EQ(PripravNapisanyText("e\u0300"), "\u00E8");
}

} // namespace

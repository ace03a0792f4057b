// The shopping list as QR codes: what a phone reads is the list, byte for
// byte, in as many codes as it needs, each cut between lines.

#include "mealplan/qr_code.h"
#include "qr_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The code drawn as a screen shows it: `bod` pixels a module, four modules of
// quiet zone around it.
std::vector<std::string> Precitaj(const TQrKod& kod, int bod = 4) {
    // Four modules of white margin on every side. At 4 px per module, a 25-module code becomes (25
    // + 8) × 4 = 132 px a side.
    const int okraj = 4;
    const int strana = (kod.Strana + 2 * okraj) * bod;
    // The image starts all white (255), and only dark modules are painted black (0).
    std::vector<uint8_t> pixely(static_cast<size_t>(strana) * static_cast<size_t>(strana), 255);
    for (int y = 0; y < kod.Strana; ++y)
        for (int x = 0; x < kod.Strana; ++x)
            if (kod.Tmavy(x, y))
                for (int dy = 0; dy < bod; ++dy)
                    for (int dx = 0; dx < bod; ++dx)
                        pixely[static_cast<size_t>(((y + okraj) * bod + dy) * strana + (x + okraj) * bod + dx)] = 0;
    // Returns the text of every code found in the image, so exactly one entry is expected for one
    // code.
    return PrecitajQr(pixely, strana, strana);
}

std::string DlhyZoznam(int riadkov) {
    std::string text = "Mliečne výrobky:\n";
    for (int i = 0; i < riadkov; ++i)
        text += "Potravina číslo " + std::to_string(i) + " " + std::to_string(i % 9 + 1) + ",5 kg\n";
    return text;
}

TEST(QrCode, APhoneReadsTheListAsItIs) {
    const struct {
        const char* co;
        std::string text;
    } pripady[] = {
        {"a short list", "Pečivo:\nChlieb 1 ks\nRožky 4 ks\n\nOstatné:\nSoľ 5 g\n"},
        {"every Slovak letter, small and capital",
         "áäčďéíĺľňóôŕšťúýž\nÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ\nDžem 1,75 kg, Ďatle 20 dag, Ľadový čaj 1,5 l\n"},
        {"a list as long as one code holds", DlhyZoznam(200).substr(0, NajviacBajtovKodu)},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        const auto kod = ZakodujQr(p.text);
        ASSERT_TRUE(kod.has_value());
        // Small enough to read from a screen.
        EXPECT_LE(kod->Strana, 97);
        EXPECT_EQ(Precitaj(*kod), std::vector<std::string>{p.text});
    }
}

TEST(QrCode, AListTooLongForOneCodeIsCutBetweenLines) {
    const std::string zoznam = DlhyZoznam(40);
    // Makes sure the 40-line list really needs more than one code before testing the split.
    ASSERT_GT(zoznam.size(), NajviacBajtovKodu);
    const std::vector<std::string> kody = RozdelNaKody(zoznam);
    // 40 lines fit in exactly two codes, each one whole lines ending in '\n'.
    ASSERT_EQ(kody.size(), 2u);
    std::string spolu;
    for (const std::string& k : kody) {
        SCOPED_TRACE(k);
        EXPECT_LE(k.size(), NajviacBajtovKodu);
        EXPECT_EQ(k.back(), '\n') << "cut within a line";
        const auto kod = ZakodujQr(k);
        ASSERT_TRUE(kod.has_value());
        EXPECT_EQ(Precitaj(*kod), std::vector<std::string>{k});
        spolu += k;
    }
    // Joined back, the pieces must restore the list with no byte lost or repeated.
    EXPECT_EQ(spolu, zoznam);
}

TEST(QrCode, PiecesAreWholeLinesUnlessALineAloneIsTooLong) {
    const struct {
        const char* co;
        std::string text;
        size_t najviac;
        std::vector<std::string> kody;
    } pripady[] = {
        {"nothing", "", 10, {}},
        {"fits whole", "ab\ncd\n", 10, {"ab\ncd\n"}},
        {"exactly full", "abcd\nefgh\n", 10, {"abcd\nefgh\n"}},
        {"one byte over", "abcd\nefghi\n", 10, {"abcd\n", "efghi\n"}},
        {"a last line without its break", "abcd\nefgh", 6, {"abcd\n", "efgh"}},
        {"empty lines go with the lines before them", "ab\n\ncd\n", 4, {"ab\n\n", "cd\n"}},
        {"a line too long alone, cut between characters", "ab\nččččč\ncd\n", 5, {"ab\n", "čč", "čč", "č\n", "cd\n"}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        EXPECT_EQ(RozdelNaKody(p.text, p.najviac), p.kody);
    }
}

} // namespace

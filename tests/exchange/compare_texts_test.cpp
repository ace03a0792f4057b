// One side of a record on one line in the comparison window.

#include "core/database.h"
#include "exchange/compare_texts.h"
#include "exchange/exchange_texts.h"

#include <gtest/gtest.h>

namespace {

// Parts follow the name as amount and unit, category, then picture, joined by ' · '. An empty
// category or picture drops out, and a missing record reads '(nie je)'.
TEST(CompareTexts, SaysWhatARecordHoldsBesidesItsName) {
    TDatabaza d(false, false, false, "d");
    d.PridajPotravinu("Múka", "Pečivo", 3, "kg", "muka.jpg");
    d.PridajPotravinu("Soľ", "", -2, "g", "");
    d.PridajJedlo("Palacinky", "Sladké", "Múka 20 dag, Mlieko 5 dl", "pal.jpg", false);
    // The method's CRLF and blank line come out in the comparison text as one space between its
    // sentences.
    d.UpravRecept(*d.NajdiJedlo("palacinky"), 4, "Zmiešať.\r\n\nUpiecť.");
    d.PridajJedlo("Čaj", "", "Voda 1 l", "", false);
    EXPECT_EQ(TextPotravinyNaPorovnanie(d.NajdiPotravinu("muka")), "3 kg · Pečivo · obrázok muka.jpg");
    EXPECT_EQ(TextPotravinyNaPorovnanie(d.NajdiPotravinu("sol")), "-2 g");
    EXPECT_EQ(TextPotravinyNaPorovnanie(nullptr), "(nie je)");
    EXPECT_EQ(TextJedlaNaPorovnanie(d.NajdiJedlo("palacinky")),
              "Sladké · Múka 20 dag, Mlieko 5 dl · 4 porcie · postup: Zmiešať. Upiecť. · obrázok pal.jpg");
    EXPECT_EQ(TextJedlaNaPorovnanie(d.NajdiJedlo("caj")), "Voda 1 l");
    EXPECT_EQ(TextJedlaNaPorovnanie(nullptr), "(nie je)");
}

} // namespace

namespace {

TEST(CompareTexts, TheNoticeNamesWhatTheMergeTook) {
    // The first flag picks the source, a copy or another computer. Counts take the Slovak plural
    // forms, and with nothing taken only the merge itself is named.
    EXPECT_EQ(SpravaOZluceni(false, 2, 1), "Z iného počítača prevzaté: 2 potraviny, 1 jedlo.");
    EXPECT_EQ(SpravaOZluceni(false, 0, 5), "Z iného počítača prevzaté: 5 jedál.");
    EXPECT_EQ(SpravaOZluceni(true, 1, 0), "Z kópie prevzaté: 1 potravina.");
    EXPECT_EQ(SpravaOZluceni(false, 0, 0), "Zlúčené so zmenami z iného počítača.");
    EXPECT_EQ(SpravaOZluceni(true, 0, 0), "Zlúčené s kópiou.");
}

} // namespace

// The notices after a delete and after cooking, and the Slovak counts in them.

#include "core/history_texts.h"
#include "core/notice_texts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// The table covers the three Slovak count forms. 1 takes the singular, 2 to 4 take the plural, and
// 0 and 5 upward take the genitive plural. The form follows the whole number, not its last digit,
// so 22 still gives "22 potravín", not "22 potraviny".
TEST(Counts, SlovakFormsForOneTwoToFourAndTheRest) {
    const struct {
        int64_t pocet;
        const char* potraviny;
        const char* jedla;
    } pripady[] = {
        {0, "0 potravín", "0 jedál"},    {1, "1 potravina", "1 jedlo"},   {2, "2 potraviny", "2 jedlá"},
        {3, "3 potraviny", "3 jedlá"},   {4, "4 potraviny", "4 jedlá"},   {5, "5 potravín", "5 jedál"},
        {11, "11 potravín", "11 jedál"}, {22, "22 potravín", "22 jedál"}, {300, "300 potravín", "300 jedál"},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(PocetPotravinSlovom(p.pocet), p.potraviny);
        EXPECT_EQ(PocetJedalSlovom(p.pocet), p.jedla);
    }
}

// A count of 1 prints the given name in place of a number, so the name passed with 3 or 5 records
// never appears. Cooking adds the Ctrl+Z hint only when the flag says the stock changed. A name of
// 100 characters plus a direction mark comes out as 79 characters and an ellipsis.
TEST(Notices, OneRecordIsNamedSeveralAreCounted) {
    EXPECT_EQ(OznamOdstraneniaPotravin(1, "Maslo"), "Odstránené: Maslo (Ctrl+Z vráti).");
    EXPECT_EQ(OznamOdstraneniaPotravin(3, "Maslo"), "Odstránené: 3 potraviny (Ctrl+Z vráti).");
    EXPECT_EQ(OznamOdstraneniaPotravin(5, ""), "Odstránené: 5 potravín (Ctrl+Z vráti).");
    EXPECT_EQ(OznamOdstraneniaJedal(1, "Guláš"), "Odstránené: Guláš (Ctrl+Z vráti).");
    EXPECT_EQ(OznamOdstraneniaJedal(2, "Guláš"), "Odstránené: 2 jedlá (Ctrl+Z vráti).");
    EXPECT_EQ(OznamVarenia(1, "Palacinky", true), "Uvarené: Palacinky – zásoby sa zmenili (Ctrl+Z vráti).");
    EXPECT_EQ(OznamVarenia(3, "Palacinky", true), "Uvarené: 3 jedlá – zásoby sa zmenili (Ctrl+Z vráti).");
    // With the flag false, the notice says the stock did not change and offers no undo.
    EXPECT_EQ(OznamVarenia(7, "Palacinky", false), "Uvarené: 7 jedál – zásoby sa nezmenili.");
    // A name is shown as messages show names.
    EXPECT_EQ(OznamOdstraneniaPotravin(1, std::string(100, 'm') + "\u202E"),
              "Odstránené: " + std::string(79, 'm') + "… (Ctrl+Z vráti).");
}

} // namespace

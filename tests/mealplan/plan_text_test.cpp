/*
 * Tests how a generated plan is converted between its saved CR LF form and the text shown for
 * editing. JedalnyListokNaUpravu drops the last four characters and turns CR LF into LF.
 * JedalnyListokDoSuboru turns every LF back into CR LF and adds nothing at the end. The round
 * trip, with the dropped four characters put back, returns the shown text unchanged.
 */
#include "mealplan/plan_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A plan ends in "\r\n\r\n", which is exactly the four characters removed. A text shorter than
// four characters, such as "ab", becomes empty.
TEST(PlanText, ShownWithoutTheLastDaysEndingAndWithLfAlone) {
    const struct {
        std::string vygenerovany;
        std::string zobrazeny;
    } pripady[] = {
        {"1. deň\r\n---------\r\nObed: Guláš\r\n\r\n", "1. deň\n---------\nObed: Guláš"},
        {"1. deň\r\n---------\r\n\r\n2. deň\r\n---------\r\n\r\n", "1. deň\n---------\n\n2. deň\n---------"},
        {"1. deň\r\n---------\r\nObed: Ryža s mäsom\r\n\r\n2. deň\r\n---------\r\nObed: Čaj\r\n\r\n",
         "1. deň\n---------\nObed: Ryža s mäsom\n\n2. deň\n---------\nObed: Čaj"},
        // Four characters, not bytes: a text that ends in letters loses whole letters.
        {"abcčšťž", "abc"},
        {"\r\n\r\n", ""},
        {"ab", ""},
        {"", ""},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(JedalnyListokNaUpravu(p.vygenerovany), p.zobrazeny);
}

// Each LF is converted on its own, so "a\n\nb\n" keeps both of its empty lines and its trailing
// break, each as CR LF.
TEST(PlanText, SavedWithCrLfAndNothingAddedAtTheEnd) {
    const struct {
        std::string text;
        std::string subor;
    } pripady[] = {
        {"", ""},
        {"Obed: Guláš", "Obed: Guláš"},
        {"1. deň\n---------\nObed: Guláš", "1. deň\r\n---------\r\nObed: Guláš"},
        {"a\n\nb\n", "a\r\n\r\nb\r\n"},
        {"\n", "\r\n"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(JedalnyListokDoSuboru(p.text), p.subor);
}

// The appended "\r\n\r\n" stands in for the ending the generator writes, so JedalnyListokNaUpravu
// strips it again.
TEST(PlanText, RoundTripKeepsTheShownText) {
    const std::string zobrazeny = "1. deň\n---------\nRaňajky: Praženica\nObed: Bravčový rezeň\n\n2. deň\n---------";
    EXPECT_EQ(JedalnyListokNaUpravu(JedalnyListokDoSuboru(zobrazeny) + "\r\n\r\n"), zobrazeny);
}

} // namespace

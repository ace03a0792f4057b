/*
 * Checks that PocetZnakov counts UTF-8 characters rather than bytes: each accented letter, symbol
 * or four-byte sequence counts as one, and so do each blank and newline.
 */
#include "core/text_length.h"

#include <gtest/gtest.h>

namespace {

TEST(TextLength, CountsCharactersNotBytes) {
    const struct {
        const char* text;
        std::size_t znaky;
    } pripady[] = {
        {"", 0},
        {"ab", 2},
        {"abc", 3},
        {"ľa", 2},
        {"Čaj", 3},
        {"  a", 3},
        {"a\nb", 3},
        {"€", 1},
        {"\xF0\x9F\x8D\x8E", 1}, // an apple emoji
        {"\xF0\x9F\x8D\x8E"
         "a",
         2},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(PocetZnakov(p.text), p.znaky) << p.text;
}

} // namespace

// The size text of the status bar.

#include "storage/database_size.h"
#include "storage/database_writer.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <cstdint>

// Below 1024 the text is whole bytes with "B". From 1024 it is kilobytes with a decimal comma and
// at most two decimals, cut rather than rounded. So 2047/1024 = 1.999 shows "1,99", and 10000/1024
// = 9.7656 shows "9,76". Exact values drop their decimals ("1 kB", "1,5 kB"), but 1025 keeps
// "1,00".
TEST(StorageSize, SizeTextTable) {
    const std::pair<uint64_t, const char*> tabulka[] = {
        {0, "0 B"},
        {1023, "1023 B"},
        {1024, "1 kB"},
        {1025, "1,00 kB"},
        {1100, "1,07 kB"},
        {1536, "1,5 kB"},
        {10000, "9,76 kB"},
        {102400, "100 kB"},
        {1234567, "1205,63 kB"},
        {2047, "1,99 kB"},
        {1024 + 256, "1,25 kB"},
        // From 13 whole digits on, the 15 significant digits round before the cut.
        {1234567890123ULL * 1024 + 1023, "1234567890124 kB"},
        {123456789012ULL * 1024 + 1023, "123456789012,99 kB"},
        {12345678901234ULL * 1024 + 512, "12345678901234,5 kB"},
        {999999999999999ULL * 1024 + 1000, "1000000000000000 kB"},
        {UINT64_MAX, "18014398509482000 kB"},
    };
    for (const auto& [bajty, text] : tabulka)
        EXPECT_EQ(TextVelkosti(bajty), text) << bajty;
}

// The size must be the length of the content actually built, and the status text is that length
// passed through TextVelkosti.
TEST(StorageSize, SizeIsTheNumberOfBytesWritten) {
    TDatabaza db(true, true, true, "x");
    test::NaplnUkazku(db);
    const auto obsah = VytvorObsahSuboru(db);
    ASSERT_TRUE(obsah);
    EXPECT_EQ(VelkostSuboru(db), obsah->size());
    EXPECT_EQ(VelkostDatabazy(db), TextVelkosti(obsah->size()));
}

#include "core/record_blocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace {

std::uintptr_t adresa(const void* p) {
    return reinterpret_cast<std::uintptr_t>(p);
}

std::uintptr_t blok(const void* p) {
    return adresa(p) & ~(TBlokyZaznamov::VelkostBloku - 1);
}

// Takes slots until `n` blocks are in use: the last slot starts block n.
std::vector<void*> naplnBloky(TBlokyZaznamov& bloky, size_t n) {
    std::vector<void*> sloty;
    while (bloky.PocetBlokov() < n)
        sloty.push_back(bloky.Vezmi());
    return sloty;
}

// Returns the slots that lie in the block of `vzor`, keeps the others.
void vratBlok(TBlokyZaznamov& bloky, std::vector<void*>& sloty, const void* vzor) {
    const std::uintptr_t b = blok(vzor);
    std::vector<void*> zvysne;
    for (void* s : sloty)
        if (blok(s) == b)
            bloky.Vrat(s);
        else
            zvysne.push_back(s);
    sloty = std::move(zvysne);
}

TEST(RecordBlocks, SlotsFollowOneAnotherAlignedAndWritable) {
    // 40 bytes at an alignment of 16 take slots of 48.
    TBlokyZaznamov bloky(40, 16);
    std::vector<void*> sloty;
    for (int i = 0; i < 1000; ++i) {
        sloty.push_back(bloky.Vezmi());
        std::memset(sloty.back(), i & 0xFF, 40);
    }
    for (size_t i = 0; i < sloty.size(); ++i) {
        EXPECT_EQ(adresa(sloty[i]) % 16, 0u);
        if (i > 0) {
            EXPECT_EQ(adresa(sloty[i]) - adresa(sloty[i - 1]), 48u) << i;
        }
    }
    EXPECT_EQ(bloky.PocetPouzitych(), 1000u);
    for (void* s : sloty)
        bloky.Vrat(s);
}

TEST(RecordBlocks, ReturnedSlotIsTakenAgainAndNothingIsHandedOutTwice) {
    TBlokyZaznamov bloky(24, 8);
    std::vector<void*> sloty;
    for (int i = 0; i < 100; ++i)
        sloty.push_back(bloky.Vezmi());
    void* vrateny = sloty[37];
    bloky.Vrat(vrateny);
    EXPECT_EQ(bloky.Vezmi(), vrateny);
    std::set<void*> rozne(sloty.begin(), sloty.end());
    EXPECT_EQ(rozne.size(), sloty.size());
    for (void* s : sloty)
        bloky.Vrat(s);
    EXPECT_EQ(bloky.PocetPouzitych(), 0u);
}

TEST(RecordBlocks, EmptiedBlocksGoBack) {
    TBlokyZaznamov bloky(168, 8);
    std::vector<void*> sloty = naplnBloky(bloky, 3);
    void* prvy = sloty.front();
    void* treti = sloty.back();
    void* druhy = sloty[sloty.size() / 2];
    ASSERT_NE(blok(druhy), blok(prvy));
    ASSERT_NE(blok(druhy), blok(treti));

    // A full block emptied while the others are in use goes back.
    vratBlok(bloky, sloty, prvy);
    EXPECT_EQ(bloky.PocetBlokov(), 2u);
    // A slot returned to a full block is taken again before the block being
    // cut goes on.
    bloky.Vrat(druhy);
    EXPECT_EQ(bloky.Vezmi(), druhy);
    vratBlok(bloky, sloty, druhy);
    vratBlok(bloky, sloty, treti);
    EXPECT_TRUE(sloty.empty());
    EXPECT_EQ(bloky.PocetPouzitych(), 0u);
    EXPECT_EQ(bloky.PocetBlokov(), 0u);

    void* dalsi = bloky.Vezmi();
    EXPECT_EQ(bloky.PocetBlokov(), 1u);
    bloky.Vrat(dalsi);
    bloky.Vrat(nullptr);
    EXPECT_EQ(bloky.PocetBlokov(), 0u);
}

} // namespace

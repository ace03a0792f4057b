#include "core/huge_pages.h"
#include "core/record_blocks.h"
#include "core/text_arena.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

std::uintptr_t adresa(const void* p) {
    return reinterpret_cast<std::uintptr_t>(p);
}

TEST(HugePages, MemoryIsAlignedWritableAndGoesBackInParts) {
    auto* p = static_cast<std::byte*>(VezmiVelkuPamat(2 * VelkaStranka));
    ASSERT_EQ(adresa(p) % VelkaStranka, 0u);
    std::memset(p, 0x5A, 2 * VelkaStranka);
    // A block from the middle goes back on its own; the rest stays usable.
    constexpr std::size_t kus = std::size_t{256} << 10;
    VratVelkuPamat(p + kus, kus);
    p[0] = std::byte{1};
    p[2 * kus] = std::byte{2};
    EXPECT_EQ(p[2 * VelkaStranka - 1], std::byte{0x5A});
    VratVelkuPamat(p, kus);
    VratVelkuPamat(p + 2 * kus, 2 * VelkaStranka - 2 * kus);
    // Advice over any range, aligned or not, is harmless.
    std::vector<char> male(1000);
    PoradVelkeStranky(male.data(), male.size());
}

TEST(HugePages, ContainersMoveFromTheHeapToHugePagesAsTheyGrow) {
    std::vector<uint64_t, TAlokatorVelkychStranok<uint64_t>> v;
    for (uint64_t i = 0; i < 1000; ++i)
        v.push_back(i * 7);
    const std::size_t velke = VelkaStranka / sizeof(uint64_t) + 1;
    for (uint64_t i = 1000; i < velke; ++i)
        v.push_back(i * 7);
    EXPECT_EQ(adresa(v.data()) % VelkaStranka, 0u);
    for (uint64_t i = 0; i < velke; ++i)
        ASSERT_EQ(v[i], i * 7) << i;
    v.clear();
    v.shrink_to_fit();
    EXPECT_EQ(v.capacity(), 0u);
}

// A large database's records: once a huge page's worth of blocks is in use,
// further blocks are cut from huge pages, eight to one; every slot stays
// writable, and emptying them all gives every block back, the spare ones of
// a huge page included, so the next database starts from the heap again.
TEST(HugePages, RecordBlocksBeyondTheFirstMegabytesComeFromHugePages) {
    TBlokyZaznamov bloky(64, 8);
    const std::size_t naStranku = VelkaStranka / TBlokyZaznamov::VelkostBloku;
    std::vector<void*> sloty;
    while (bloky.PocetBlokov() < 3 * naStranku + 3) {
        sloty.push_back(bloky.Vezmi());
        std::memset(sloty.back(), static_cast<int>(sloty.size() & 0xFF), 64);
    }
    std::set<std::uintptr_t> blokyZaznamov;
    std::map<std::uintptr_t, std::size_t> velkeStranky;
    for (std::size_t i = 0; i < sloty.size(); ++i) {
        const std::uintptr_t blok = adresa(sloty[i]) & ~(TBlokyZaznamov::VelkostBloku - 1);
        if (blokyZaznamov.insert(blok).second && blokyZaznamov.size() > naStranku)
            ++velkeStranky[blok & ~(VelkaStranka - 1)];
        ASSERT_EQ(*static_cast<unsigned char*>(sloty[i]), (i + 1) & 0xFF) << i;
    }
    // The blocks after the eighth: two full huge pages and three of a third.
    std::vector<std::size_t> naStrankach;
    for (const auto& [stranka, pocet] : velkeStranky)
        naStrankach.push_back(pocet);
    std::sort(naStrankach.begin(), naStrankach.end());
    EXPECT_EQ(naStrankach, (std::vector<std::size_t>{3, naStranku, naStranku}));
    EXPECT_EQ(bloky.PocetPouzitych(), sloty.size());

    // Half given back and taken again, then all given back.
    for (std::size_t i = 0; i < sloty.size(); i += 2)
        bloky.Vrat(sloty[i]);
    for (std::size_t i = 0; i < sloty.size(); i += 2) {
        sloty[i] = bloky.Vezmi();
        std::memset(sloty[i], 0x33, 64);
    }
    EXPECT_EQ(bloky.PocetBlokov(), 3 * naStranku + 3);
    for (void* s : sloty)
        bloky.Vrat(s);
    EXPECT_EQ(bloky.PocetPouzitych(), 0u);
    EXPECT_EQ(bloky.PocetBlokov(), 0u);
    void* dalsi = bloky.Vezmi();
    EXPECT_EQ(bloky.PocetBlokov(), 1u);
    bloky.Vrat(dalsi);
}

TEST(HugePages, TextRoomHoldsEveryTextPastItsFirstMegabytes) {
    TPamatTextov pamat;
    std::vector<TText> texty;
    std::vector<std::string> ocakavane;
    // Some 5 MB, with one text larger than a huge page among them.
    for (int i = 0; i < 50000; ++i) {
        std::string text = std::to_string(i) + std::string(static_cast<std::size_t>(i % 191), 'a' + i % 26);
        if (i == 40000)
            text.assign(VelkaStranka + 17, 'z');
        char* miesto = pamat.Miesto(text.size());
        std::memcpy(miesto + sizeof(uint32_t), text.data(), text.size());
        texty.push_back(pamat.Uzavri(miesto, text.size()));
        ocakavane.push_back(std::move(text));
    }
    for (std::size_t i = 0; i < texty.size(); ++i)
        ASSERT_EQ(std::string_view(texty[i]), ocakavane[i]) << i;
    EXPECT_FALSE(texty.front().JeVlastny());
    texty.clear();
    pamat.Vycisti();
}

} // namespace

#include "core/portions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

TEST(Portions, AQuantityIsRoundedUpInItsFamilysSmallestUnitAndWrittenInTheLargestWhole) {
    const struct {
        int64_t mnozstvo;
        const char* jednotka;
        int porcie, povodne;
        int64_t ocakavane;
        const char* vJednotke;
    } pripady[] = {
        {1, "kg", 4, 4, 1, "kg"},         // as many portions as written
        {1, "kg", 6, 0, 1, "kg"},         // no portions given
        {1, "kg", 0, 4, 1, "kg"},         // no count asked for
        {1, "kg", 8, 4, 2, "kg"},         // whole in its own unit
        {1, "kg", 3, 4, 75, "dag"},       // 750 g
        {1, "kg", 1, 3, 334, "g"},        // 333.3 g up
        {50, "dag", 1, 4, 125, "g"},      // 125 g
        {3, "dl", 6, 4, 450, "ml"},       // 4.5 dl
        {1, "l", 5, 2, 25, "dl"},         // 2500 ml
        {3, "ks", 2, 4, 2, "ks"},         // 1.5 pieces up
        {1, "ks", 1, 99, 1, "ks"},        // a piece stays a piece
        {7, "g", 1, 2, 4, "g"},           // 3.5 g up
        {2, "lyžica", 3, 4, 2, "lyžica"}, // another unit, rounded up in itself
        {-3, "ks", 1, 2, -1, "ks"},       // -1.5 up is -1
        {0, "kg", 7, 4, 0, "kg"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::to_string(p.mnozstvo) + " " + p.jednotka + " " + std::to_string(p.porcie) + "/" +
                     std::to_string(p.povodne));
        const TMnozstvoVJednotke m = MnozstvoNaPorcie(p.mnozstvo, p.jednotka, p.porcie, p.povodne);
        EXPECT_EQ(m.Mnozstvo, p.ocakavane);
        EXPECT_EQ(m.Jednotka, p.vJednotke);
    }
}

TEST(Portions, TheScalingIsExactAndSaturates) {
    constexpr int64_t najviac = std::numeric_limits<int64_t>::max();
    constexpr int64_t najmenej = std::numeric_limits<int64_t>::min();
    EXPECT_EQ(NaPorcie(najviac, 99, 1), najviac);
    EXPECT_EQ(NaPorcie(najmenej, 99, 1), najmenej);
    // The product does not fit 64 bits, the result does.
    EXPECT_EQ(NaPorcie(najviac, 3, 3 + 1), najviac / 4 * 3 + 3);
    EXPECT_EQ(NaPorcie(int64_t{2147483647} * 1000, 99, 98), 2169396745439);
    EXPECT_EQ(MnozstvoNaPorcie(2147483647, "kg", 99, 1).Mnozstvo, int64_t{2147483647} * 99);
    EXPECT_EQ(VNajmensejJednotke(najviac, "kg").Mnozstvo, najviac);
    EXPECT_EQ(VNajmensejJednotke(2, "dl").Jednotka, "ml");
    EXPECT_EQ(VNajmensejJednotke(2, "hrnček").Jednotka, "hrnček");
}

} // namespace

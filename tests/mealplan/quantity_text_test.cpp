// The shopping list's quantities: the largest unit in which a quantity is at
// least 1 with at most two decimals, exactly; and a quantity typed for a line.

#include "mealplan/quantity_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using enum TRodinaJednotiek;

TEST(QuantityText, LargestUnitWithAtMostTwoDecimals) {
    const struct {
        int64_t mnozstvo;
        TRodinaJednotiek rodina;
        const char* text;
    } pripady[] = {
        // Mass, in grams, at the boundaries of kg and dag: a gram is a tenth
        // of a dag, so from 10 g on a mass is never in grams.
        {6800, Hmotnost, "6,8 kg"},
        {1750, Hmotnost, "1,75 kg"},
        {1755, Hmotnost, "175,5 dag"},
        {1000, Hmotnost, "1 kg"},
        {1010, Hmotnost, "1,01 kg"},
        {1001, Hmotnost, "100,1 dag"},
        {999, Hmotnost, "99,9 dag"},
        {990, Hmotnost, "99 dag"},
        {15, Hmotnost, "1,5 dag"},
        {10, Hmotnost, "1 dag"},
        {9, Hmotnost, "9 g"},
        {1, Hmotnost, "1 g"},
        {120000, Hmotnost, "120 kg"},
        // Volume, in millilitres, at the boundaries of l and dl.
        {1700, Objem, "1,7 l"},
        {2000, Objem, "2 l"},
        {1050, Objem, "1,05 l"},
        {1005, Objem, "10,05 dl"},
        {1555, Objem, "15,55 dl"},
        {999, Objem, "9,99 dl"},
        {900, Objem, "9 dl"},
        {100, Objem, "1 dl"},
        {150, Objem, "1,5 dl"},
        {99, Objem, "99 ml"},
        {1, Objem, "1 ml"},
        // Pieces are pieces.
        {3, Kusy, "3 ks"},
        {1, Kusy, "1 ks"},
        // Nothing is below 1 of every unit: it stays in the smallest.
        {0, Hmotnost, "0 g"},
        {0, Objem, "0 ml"},
        // No rounding, even where the number is long.
        {9223372036854775807, Hmotnost, "922337203685477580,7 dag"},
        {9223372036854775000, Objem, "9223372036854775 l"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.text);
        EXPECT_EQ(TextMnozstvaNakupu(p.mnozstvo, p.rodina), p.text);
    }
}

TEST(QuantityText, ATypedQuantityIsReadAsTheFoodEditorReadsIt) {
    const struct {
        const char* text;
        const char* jednotka;
        std::optional<int64_t> mnozstvo;
    } pripady[] = {
        {"2", "kg", 2000},
        {"0", "kg", 0},
        {"+3", "ks", 3},
        {"1,75", "kg", 1750},
        {"1.75", "kg", 1750},
        {"0,5", "l", 500},
        {"175,5", "dag", 1755},
        {"1,234", "kg", 1234},
        {"2,50", "dl", 250},
        // Whole in no unit of the family, or no number at all.
        {"1,2345", "kg", std::nullopt},
        {"0,5", "ks", std::nullopt},
        {"1,5", "g", std::nullopt},
        {"", "kg", std::nullopt},
        {"1 kg", "kg", std::nullopt},
        {" 2", "kg", std::nullopt},
        {"2,", "kg", std::nullopt},
        {"abc", "ks", std::nullopt},
        // Nobody buys less than nothing.
        {"-1", "kg", std::nullopt},
        {"-0,5", "kg", std::nullopt},
        // Beyond 32 bits in its unit.
        {"2147483648", "g", std::nullopt},
        {"2147483647", "kg", int64_t{2147483647} * 1000},
        {"1", "fľaše", std::nullopt},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.text) + " " + p.jednotka);
        EXPECT_EQ(NacitajMnozstvoNakupu(p.text, p.jednotka), p.mnozstvo);
    }
}

} // namespace

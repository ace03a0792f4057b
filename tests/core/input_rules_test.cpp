#include "core/input_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(InputRules, QuantityIsASignAndDecimalDigitsWithin32Bits) {
    const struct {
        const char* text;
        std::optional<int32_t> hodnota;
    } pripady[] = {
        {"0", 0},
        {"-1", -1},
        {"-20", -20},
        {"+7", 7},
        {"-0", 0},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"000000000000002147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"+-1", std::nullopt},
        {"--1", std::nullopt},
        {"1.5", std::nullopt},
        {"1,5", std::nullopt},
        {"desať", std::nullopt},
        {"12a", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"0x10", std::nullopt},
        {"1e3", std::nullopt},
        {"\xD9\xA3", std::nullopt}, // an Arabic-Indic digit three
    };
    for (const auto& p : pripady)
        EXPECT_EQ(NacitajMnozstvo(p.text), p.hodnota) << '"' << p.text << '"';
}

TEST(InputRules, FoodFieldsInTheEditorsOrder) {
    const struct {
        const char *nazov, *kategoria, *mnozstvo;
        bool jednotka;
        const char* obrazok;
        bool spravne;
    } pripady[] = {
        {"Ryža", "", "1", true, "", true},
        {"Čaj", "", "1", true, "", true}, // three letters, four bytes
        {"Čý", "", "1", true, "", false}, // two letters, four bytes
        {"ab", "", "1", true, "", false},
        {"   ", "", "1", true, "", true}, // blanks count
        {"Ryža", "Ov", "1", true, "", false},
        {"Ryža", "Ovo", "1", true, "", true},
        {"Ryža", "Žľť", "1", true, "", true},
        {"Ryža", "", "", true, "", false},
        {"Ryža", "", "2147483647", true, "", true},
        {"Ryža", "", "2147483648", true, "", false},
        {"Ryža", "", "1", false, "", false},
        {"Ryža", "", "1", true, "a.", false},
        {"Ryža", "", "1", true, "a.b", true},
        {"Ryža", "", "1", true, "\xF0\x9F\x8D\x8E.", false}, // two characters, one outside the BMP
    };
    for (const auto& p : pripady)
        EXPECT_EQ(SuUdajePotravinySpravne(p.nazov, p.kategoria, p.mnozstvo, p.jednotka, p.obrazok), p.spravne)
            << p.nazov << " | " << p.kategoria << " | " << p.mnozstvo << " | " << p.jednotka << " | " << p.obrazok;
}

TEST(InputRules, MealFieldsInTheEditorsOrder) {
    const struct {
        const char *nazov, *kategoria, *obrazok, *potraviny;
        bool spravne;
    } pripady[] = {
        {"Guláš", "", "", "Mäso 1 kg", true},
        {"Guláš", "", "", "Mäso 10", true}, // seven characters: the syntax is the database's to judge
        {"Guláš", "", "", "Ryža 1", false},
        {"Guláš", "", "", "Ryža\n1 g", true},
        {"Guláš", "", "", "Čaj 1 l", true}, // seven characters, eight bytes
        {"Guláš", "", "", "Čaj 1l", false}, // six characters, seven bytes
        {"Ňň", "", "", "Mäso 1 kg", false},
        {"Ňňň", "", "", "Mäso 1 kg", true},
        {"Guláš", "Hl", "", "Mäso 1 kg", false},
        {"Guláš", "Hlá", "", "Mäso 1 kg", true},
        {"Guláš", "", "g.", "Mäso 1 kg", false},
        {"Guláš", "", "g.p", "Mäso 1 kg", true},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(SuUdajeJedlaSpravne(p.nazov, p.kategoria, p.obrazok, p.potraviny), p.spravne)
            << p.nazov << " | " << p.kategoria << " | " << p.obrazok << " | " << p.potraviny;
}

} // namespace

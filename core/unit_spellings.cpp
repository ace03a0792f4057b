#include "unit_spellings.h"

#include <array>
#include <cstddef>
#include <utility>

namespace {

// Every spelling in lower case, without the closing dot.
constexpr std::array<std::pair<std::string_view, std::string_view>, 33> Zapisy = {{
    {"g", "g"},          {"gram", "g"},       {"gramy", "g"},       {"gramov", "g"},       {"dag", "dag"},
    {"dkg", "dag"},      {"dekagram", "dag"}, {"dekagramy", "dag"}, {"dekagramov", "dag"}, {"kg", "kg"},
    {"kilo", "kg"},      {"kilogram", "kg"},  {"kilogramy", "kg"},  {"kilogramov", "kg"},  {"ml", "ml"},
    {"mililiter", "ml"}, {"mililitre", "ml"}, {"mililitra", "ml"},  {"mililitrov", "ml"},  {"dl", "dl"},
    {"deciliter", "dl"}, {"decilitre", "dl"}, {"decilitra", "dl"},  {"decilitrov", "dl"},  {"l", "l"},
    {"liter", "l"},      {"litre", "l"},      {"litra", "l"},       {"litrov", "l"},       {"ks", "ks"},
    {"kus", "ks"},       {"kusy", "ks"},      {"kusov", "ks"},
}};

char malePismeno(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool rovnakeBezOhladuNaVelkost(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (malePismeno(a[i]) != b[i])
            return false;
    return true;
}

// A blank or control byte, as the ingredient parser counts them.
bool jeBiely(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

} // namespace

std::optional<std::string_view> JednotkaZoZapisu(std::string_view zapis) {
    if (!zapis.empty() && zapis.back() == '.')
        zapis.remove_suffix(1);
    for (const auto& [napisane, jednotka] : Zapisy)
        if (rovnakeBezOhladuNaVelkost(zapis, napisane))
            return jednotka;
    return std::nullopt;
}

std::string PrepisJednotkuKusu(std::string_view kus) {
    // The last word, and the word before it, with blank and control bytes
    // around them left where they are.
    std::size_t koniec = kus.size();
    while (koniec > 0 && jeBiely(kus[koniec - 1]))
        --koniec;
    std::size_t zaciatok = koniec;
    while (zaciatok > 0 && !jeBiely(kus[zaciatok - 1]))
        --zaciatok;
    std::size_t predMnozstvom = zaciatok;
    while (predMnozstvom > 0 && kus[predMnozstvom - 1] == ' ')
        --predMnozstvom;
    std::size_t mnozstvo = predMnozstvom;
    while (mnozstvo > 0 && !jeBiely(kus[mnozstvo - 1]))
        --mnozstvo;
    // The quantity needs a name before it, as the parser reads it.
    const bool zaMnozstvom = predMnozstvom < zaciatok && mnozstvo < predMnozstvom && mnozstvo > 0 &&
                             kus[mnozstvo - 1] == ' ' && kus[mnozstvo] >= '0' && kus[mnozstvo] <= '9';
    const std::optional<std::string_view> jednotka =
        zaMnozstvom ? JednotkaZoZapisu(kus.substr(zaciatok, koniec - zaciatok)) : std::nullopt;
    std::string v(kus);
    if (jednotka)
        v.replace(zaciatok, koniec - zaciatok, *jednotka);
    return v;
}

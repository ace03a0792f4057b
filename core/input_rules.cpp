#include "input_rules.h"

#include "text_length.h"

#include <limits>

namespace {

constexpr std::size_t najkratsiVstup = 3;
constexpr std::size_t najkratsiePotraviny = 7;

} // namespace

std::optional<int32_t> NacitajMnozstvo(std::string_view text) {
    bool zaporne = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        zaporne = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    // The magnitude is gathered in 64 bits and checked at every digit, so any
    // number of digits ends in a refusal rather than an overflow.
    const int64_t hranica =
        zaporne ? -int64_t{std::numeric_limits<int32_t>::min()} : std::numeric_limits<int32_t>::max();
    int64_t hodnota = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        hodnota = hodnota * 10 + (c - '0');
        if (hodnota > hranica)
            return std::nullopt;
    }
    return static_cast<int32_t>(zaporne ? -hodnota : hodnota);
}

bool MaDlzku(std::string_view text, std::size_t minimum) {
    return PocetZnakov(text) >= minimum;
}

bool MaDlzkuAleboJePrazdny(std::string_view text, std::size_t minimum) {
    return text.empty() || MaDlzku(text, minimum);
}

bool SuUdajePotravinySpravne(std::string_view nazov, std::string_view kategoria, std::string_view mnozstvo,
                             bool jednotkaVybrata, std::string_view obrazok) {
    return MaDlzku(nazov, najkratsiVstup) && MaDlzkuAleboJePrazdny(kategoria, najkratsiVstup) &&
           NacitajMnozstvo(mnozstvo).has_value() && jednotkaVybrata && MaDlzkuAleboJePrazdny(obrazok, najkratsiVstup);
}

bool SuUdajeJedlaSpravne(std::string_view nazov, std::string_view kategoria, std::string_view obrazok,
                         std::string_view potraviny) {
    return MaDlzku(nazov, najkratsiVstup) && MaDlzkuAleboJePrazdny(kategoria, najkratsiVstup) &&
           MaDlzkuAleboJePrazdny(obrazok, najkratsiVstup) && MaDlzku(potraviny, najkratsiePotraviny);
}

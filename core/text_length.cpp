#include "text_length.h"

std::size_t PocetZnakov(std::string_view text) {
    std::size_t pocet = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++pocet;
    return pocet;
}

std::string SkratText(std::string_view text, std::size_t znakov) {
    if (PocetZnakov(text) <= znakov)
        return std::string(text);
    std::size_t pocet = 0, i = 0;
    for (; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && ++pocet == znakov)
            break;
    return std::string(text.substr(0, i)) + "…";
}

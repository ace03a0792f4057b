/*
 * Converts the plan between the generator's CR LF text and the window's LF-only text, dropping the
 * generated plan's last four UTF-8 characters on the way in.
 */
#include "plan_text.h"

namespace {

bool jePokracovanieZnaku(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

std::string JedalnyListokNaUpravu(std::string_view vygenerovany) {
    std::size_t koniec = vygenerovany.size();
    for (int i = 0; i < 4 && koniec > 0; ++i) {
        --koniec;
        // Steps back over continuation bytes so each pass removes a whole character; a text of
        // fewer than four characters becomes empty.
        while (koniec > 0 && jePokracovanieZnaku(vygenerovany[koniec]))
            --koniec;
    }
    std::string text;
    text.reserve(koniec);
    for (std::size_t i = 0; i < koniec; ++i)
        if (!(vygenerovany[i] == '\r' && i + 1 < koniec && vygenerovany[i + 1] == '\n'))
            text += vygenerovany[i];
    return text;
}

std::string JedalnyListokDoSuboru(std::string_view text) {
    std::string subor;
    subor.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n')
            subor += '\r';
        subor += c;
    }
    return subor;
}

/*
 * Counts every byte not of the form 10xxxxxx as one character.
 */
#include "text_length.h"

std::size_t PocetZnakov(std::string_view text) {
    std::size_t pocet = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++pocet;
    return pocet;
}

/*
 * Copies a text into a block of its own: a 32-bit count with the ownership bit set, followed by
 * the bytes.
 */
#include "record_text.h"

#include <ostream>
#include <stdexcept>

const char* TText::kopia(std::string_view text) {
    if (text.empty())
        return nullptr;
    // A size that reaches the top bit would clash with the ownership mark.
    if (text.size() >= Vlastny)
        throw std::length_error("a record's text is longer than 2 GiB");
    char* blok = new char[sizeof(uint32_t) + text.size()];
    const uint32_t n = static_cast<uint32_t>(text.size()) | Vlastny;
    std::memcpy(blok, &n, sizeof n);
    std::memcpy(blok + sizeof n, text.data(), text.size());
    return blok;
}

std::ostream& operator<<(std::ostream& von, const TText& text) {
    return von << std::string_view(text);
}

/*
 * Walks a database file's byte layout without building records: a mark, the format number and one
 * text, then counted foods and counted meals. An optional extra block follows, tagged "ZVEX" with
 * version 1, made of sections that each carry a 4-byte tag and a length. TDekoder keeps one
 * position over the span, and each read checks the bytes left before moving on, throwing
 * std::runtime_error when too few remain. Every decoded text adds to the running counts and
 * checksum in TDekodovane.
 */
#include "raw_decode.h"

#include "storage/database_format.h"
#include "storage/file_contents.h"
#include "storage/recipe_section.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace {

class TDekoder {
public:
    explicit TDekoder(std::span<const uint8_t> bajty) : bajty_(bajty) {}

    int32_t Cislo() {
        // pozicia_ never exceeds the span's size, so this subtraction cannot wrap.
        if (bajty_.size() - pozicia_ < 4)
            throw std::runtime_error("raw decode: the file ends early");
        uint32_t u = 0;
        // Little-endian: bytes 01 00 00 00 give 1, and 00 01 00 00 give 256.
        for (int i = 0; i < 4; ++i)
            u |= static_cast<uint32_t>(bajty_[pozicia_ + static_cast<std::size_t>(i)]) << (8 * i);
        pozicia_ += 4;
        return static_cast<int32_t>(u);
    }

    // Into a string kept from field to field, as a reader would: only the
    // bytes are copied, nothing is allocated once the string is long enough.
    void Text(std::string& text, TDekodovane& d) {
        const int32_t dlzka = Cislo();
        // The length's 4 bytes are already consumed when this throws. A negative length is
        // rejected before the cast, so it never becomes a huge size.
        if (dlzka < 0 || static_cast<std::size_t>(dlzka) > bajty_.size() - pozicia_)
            throw std::runtime_error("raw decode: a text runs past the end");
        text.assign(reinterpret_cast<const char*>(bajty_.data() + pozicia_), static_cast<std::size_t>(dlzka));
        pozicia_ += static_cast<std::size_t>(dlzka);
        ++d.textov;
        d.bajtov += text.size();
        // An empty text adds nothing to the checksum.
        if (!text.empty())
            d.kontrola += static_cast<uint8_t>(text.back());
    }

    // The next `n` bytes, as they are.
    std::string_view Bajty(std::size_t n) {
        if (bajty_.size() - pozicia_ < n)
            throw std::runtime_error("raw decode: a section runs past the end");
        const std::string_view b(reinterpret_cast<const char*>(bajty_.data() + pozicia_), n);
        pozicia_ += n;
        return b;
    }

    bool Koniec() const { return pozicia_ == bajty_.size(); }

    void Znacka() {
        // Always checks from the first byte and sets the position just past the mark, so it must
        // be the first read.
        if (bajty_.size() < ZnackaSuboru.size() ||
            std::string_view(reinterpret_cast<const char*>(bajty_.data()), ZnackaSuboru.size()) != ZnackaSuboru)
            throw std::runtime_error("raw decode: not a database file");
        pozicia_ = ZnackaSuboru.size();
    }

private:
    std::span<const uint8_t> bajty_;
    std::size_t pozicia_ = 0;
};

} // namespace

TDekodovane DekodujTexty(std::span<const uint8_t> bajty) {
    TDekoder d(bajty);
    TDekodovane v;
    std::string nazov, kategoria, jednotka, text, obrazok;
    d.Znacka();
    if (d.Cislo() != CisloFormatu)
        throw std::runtime_error("raw decode: another format");
    d.Text(nazov, v);
    // Each count is read once, when the loop starts; a count of zero or less runs no iteration.
    for (int32_t i = 0, n = d.Cislo(); i < n; ++i) {
        d.Text(nazov, v);
        d.Text(kategoria, v);
        // Each food's number is added to the checksum as well.
        v.kontrola += static_cast<uint32_t>(d.Cislo());
        d.Text(jednotka, v);
        d.Text(obrazok, v);
    }
    for (int32_t i = 0, n = d.Cislo(); i < n; ++i) {
        d.Text(nazov, v);
        d.Text(kategoria, v);
        d.Text(text, v);
        d.Text(obrazok, v);
    }
    // The extra block, when the bytes after the meals are one: the recipes'
    // texts decoded as the meals' are, the bytes of any other section taken.
    if (d.Koniec() || d.Bajty(4) != "ZVEX" || d.Cislo() != 1)
        return v;
    std::string postup;
    for (int32_t s = 0, n = d.Cislo(); s < n; ++s) {
        const std::string_view znacka = d.Bajty(4);
        const int32_t dlzka = d.Cislo();
        if (znacka != ZnackaReceptov) {
            // A negative length skips nothing.
            d.Bajty(static_cast<std::size_t>(std::max(dlzka, 0)));
            continue;
        }
        for (int32_t i = 0, k = d.Cislo(); i < k; ++i) {
            d.Text(nazov, v);
            // The number between a recipe's two texts also goes into the checksum.
            v.kontrola += static_cast<uint32_t>(d.Cislo());
            d.Text(postup, v);
        }
    }
    return v;
}

TDekodovane PrecitajADekoduj(const std::string& cesta) {
    std::string obsah;
    if (PrecitajSubor(cesta, obsah) != 0)
        throw std::runtime_error("raw decode: cannot read " + cesta);
    // obsah outlives the call, so the span over its bytes stays valid throughout decoding.
    return DekodujTexty({reinterpret_cast<const uint8_t*>(obsah.data()), obsah.size()});
}

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The fields of the database file's extra block, as in the rest of the file:
// integers 32-bit signed little-endian, a text its byte count and its bytes.

inline void PripojCislo(std::string& obsah, int32_t hodnota) {
    const auto u = static_cast<uint32_t>(hodnota);
    for (int posun = 0; posun < 32; posun += 8)
        obsah.push_back(static_cast<char>((u >> posun) & 0xFF));
}

// The caller has checked that the text's length fits its count.
inline void PripojText(std::string& obsah, std::string_view text) {
    PripojCislo(obsah, static_cast<int32_t>(text.size()));
    obsah.append(text);
}

// Reads fields front to back and refuses anything that would run past the
// end of its bytes.
class TCitacBloku {
public:
    explicit TCitacBloku(std::span<const char> bajty) : bajty_(bajty) {}

    std::size_t Zostava() const { return bajty_.size() - pozicia_; }
    // Where the next field starts.
    const char* Miesto() const { return bajty_.data() + pozicia_; }

    bool Cislo(int32_t& hodnota) {
        if (Zostava() < 4)
            return false;
        uint32_t u = 0;
        for (std::size_t i = 0; i < 4; ++i)
            u |= static_cast<uint32_t>(static_cast<uint8_t>(bajty_[pozicia_ + i])) << (8 * i);
        pozicia_ += 4;
        hodnota = static_cast<int32_t>(u);
        return true;
    }

    bool Bajty(std::size_t pocet, std::span<const char>& bajty) {
        if (Zostava() < pocet)
            return false;
        bajty = bajty_.subspan(pozicia_, pocet);
        pozicia_ += pocet;
        return true;
    }

    // A text of at most `najviac` bytes.
    bool Text(std::size_t najviac, std::string_view& text) {
        int32_t dlzka = 0;
        std::span<const char> bajty;
        if (!Cislo(dlzka) || dlzka < 0 || static_cast<std::size_t>(dlzka) > najviac ||
            !Bajty(static_cast<std::size_t>(dlzka), bajty))
            return false;
        text = {bajty.data(), bajty.size()};
        return true;
    }

    // A count of entries, each taking at least `najmensi` bytes of those left.
    bool Pocet(int32_t& pocet, std::size_t najmensi) {
        return Cislo(pocet) && pocet >= 0 && static_cast<std::size_t>(pocet) <= Zostava() / najmensi;
    }

private:
    std::span<const char> bajty_;
    std::size_t pozicia_ = 0;
};

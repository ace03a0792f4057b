#pragma once

#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>

// A text field of a record: UTF-8 bytes, read as a std::string_view, compared
// and assigned as a std::string.
//
// It is one pointer, to the text's byte count (32 bits, native order) with
// the bytes after it, so a record of four texts stays small. The bytes are
// either the field's own, made by an assignment and freed with it, or lent
// by the database that holds the record: a file keeps each text as its byte
// count followed by its bytes, so the records read from a file point into
// the file's bytes, which the database keeps while it has any record, and a
// record that is never edited allocates no text. The top bit of the count
// tells the two apart; a file's count never has it. An empty text is no
// pointer at all.
//
// A copy always has bytes of its own, so a copy taken out of a record never
// depends on the database.
class TText {
public:
    TText() = default;
    explicit TText(std::string_view text) : p_(kopia(text)) {}
    TText(const TText& ine) : p_(kopia(ine)) {}
    TText(TText&& ine) noexcept : p_(ine.p_) { ine.p_ = nullptr; }
    ~TText() { uvolni(); }

    TText& operator=(const TText& ine) {
        if (this != &ine)
            *this = std::string_view(ine);
        return *this;
    }
    TText& operator=(TText&& ine) noexcept {
        swap(ine);
        return *this;
    }
    TText& operator=(std::string_view text) {
        const char* novy = kopia(text);
        uvolni();
        p_ = novy;
        return *this;
    }

    // Bytes that another owner keeps for longer than this text, behind their
    // byte count: `sPoctom` points at the count.
    static TText Pozicany(const char* sPoctom) {
        TText t;
        t.p_ = pocet(sPoctom) ? sPoctom : nullptr;
        return t;
    }

    std::size_t size() const noexcept { return p_ ? pocet(p_) & ~Vlastny : 0; }
    bool empty() const noexcept { return size() == 0; }
    const char* data() const noexcept { return p_ ? p_ + sizeof(uint32_t) : ""; }
    const char* begin() const noexcept { return data(); }
    const char* end() const noexcept { return data() + size(); }
    char operator[](std::size_t i) const noexcept { return data()[i]; }
    char front() const noexcept { return data()[0]; }
    char back() const noexcept { return data()[size() - 1]; }
    // Whether the bytes are this text's own rather than lent.
    bool JeVlastny() const noexcept { return p_ && (pocet(p_) & Vlastny); }

    operator std::string_view() const noexcept { return {data(), size()}; }
    operator std::string() const { return std::string(data(), size()); }

    void swap(TText& ine) noexcept { std::swap(p_, ine.p_); }

    friend bool operator==(const TText& a, const TText& b) noexcept {
        return std::string_view(a) == std::string_view(b);
    }
    friend bool operator==(const TText& a, std::string_view b) noexcept { return std::string_view(a) == b; }
    friend std::strong_ordering operator<=>(const TText& a, const TText& b) noexcept {
        return std::string_view(a) <=> std::string_view(b);
    }
    friend std::strong_ordering operator<=>(const TText& a, std::string_view b) noexcept {
        return std::string_view(a) <=> b;
    }

    // The count that marks a text's own bytes.
    static constexpr uint32_t Vlastny = uint32_t{1} << 31;

private:
    static uint32_t pocet(const char* p) noexcept {
        uint32_t n;
        std::memcpy(&n, p, sizeof n);
        return n;
    }
    // The bytes behind their count in a block of their own; nullptr for an
    // empty text.
    static const char* kopia(std::string_view text);
    void uvolni() noexcept {
        if (JeVlastny())
            delete[] p_;
        p_ = nullptr;
    }

    const char* p_ = nullptr;
};

// A std::string and a TText side by side read as text: `s + text`.
inline std::string operator+(std::string a, const TText& b) {
    return a.append(b.data(), b.size());
}
inline std::string operator+(const TText& a, std::string_view b) {
    std::string v(a);
    return v.append(b);
}

std::ostream& operator<<(std::ostream& von, const TText& text);

// Texts lent by a file: the file's byte counts are 32-bit little-endian.
inline constexpr bool TextySuboruSaDajuPozicat = std::endian::native == std::endian::little;

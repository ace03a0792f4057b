#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A text as a QR code that a phone's camera reads as plain text: its bytes
// as they are (UTF-8), in byte mode, with error correction level M, in the
// smallest version that holds them.

struct TQrKod {
    // Modules per side, without the quiet zone.
    int Strana = 0;
    // Row by row from the top left; true is a dark module.
    std::vector<bool> Moduly;

    bool Tmavy(int x, int y) const { return Moduly[static_cast<std::size_t>(y * Strana + x)]; }
};

// Nothing when the text is too long for any version.
std::optional<TQrKod> ZakodujQr(std::string_view text);

// The most bytes one code of the shopping list holds: a version of at most
// 97 modules a side, which a phone still reads from a screen at a glance.
inline constexpr std::size_t NajviacBajtovKodu = 600;

// The text cut into pieces of at most `najviac` bytes each, between lines:
// each piece is whole lines, each with its line break. Only a line longer
// than that alone is cut within, between characters. Nothing for an empty
// text.
std::vector<std::string> RozdelNaKody(std::string_view text, std::size_t najviac = NajviacBajtovKodu);

#pragma once

#include <cstddef>
#include <string_view>

// What a meal's recipe may hold: its portions and its method.

// Portions run from 1 to this; 0 means not given.
inline constexpr int NajviacPorcii = 99;
// The method's bytes of UTF-8 text.
inline constexpr std::size_t NajdlhsiPostup = std::size_t{1} << 20;

inline bool JeReceptPlatny(int porcie, std::string_view postup) {
    return porcie >= 0 && porcie <= NajviacPorcii && postup.size() <= NajdlhsiPostup;
}

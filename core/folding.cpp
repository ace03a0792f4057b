#include "folding.h"

#include <cmath>

namespace {

struct Tabulka {
    std::vector<int32_t> kody;
    std::vector<int32_t> sloty;
    std::vector<uint8_t> nahrady;
};

Tabulka& tabulka() {
    static Tabulka t;
    return t;
}

const Tabulka& pripravena() {
    Tabulka& t = tabulka();
    if (t.sloty.empty())
        PripravTabulkuZnakov();
    return t;
}

// The letter that replaces a code, or 0 when the code is none of the 36.
// A probe sequence only visits the slots of one residue modulo 3, so it
// ends after at most size / 3 steps even for codes that are not there.
uint8_t nahrada(const Tabulka& t, int32_t kod) {
    const int32_t velkost = static_cast<int32_t>(t.sloty.size());
    int32_t slot = HashZnaku(kod);
    for (int32_t krok = 0; krok < velkost / 3 + 1; ++krok) {
        const int32_t obsah = t.sloty[static_cast<size_t>(slot)];
        if (obsah == -1)
            return 0;
        if (obsah == kod)
            return t.nahrady[static_cast<size_t>(slot)];
        slot = (slot + 3) % velkost;
    }
    return 0;
}

// Length of the UTF-8 sequence a lead byte announces; 1 for a byte that
// cannot start one.
size_t dlzkaSekvencie(uint8_t b) {
    if (b >= 0xC0 && b <= 0xDF)
        return 2;
    if (b >= 0xE0 && b <= 0xEF)
        return 3;
    if (b >= 0xF0 && b <= 0xF7)
        return 4;
    return 1;
}

template <bool Zmensit> std::string zloz(std::string_view text) {
    const Tabulka& t = pripravena();
    std::string vysledok;
    vysledok.reserve(text.size());
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        const auto b = static_cast<uint8_t>(text[i]);
        if (b < 128) {
            vysledok.push_back(static_cast<char>(Zmensit && b >= 'A' && b <= 'Z' ? b + 32 : b));
            ++i;
            continue;
        }
        if (i + 1 < n) {
            const int32_t kod = b + 256 * static_cast<uint8_t>(text[i + 1]);
            if (const uint8_t p = nahrada(t, kod)) {
                vysledok.push_back(static_cast<char>(Zmensit && p >= 'A' && p <= 'Z' ? p + 32 : p));
                i += 2;
                continue;
            }
        }
        // Any other letter keeps its bytes, so such names stay distinct and
        // can still be searched. A broken sequence copies only what belongs
        // to it; the rest is folded on its own.
        const size_t dlzka = dlzkaSekvencie(b);
        vysledok.push_back(static_cast<char>(b));
        ++i;
        for (size_t k = 1; k < dlzka && i < n && (static_cast<uint8_t>(text[i]) & 0xC0) == 0x80; ++k, ++i)
            vysledok.push_back(text[i]);
    }
    return vysledok;
}

} // namespace

void PripravTabulkuZnakov() {
    Tabulka& t = tabulka();
    t.kody.clear();
    for (size_t i = 0; i + 1 < ZnakySDiakritikou.size(); i += 2)
        t.kody.push_back(static_cast<uint8_t>(ZnakySDiakritikou[i]) +
                         256 * static_cast<uint8_t>(ZnakySDiakritikou[i + 1]));
    t.sloty.assign(t.kody.size() * 3 / 2, -1);
    t.nahrady.assign(ZnakyBezDiakritiky.size() * 3 / 2, 0);
    const int32_t velkost = static_cast<int32_t>(t.sloty.size());
    for (size_t i = 0; i < t.kody.size(); ++i) {
        int32_t slot = HashZnaku(t.kody[i]);
        while (t.sloty[static_cast<size_t>(slot)] != -1)
            slot = (slot + 3) % velkost;
        t.sloty[static_cast<size_t>(slot)] = t.kody[i];
        t.nahrady[static_cast<size_t>(slot)] = static_cast<uint8_t>(ZnakyBezDiakritiky[i]);
    }
}

void UvolniTabulkuZnakov() {
    Tabulka& t = tabulka();
    t.kody.clear();
    t.sloty.clear();
    t.nahrady.clear();
}

const std::vector<int32_t>& KodyZnakov() {
    return pripravena().kody;
}
const std::vector<int32_t>& TabulkaZnakov() {
    return pripravena().sloty;
}
const std::vector<uint8_t>& NahradneZnaky() {
    return pripravena().nahrady;
}

int32_t HashZnaku(int32_t kod) {
    // nearbyint rounds halves to even in the default rounding mode.
    const auto sucin = static_cast<int64_t>(std::nearbyint(static_cast<double>(kod) * 1.6180339887498948482));
    const auto velkost = static_cast<int64_t>(pripravena().sloty.size());
    return static_cast<int32_t>(((sucin % velkost) + velkost) % velkost);
}

std::string NahradZnaky(std::string_view text) {
    return zloz<false>(text);
}

std::string BezDiakritiky(std::string_view text) {
    return zloz<true>(text);
}

bool JeVZozname(std::string_view text, const std::vector<std::string>& zoznam) {
    const std::string hladany = BezDiakritiky(text);
    for (const std::string& polozka : zoznam)
        if (BezDiakritiky(polozka) == hladany)
            return true;
    return false;
}

#include "folding.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

struct Tabulka {
    std::vector<int32_t> kody;
    std::vector<int32_t> sloty;
    std::vector<uint8_t> nahrady;
    // The same letters looked up directly, built from the hash table: the
    // row of a first byte (-1 when no letter starts with it), and in the row
    // the plain letter for each second byte (0 for none). Folding runs for
    // every name of a database being read, so each byte costs one load.
    std::array<int8_t, 256> riadok{};
    std::vector<std::array<uint8_t, 256>> riadky;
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

// Writes the text with the table's letters replaced (and, when Zmensit, in
// ASCII lower case) to `ciel` and returns its length. Folding never lengthens
// a text: a letter of the table gives one byte for two, any other byte
// itself.
constexpr uint64_t KazdyBajt = 0x0101010101010101;
constexpr uint64_t VysokeBity = 0x80 * KazdyBajt;

// Eight bytes with each ASCII capital made small; bytes above 127 stay. The
// sums run on the low seven bits of each byte, so none carries into the next.
constexpr uint64_t ZmensiAscii(uint64_t slovo) {
    const uint64_t nizke = slovo & ~VysokeBity;
    const uint64_t odA = nizke + (0x80 - 'A') * KazdyBajt;
    const uint64_t zaZ = nizke + (0x80 - 'Z' - 1) * KazdyBajt;
    const uint64_t velke = odA & ~zaZ & ~slovo & VysokeBity;
    return slovo | velke >> 2;
}

template <bool Zmensit> size_t zloz(std::string_view text, char* ciel) {
    const Tabulka& t = pripravena();
    const auto male = [](uint8_t b) {
        return static_cast<char>(Zmensit && static_cast<unsigned>(b - uint8_t{'A'}) < 26u ? b + 32 : b);
    };
    const auto* s = reinterpret_cast<const uint8_t*>(text.data());
    const uint8_t* const koniec = s + text.size();
    char* v = ciel;
    while (s < koniec) {
        // Runs of plain ASCII, the most of any name, eight bytes at a time:
        // all eight are written, those up to the first byte above 127 kept.
        // The result is never ahead of the text, so the eight fit.
        if constexpr (std::endian::native == std::endian::little) {
            if (koniec - s >= 8) {
                uint64_t slovo;
                std::memcpy(&slovo, s, 8);
                const uint64_t vysoke = slovo & VysokeBity;
                if (Zmensit)
                    slovo = ZmensiAscii(slovo);
                std::memcpy(v, &slovo, 8);
                const auto ascii = static_cast<size_t>(vysoke ? std::countr_zero(vysoke) / 8 : 8);
                v += ascii;
                s += ascii;
                if (ascii == 8)
                    continue;
            }
        }
        const uint8_t b = *s;
        if (b < 128) {
            *v++ = male(b);
            ++s;
            continue;
        }
        if (koniec - s >= 2 && t.riadok[b] >= 0) {
            if (const uint8_t p = t.riadky[static_cast<size_t>(t.riadok[b])][s[1]]) {
                *v++ = male(p);
                s += 2;
                continue;
            }
        }
        // Any other letter keeps its bytes, so such names stay distinct and
        // can still be searched. A broken sequence copies only what belongs
        // to it; the rest is folded on its own.
        const size_t dlzka = dlzkaSekvencie(b);
        *v++ = static_cast<char>(b);
        ++s;
        for (size_t k = 1; k < dlzka && s < koniec && (*s & 0xC0) == 0x80; ++k)
            *v++ = static_cast<char>(*s++);
    }
    return static_cast<size_t>(v - ciel);
}

// The same over a text, replacing its contents.
template <bool Zmensit> void zlozDo(std::string_view text, std::string& vysledok) {
    vysledok.resize(text.size());
    vysledok.resize(zloz<Zmensit>(text, vysledok.data()));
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
    // The direct table holds exactly what a probe of the hash table finds:
    // each code sits in one slot.
    t.riadok.fill(-1);
    t.riadky.clear();
    for (size_t slot = 0; slot < t.sloty.size(); ++slot) {
        const int32_t kod = t.sloty[slot];
        if (kod < 0)
            continue;
        const auto prvy = static_cast<size_t>(kod & 0xFF), druhy = static_cast<size_t>((kod >> 8) & 0xFF);
        if (t.riadok[prvy] < 0) {
            t.riadok[prvy] = static_cast<int8_t>(t.riadky.size());
            t.riadky.emplace_back().fill(0);
        }
        t.riadky[static_cast<size_t>(t.riadok[prvy])][druhy] = t.nahrady[slot];
    }
}

void UvolniTabulkuZnakov() {
    Tabulka& t = tabulka();
    t.kody.clear();
    t.sloty.clear();
    t.nahrady.clear();
    t.riadky.clear();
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
    std::string v;
    zlozDo<false>(text, v);
    return v;
}

std::string BezDiakritiky(std::string_view text) {
    std::string v;
    zlozDo<true>(text, v);
    return v;
}

void SkladajDo(std::string_view text, std::string& ciel) {
    zlozDo<true>(text, ciel);
}

size_t SkladajDo(std::string_view text, char* ciel) {
    return zloz<true>(text, ciel);
}

bool JeVZozname(std::string_view text, const std::vector<std::string>& zoznam) {
    const std::string hladany = BezDiakritiky(text);
    std::string polozkaSkladana;
    for (const std::string& polozka : zoznam) {
        SkladajDo(polozka, polozkaSkladana);
        if (polozkaSkladana == hladany)
            return true;
    }
    return false;
}

#include "exchange/csv_table.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

bool jeZlom(char c) {
    return c == '\r' || c == '\n';
}

constexpr uint64_t Jednotky = 0x0101010101010101ULL;
constexpr uint64_t Horne = 0x8080808080808080ULL;

// Whether one of eight bytes is zero (sometimes also a byte just after a
// zero one, which the caller's byte-by-byte look sorts out).
uint64_t maNulu(uint64_t osem) {
    return (osem - Jednotky) & ~osem & Horne;
}

uint64_t osemBajtov(const char* p) {
    uint64_t osem;
    std::memcpy(&osem, p, sizeof osem);
    return osem;
}

bool jeZaciatokVzorca(char c) {
    return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
}

} // namespace

void PridajPoleCsv(std::string& ciel, std::string_view pole, char oddelovac) {
    bool uvodzovky = !pole.empty() && (pole.front() == ' ' || pole.back() == ' ');
    for (char c : pole)
        if (c == oddelovac || c == '"' || jeZlom(c)) {
            uvodzovky = true;
            break;
        }
    if (!uvodzovky) {
        ciel.append(pole);
        return;
    }
    ciel += '"';
    for (char c : pole) {
        if (c == '"')
            ciel += '"';
        ciel += c;
    }
    ciel += '"';
}

namespace {

// Whether a text runs as a formula once the apostrophes at its start are
// taken away: a text that begins with apostrophes before such a letter gets
// one more, so that taking one away gives it back whole.
bool jeChranene(std::string_view text) {
    const std::size_t i = text.find_first_not_of('\'');
    return i != std::string_view::npos && jeZaciatokVzorca(text[i]);
}

} // namespace

std::string OchranVzorec(std::string_view text) {
    if (jeChranene(text))
        return "'" + std::string(text);
    return std::string(text);
}

std::string_view BezOchranyVzorca(std::string_view text) {
    if (!text.empty() && text.front() == '\'' && jeChranene(text))
        text.remove_prefix(1);
    return text;
}

char NajdiOddelovac(std::string_view bajty) {
    constexpr std::array<char, 3> oddelovace = {';', ',', '\t'};
    std::array<std::size_t, 3> pocty{};
    bool vUvodzovkach = false;
    for (char c : bajty) {
        if (c == '"')
            vUvodzovkach = !vUvodzovkach;
        else if (!vUvodzovkach && jeZlom(c))
            break;
        else if (!vUvodzovkach)
            for (std::size_t i = 0; i < oddelovace.size(); ++i)
                pocty[i] += c == oddelovace[i];
    }
    std::size_t najlepsi = 0;
    for (std::size_t i = 1; i < oddelovace.size(); ++i)
        if (pocty[i] > pocty[najlepsi])
            najlepsi = i;
    return oddelovace[najlepsi];
}

TCitacCsv::TCitacCsv(std::string_view bajty, char oddelovac) : bajty_(bajty), oddelovac_(oddelovac) {
    for (char c : {oddelovac, '\r', '\n'})
        konciPole_[static_cast<unsigned char>(c)] = true;
}

TCitacCsv::TStav TCitacCsv::Dalsi(std::vector<std::string>& polia, bool& neuzavrete) {
    neuzavrete = false;
    if (poz_ >= bajty_.size()) {
        polia.clear();
        return TStav::Koniec;
    }
    // The fields of the record before keep their room for this one's.
    std::size_t pocet = 0;
    auto dalsiePole = [&]() -> std::string& {
        if (pocet == polia.size())
            polia.emplace_back();
        std::string& pole = polia[pocet++];
        pole.clear();
        return pole;
    };
    ++cislo_;
    const std::size_t zaciatok = poz_;
    const std::size_t n = bajty_.size();
    std::size_t i = poz_;
    for (;;) {
        std::string& pole = dalsiePole();
        if (i < n && bajty_[i] == '"') {
            ++i;
            for (;;) {
                const std::size_t uvodzovka = bajty_.find('"', i);
                if (uvodzovka == std::string_view::npos) {
                    pole.append(bajty_.substr(i));
                    i = n;
                    neuzavrete = true;
                    break;
                }
                pole.append(bajty_.substr(i, uvodzovka - i));
                i = uvodzovka + 1;
                if (i < n && bajty_[i] == '"') {
                    pole += '"';
                    ++i;
                    continue;
                }
                break;
            }
            if (i - zaciatok > NajdlhsiRiadokCsv) {
                polia.resize(pocet);
                return TStav::PrilisDlhy;
            }
        }
        // Unquoted bytes, or what a sloppy writer left after the closing
        // quote, belong to the field as they are.
        const char* const bajty = bajty_.data();
        std::size_t koniec = i;
        // Eight bytes at a time up to the group that holds the field's end.
        const uint64_t oddelovace = Jednotky * static_cast<unsigned char>(oddelovac_);
        while (koniec + 8 <= n) {
            const uint64_t osem = osemBajtov(bajty + koniec);
            if (maNulu(osem ^ oddelovace) | maNulu(osem ^ (Jednotky * '\r')) | maNulu(osem ^ (Jednotky * '\n')))
                break;
            koniec += 8;
        }
        while (koniec < n && !konciPole_[static_cast<unsigned char>(bajty[koniec])])
            ++koniec;
        if (koniec - zaciatok > NajdlhsiRiadokCsv) {
            polia.resize(pocet);
            return TStav::PrilisDlhy;
        }
        pole.append(bajty_.substr(i, koniec - i));
        i = koniec;
        if (i < n && bajty_[i] == oddelovac_) {
            ++i;
            continue;
        }
        break;
    }
    if (i < n && bajty_[i] == '\r') {
        ++i;
        if (i < n && bajty_[i] == '\n')
            ++i;
    } else if (i < n && bajty_[i] == '\n') {
        ++i;
    }
    polia.resize(pocet);
    poz_ = i;
    return TStav::Zaznam;
}

bool JeTextUtf8(std::string_view bajty) {
    const std::size_t n = bajty.size();
    std::size_t i = 0;
    while (i < n) {
        // Eight bytes of ASCII without a NUL at a time: most of a table.
        if (i + 8 <= n) {
            const uint64_t osem = osemBajtov(bajty.data() + i);
            if (((osem & Horne) | maNulu(osem)) == 0) {
                i += 8;
                continue;
            }
        }
        const auto c = static_cast<unsigned char>(bajty[i]);
        if (c == 0)
            return false;
        if (c < 0x80) {
            ++i;
            continue;
        }
        // Two bytes from C2 on are never too long a form: every accented
        // letter of Latin script.
        if (c >= 0xC2 && c <= 0xDF && i + 1 < n && (static_cast<unsigned char>(bajty[i + 1]) & 0xC0) == 0x80) {
            i += 2;
            continue;
        }
        std::size_t dalsie;
        unsigned najmensi;
        unsigned kod;
        if ((c & 0xE0) == 0xC0) {
            dalsie = 1;
            najmensi = 0x80;
            kod = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            dalsie = 2;
            najmensi = 0x800;
            kod = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            dalsie = 3;
            najmensi = 0x10000;
            kod = c & 0x07;
        } else {
            return false;
        }
        if (i + dalsie >= n)
            return false;
        for (std::size_t k = 1; k <= dalsie; ++k) {
            const auto d = static_cast<unsigned char>(bajty[i + k]);
            if ((d & 0xC0) != 0x80)
                return false;
            kod = (kod << 6) | (d & 0x3F);
        }
        if (kod < najmensi || kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF))
            return false;
        i += dalsie + 1;
    }
    return true;
}

std::string_view BezZnackyPoradia(std::string_view bajty) {
    if (bajty.starts_with("\xEF\xBB\xBF"))
        bajty.remove_prefix(3);
    return bajty;
}

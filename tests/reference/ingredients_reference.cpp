#include "ingredients_reference.h"

#include <array>
#include <charconv>
#include <cstdint>

namespace referencia {

namespace {

const std::array<std::string_view, 7> Jednotky = {"kg", "dag", "g", "l", "dl", "ml", "ks"};

bool JeJednotka(std::string_view text) {
    for (std::string_view j : Jednotky)
        if (j == text)
            return true;
    return false;
}

bool jeBiely(char c) {
    return static_cast<uint8_t>(c) <= 32;
}
bool jeCislica(char c) {
    return c >= '0' && c <= '9';
}

// Plain decimal digits that fit 32 bits; anything else reads as 0.
int32_t citajMnozstvo(const std::string& text) {
    int32_t hodnota = 0;
    const char* koniec = text.data() + text.size();
    auto [ptr, chyba] = std::from_chars(text.data(), koniec, hodnota);
    if (chyba != std::errc() || ptr != koniec || text.empty() || !jeCislica(text.front()))
        return 0;
    return hodnota;
}

} // namespace

std::string OdstranUvodzovky(std::string_view text) {
    std::string v;
    v.reserve(text.size());
    for (char c : text)
        if (c != '"')
            v.push_back(c);
    return v;
}

std::string ZlucCiarky(std::string_view text) {
    // The start skips every control byte as well as commas and blanks: a text
    // opening with a line break and a comma would otherwise give its first
    // name a leading comma that the canonical text cannot carry back. After a
    // comma the same bytes are dropped, so that items written one per line,
    // each ending in a comma, read as if they stood on one line: the line
    // break would otherwise open the next food's name.
    size_t zaciatok = 0;
    while (zaciatok + 1 < text.size() && (text[zaciatok] == ',' || jeBiely(text[zaciatok])))
        ++zaciatok;
    std::string v;
    v.reserve(text.size());
    bool poCiarke = false;
    for (size_t i = zaciatok; i < text.size(); ++i) {
        const char c = text[i];
        if (poCiarke) {
            if (c == ',' || jeBiely(c))
                continue;
            v.push_back(c);
            poCiarke = false;
        } else {
            v.push_back(c);
            poCiarke = c == ',';
        }
    }
    if (!v.empty() && v.back() == ',')
        v.pop_back();
    return v;
}

std::string OrezBiele(std::string_view text) {
    size_t a = 0, b = text.size();
    while (a < b && jeBiely(text[a]))
        ++a;
    while (b > a && jeBiely(text[b - 1]))
        --b;
    return std::string(text.substr(a, b - a));
}

std::string ZlucMedzery(std::string_view text) {
    std::string v;
    v.reserve(text.size());
    bool poMedzere = false;
    for (char c : text) {
        if (!poMedzere) {
            v.push_back(c);
            poMedzere = c == ' ';
        } else if (c == ' ') {
            continue;
        } else {
            if (c == ',')
                v.pop_back();
            v.push_back(c);
            poMedzere = false;
        }
    }
    return v;
}

std::string OznacNazvy(std::string_view text) {
    std::string v;
    v.reserve(text.size() * 2 + 1);
    v.push_back('"');
    int64_t pocitadlo = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (pocitadlo % 2 == 1 && c == ' ' && i + 1 < text.size() && jeCislica(text[i + 1])) {
            v.push_back('"');
            ++pocitadlo;
        } else if (pocitadlo % 2 == 0 && c == ',') {
            v.push_back(',');
            v.push_back('"');
            ++pocitadlo;
        } else {
            v.push_back(c);
        }
    }
    return v;
}

std::vector<TPolozka> NacitajPotraviny(std::string_view vstup) {
    const std::string text = OznacNazvy(ZlucMedzery(OrezBiele(ZlucCiarky(OdstranUvodzovky(vstup)))));

    enum Pole { Ziadne, Nazov, Mnozstvo, Jednotka };
    std::string polia[4];
    Pole aktualne = Ziadne;
    // Set when the fields move on from the unit to the name while they still
    // hold an unfinished item: from then on they mix the bytes of several
    // items, and nothing made of them would read back from its canonical text.
    bool premiesane = false;
    std::vector<TPolozka> polozky;

    const size_t dlzka = text.size();
    for (size_t i = 0; i < dlzka; ++i) {
        const char c = text[i];
        const bool posledny = i + 1 == dlzka;
        if ((c == ',' || posledny) && !polia[Nazov].empty() && !polia[Mnozstvo].empty() &&
            (!polia[Jednotka].empty() || posledny)) {
            if (posledny && c != ',' && aktualne != Ziadne)
                polia[aktualne].push_back(c);
            // Only a unit in the unit field of one unmixed item makes an item:
            // after the fields have cycled, the current field may be the name,
            // and a name that happens to read as a unit, or fields that mix
            // several items, would give an item whose canonical text never
            // reads back.
            if (aktualne == Jednotka && !premiesane && JeJednotka(polia[Jednotka])) {
                polozky.push_back({polia[Nazov], citajMnozstvo(polia[Mnozstvo]), polia[Jednotka]});
                for (std::string& pole : polia)
                    pole.clear();
            }
            continue;
        }
        if (c == '"' || (c == ' ' && aktualne != Nazov)) {
            if (aktualne == Jednotka) {
                premiesane =
                    premiesane || !polia[Nazov].empty() || !polia[Mnozstvo].empty() || !polia[Jednotka].empty();
                aktualne = Nazov;
            } else {
                aktualne = static_cast<Pole>(aktualne + 1);
            }
        } else if (c == ',') {
            if (aktualne == Nazov)
                polia[Nazov].push_back(c);
        } else if (aktualne != Ziadne) {
            polia[aktualne].push_back(c);
        }
    }
    return polozky;
}

} // namespace referencia

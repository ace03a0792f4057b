#include "ingredients.h"

#include "records.h"

#include <charconv>
#include <cstdint>

namespace {

bool jeBiely(char c) {
    return static_cast<uint8_t>(c) <= 32;
}
bool jeCislica(char c) {
    return c >= '0' && c <= '9';
}

int poziciaJednotky(std::string_view text) {
    for (size_t i = 0; i < JednotkyMnozstva.size(); ++i)
        if (JednotkyMnozstva[i] == text)
            return static_cast<int>(i);
    return -1;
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

bool JeJednotka(std::string_view text) {
    return poziciaJednotky(text) >= 0;
}

std::optional<TJednotkaVRodine> RodinaJednotky(std::string_view jednotka) {
    static constexpr TJednotkaVRodine tabulka[] = {
        {TRodinaJednotiek::Hmotnost, 1000}, {TRodinaJednotiek::Hmotnost, 10}, {TRodinaJednotiek::Hmotnost, 1},
        {TRodinaJednotiek::Objem, 1000},    {TRodinaJednotiek::Objem, 100},   {TRodinaJednotiek::Objem, 1},
        {TRodinaJednotiek::Kusy, 1},
    };
    const int i = poziciaJednotky(jednotka);
    if (i < 0)
        return std::nullopt;
    return tabulka[i];
}

bool JeDostatok(const TPotravina& zasoba, const TPotravina& potreba) {
    const auto s = RodinaJednotky(zasoba.JednotkaMn);
    const auto p = RodinaJednotky(potreba.JednotkaMn);
    if (!s || !p || s->Rodina != p->Rodina)
        return false;
    // 64-bit products: 2147483647 kg is far beyond 32 bits in grams.
    return zasoba.Mnozstvo * s->Nasobok >= potreba.Mnozstvo * p->Nasobok;
}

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

TPotravina* NacitajZoznamPotravin(std::string_view vstup) {
    const std::string text = OznacNazvy(ZlucMedzery(OrezBiele(ZlucCiarky(OdstranUvodzovky(vstup)))));

    enum Pole { Ziadne, Nazov, Mnozstvo, Jednotka };
    std::string polia[4];
    Pole aktualne = Ziadne;
    // Set when the fields move on from the unit to the name while they still
    // hold an unfinished item: from then on they mix the bytes of several
    // items, and nothing made of them would read back from its canonical text.
    bool premiesane = false;
    TPotravina* prva = nullptr;
    TPotravina* posledna = nullptr;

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
                auto* p = new TPotravina(polia[Nazov], "", citajMnozstvo(polia[Mnozstvo]), polia[Jednotka], "");
                if (posledna) {
                    posledna->Dalsi = p;
                    p->Predosly = posledna;
                } else {
                    prva = p;
                }
                posledna = p;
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
    return prva;
}

std::string ZoznamPotravinAkoText(const TPotravina* prva) {
    std::string v;
    for (const TPotravina* p = prva; p; p = p->Dalsi) {
        if (p != prva)
            v += ", ";
        v += p->Nazov;
        v += ' ';
        v += std::to_string(p->Mnozstvo);
        v += ' ';
        v += p->JednotkaMn;
    }
    return v;
}

size_t DlzkaZoznamuPotravinAkoText(const TPotravina* prva) {
    size_t dlzka = 0;
    for (const TPotravina* p = prva; p; p = p->Dalsi) {
        if (p != prva)
            dlzka += 2;
        char cifry[16];
        const auto [koniec, chyba] = std::to_chars(std::begin(cifry), std::end(cifry), p->Mnozstvo);
        dlzka += p->Nazov.size() + 1 + static_cast<size_t>(koniec - cifry) + 1 + p->JednotkaMn.size();
    }
    return dlzka;
}

void UvolniZoznamPotravin(TPotravina* prva) {
    while (prva) {
        TPotravina* dalsi = prva->Dalsi;
        delete prva;
        prva = dalsi;
    }
}

#include "list_views.h"

#include "all_categories.h"
#include "database.h"
#include "shown_names.h"
#include "stock_check.h"

#include <charconv>
#include <cstddef>
#include <iterator>
#include <string>

namespace {

constexpr std::string_view Znacka = " !!!";

// A name or unit as its item shows it. A direction control left open in a stored
// name would reorder the quantity and the mark after it ("Mliekold 21 |"), so
// the item shows such a name without them; the record keeps its name.
void pridajNazov(std::string& text, std::string_view nazov) {
    if (MaRiadiaceZnakySmeru(nazov))
        text += BezRiadiacichZnakovSmeru(nazov);
    else
        text += nazov;
}

void vypisKategorie(const TKategoria* prva, TRozbalovaciZoznam& zoznam, bool sVsetkymi) {
    zoznam.Vycisti();
    int32_t pocet = 0;
    for (const TKategoria* k = prva; k; k = k->Dalsi, ++pocet)
        zoznam.PridajPolozku(k->Nazov);
    if (sVsetkymi) {
        zoznam.PridajPolozku(std::string(VsetkyKategorie));
        zoznam.NastavVybranyIndex(pocet);
    }
}

std::string textPotraviny(const TDatabaza& databaza, const TPotravina& p) {
    std::string text;
    // Room for the longest item at once: name, " | ", a 32-bit quantity, a
    // blank, the unit and the mark.
    text.reserve(p.Nazov.size() + 3 + 11 + 1 + p.JednotkaMn.size() + Znacka.size());
    pridajNazov(text, p.Nazov);
    if (databaza.VypisMnozstvo) {
        char cislo[16];
        const auto koniec = std::to_chars(std::begin(cislo), std::end(cislo), p.Mnozstvo).ptr;
        text += " | ";
        text.append(cislo, koniec);
        text += ' ';
        pridajNazov(text, p.JednotkaMn);
    }
    // A negative stock is a bookkeeping state of its own, not "out of stock".
    if (databaza.Vypisx && p.Mnozstvo == 0)
        text += Znacka;
    return text;
}

std::string textJedla(const TJedlo& j, bool oznacit) {
    std::string text;
    text.reserve(j.Nazov.size() + Znacka.size());
    pridajNazov(text, j.Nazov);
    if (oznacit)
        text += Znacka;
    return text;
}

template <typename T, typename Text>
void vypisZaznamy(TZobrazeneZaznamy<T> zobrazene, TZoznamPoloziek& zoznam, Text text) {
    zoznam.VymazPolozky();
    for (const T* z : zobrazene)
        zoznam.PridajPolozku(text(*z));
}

} // namespace

void VypisKategoriePotravin(const TDatabaza& databaza, TRozbalovaciZoznam& zoznam, bool sVsetkymi) {
    vypisKategorie(databaza.KategoriePotravin(), zoznam, sVsetkymi);
}

void VypisKategorieJedal(const TDatabaza& databaza, TRozbalovaciZoznam& zoznam, bool sVsetkymi) {
    vypisKategorie(databaza.KategorieJedal(), zoznam, sVsetkymi);
}

void VypisPotraviny(const TDatabaza& databaza, TZoznamPoloziek& zoznam) {
    vypisZaznamy(databaza.ZobrazenePotraviny(), zoznam,
                 [&](const TPotravina& p) { return textPotraviny(databaza, p); });
}

void VypisJedla(const TDatabaza& databaza, TZoznamPoloziek& zoznam) {
    if (!databaza.Vypisx) {
        vypisZaznamy(databaza.ZobrazeneJedla(), zoznam, [](const TJedlo& j) { return textJedla(j, false); });
        return;
    }
    // The stock is checked for several visible meals at once, which overlaps
    // the memory waits of their ingredients' lookups; the marks it leaves
    // spare the next fill, and a plan, the meals nothing changed for.
    constexpr size_t Davka = 32;
    const TJedlo* jedla[Davka];
    bool pokryte[Davka];
    size_t pocet = 0;
    auto vypisDavku = [&] {
        MozuSaUvarit(databaza, {jedla, pocet}, {pokryte, pocet});
        for (size_t i = 0; i < pocet; ++i)
            zoznam.PridajPolozku(textJedla(*jedla[i], !pokryte[i]));
        pocet = 0;
    };
    zoznam.VymazPolozky();
    for (const TJedlo* j : databaza.ZobrazeneJedla()) {
        jedla[pocet] = j;
        if (++pocet == Davka)
            vypisDavku();
    }
    vypisDavku();
}

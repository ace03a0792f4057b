#pragma once

#include "core/ingredients.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The shopping list as lines, before it is written: what the window shows,
// ticks and edits, and what NakupnyZoznam writes.

struct TRiadokNakupu {
    // The food's name when one in stock matches, else the ingredient's.
    std::string Nazov;
    std::string SkladanyNazov;
    TRodinaJednotiek Rodina;
    // What to buy, in the family's smallest unit.
    int64_t Mnozstvo;
    // The section: which of TPolozkyNakupu::Oddelenia, the category of the
    // food in stock the line was matched to; BezOddelenia for "Ostatné".
    std::size_t Oddelenie = BezOddelenia;

    static constexpr std::size_t BezOddelenia = static_cast<std::size_t>(-1);
};

struct TPolozkyNakupu {
    // Section by section in the household's order, "Ostatné" last; within a
    // section by folded name, then mass, volume, pieces.
    std::vector<TRiadokNakupu> Riadky;
    // The sections the lines are in, in their order, as the category list
    // spells them.
    std::vector<std::string> Oddelenia;
    // The plan's names that match no meal, each once, as first met.
    std::vector<std::string> Nenajdene;
    // A line the window heads the list with, such as the count of people it
    // is bought for; NakupnyZoznam's list has none.
    std::string Nadpis;
};

inline constexpr const char* NadpisOstatnych = "Ostatné";
inline constexpr const char* NadpisNenajdenych = "Nenájdené jedlá:";
inline constexpr const char* VsetkoDoma = "Všetko potrebné je doma.";

// Whether the list is written in sections: only when some line has one, so
// that a household without categories gets the list without headings.
bool MaOddelenia(const TPolozkyNakupu& polozky);

// A line as the list writes it: "Mlieko 1,7 l".
std::string TextRiadkuNakupu(const TRiadokNakupu& riadok);

// The rows of the written list, each one line of its text.
struct TRiadokZoznamu {
    enum class TDruh : uint8_t { Nadpis, Oddelenie, Prazdny, Polozka, NadpisNenajdenych, Nenajdene, VsetkoDoma };
    TDruh Druh;
    // Which line of Riadky a Polozka is, which name of Nenajdene a Nenajdene
    // is, or which line's section an Oddelenie heads.
    std::size_t Index = 0;
};
std::vector<TRiadokZoznamu> RiadkyZoznamu(const TPolozkyNakupu& polozky);
// A row's text, without its line break: "Pečivo:", "Mlieko 1,7 l", "".
std::string TextRiadkuZoznamu(const TPolozkyNakupu& polozky, const TRiadokZoznamu& riadok);

// The list's text, its rows each ending in CR LF. With sections, each starts
// with its heading and a colon on a line of its own ("Ostatné:" for the
// lines without one), and an empty line separates sections. The names that
// match no meal follow under "Nenájdené jedlá:", after an empty line when
// there is something to buy. With nothing at all, "Všetko potrebné je doma.".
// A heading, when the list has one, comes first with an empty line after it.
std::string TextNakupnehoZoznamu(const TPolozkyNakupu& polozky);

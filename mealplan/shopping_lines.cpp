/*
 * Lays out the shopping list as typed rows and renders them as text. RiadkyZoznamu decides the
 * layout once, storing for each row only its kind and an index into the lines or the unfound
 * names. TextRiadkuZoznamu gives one row's text, and TextNakupnehoZoznamu joins all rows with CR
 * LF, the last row included.
 */
#include "shopping_lines.h"

#include "quantity_text.h"

#include <string_view>

namespace {

constexpr std::string_view NovyRiadok = "\r\n";

} // namespace

bool MaOddelenia(const TPolozkyNakupu& polozky) {
    return !polozky.Oddelenia.empty();
}

std::string TextRiadkuNakupu(const TRiadokNakupu& riadok) {
    return riadok.Nazov + " " + TextMnozstvaNakupu(riadok.Mnozstvo, riadok.Rodina);
}

std::vector<TRiadokZoznamu> RiadkyZoznamu(const TPolozkyNakupu& polozky) {
    using enum TRiadokZoznamu::TDruh;
    std::vector<TRiadokZoznamu> riadky;
    const bool oddelenia = MaOddelenia(polozky);
    for (std::size_t i = 0; i < polozky.Riadky.size(); ++i) {
        // Department headings appear only when departments exist: before the first line and
        // wherever the department changes. Lines of one department that are not adjacent get a
        // heading each time.
        if (oddelenia && (i == 0 || polozky.Riadky[i - 1].Oddelenie != polozky.Riadky[i].Oddelenie)) {
            if (i > 0)
                riadky.push_back({Prazdny});
            // The heading row stores the index of its first line, from which TextRiadkuZoznamu
            // reads the department.
            riadky.push_back({Oddelenie, i});
        }
        riadky.push_back({Polozka, i});
    }
    if (!polozky.Nenajdene.empty()) {
        if (!riadky.empty())
            riadky.push_back({Prazdny});
        riadky.push_back({NadpisNenajdenych});
        for (std::size_t i = 0; i < polozky.Nenajdene.size(); ++i)
            riadky.push_back({Nenajdene, i});
    }
    // A list with no lines and no unfound names shows the all-at-home row rather than nothing.
    if (riadky.empty())
        riadky.push_back({VsetkoDoma});
    if (!polozky.Nadpis.empty())
        riadky.insert(riadky.begin(), {TRiadokZoznamu{Nadpis}, TRiadokZoznamu{Prazdny}});
    return riadky;
}

std::string TextRiadkuZoznamu(const TPolozkyNakupu& polozky, const TRiadokZoznamu& riadok) {
    switch (riadok.Druh) {
    case TRiadokZoznamu::TDruh::Nadpis:
        return polozky.Nadpis;
    case TRiadokZoznamu::TDruh::Oddelenie: {
        const std::size_t oddelenie = polozky.Riadky[riadok.Index].Oddelenie;
        // Lines marked BezOddelenia are grouped under NadpisOstatnych rather than indexing
        // Oddelenia.
        return (oddelenie == TRiadokNakupu::BezOddelenia ? std::string(NadpisOstatnych)
                                                         : polozky.Oddelenia[oddelenie]) +
               ":";
    }
    case TRiadokZoznamu::TDruh::Prazdny:
        return {};
    case TRiadokZoznamu::TDruh::Polozka:
        return TextRiadkuNakupu(polozky.Riadky[riadok.Index]);
    case TRiadokZoznamu::TDruh::NadpisNenajdenych:
        return NadpisNenajdenych;
    case TRiadokZoznamu::TDruh::Nenajdene:
        return polozky.Nenajdene[riadok.Index];
    case TRiadokZoznamu::TDruh::VsetkoDoma:
        return VsetkoDoma;
    }
    // Reached only for a Druh outside the enum's named values.
    return {};
}

std::string TextNakupnehoZoznamu(const TPolozkyNakupu& polozky) {
    std::string text;
    for (const TRiadokZoznamu& r : RiadkyZoznamu(polozky)) {
        // The lines to buy, nearly all of the text, go straight into it.
        if (r.Druh == TRiadokZoznamu::TDruh::Polozka) {
            const TRiadokNakupu& riadok = polozky.Riadky[r.Index];
            const TMnozstvoNakupu m = MnozstvoNakupu(riadok.Mnozstvo, riadok.Rodina);
            // The same text as TextRiadkuNakupu, appended in place without building its temporary
            // strings.
            text.append(riadok.Nazov).append(1, ' ').append(m.Cislo).append(1, ' ').append(m.Jednotka);
        } else {
            text += TextRiadkuZoznamu(polozky, r);
        }
        text += NovyRiadok;
    }
    return text;
}

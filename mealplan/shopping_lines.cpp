#include "shopping_lines.h"

#include "quantity_text.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::string_view NovyRiadok = "\r\n";

} // namespace

bool MaOddelenia(const TPolozkyNakupu& polozky) {
    return std::any_of(polozky.Riadky.begin(), polozky.Riadky.end(),
                       [](const TRiadokNakupu& r) { return !r.Oddelenie.empty(); });
}

std::string TextRiadkuNakupu(const TRiadokNakupu& riadok) {
    return riadok.Nazov + " " + TextMnozstvaNakupu(riadok.Mnozstvo, riadok.Rodina);
}

std::string TextNakupnehoZoznamu(const TPolozkyNakupu& polozky) {
    std::string text;
    const bool oddelenia = MaOddelenia(polozky);
    const std::string* oddelenie = nullptr;
    for (const TRiadokNakupu& r : polozky.Riadky) {
        if (oddelenia && (!oddelenie || *oddelenie != r.Oddelenie)) {
            if (oddelenie)
                text += NovyRiadok;
            oddelenie = &r.Oddelenie;
            text += r.Oddelenie.empty() ? NadpisOstatnych : r.Oddelenie;
            text += ':';
            text += NovyRiadok;
        }
        text += TextRiadkuNakupu(r);
        text += NovyRiadok;
    }
    if (!polozky.Nenajdene.empty()) {
        if (!text.empty())
            text += NovyRiadok;
        text += NadpisNenajdenych;
        text += NovyRiadok;
        for (const std::string& nazov : polozky.Nenajdene) {
            text += nazov;
            text += NovyRiadok;
        }
    }
    if (text.empty()) {
        text = VsetkoDoma;
        text += NovyRiadok;
    }
    return text;
}

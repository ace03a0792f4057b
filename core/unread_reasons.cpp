#include "unread_reasons.h"

#include "ingredients.h"
#include "input_rules.h"
#include "shown_names.h"
#include "unit_spellings.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr std::string_view Jednotky = "Jednotky: g, dag, kg, ml, dl, l, ks.";

bool jeCislica(char c) {
    return c >= '0' && c <= '9';
}

// Whether the text begins with a number standing alone ("2 ks", "0,5"): a
// quantity with no name before it.
bool zacinaCislom(std::string_view text) {
    const std::string_view slovo = text.substr(0, text.find(' '));
    return !slovo.empty() && jeCislica(slovo.front()) &&
           slovo.find_first_not_of("0123456789,.") == std::string_view::npos;
}

// The piece as the parser sees it after the editor's own rules: the unit in
// the file's spelling, a decimal quantity whole, no double quotes, and no
// blank or control bytes at either end.
std::string pripravenyKus(std::string_view kus) {
    std::string text = PrevedDesatinneMnozstva(PrepisJednotkuKusu(kus));
    std::erase(text, '"');
    return OrezBiele(text);
}

} // namespace

std::string DovodNeprecitania(std::string_view kus) {
    const std::string text = pripravenyKus(kus);
    // The name runs up to the first blank before a digit, as the parser
    // reads it.
    std::size_t medzera = 0;
    while ((medzera = text.find(' ', medzera + 1)) != std::string::npos)
        if (medzera + 1 < text.size() && jeCislica(text[medzera + 1]))
            break;
    if (medzera == std::string::npos)
        return zacinaCislom(text) ? "Chýba názov." : "Chýba množstvo.";
    const std::size_t koniecMnozstva = std::min(text.find(' ', medzera + 1), text.size());
    const std::string_view mnozstvo = std::string_view(text).substr(medzera + 1, koniecMnozstva - medzera - 1);
    const std::string jednotka = OrezBiele(std::string_view(text).substr(koniecMnozstva));
    if (jednotka.empty()) {
        // "2ks": the digits, then a unit with no blank before it.
        std::size_t cislice = 0;
        while (cislice < mnozstvo.size() && jeCislica(mnozstvo[cislice]))
            ++cislice;
        if (JednotkaZoZapisu(mnozstvo.substr(cislice)))
            return "Medzi množstvom a jednotkou chýba medzera.";
        return "Chýba jednotka. " + std::string(Jednotky);
    }
    if (!JeJednotka(jednotka))
        return "Neznáma jednotka „" + NazovDoSpravy(jednotka) + "“. " + std::string(Jednotky);
    if (mnozstvo.find_first_of(",.") != std::string_view::npos)
        return "Množstvo sa nedá zapísať celým číslom.";
    return {};
}

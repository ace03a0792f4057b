/*
 * Builds the one line shown for each side of the comparison window. The non-empty parts of a food
 * or a meal are joined by " · ", and a missing record is shown as TextZaznamChyba.
 */
#include "exchange/compare_texts.h"

#include "core/history_texts.h"
#include "core/records.h"

#include <string_view>

namespace {

constexpr std::string_view oddelovac = " · ";

void pridaj(std::string& text, std::string_view cast) {
    // Empty parts add nothing, so no separator is ever doubled or left at the start.
    if (cast.empty())
        return;
    if (!text.empty())
        text += oddelovac;
    text += cast;
}

void pridajObrazok(std::string& text, std::string_view obrazok) {
    if (!obrazok.empty())
        pridaj(text, "obrázok " + std::string(obrazok));
}

} // namespace

std::string TextPotravinyNaPorovnanie(const TPotravina* p) {
    if (!p)
        return TextZaznamChyba;
    std::string text = std::to_string(p->Mnozstvo) + ' ' + std::string(p->JednotkaMn);
    pridaj(text, p->Kategoria);
    pridajObrazok(text, p->Obrazok);
    return text;
}

std::string TextJedlaNaPorovnanie(const TJedlo* j) {
    if (!j)
        return TextZaznamChyba;
    // The category may be empty; then the next part opens the text without a separator.
    std::string text(j->Kategoria);
    pridaj(text, j->PotravinyAkoText());
    // Zero portions are left out.
    if (j->Porcie)
        pridaj(text, PocetPorciiSlovom(j->Porcie));
    if (!j->Postup.empty()) {
        std::string postup = "postup: ";
        bool medzera = false;
        for (const char c : std::string_view(j->Postup)) {
            // A run of CR and LF becomes one space, and none when a space is already last. A
            // trailing break adds nothing, and "Zmiešať.\r\nUpiecť." gives "postup: Zmiešať.
            // Upiecť.".
            if (c == '\n' || c == '\r') {
                medzera = true;
                continue;
            }
            if (medzera && postup.back() != ' ')
                postup += ' ';
            medzera = false;
            postup += c;
        }
        pridaj(text, postup);
    }
    pridajObrazok(text, j->Obrazok);
    return text;
}

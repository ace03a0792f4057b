/*
 * Builds the shopping list's headings; the count of people is added only when it is above zero.
 */
#include "list_heading.h"

#include "core/history_texts.h"

std::string NadpisNakupnehoZoznamu(int osoby) {
    return osoby > 0 ? "Nákupný zoznam " + PocetOsobPoPre(osoby) : std::string();
}

std::string NadpisZostavajucichDni(int osoby) {
    std::string nadpis = "Nákupný zoznam na zostávajúce dni";
    if (osoby > 0)
        nadpis += " " + PocetOsobPoPre(osoby);
    return nadpis;
}

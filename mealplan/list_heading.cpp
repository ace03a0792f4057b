#include "list_heading.h"

#include "core/history_texts.h"

std::string NadpisNakupnehoZoznamu(int osoby) {
    return osoby > 0 ? "Nákupný zoznam " + PocetOsobPoPre(osoby) : std::string();
}

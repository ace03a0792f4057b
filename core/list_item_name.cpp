/*
 * Recovers a record's name from a list item's text by cutting off the mark and, for quantity
 * lists, the quantity.
 */
#include "list_item_name.h"

std::string NazovZPolozky(std::string_view polozka, bool sMnozstvom) {
    std::string_view nazov = polozka.substr(0, polozka.find(" !!!"));
    if (sMnozstvom) {
        const auto oddelovac = nazov.rfind(" | ");
        if (oddelovac != std::string_view::npos)
            nazov = nazov.substr(0, oddelovac);
    }
    return std::string(nazov);
}

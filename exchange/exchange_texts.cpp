/*
 * Builds the Slovak messages and undo-step names for imports and merges; each function only joins
 * fixed text with the numbers or names it is given.
 */
#include "exchange/exchange_texts.h"

#include "core/history_texts.h"
#include "exchange/import_result.h"

std::string TextPrilisDlhyRiadok(std::size_t riadok) {
    return "Riadok " + std::to_string(riadok) +
           " tabuľky je dlhší ako 4 MB: súbor nie je tabuľka, ktorú by program vedel prečítať.";
}

std::string PopisImportuPotravinZTabulky() {
    return "import potravín z tabuľky";
}

std::string PopisImportuJedalZTabulky() {
    return "import jedál z tabuľky";
}

std::string PopisImportuZDatabazy(std::string_view nazovDatabazy) {
    return "import z databázy " + std::string(nazovDatabazy);
}

std::string SpravaOImporte(const TImport& import) {
    return "Importované: " + std::to_string(import.Jedla()) + " jedál, " + std::to_string(import.Potraviny()) +
           " potravín; ponechané: " + std::to_string(import.Ponechane) + ".";
}

// Example: zKopie false, 2 foods, 0 meals gives "Z iného počítača prevzaté: " plus
// PocetPotravinSlovom(2) and a dot; the comma appears only when both kinds are named.
std::string SpravaOZluceni(bool zKopie, std::size_t potraviny, std::size_t jedla) {
    if (potraviny == 0 && jedla == 0)
        return zKopie ? "Zlúčené s kópiou." : "Zlúčené so zmenami z iného počítača.";
    std::string text = zKopie ? "Z kópie prevzaté: " : "Z iného počítača prevzaté: ";
    if (potraviny > 0)
        text += PocetPotravinSlovom(static_cast<int64_t>(potraviny));
    if (potraviny > 0 && jedla > 0)
        text += ", ";
    if (jedla > 0)
        text += PocetJedalSlovom(static_cast<int64_t>(jedla));
    return text + '.';
}

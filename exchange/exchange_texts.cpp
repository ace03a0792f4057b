#include "exchange/exchange_texts.h"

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

#include "search.h"

#include "database.h"
#include "folding.h"

namespace {

// One walk from the top of the list: the positions up to the start have to be
// counted anyway, and the records keep their folded names, so only the search
// text is folded.
template <typename T> int32_t hladaj(TZobrazeneZaznamy<T> zobrazene, const std::string& text, int32_t start) {
    if (start < -1)
        return -1;
    const std::string hladany = BezDiakritiky(text);
    if (hladany.empty())
        return -1;
    int32_t pozicia = -1;
    for (const T* z : zobrazene) {
        ++pozicia;
        if (pozicia > start && z->SkladanyNazov().find(hladany) != std::string::npos)
            return pozicia;
    }
    return -1;
}

} // namespace

int32_t HladajPotravinu(const TDatabaza& databaza, const std::string& text, int32_t start) {
    return hladaj(databaza.ZobrazenePotraviny(), text, start);
}

int32_t HladajJedlo(const TDatabaza& databaza, const std::string& text, int32_t start) {
    return hladaj(databaza.ZobrazeneJedla(), text, start);
}

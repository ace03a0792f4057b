/*
 * Finds where a record stands among the visible records. A present record gets its exact index.
 * For a removed record, the slot is found from the sorted order: the first name beyond the key in
 * the list's direction.
 */
#include "list_place.h"

#include "database.h"

namespace {

template <typename T> int32_t pozicia(TZobrazeneZaznamy<T> zobrazene, std::string_view kluc) {
    int32_t n = 0;
    for (const T* z : zobrazene) {
        if (z->SkladanyNazov() == kluc)
            return n;
        ++n;
    }
    return -1;
}

template <typename T> int32_t poziciaZa(TZobrazeneZaznamy<T> zobrazene, bool vzostupne, std::string_view kluc) {
    // The chain is sorted by folded name, so the place is where the names
    // start to come after the key in the list's direction.
    int32_t n = 0;
    for (const T* z : zobrazene) {
        const std::string_view nazov = z->SkladanyNazov();
        // Descending lists put greater names first, so the comparison flips. With keys "b" and
        // names a, c ascending, the answer is 1.
        if (vzostupne ? kluc < nazov : nazov < kluc)
            return n;
        ++n;
    }
    // When no name follows, this is the last visible index. An empty list gives 0 - 1 = -1.
    return n - 1;
}

} // namespace

int32_t PoziciaPotraviny(const TDatabaza& databaza, std::string_view skladanyNazov) {
    const TPotravina* p = databaza.NajdiPotravinu(skladanyNazov);
    // The lookup runs first, so an absent or hidden record gives -1 without walking the list.
    if (!p || !p->Zobrazit)
        return -1;
    return pozicia(databaza.ZobrazenePotraviny(), skladanyNazov);
}

int32_t PoziciaJedla(const TDatabaza& databaza, std::string_view skladanyNazov) {
    const TJedlo* j = databaza.NajdiJedlo(skladanyNazov);
    if (!j || !j->Zobrazit)
        return -1;
    return pozicia(databaza.ZobrazeneJedla(), skladanyNazov);
}

int32_t PoziciaZaPotravinou(const TDatabaza& databaza, std::string_view skladanyNazov) {
    return poziciaZa(databaza.ZobrazenePotraviny(), databaza.PotravinyVzostupne, skladanyNazov);
}

int32_t PoziciaZaJedlom(const TDatabaza& databaza, std::string_view skladanyNazov) {
    return poziciaZa(databaza.ZobrazeneJedla(), databaza.JedlaVzostupne, skladanyNazov);
}

#pragma once

#include "core/database.h"

#include <string>
#include <vector>

// Names along a chain or list, for comparing whole orders in one assertion.
template <typename T> std::vector<std::string> NazvyRetazca(const T* prvy) {
    std::vector<std::string> v;
    for (const T* z = prvy; z; z = z->Dalsi)
        v.push_back(z->Nazov);
    return v;
}

inline std::vector<std::string> Potraviny(const TDatabaza& d) {
    return NazvyRetazca(d.PrvaPotravina());
}
inline std::vector<std::string> Jedla(const TDatabaza& d) {
    return NazvyRetazca(d.PrveJedlo());
}
inline std::vector<std::string> KategoriePotravin(const TDatabaza& d) {
    return NazvyRetazca(d.KategoriePotravin());
}
inline std::vector<std::string> KategorieJedal(const TDatabaza& d) {
    return NazvyRetazca(d.KategorieJedal());
}

// Walks a chain both ways and checks the links and the count agree.
template <typename T> bool RetazecJeSpravny(const T* prvy, const T* posledny, int32_t pocet) {
    int32_t n = 0;
    const T* predosly = nullptr;
    for (const T* z = prvy; z; z = z->Dalsi, ++n) {
        if (z->Predosly != predosly)
            return false;
        predosly = z;
    }
    return predosly == posledny && n == pocet;
}

inline bool DatabazaJeSpravna(const TDatabaza& d) {
    return RetazecJeSpravny(d.PrvaPotravina(), d.PoslednaPotravina(), d.PocetPotravin()) &&
           RetazecJeSpravny(d.PrveJedlo(), d.PosledneJedlo(), d.PocetJedal());
}

#pragma once

// A copy of everything a database holds as data, for comparing a database
// with itself at another moment: the name, every field of every record in
// chain order, each meal's ingredient list, both category lists in order,
// and the order of the shop's sections. Display flags, list orders and
// setting copies are left out: they are views, not data.

#include "core/database.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

struct TObrazPotraviny {
    std::string Nazov, Kategoria;
    int32_t Mnozstvo;
    std::string JednotkaMn, Obrazok;
    bool operator==(const TObrazPotraviny&) const = default;
};

struct TObrazJedla {
    std::string Nazov, Kategoria;
    std::vector<TObrazPotraviny> Potraviny;
    std::string Obrazok;
    int Porcie;
    std::string Postup;
    int32_t NaposledyVarene = 0;
    bool operator==(const TObrazJedla&) const = default;
};

struct TObrazDatabazy {
    std::string Nazov;
    std::vector<TObrazPotraviny> Potraviny;
    std::vector<TObrazJedla> Jedla;
    std::vector<std::string> KategoriePotravin, KategorieJedal;
    std::vector<std::string> PoradieOddeleni;
    std::optional<TPlanTyzdna> PlanTyzdna;
    bool operator==(const TObrazDatabazy&) const = default;
};

inline TObrazPotraviny ObrazPotraviny(const TPotravina& p) {
    return {p.Nazov, p.Kategoria, p.Mnozstvo, p.JednotkaMn, p.Obrazok};
}

inline TObrazDatabazy Obraz(const TDatabaza& d) {
    TObrazDatabazy o{d.Nazov, {}, {}, {}, {}, {}, {}};
    for (const TPotravina* p = d.PrvaPotravina(); p; p = p->Dalsi)
        o.Potraviny.push_back(ObrazPotraviny(*p));
    for (const TJedlo* j = d.PrveJedlo(); j; j = j->Dalsi) {
        TObrazJedla jedlo{j->Nazov, j->Kategoria, {}, j->Obrazok, j->Porcie, j->Postup, j->NaposledyVarene};
        for (const TPotravina* p = j->Potraviny; p; p = p->Dalsi)
            jedlo.Potraviny.push_back(ObrazPotraviny(*p));
        o.Jedla.push_back(std::move(jedlo));
    }
    for (const TKategoria* k = d.KategoriePotravin(); k; k = k->Dalsi)
        o.KategoriePotravin.push_back(k->Nazov);
    for (const TKategoria* k = d.KategorieJedal(); k; k = k->Dalsi)
        o.KategorieJedal.push_back(k->Nazov);
    o.PoradieOddeleni = d.PoradieOddeleni();
    o.PlanTyzdna = d.PlanTyzdna();
    return o;
}

// Whether the database's structures agree with its records: chains linked
// both ways with their counts, each record found by its folded name, and the
// category lists holding exactly the categories the records carry.
inline bool DatabazaSuhlasi(const TDatabaza& d) {
    auto retazec = [](const auto* prvy, const auto* posledny, int32_t pocet, auto najdi) {
        int32_t n = 0;
        const std::remove_cvref_t<decltype(*prvy)>* predosly = nullptr;
        for (auto* z = prvy; z; z = z->Dalsi, ++n) {
            if (z->Predosly != predosly || najdi(z->SkladanyNazov()) != z)
                return false;
            predosly = z;
        }
        return predosly == posledny && n == pocet;
    };
    auto kategorie = [](const auto* prvy, const TKategoria* zoznam) {
        std::set<std::string> zaznamov, uzlov;
        for (auto* z = prvy; z; z = z->Dalsi)
            if (!z->Kategoria.empty())
                zaznamov.insert(z->Kategoria);
        for (const TKategoria* k = zoznam; k; k = k->Dalsi)
            uzlov.insert(k->Nazov);
        return zaznamov == uzlov;
    };
    return retazec(d.PrvaPotravina(), d.PoslednaPotravina(), d.PocetPotravin(),
                   [&](std::string_view s) { return d.NajdiPotravinu(s); }) &&
           retazec(d.PrveJedlo(), d.PosledneJedlo(), d.PocetJedal(),
                   [&](std::string_view s) { return d.NajdiJedlo(s); }) &&
           kategorie(d.PrvaPotravina(), d.KategoriePotravin()) && kategorie(d.PrveJedlo(), d.KategorieJedal());
}

inline void PrintTo(const TObrazPotraviny& p, std::ostream* os) {
    *os << p.Nazov << " [" << p.Kategoria << "] " << p.Mnozstvo << ' ' << p.JednotkaMn << " <" << p.Obrazok << '>';
}

inline void PrintTo(const TObrazDatabazy& o, std::ostream* os) {
    *os << "\n  name: " << o.Nazov;
    for (const auto& p : o.Potraviny) {
        *os << "\n  food ";
        PrintTo(p, os);
    }
    for (const auto& j : o.Jedla) {
        *os << "\n  meal " << j.Nazov << " [" << j.Kategoria << "] <" << j.Obrazok << "> (" << j.Porcie << ", "
            << j.Postup.size() << " B, " << j.NaposledyVarene << ") :";
        for (const auto& p : j.Potraviny)
            *os << ' ' << p.Nazov << ' ' << p.Mnozstvo << ' ' << p.JednotkaMn << ';';
    }
    *os << "\n  food categories:";
    for (const auto& k : o.KategoriePotravin)
        *os << " [" << k << ']';
    *os << "\n  meal categories:";
    for (const auto& k : o.KategorieJedal)
        *os << " [" << k << ']';
    *os << "\n  order of sections:";
    for (const auto& k : o.PoradieOddeleni)
        *os << " [" << k << ']';
    if (o.PlanTyzdna) {
        *os << "\n  plan from " << o.PlanTyzdna->PrvyDen << ':';
        for (const auto& den : o.PlanTyzdna->Dni)
            for (const TChodPlanu& chod : den)
                *os << " [" << chod.Jedlo << (chod.Hotovo ? " +" : "") << ']';
    }
}

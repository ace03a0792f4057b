#pragma once

// A database to measure on, the same for every benchmark: realistic accented
// Slovak names of foods and meals, about thirty categories of each kind,
// meals of three to seven ingredients (five on average) that mostly name
// foods of the database and sometimes name none. Names hold no digit, so a
// blank never precedes one: that would end an ingredient's name.
//
// The same seed and sizes give the same database, byte for byte.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TDatabaza;

struct TGenerovanaDatabaza {
    uint32_t semienko = 2024;
    int64_t potravin = 0;
    int64_t jedal = 0;
};

// The records' fields as the add operations take them, foods first, in the
// order they are added: scattered, not sorted.
struct TGenerovanaPotravina {
    std::string nazov, kategoria;
    int32_t mnozstvo;
    std::string jednotka, obrazok;
};
struct TGenerovaneJedlo {
    std::string nazov, kategoria, potraviny, obrazok;
};
struct TGenerovaneZaznamy {
    std::vector<TGenerovanaPotravina> potraviny;
    std::vector<TGenerovaneJedlo> jedla;
};
TGenerovaneZaznamy GenerujZaznamy(const TGenerovanaDatabaza& parametre);

// Adds them through the add operations (meals without adding their foods).
void PridajZaznamy(TDatabaza& databaza, const TGenerovaneZaznamy& zaznamy);

// Builds the database through the add operations.
std::unique_ptr<TDatabaza> GenerujDatabazu(const TGenerovanaDatabaza& parametre);

// The bytes of its file, as the writer makes them.
std::string ObsahGenerovanehoSuboru(const TGenerovanaDatabaza& parametre);

// The path of its file, written by the program's own save into the temporary
// folder once per process and size, and removed when the process ends.
const std::string& GenerovanySubor(const TGenerovanaDatabaza& parametre);

// Names of records of the database, spread over the whole chain, as the user
// would select them in a list: `pocet` meal names or food names.
std::vector<std::string> VybraneJedla(const TDatabaza& databaza, int64_t pocet);
std::vector<std::string> VybranePotraviny(const TDatabaza& databaza, int64_t pocet);

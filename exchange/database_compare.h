#pragma once

#include <cstddef>
#include <vector>

class TDatabaza;
class TJedlo;
class TPotravina;

// Two databases side by side, record by record: a copy a sync program set
// aside against the open database, or two states of one file. Records are
// matched by folded name.

// One record that differs: in ours only (the other is missing), in the
// other only, or in both with a field that differs.
struct TRozdielPotraviny {
    const TPotravina* Nasa = nullptr;
    const TPotravina* Ina = nullptr;
};
struct TRozdielJedla {
    const TJedlo* Nase = nullptr;
    const TJedlo* Ine = nullptr;
};

struct TPorovnanieDatabaz {
    std::vector<TRozdielPotraviny> Potraviny;
    std::vector<TRozdielJedla> Jedla;
    bool Prazdne() const { return Potraviny.empty() && Jedla.empty(); }
};

// Whether two records say the same: name as written, category, quantity,
// unit and picture; for meals the ingredients one by one, the portions and
// the method. The day a meal was last cooked is a trace of the kitchen,
// not something to choose between, and is left out.
bool RovnakePotraviny(const TPotravina& a, const TPotravina& b);
bool RovnakeJedla(const TJedlo& a, const TJedlo& b);
// The same where either may be missing: two missing ones are the same.
bool RovnakePotraviny(const TPotravina* a, const TPotravina* b);
bool RovnakeJedla(const TJedlo* a, const TJedlo* b);

// The differences whose flag in `vziat` is set, in their order; a missing
// flag counts as unset.
template <typename Rozdiel>
std::vector<Rozdiel> Vybrane(const std::vector<Rozdiel>& rozdiely, const std::vector<bool>& vziat) {
    std::vector<Rozdiel> vyber;
    for (std::size_t i = 0; i < rozdiely.size() && i < vziat.size(); ++i)
        if (vziat[i])
            vyber.push_back(rozdiely[i]);
    return vyber;
}

// The records that differ, ours in their order first, then those only the
// other has; records that say the same are not listed.
TPorovnanieDatabaz PorovnajDatabazy(const TDatabaza& nasa, const TDatabaza& ina);

// What taking the other's side of differences did.
struct TPrevzatie {
    std::size_t Potraviny = 0;
    std::size_t Jedla = 0;
    std::size_t VynechaneObrazky = 0;
};
// Ours takes the other's side of each difference given: its record in every
// field (its picture copied when the databases keep pictures apart), or,
// where the other has none, ours deleted. The caller makes it one step.
TPrevzatie PrevezmiRozdiely(TDatabaza& nasa, const TDatabaza& ina, const std::vector<TRozdielPotraviny>& potraviny,
                            const std::vector<TRozdielJedla>& jedla);

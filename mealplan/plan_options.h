#pragma once

#include <cstdint>
#include <vector>

class TDatabaza;
class TJedlo;
class TNahoda;

// How a meal plan draws, beyond the slots and the days.
struct TVolbyListka {
    // Each pool's candidates are used up before any comes again.
    bool bezOpakovania = false;
    // 0 to 60: meals cooked on `dnes` or within this many days before it
    // leave the pool, unless none would be left; 0 leaves none out.
    int32_t vynechatDni = 0;
    // Meals the stock covers (the lists' marks) are drawn before the others.
    bool najprvZoDoma = false;
    // YYYYMMDD; 0 for today's local date.
    int32_t dnes = 0;
};

inline constexpr int32_t NajviacVynechanychDni = 60;

// One pool's candidates as the options make them: the meals cooked lately
// left out (or none, when that would leave nothing), then, with
// `najprvZoDoma`, the cookable ones in `Najprv` and the rest in `Potom`,
// each in chain order. With neither option everything is in `Potom`.
struct TKandidatiChodu {
    std::vector<const TJedlo*> Najprv;
    std::vector<const TJedlo*> Potom;
};
TKandidatiChodu PripravKandidatov(const TDatabaza& databaza, std::vector<const TJedlo*> kandidati,
                                  const TVolbyListka& volby);

// Draws from one pool's candidates. A draw takes the r-th of the group it
// draws from, in chain order: `Najprv` while it has any left (every time
// without `bezOpakovania`), else `Potom`. With `bezOpakovania` a drawn meal
// is used up; the pool starts over with all its candidates only when a draw
// finds nothing left.
class TZasobnikJedal {
public:
    TZasobnikJedal(TKandidatiChodu kandidati, bool bezOpakovania);

    bool Prazdny() const { return kandidati_.Najprv.empty() && kandidati_.Potom.empty(); }
    // Counts a meal as used without drawing it (with `bezOpakovania`).
    void Pouzi(const TJedlo* jedlo);
    // Must not be called on an empty pool.
    const TJedlo* Vyber(TNahoda& nahoda);

private:
    TKandidatiChodu kandidati_;
    TKandidatiChodu nepouzite_;
    bool zacate_ = false;
    const bool bezOpakovania_;
};

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TDatabaza;

// The week a household keeps: a plan laid out on dated days, each day with
// its four slots (breakfast, soup for lunch, lunch, dinner, as the plan text
// orders them). A slot names its meal by the name the meal had when the plan
// was kept, so it outlives the meal: a slot whose meal is gone still shows
// the name, and cooking it finds nothing to cook.
struct TChodPlanu {
    // Empty for a slot with no meal.
    std::string Jedlo;
    bool Hotovo = false;

    bool operator==(const TChodPlanu&) const = default;
};

inline constexpr int ChodovDna = 4;

struct TPlanTyzdna {
    // The first day, YYYYMMDD.
    int32_t PrvyDen = 0;
    std::vector<std::array<TChodPlanu, ChodovDna>> Dni;

    bool operator==(const TPlanTyzdna&) const = default;

    // The day of the day counted from 0.
    int32_t Den(std::size_t poradie) const;
};

// A day of the plan as its heading names it: "Pondelok 21. 12.".
std::string NadpisDnaPlanu(int32_t den);

// The slots' names within a day, as the kept week shows them.
inline constexpr std::array<std::string_view, ChodovDna> NazvyChodov = {"Raňajky", "Polievka", "Obed", "Večera"};

// The longest plan the file keeps: a year of days.
inline constexpr int32_t NajviacDniPlanu = 366;

// Where a cooking of a meal ticks its slot: the earliest unticked slot of the
// meal (names compared folded) dated `dnes` or before, else the earliest
// after it. None when no unticked slot names it.
struct TMiestoChodu {
    std::size_t Den;
    int Chod;
};
std::optional<TMiestoChodu> ChodNaOznacenie(const TPlanTyzdna& plan, std::string_view nazovJedla, int32_t dnes);

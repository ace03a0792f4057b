#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TDatabaza;
class TJedlo;

// Meals by category for the meal plan. Categories are compared folded, so
// "ranajky" and "RAŇAJKY" are the same category; a meal without a category
// is in none of them. Visibility in the lists plays no part. The lists are in
// chain order (ascending folded name), and each count equals the size of the
// matching list.

std::vector<const TJedlo*> JedlaVKategorii(const TDatabaza& databaza, const std::string& kategoria);
std::vector<const TJedlo*> JedlaMimoKategorii(const TDatabaza& databaza, const std::vector<std::string>& kategorie);

// One selection for JedlaPodlaVyberov: the meals of the one category of
// `Kategorie` or, with `Mimo`, the meals in none of them.
struct TVyberJedal {
    std::vector<std::string> Kategorie;
    bool Mimo = false;
};

// Each selection's meals, as JedlaVKategorii or JedlaMimoKategorii gives
// them, from one walk of the meal chain: at 100,000 meals a walk waits on
// memory for every meal and its category, so the meal plan's three pools
// are gathered together. At most 32 selections.
std::vector<std::vector<const TJedlo*>> JedlaPodlaVyberov(const TDatabaza& databaza,
                                                          const std::vector<TVyberJedal>& vybery);

int32_t PocetJedalVKategorii(const TDatabaza& databaza, const std::string& kategoria);
int32_t PocetJedalMimoKategorii(const TDatabaza& databaza, const std::vector<std::string>& kategorie);

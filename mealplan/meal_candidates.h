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

int32_t PocetJedalVKategorii(const TDatabaza& databaza, const std::string& kategoria);
int32_t PocetJedalMimoKategorii(const TDatabaza& databaza, const std::vector<std::string>& kategorie);

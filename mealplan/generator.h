#pragma once

#include "plan_options.h"
#include "random_source.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TDatabaza;

// A meal plan for `dni` days: per day the heading "d. deň", a line of nine
// hyphens, one line per wanted slot that has a candidate (breakfast, soup for
// lunch, lunch, dinner, in that order) and an empty line; lines end in CR LF.
// Breakfast and soup take the meals of the categories "Raňajky" and
// "Polievky"; lunch and dinner take every meal outside the six categories
// "Raňajky", "Polievky", "Dezerty", "Šaláty", "Múčniky" and "Koláče", with or
// without a category. Hidden meals are candidates too.
//
// Without `bezOpakovania` each slot of each day is an independent draw among
// its candidates, so meals repeat. With it, breakfast, soup, and lunch with
// dinner are three pools: a slot draws among the candidates of its pool not
// yet used in this plan (in chain order, ascending folded name), and only once
// all of them are used does the pool start over with all of them. Lunch and
// dinner share one pool because they share their candidates.

// Draws from a uniform generator seeded from the clock at each call.
std::string GenerujJedalnyListok(const TDatabaza& databaza, bool ranajky, bool polievka, bool obed, bool vecera,
                                 int32_t dni, bool bezOpakovania);
std::string GenerujJedalnyListok(const TDatabaza& databaza, bool ranajky, bool polievka, bool obed, bool vecera,
                                 int32_t dni, bool bezOpakovania, TNahoda& nahoda);

// The same as with `bezOpakovania` false: every slot an independent draw.
std::string GenerujJedalnyListok(const TDatabaza& databaza, bool ranajky, bool polievka, bool obed, bool vecera,
                                 int32_t dni);
std::string GenerujJedalnyListok(const TDatabaza& databaza, bool ranajky, bool polievka, bool obed, bool vecera,
                                 int32_t dni, TNahoda& nahoda);

// The same with every option of `volby` (plan_options.h): the meals cooked
// lately left out of each pool, the cookable ones first. With every option
// off the plan is drawn exactly as above, draw for draw.
std::string GenerujJedalnyListok(const TDatabaza& databaza, bool ranajky, bool polievka, bool obed, bool vecera,
                                 int32_t dni, const TVolbyListka& volby);
std::string GenerujJedalnyListok(const TDatabaza& databaza, bool ranajky, bool polievka, bool obed, bool vecera,
                                 int32_t dni, const TVolbyListka& volby, TNahoda& nahoda);

// The three pools of a plan as the options make them: breakfast, soup, and
// lunch with dinner; `chody` says which of the four slots are asked for. A
// pool no slot asks for is empty.
std::vector<TZasobnikJedal> ZasobnikyChodov(const TDatabaza& databaza, const std::array<bool, 4>& chody,
                                            const TVolbyListka& volby);

#pragma once

#include <optional>
#include <string>
#include <string_view>

// One ingredient line of a recipe from the web, as a meal's item in the
// database's own form ("Hladká múka 200 g").
//
// The line is read as "quantity unit name", the way recipe pages write it
// ("200 g hladkej múky", "0,5 l mlieka", "½ kg", "1 1/2 dl", "2-3 ks vajec",
// which takes the upper bound), or as "name quantity unit", the program's
// own form. Units are the seven, in Slovak, Czech and English words (g, gram,
// gramov, gramů; dag, dkg; kg; ml; dl; l, liter, litra, litr; ks, kus, kusy,
// kusov, kusů, pc, pcs); a quantity that is not whole is written in the
// largest unit of its family in which it is, as the food editor does ("0,5
// l" is 5 dl). What follows a comma after the name is a note and is left
// out ("2 ks cibule, nakrájanej"). Nothing for a line that fits neither form:
// no quantity, a spoon, a pinch, a third of a gram.
std::optional<std::string> PolozkaZRiadkuSuroviny(std::string_view riadok);

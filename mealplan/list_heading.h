#pragma once

#include <string>

// The heading the shopping list's printed and saved text opens with when it
// is for a count of people: "Nákupný zoznam pre 6 osôb" ("pre 1 osobu", "pre
// 2 osoby"); empty for 0, when the meals are bought as written.
std::string NadpisNakupnehoZoznamu(int osoby);
// The heading of the list for the kept week's days still to come: "Nákupný
// zoznam na zostávajúce dni", with " pre 6 osôb" for a count of people.
std::string NadpisZostavajucichDni(int osoby);

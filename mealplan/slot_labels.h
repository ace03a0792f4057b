#pragma once

#include <array>
#include <string_view>

// The labels that open the slot lines of a meal plan, in the order of the
// slots within a day: breakfast, soup for lunch, lunch, dinner. The generator
// writes them and the shopping list reads them back, so they live in one place.
inline constexpr std::array<std::string_view, 4> PopisyChodov = {
    "Raňajky: ", "Polievka na obed: ", "Obed: ", "Večera: "};

#pragma once

#include <string_view>

// The item that stands for every category: added last to a category box, and
// accepted by the filters in place of a category name. A real category of the
// same name is therefore indistinguishable from it in a filter.
inline constexpr std::string_view VsetkyKategorie = "všetko";

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TDatabaza;
class TKategoria;

// The sections of the household's shop are the categories of its foods, in
// the order the household set (TDatabaza::PoradieOddeleni). Names are
// compared folded, as everywhere else.

// The categories foods have now, as the order window lists them: those in
// the order first, as ordered, then the ones never ordered, A-Z by their
// folded names. Each once, spelled as the category list spells it; an
// ordered category that no food has is left out.
std::vector<std::string> ZobrazeneOddelenia(const TDatabaza& databaza);

// The order to keep after the window moved the categories it showed
// (`zobrazene`, all of them, in their new order): those, with each category
// of `stare` that was not shown put back right after the shown one it
// followed before (at the start when none came before it), so that a
// category that returns finds its place again.
std::vector<std::string> NovePoradieOddeleni(const std::vector<std::string>& stare,
                                             const std::vector<std::string>& zobrazene);

// Where a food's section stands in the shopping list: its category's place
// among ZobrazeneOddelenia; none for a food without a category, whose lines
// go under "Ostatné". For the foods of the database as it is while it lives.
class TPoradieOddeleni {
public:
    explicit TPoradieOddeleni(const TDatabaza& databaza);

    static constexpr std::size_t Ostatne = static_cast<std::size_t>(-1);
    // A food's category, which is its category node's name byte for byte.
    std::size_t Miesto(std::string_view kategoria) const;
    // The section's heading as the category list spells it.
    const std::string& Nazov(std::size_t miesto) const;

private:
    std::vector<const TKategoria*> oddelenia_;
    std::unordered_map<std::string_view, std::size_t> miesta_;
};

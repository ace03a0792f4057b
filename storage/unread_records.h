#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The records of a database file that its reading left out or read only in
// part, because the add operations refuse them: a food or meal whose name
// folds like an earlier one's, a meal whose ingredient text gives no
// ingredient, and a meal added without some of what its text says (an item
// that gave no ingredient, a quantity that is no whole number). None of that
// reaches the file again at a save.
struct TNenacitaneZaznamy {
    // Enough for the user to recognise them; the rest are only counted.
    static constexpr std::size_t NajviacUkazanych = 10;

    struct TZaznam {
        std::string Nazov;
        // A meal's ingredient text as the file holds it; a food's quantity and
        // unit.
        std::string Text;
    };
    // The first of them, in the file's order (foods before meals).
    std::vector<TZaznam> Ukazane;
    // All of them.
    std::size_t Pocet = 0;

    // Whether the next one is still shown, so its texts are worth taking.
    bool UkazeDalsi() const { return Ukazane.size() < NajviacUkazanych; }
    // One more; its texts are kept while UkazeDalsi says so.
    void Pridaj(std::string_view nazov, std::string_view text);
};

// The warning after an open that left records out: those shown, each as its
// name and text cut to a line, the count of the rest, and what the first save
// does about them.
std::string SpravaONenacitanychZaznamoch(const TNenacitaneZaznamy& zaznamy);

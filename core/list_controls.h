#pragma once

#include <cstdint>
#include <string>
#include <utility>

// The few operations the list fills need from the window toolkit's controls.
// Windows implement them over their widgets, tests over plain vectors, so the
// data core never depends on a toolkit.

// A list box: an ordered list of text items. Selection belongs to the caller.
class TZoznamPoloziek {
public:
    virtual ~TZoznamPoloziek() = default;

    // Removes every item.
    virtual void VymazPolozky() = 0;
    // Appends an item after the last one.
    virtual void PridajPolozku(const std::string& text) = 0;
    // The same for a text made for this item alone: a list that keeps its
    // texts can take it as it is instead of a copy.
    virtual void PridajPolozku(std::string&& text) { PridajPolozku(std::as_const(text)); }
};

// A combo box: an ordered list of text items, an edit text and a selected
// index (-1 for none).
class TRozbalovaciZoznam {
public:
    virtual ~TRozbalovaciZoznam() = default;

    // Removes every item and empties the edit text.
    virtual void Vycisti() = 0;
    // Appends an item after the last one.
    virtual void PridajPolozku(const std::string& text) = 0;
    virtual void NastavVybranyIndex(int32_t index) = 0;
};

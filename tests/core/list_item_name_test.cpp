/*
 * Checks that NazovZPolozky gets a record's name back from a list item: it drops a trailing " !!!"
 * and, only when the item carries a quantity, everything from the last " | " on.
 */
#include "core/list_item_name.h"

#include <gtest/gtest.h>

namespace {

// Cutting at the last " | " and not the first is what keeps a name like "Olej | slnečnicový"
// whole.
TEST(ListItemName, CutsTheMarkThenTheQuantity) {
    const struct {
        const char* polozka;
        bool sMnozstvom;
        const char* nazov;
    } pripady[] = {
        {"Múka | 2 kg", true, "Múka"},
        {"Múka | 0 kg !!!", true, "Múka"},
        {"Guláš !!!", false, "Guláš"},
        {"Guláš", false, "Guláš"},
        // A name holding " | " keeps it: only the last one starts the quantity.
        {"Olej | slnečnicový | 1 l", true, "Olej | slnečnicový"},
        {"Olej | slnečnicový", false, "Olej | slnečnicový"},
        {"Soľ | -3 g", true, "Soľ"},
        {"", true, ""},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(NazovZPolozky(p.polozka, p.sMnozstvom), p.nazov) << p.polozka;
}

} // namespace

/*
 * Searches the food list and the meal list for the next shown record whose name contains the text,
 * ignoring case and diacritics. The search starts after a given index and returns that record's
 * index, or -1. Indices count in the list's current sort order, and a start of -1 searches from
 * the top. The search never wraps past the end, and any start below -1 or beyond the list finds
 * nothing.
 */
#include "core/database.h"
#include "core/search.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// The same three names as foods and as meals, so every case checks both kinds.
class SearchInLists : public testing::Test {
protected:
    TDatabaza d{true, true, false, "test"};

    void SetUp() override {
        for (const char* nazov : {"Jablko", "Hruška", "Jablkový džús"}) {
            ASSERT_TRUE(d.PridajPotravinu(nazov, "", 1, "ks", ""));
            ASSERT_TRUE(d.PridajJedlo(nazov, "", "Voda 1 l", "", false));
        }
    }

    // Both directions are set together, so each case means the same index in either list.
    void Poradie(bool vzostupne) { d.PotravinyVzostupne = d.JedlaVzostupne = vzostupne; }

    // Runs one case against both lists; they hold the same names, so the expected index is shared.
    void Over(const std::string& text, int32_t start, int32_t ocakavana) {
        SCOPED_TRACE(testing::Message() << '"' << text << "\" from " << start);
        EXPECT_EQ(HladajPotravinu(d, text, start), ocakavana);
        EXPECT_EQ(HladajJedlo(d, text, start), ocakavana);
    }
};

struct Pripad {
    std::string text;
    int32_t start, ocakavana;
};

TEST_F(SearchInLists, StepsForwardInListOrderWithoutWrapping) {
    // A-Z: Hruška 0, Jablko 1, Jablkový džús 2.
    Poradie(true);
    // "hruška" from 0 gives -1 because the search begins after the start index and Hruška itself
    // is 0. Empty text never matches.
    for (const Pripad& p : std::vector<Pripad>{
             {"jablk", -1, 1},
             {"jablk", 0, 1},
             {"jablk", 1, 2},
             {"jablk", 2, -1},
             {"HRUS", -1, 0},
             {"hruška", 0, -1},
             {"KOVÝ DZ", -1, 2}, // the blank is matched like any other byte
             {"us", -1, 0},      // Hruška
             {"DŽÚS", -1, 2},
             {"jablko ", -1, -1},
             {"", -1, -1},
             {"", 0, -1},
             {"a", 2, -1},
             {"a", 3, -1},
             {"a", INT32_MAX, -1},
             {"a", -2, -1},
             {"a", INT32_MIN, -1},
         })
        Over(p.text, p.start, p.ocakavana);
}

// Z-A reverses the numbering, so "hrus" from -1 lands on 2. "jablk" from 1 finds nothing, since
// only Hruška follows.
TEST_F(SearchInLists, ZToAOrderCountsFromTheLastName) {
    // Z-A: Jablkový džús 0, Jablko 1, Hruška 2.
    Poradie(false);
    for (const Pripad& p : std::vector<Pripad>{
             {"jablk", -1, 0},
             {"jablk", 0, 1},
             {"jablk", 1, -1},
             {"hrus", -1, 2},
             {"hrus", 2, -1},
         })
        Over(p.text, p.start, p.ocakavana);
}

TEST_F(SearchInLists, HiddenRecordsAreSkippedAndNotCounted) {
    // Hidden records leave the numbering, so Jablkový džús moves from 2 to 1 and "jablko" from 0
    // finds it there.
    d.NajdiPotravinu("jablko")->Zobrazit = false;
    d.NajdiJedlo("jablko")->Zobrazit = false;
    // A-Z without Jablko: Hruška 0, Jablkový džús 1.
    for (const Pripad& p : std::vector<Pripad>{
             {"jablk", -1, 1},
             {"jablko", 0, 1},
             {"jablk", 1, -1},
             {"a", 1, -1},
         })
        Over(p.text, p.start, p.ocakavana);
}

} // namespace

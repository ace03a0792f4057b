/*
 * Checks the walk over visible records that every list fill follows, the mapping of selection
 * flags to records along that walk, and the names the cross filters receive. ZoznamVektor stands
 * in for a list control and records exactly the items a fill writes. Filters change which records
 * are visible in the database itself, so the cross-filter test clears the meal filter before it
 * filters foods by meals.
 */
#include "chain_helpers.h"

#include "core/all_categories.h"
#include "core/database.h"
#include "core/list_filters.h"
#include "core/list_views.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Nazvy = std::vector<std::string>;

// Collects names in the order the visible range yields them.
template <typename T> Nazvy Prejdene(TZobrazeneZaznamy<T> zobrazene) {
    Nazvy v;
    for (const T* z : zobrazene)
        v.push_back(z->Nazov);
    return v;
}

// Empties on VymazPolozky and appends on PridajPolozku, so the vector holds what the list would
// show.
class ZoznamVektor : public TZoznamPoloziek {
public:
    Nazvy polozky;
    void VymazPolozky() override { polozky.clear(); }
    void PridajPolozku(const std::string& text) override { polozky.push_back(text); }
};

// The walk is what the lists show: every fill, position and selection counts
// along it, so hidden records at either end and in the middle, both orders
// and an empty or wholly hidden list are where it could slip.
TEST(VisibleWalk, WalkTheListInEitherOrderSkippingHiddenRecords) {
    const struct {
        const char* popis;
        std::vector<const char*> skryte;
        Nazvy az;
    } pripady[] = {
        {"all shown", {}, {"A", "B", "C", "D"}},
        {"hidden at both ends", {"a", "d"}, {"B", "C"}},
        {"hidden in the middle", {"b", "c"}, {"A", "D"}},
        {"all hidden", {"a", "b", "c", "d"}, {}},
    };
    for (const auto& p : pripady) {
        TDatabaza d(true, true, false, "test");
        // Records go in as C, A, D, B, so an A-Z result shows the walk sorts instead of keeping
        // insertion order.
        for (const char* nazov : {"C", "A", "D", "B"}) {
            ASSERT_TRUE(d.PridajPotravinu(nazov, "", 1, "ks", ""));
            ASSERT_TRUE(d.PridajJedlo(nazov, "", "Soľ 1 g", "", false));
        }
        // Hidden records are looked up by lowercase names, as with the folded names the other
        // tests search by.
        for (const char* skryty : p.skryte) {
            d.NajdiPotravinu(skryty)->Zobrazit = false;
            d.NajdiJedlo(skryty)->Zobrazit = false;
        }
        // The expected Z-A walk is the A-Z one reversed.
        const Nazvy za(p.az.rbegin(), p.az.rend());
        for (bool vzostupne : {true, false}) {
            d.PotravinyVzostupne = d.JedlaVzostupne = vzostupne;
            EXPECT_EQ(Prejdene(d.ZobrazenePotraviny()), vzostupne ? p.az : za) << p.popis;
            EXPECT_EQ(Prejdene(d.ZobrazeneJedla()), vzostupne ? p.az : za) << p.popis;
        }
    }
    // A const database with no records walks to nothing.
    const TDatabaza prazdna(true, true, false, "test");
    EXPECT_EQ(Prejdene(prazdna.ZobrazenePotraviny()), Nazvy{});
}

TEST(VisibleWalk, SelectionFlagsStandForTheVisibleRecordsInListOrder) {
    TDatabaza d(true, true, false, "test");
    for (const char* nazov : {"A", "B", "C", "D"})
        ASSERT_TRUE(d.PridajPotravinu(nazov, "", 1, "ks", ""));
    // With B hidden the visible list is A, C, D in A-Z order. Flag i stands for the i-th visible
    // record, so {true, false, true} picks A and D, or D and A in Z-A order.
    d.NajdiPotravinu("b")->Zobrazit = false;
    const struct {
        bool vzostupne;
        std::vector<bool> vyber;
        Nazvy vybrane;
    } pripady[] = {
        {true, {true, false, true}, {"A", "D"}},
        {false, {true, false, true}, {"D", "A"}},
        {true, {false, true}, {"C"}},
        // Flags beyond the list stand for nothing.
        {true, {false, false, true, true, true}, {"D"}},
        {true, {}, {}},
    };
    for (const auto& p : pripady) {
        d.PotravinyVzostupne = p.vzostupne;
        Nazvy vybrane;
        for (const TPotravina* z : VybraneZaznamy(d.ZobrazenePotraviny(), p.vyber))
            vybrane.push_back(z->Nazov);
        EXPECT_EQ(vybrane, p.vybrane);
        // NazvyVybranychPotravin must agree with walking VybraneZaznamy over the same flags.
        EXPECT_EQ(NazvyVybranychPotravin(d, p.vyber), p.vybrane);
    }
}

// A name may hold the texts the list adds to it, " | " and " !!!": the name
// the cross filter gets is the record's own, whole, whatever the item shows.
TEST(CrossFilterNames, ComeWholeFromTheRecordsWhateverTheItemsShow) {
    TDatabaza d(true, true, false, "test");
    // Both names begin with "Čili", and the one holding " !!! " has zero stock, so its item ends
    // in a real mark after a false one.
    ASSERT_TRUE(d.PridajPotravinu("Čili !!! extra", "", 0, "ks", ""));
    ASSERT_TRUE(d.PridajPotravinu("Čili", "", 5, "ks", ""));
    ASSERT_TRUE(d.PridajPotravinu("Olej | slnečnicový", "", 0, "l", ""));
    ASSERT_TRUE(d.PridajJedlo("Guláš !!! pálivý", "", "Čili !!! extra 1 ks", "", false));
    ASSERT_TRUE(d.PridajJedlo("Guláš", "", "Čili 1 ks", "", false));
    ASSERT_TRUE(d.PridajJedlo("Hranolky | veľké", "", "Olej | slnečnicový 1 l", "", false));
    ZoznamVektor potraviny, jedla;
    VypisPotraviny(d, potraviny);
    VypisJedla(d, jedla);
    // "Čili" sorts before "Čili !!! extra". Zero stock marks the food and the meal that needs it.
    ASSERT_EQ(potraviny.polozky, (Nazvy{"Čili | 5 ks", "Čili !!! extra | 0 ks !!!", "Olej | slnečnicový | 0 l !!!"}));
    ASSERT_EQ(jedla.polozky, (Nazvy{"Guláš", "Guláš !!! pálivý !!!", "Hranolky | veľké !!!"}));

    const std::string vsetky(VsetkyKategorie);
    const struct {
        std::vector<bool> vyber;
        Nazvy nazvy, jedla;
    } podlaPotravin[] = {
        {{false, true}, {"Čili !!! extra"}, {"Guláš !!! pálivý"}},
        {{true}, {"Čili"}, {"Guláš"}},
        {{false, false, true}, {"Olej | slnečnicový"}, {"Hranolky | veľké"}},
    };
    for (const auto& p : podlaPotravin) {
        // Names come from the records and not from cutting the item text, so "Čili !!! extra" is
        // not cut at its own " !!!".
        const Nazvy nazvy = NazvyVybranychPotravin(d, p.vyber);
        EXPECT_EQ(nazvy, p.nazvy);
        FiltrujJedlaPodlaPotraviny(d, vsetky, nazvy);
        EXPECT_EQ(Prejdene(d.ZobrazeneJedla()), p.jedla);
    }
    // The all category with no selected foods shows every meal again before foods are filtered by
    // meals.
    FiltrujJedlaPodlaPotraviny(d, vsetky, {});

    const struct {
        std::vector<bool> vyber;
        Nazvy nazvy, potraviny;
    } podlaJedal[] = {
        {{false, true}, {"Guláš !!! pálivý"}, {"Čili !!! extra"}},
        {{false, false, true}, {"Hranolky | veľké"}, {"Olej | slnečnicový"}},
    };
    for (const auto& p : podlaJedal) {
        const Nazvy nazvy = NazvyVybranychJedal(d, p.vyber);
        EXPECT_EQ(nazvy, p.nazvy);
        FiltrujPotravinyPodlaJedla(d, vsetky, nazvy);
        EXPECT_EQ(Prejdene(d.ZobrazenePotraviny()), p.potraviny);
    }
}

} // namespace

#include "core/database.h"
#include "core/list_place.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Six foods and the same six names as meals; two of each are hidden, so the
// lists read Cibuľa, Maslo, Múka, Zemiaky (A-Z) and the other way round (Z-A).
class ListPlaceTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* nazov : {"Zemiaky", "Mlieko", "Cibuľa", "Múka", "Mrkva", "Maslo"}) {
            ASSERT_TRUE(d.PridajPotravinu(nazov, "", 1, "ks", ""));
            ASSERT_TRUE(d.PridajJedlo(nazov, "", "Soľ 1 g", "", false));
        }
        for (const char* skryty : {"mlieko", "mrkva"}) {
            d.NajdiPotravinu(skryty)->Zobrazit = false;
            d.NajdiJedlo(skryty)->Zobrazit = false;
        }
    }

    void NastavPoradie(bool vzostupne) {
        d.PotravinyVzostupne = vzostupne;
        d.JedlaVzostupne = vzostupne;
    }

    TDatabaza d{true, true, false, "test"};
};

TEST_F(ListPlaceTest, PositionOfAVisibleRecordInEitherOrder) {
    const struct {
        const char* nazov;
        int32_t az, za;
    } pripady[] = {
        {"cibula", 0, 3},  {"muka", 2, 1}, {"zemiaky", 3, 0}, {"mlieko", -1, -1}, // hidden by a filter
        {"hrach", -1, -1},                                                        // not in the database
        {"Múka", -1, -1},                                                         // the name must be folded
    };
    for (const auto& p : pripady) {
        for (bool vzostupne : {true, false}) {
            NastavPoradie(vzostupne);
            const int32_t ocakavana = vzostupne ? p.az : p.za;
            EXPECT_EQ(PoziciaPotraviny(d, p.nazov), ocakavana) << p.nazov << (vzostupne ? " A-Z" : " Z-A");
            EXPECT_EQ(PoziciaJedla(d, p.nazov), ocakavana) << p.nazov << (vzostupne ? " A-Z" : " Z-A");
        }
    }
}

TEST_F(ListPlaceTest, PlaceOfAGoneRecordIsTheOneThatFollowsItOrElseTheLast) {
    const struct {
        const char* nazov;
        int32_t az, za;
    } pripady[] = {
        {"kapusta", 1, 3}, // between Cibuľa and Maslo
        {"mlieko", 2, 2},  // still there but hidden: Múka follows it A-Z, Maslo Z-A
        {"maslo", 2, 3},   // a visible name: the place after it
        {"a", 0, 3},       // before every name: nothing follows it Z-A
        {"zzz", 3, 0},     // after every name: nothing follows it A-Z
    };
    for (const auto& p : pripady) {
        for (bool vzostupne : {true, false}) {
            NastavPoradie(vzostupne);
            const int32_t ocakavana = vzostupne ? p.az : p.za;
            EXPECT_EQ(PoziciaZaPotravinou(d, p.nazov), ocakavana) << p.nazov << (vzostupne ? " A-Z" : " Z-A");
            EXPECT_EQ(PoziciaZaJedlom(d, p.nazov), ocakavana) << p.nazov << (vzostupne ? " A-Z" : " Z-A");
        }
    }
}

TEST_F(ListPlaceTest, EachListGoesByItsOwnOrderAndFilter) {
    // Meals Z-A, foods A-Z; Múka hidden among the meals only.
    d.JedlaVzostupne = false;
    d.NajdiJedlo("muka")->Zobrazit = false;
    EXPECT_EQ(PoziciaPotraviny(d, "muka"), 2);
    EXPECT_EQ(PoziciaJedla(d, "muka"), -1);
    EXPECT_EQ(PoziciaZaPotravinou(d, "muka"), 3);
    EXPECT_EQ(PoziciaZaJedlom(d, "muka"), 1); // Zemiaky, Maslo, Cibuľa: Maslo follows it

    // An empty list has no place to keep.
    for (TJedlo* j = d.PrveJedlo(); j; j = j->Dalsi)
        j->Zobrazit = false;
    EXPECT_EQ(PoziciaZaJedlom(d, "muka"), -1);
    EXPECT_EQ(PoziciaJedla(d, "cibula"), -1);
    TDatabaza prazdna(true, true, false, "prazdna");
    EXPECT_EQ(PoziciaZaPotravinou(prazdna, "muka"), -1);
}

} // namespace

#include "core/database.h"
#include "core/list_filters.h"
#include "core/list_views.h"
#include "core/stock_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// The controls as plain vectors. Both start with stale content, so a fill that
// forgets to clear shows up.
class ZoznamVektor : public TZoznamPoloziek {
public:
    std::vector<std::string> polozky{"stará položka"};

    void VymazPolozky() override { polozky.clear(); }
    void PridajPolozku(const std::string& text) override { polozky.push_back(text); }
};

class RozbalovaciVektor : public TRozbalovaciZoznam {
public:
    std::vector<std::string> polozky{"stará položka"};
    std::string text = "starý text";
    int32_t index = 0;

    // Like a real combo box: clearing drops the selection too.
    void Vycisti() override {
        polozky.clear();
        text.clear();
        index = -1;
    }
    void PridajPolozku(const std::string& t) override { polozky.push_back(t); }
    // An index outside the items leaves the text empty, as a box with nothing selected would.
    void NastavVybranyIndex(int32_t i) override {
        index = i;
        text = i >= 0 && i < static_cast<int32_t>(polozky.size()) ? polozky[static_cast<size_t>(i)] : "";
    }
};

struct Potravina {
    std::string nazov, kategoria;
    int32_t mnozstvo;
    std::string jednotka;
};

struct Jedlo {
    std::string nazov, kategoria, potraviny;
};

// EXPECT_TRUE reports a rejected record by name and lets the test go on. Image fields are left
// empty.
std::unique_ptr<TDatabaza> Databaza(const std::vector<Potravina>& potraviny, const std::vector<Jedlo>& jedla,
                                    bool vypisx = true, bool vypisMnozstvo = true) {
    auto d = std::make_unique<TDatabaza>(vypisx, vypisMnozstvo, false, "test");
    for (const Potravina& p : potraviny)
        EXPECT_TRUE(d->PridajPotravinu(p.nazov, p.kategoria, p.mnozstvo, p.jednotka, "")) << p.nazov;
    for (const Jedlo& j : jedla)
        EXPECT_TRUE(d->PridajJedlo(j.nazov, j.kategoria, j.potraviny, "", false)) << j.nazov;
    return d;
}

// A fresh list each call keeps items of an earlier fill out.
std::vector<std::string> Polozky(const TDatabaza& d, void (*vypis)(const TDatabaza&, TZoznamPoloziek&)) {
    ZoznamVektor zoznam;
    vypis(d, zoznam);
    return zoznam.polozky;
}

// Follows Dalsi from the first record, so names come in stored chain order, not in the list's
// chosen order.
template <typename T> std::vector<std::string> Viditelne(const T* prvy) {
    std::vector<std::string> v;
    for (const T* z = prvy; z; z = z->Dalsi)
        if (z->Zobrazit)
            v.push_back(z->Nazov);
    return v;
}

using Nazvy = std::vector<std::string>;

TEST(CategoryBoxFill, ItemsSelectionAndEditText) {
    // With the all item it is last and selected, else nothing is selected and
    // the edit text is empty.
    struct Pripad {
        const char* popis;
        Nazvy kategoriePotravin, kategorieJedal;
        bool sVsetkymi;
        Nazvy potraviny, jedla;
    };
    const std::vector<Pripad> pripady = {
        {"no categories, with the all item", {}, {}, true, {"všetko"}, {"všetko"}},
        {"no categories, without it", {}, {}, false, {}, {}},
        {"folded order",
         {"Zelenina", "čaje", "Ovocie"},
         {"Polievky"},
         false,
         {"čaje", "Ovocie", "Zelenina"},
         {"Polievky"}},
        {"folded order, all item",
         {"Zelenina", "čaje", "Ovocie"},
         {},
         true,
         {"čaje", "Ovocie", "Zelenina", "všetko"},
         {"všetko"}},
        {"a real category named like the all item",
         {"všetko", "Ovocie"},
         {"Zelenina", "všetko"},
         true,
         {"Ovocie", "všetko", "všetko"},
         {"všetko", "Zelenina", "všetko"}},
    };
    // The rows show categories sorted with case and diacritics folded, so "čaje" comes before
    // "Ovocie". A real category named "všetko" stays as its own item, and the all item is still
    // appended after it.
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        TDatabaza d(true, true, false, "test");
        std::string existujuca;
        for (const std::string& k : p.kategoriePotravin)
            d.PridajKategoriuPotravin(k, existujuca);
        for (const std::string& k : p.kategorieJedal)
            d.PridajKategoriuJedal(k, existujuca);

        RozbalovaciVektor potraviny, jedla;
        VypisKategoriePotravin(d, potraviny, p.sVsetkymi);
        VypisKategorieJedal(d, jedla, p.sVsetkymi);
        EXPECT_EQ(potraviny.polozky, p.potraviny);
        EXPECT_EQ(jedla.polozky, p.jedla);
        for (const RozbalovaciVektor* box : {&potraviny, &jedla}) {
            // With the all item the last index is selected and the text is "všetko". Without it,
            // the -1 and empty text left by Vycisti remain.
            EXPECT_EQ(box->index, p.sVsetkymi ? static_cast<int32_t>(box->polozky.size()) - 1 : -1);
            EXPECT_EQ(box->text, p.sVsetkymi ? "všetko" : "");
        }
    }
}

TEST(FoodListItems, QuantitiesAndMarksFollowTheSettings) {
    // Quantities include zero, negative and INT32_MIN. In these rows only exactly zero gets "
    // !!!", and INT32_MIN prints in full.
    const auto d = Databaza({{"Múka", "", 0, "kg"},
                             {"Cukor", "", -1, "kg"},
                             {"Mlieko", "", 2, "l"},
                             {"Vajcia", "", 12, "ks"},
                             {"Soľ", "", INT32_MIN, "g"}},
                            {});
    struct Pripad {
        bool vypisx, vypisMnozstvo;
        Nazvy polozky;
    };
    const std::vector<Pripad> pripady = {
        {false, false, {"Cukor", "Mlieko", "Múka", "Soľ", "Vajcia"}},
        {true, false, {"Cukor", "Mlieko", "Múka !!!", "Soľ", "Vajcia"}},
        {false, true, {"Cukor | -1 kg", "Mlieko | 2 l", "Múka | 0 kg", "Soľ | -2147483648 g", "Vajcia | 12 ks"}},
        {true, true, {"Cukor | -1 kg", "Mlieko | 2 l", "Múka | 0 kg !!!", "Soľ | -2147483648 g", "Vajcia | 12 ks"}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << "Vypisx " << p.vypisx << ", VypisMnozstvo " << p.vypisMnozstvo);
        d->Vypisx = p.vypisx;
        d->VypisMnozstvo = p.vypisMnozstvo;
        EXPECT_EQ(Polozky(*d, VypisPotraviny), p.polozky);
    }
}

// A stored name with a right-to-left override would drag the quantity and the
// mark after it into its own direction: the item shows the name without its
// direction controls, and the record keeps them.
TEST(FoodListItems, DirectionControlsOfAStoredNameAreNotShown) {
    const std::string rlo = "\u202E", izolacia = "\u2067";
    const auto d = Databaza({{"Mlieko" + rlo + "ko", "", 21, "l"}, {"Múka", "", 0, "kg" + izolacia}},
                            {{"Palacinky" + rlo, "", "Mlieko" + rlo + "ko 1 l, Vajcia 2 ks"}});
    // Direction controls are dropped from the unit as well as from the name.
    EXPECT_EQ(Polozky(*d, VypisPotraviny), (Nazvy{"Mliekoko | 21 l", "Múka | 0 kg !!!"}));
    EXPECT_EQ(Polozky(*d, VypisJedla), (Nazvy{"Palacinky !!!"}));
    EXPECT_EQ(std::string(d->PrvaPotravina()->Nazov), "Mlieko" + rlo + "ko");
    EXPECT_EQ(std::string(d->PrveJedlo()->Nazov), "Palacinky" + rlo);
}

TEST(MealListMarks, MarkedWhenStockDoesNotCoverEveryIngredient) {
    const auto d = Databaza({{"Chlieb", "Pečivo", 2, "ks"}, {"Mlieko", "Nápoje", 1, "l"}, {"Múka", "Pečivo", 1, "kg"}},
                            {
                                {"Chlieb s mliekom", "", "Chlieb 2 ks, Mlieko 10 dl"}, // exactly enough
                                {"Palacinky", "", "Mlieko 5 dl, Muka 500 g"},          // folded name, converted
                                {"Toast", "", "chlieb 3 ks"},                          // too little
                                {"Vajcia na tvrdo", "", "Vajcia 2 ks"},                // no such food
                                {"Cesto", "", "Múka 500 g, Mlieko 2 l"},               // the second falls short
                                {"Kaša", "", "Múka 1 l"},                              // mass against volume
                                {"Knedle", "", "Múka 600 g, muka 600 g"},              // 1.2 kg in all
                            });
    // The stock counts whether or not the foods are shown.
    FiltrujPotravinyPodlaJedla(*d, "Nič", {});
    ASSERT_EQ(Viditelne(d->PrvaPotravina()), Nazvy{});

    // Meals sort folded. Needs for the same folded name are summed before the comparison, which is
    // why Knedle is marked against 1 kg of Múka.
    EXPECT_EQ(Polozky(*d, VypisJedla), (Nazvy{"Cesto !!!", "Chlieb s mliekom", "Kaša !!!", "Knedle !!!", "Palacinky",
                                              "Toast !!!", "Vajcia na tvrdo !!!"}));
    d->Vypisx = false;
    EXPECT_EQ(Polozky(*d, VypisJedla),
              (Nazvy{"Cesto", "Chlieb s mliekom", "Kaša", "Knedle", "Palacinky", "Toast", "Vajcia na tvrdo"}));
}

TEST(MealListMarks, EmptyIngredientListIsCovered) {
    // A null ingredient chain stands for a meal with no ingredients.
    EXPECT_TRUE(MaDostatokPotravin(TDatabaza(true, true, false, "t"), nullptr));
}

// The meal list checks the stock of many meals at once; every item must still
// be what checking its meal alone gives, across the ends of those batches and
// past meals the batches skip: hidden ones, ones of more than sixteen items.
TEST(MealListMarks, ManyMealsMarkedAsEachMealAlone) {
    std::vector<Potravina> potraviny;
    for (int i = 0; i < 12; ++i)
        potraviny.push_back(
            {std::string("Potravina ") + char('A' + i), "", i % 3 ? i % 4 * 40 + 20 : 1, i % 3 ? "g" : "kg"});
    std::mt19937 gen(7);
    auto nahoda = [&gen](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen); };
    std::vector<Jedlo> jedla;
    for (int j = 0; j < 400; ++j) {
        const int druh = nahoda(0, 7);
        // One meal in eight has one item, one in eight has 17 to 24, and the rest have 2 to 7.
        const int polozky = druh == 0 ? 1 : druh == 1 ? nahoda(17, 24) : nahoda(2, 7);
        std::string text;
        for (int i = 0; i < polozky; ++i) {
            // Letters from M on have no food; names repeat within a meal. A
            // long meal names only foods, in amounts that its stock may cover.
            const bool dlhe = polozky > 16;
            const int k = nahoda(0, dlhe ? 11 : 13);
            // Lowercase "potravina a" must match "Potravina A" by folded name.
            text += std::string(i ? ", " : "") + (k < 12 ? "potravina " : "Chýba ") + char('a' + k) + ' ' +
                    std::to_string(nahoda(0, dlhe ? 15 : 60)) + " g";
        }
        jedla.push_back({"Jedlo " + std::to_string(j), "", text});
    }
    const auto d = Databaza(potraviny, jedla);
    int skryte = 0;
    for (TJedlo* j = d->PrveJedlo(); j; j = j->Dalsi)
        if (nahoda(0, 6) == 0) {
            j->Zobrazit = false;
            ++skryte;
        }
    // Enough hidden meals must exist for the skipped ones to matter.
    ASSERT_GT(skryte, 20);

    int oznacene = 0;
    for (const bool vypisx : {true, false})
        for (const bool vzostupne : {true, false}) {
            SCOPED_TRACE(testing::Message() << "Vypisx " << vypisx << ", A-Z " << vzostupne);
            d->Vypisx = vypisx;
            d->JedlaVzostupne = vzostupne;
            Nazvy ocakavane;
            // Walks forward or backward along the chain and skips hidden meals. It marks a meal
            // when Vypisx is on and that meal alone fails MaDostatokPotravin.
            for (const TJedlo* j = vzostupne ? d->PrveJedlo() : d->PosledneJedlo(); j;
                 j = vzostupne ? j->Dalsi : j->Predosly)
                if (j->Zobrazit) {
                    const bool znacka = vypisx && !MaDostatokPotravin(*d, j->Potraviny);
                    ocakavane.push_back(j->Nazov + (znacka ? " !!!" : ""));
                    oznacene += znacka;
                }
            EXPECT_EQ(Polozky(*d, VypisJedla), ocakavane);
        }
    // Both marks come up often.
    EXPECT_GT(oznacene, 200);
    // Two of the four runs have Vypisx on, so marks can reach 2 * (400 - skryte). Staying 200
    // below that means unmarked meals occur too.
    EXPECT_LT(oznacene, 2 * (400 - skryte) - 200);
}

TEST(ListOrder, ZToAIsTheReverseOfAToZWithoutHiddenRecords) {
    // Mixed case and diacritics make the order folded: A, b, C, ď, Ě. Category "x" hides ď and
    // Čaj. Apple needs a food that does not exist and Zemiaky needs A at zero stock, so both are
    // marked.
    const auto d = Databaza(
        {{"b", "x", 1, "ks"}, {"A", "x", 0, "ks"}, {"ď", "y", 1, "ks"}, {"C", "x", 1, "ks"}, {"Ě", "x", 2, "ks"}},
        {{"Guláš", "x", "b 1 ks"}, {"Čaj", "y", "ď 1 ks"}, {"Apple", "x", "z 1 ks"}, {"Zemiaky", "x", "A 1 ks"}});
    FiltrujPotravinyPodlaJedla(*d, "x", {});
    FiltrujJedlaPodlaPotraviny(*d, "x", {});
    for (auto vypis : {VypisPotraviny, VypisJedla}) {
        d->PotravinyVzostupne = d->JedlaVzostupne = true;
        const Nazvy aZ = Polozky(*d, vypis);
        d->PotravinyVzostupne = d->JedlaVzostupne = false;
        Nazvy zA = Polozky(*d, vypis);
        std::reverse(zA.begin(), zA.end());
        EXPECT_EQ(zA, aZ);
    }
    d->PotravinyVzostupne = d->JedlaVzostupne = true;
    EXPECT_EQ(Polozky(*d, VypisPotraviny), (Nazvy{"A | 0 ks !!!", "b | 1 ks", "C | 1 ks", "Ě | 2 ks"}));
    EXPECT_EQ(Polozky(*d, VypisJedla), (Nazvy{"Apple !!!", "Guláš", "Zemiaky !!!"}));
}

// A small kitchen for the cross filters. Folded chain order of the foods:
// Bravčové mäso, Chlieb, Cibuľa, Hovädzie mäso, Kyslá kapusta, Paprika,
// Smotana, Soľ, Voda; of the meals: Chlieb so soľou, Cibuľačka, Guláš,
// Segedínsky guláš.
std::unique_ptr<TDatabaza> Kuchyna() {
    // Hovädzie mäso has zero stock, Voda has a real category named "všetko", and Cibuľačka needs
    // Syr, which has no record.
    return Databaza(
        {
            {"Cibuľa", "Zelenina", 2, "ks"},
            {"Paprika", "Korenie", 1, "dag"},
            {"Bravčové mäso", "Mäso", 1, "kg"},
            {"Hovädzie mäso", "Mäso", 0, "kg"},
            {"Kyslá kapusta", "Zelenina", 1, "kg"},
            {"Smotana", "Mliečne", 2, "dl"},
            {"Soľ", "", 1, "kg"},
            {"Chlieb", "Pečivo", 1, "ks"},
            {"Voda", "všetko", 10, "l"},
        },
        {
            {"Guláš", "Hlavné jedlá", "Hovädzie mäso 500 g, Cibuľa 2 ks, Paprika 1 dag, Soľ 1 g"},
            {"Segedínsky guláš", "Hlavné jedlá", "Bravčové mäso 500 g, Kyslá kapusta 500 g, Smotana 2 dl, Cibuľa 1 ks"},
            {"Chlieb so soľou", "", "Chlieb 1 ks, Soľ 1 g"},
            {"Cibuľačka", "Polievky", "Cibuľa 3 ks, Syr 5 dag"},
        });
}

TEST(FoodsByMealsFilter, CategoryAndSelectedMeals) {
    struct Pripad {
        std::string kategoria;
        Nazvy jedla, viditelne;
    };
    const Nazvy vsetky = {"Bravčové mäso", "Chlieb",  "Cibuľa", "Hovädzie mäso", "Kyslá kapusta",
                          "Paprika",       "Smotana", "Soľ",    "Voda"};
    // Selected meal names are matched folded, as "GULAS" shows. An unknown meal adds nothing, and
    // the category and the meal selection must both allow a food.
    const std::vector<Pripad> pripady = {
        {"všetko", {}, vsetky},
        {"Zelenina", {}, {"Cibuľa", "Kyslá kapusta"}},
        {"zelenina", {}, {}}, // categories compare exactly
        {"Mäso", {}, {"Bravčové mäso", "Hovädzie mäso"}},
        // Guláš's ingredients alone, although Segedínsky guláš contains its name.
        {"všetko", {"Guláš"}, {"Cibuľa", "Hovädzie mäso", "Paprika", "Soľ"}},
        {"všetko", {"GULAS"}, {"Cibuľa", "Hovädzie mäso", "Paprika", "Soľ"}},
        {"všetko",
         {"Segedínsky guláš", "Chlieb so soľou"},
         {"Bravčové mäso", "Chlieb", "Cibuľa", "Kyslá kapusta", "Smotana", "Soľ"}},
        {"Zelenina", {"Guláš", "Segedínsky guláš"}, {"Cibuľa", "Kyslá kapusta"}},
        {"Mäso", {"Chlieb so soľou"}, {}},
        {"všetko", {"Pizza"}, {}},
        {"všetko", {"Pizza", "Cibuľačka"}, {"Cibuľa"}},
    };
    const auto d = Kuchyna();
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.kategoria << " / " << testing::PrintToString(p.jedla));
        // Every case runs on the same database, so each call must replace the previous filter.
        FiltrujPotravinyPodlaJedla(*d, p.kategoria, p.jedla);
        EXPECT_EQ(Viditelne(d->PrvaPotravina()), p.viditelne);
    }
}

// Guláš is selected but hidden by the meal filter, so only Cibuľačka's needs count. Syr has no
// record, which leaves Cibuľa.
TEST(FoodsByMealsFilter, HiddenMealNeedsNothing) {
    const auto d = Kuchyna();
    FiltrujJedlaPodlaPotraviny(*d, "Polievky", {});
    ASSERT_EQ(Viditelne(d->PrveJedlo()), Nazvy{"Cibuľačka"});
    FiltrujPotravinyPodlaJedla(*d, "všetko", {"Guláš", "Cibuľačka"});
    EXPECT_EQ(Viditelne(d->PrvaPotravina()), Nazvy{"Cibuľa"});
}

TEST(MealsByFoodsFilter, CategoryAndSelectedFoods) {
    struct Pripad {
        std::string kategoria;
        Nazvy potraviny, viditelne;
    };
    // A meal shows when it needs any selected food. Names are matched folded ("SOL" finds Soľ),
    // and "Syr" matches a meal's ingredient although it is no food.
    const std::vector<Pripad> pripady = {
        {"všetko", {}, {"Chlieb so soľou", "Cibuľačka", "Guláš", "Segedínsky guláš"}},
        {"Hlavné jedlá", {}, {"Guláš", "Segedínsky guláš"}},
        {"hlavne jedla", {}, {}},
        {"všetko", {"Cibuľa"}, {"Cibuľačka", "Guláš", "Segedínsky guláš"}},
        {"všetko", {"SOL"}, {"Chlieb so soľou", "Guláš"}},
        {"Hlavné jedlá", {"Cibuľa"}, {"Guláš", "Segedínsky guláš"}},
        {"všetko", {"Smotana", "Paprika"}, {"Guláš", "Segedínsky guláš"}},
        {"všetko", {"Syr"}, {"Cibuľačka"}}, // needed, though no food of that name
        {"všetko", {"Ryža"}, {}},
        {"Polievky", {"Soľ"}, {}},
    };
    const auto d = Kuchyna();
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.kategoria << " / " << testing::PrintToString(p.potraviny));
        // As with foods, each call replaces the previous meal filter.
        FiltrujJedlaPodlaPotraviny(*d, p.kategoria, p.potraviny);
        EXPECT_EQ(Viditelne(d->PrveJedlo()), p.viditelne);
    }
}

} // namespace

// The shopping list in the order of the household's shop: each line under
// the category of its food in stock, sections as the household ordered them.

#include "core/database.h"
#include "mealplan/shopping_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One food as the test stocks it. A category that differs only in case from another, such as
// Rožky's "pečivo" beside Chlieb's "Pečivo", still shares that section, and an empty category
// gives no section.
struct ZasobaVOddeleni {
    const char* nazov;
    const char* kategoria;
    // The amount in stock, which is taken off the need. Maslo has 5 dag and the meal needs 25 dag,
    // so the list shows 20 dag. Cibuľa has 1 ks against 3 ks, so it shows 2 ks.
    int32_t mnozstvo;
    const char* jednotka;
};

// Joins lines with CR LF after each, as the list writes them.
std::string Riadky(std::initializer_list<const char*> riadky) {
    std::string text;
    for (const char* r : riadky)
        text += std::string(r) + "\r\n";
    return text;
}

// A week's shop: dairy, bakery, vegetables, a spice without a category, and
// a meal whose cocoa is in no stock at all.
const std::vector<ZasobaVOddeleni> Zasoby = {
    {"Mlieko", "Mliečne výrobky", 0, "l"},
    {"Maslo", "Mliečne výrobky", 5, "dag"},
    {"Chlieb", "Pečivo", 0, "ks"},
    {"Rožky", "pečivo", 0, "ks"},
    {"Cibuľa", "Zelenina", 1, "ks"},
    {"Mrkva", "Zelenina", 0, "ks"},
    {"Soľ", "", 0, "g"},
    {"Ryža", "Cestoviny a ryža", 0, "kg"},
};
// The week's ingredients. Mlieko 15 dl with none in stock is listed as "Mlieko 1,5 l". Kakao names
// no food in stock and Soľ's food has no category, so both land under Ostatné, A-Z within it.
const char* const Potraviny = "Mlieko 15 dl, Maslo 25 dag, Chlieb 1 ks, Rožky 4 ks, Cibuľa 3 ks, Mrkva 2 ks, "
                              "Soľ 5 g, Ryža 50 dag, Kakao 10 dag";

// One case: its description, the household's section order, the meal plan, and the whole expected
// list text.
struct Pripad {
    const char* co;
    std::vector<std::string> poradie;
    std::string listok;
    std::string zoznam;
};

TEST(ShoppingSections, LinesGoUnderTheirFoodsCategoryInTheHouseholdsOrder) {
    // In the second case, "zelenina" and "PEČIVO" match Zelenina and Pečivo by folded name and
    // lead. "Drogéria" matches no category in stock, so it adds no heading. In the fourth case,
    // Kakao and Soľ 1 g are the only lines and neither has a section. An empty plan gives the one
    // line "Všetko potrebné je doma.".
    const Pripad pripady[] = {
        {"never ordered: every category A-Z by folded name, Ostatné last (no stock food, no category)",
         {},
         "Obed: Týždeň",
         Riadky({"Cestoviny a ryža:", "Ryža 50 dag", "", "Mliečne výrobky:", "Maslo 20 dag", "Mlieko 1,5 l", "",
                 "Pečivo:", "Chlieb 1 ks", "Rožky 4 ks", "", "Zelenina:", "Cibuľa 2 ks", "Mrkva 2 ks", "",
                 "Ostatné:", "Kakao 10 dag", "Soľ 5 g"})},
        {"the household's order, folded names matching, unordered ones A-Z after them, a gone category skipped",
         {"zelenina", "Drogéria", "PEČIVO"},
         "Obed: Týždeň",
         Riadky({"Zelenina:", "Cibuľa 2 ks", "Mrkva 2 ks", "", "Pečivo:", "Chlieb 1 ks", "Rožky 4 ks", "",
                 "Cestoviny a ryža:", "Ryža 50 dag", "", "Mliečne výrobky:", "Maslo 20 dag", "Mlieko 1,5 l", "",
                 "Ostatné:", "Kakao 10 dag", "Soľ 5 g"})},
        {"unknown meals after all sections",
         {"Pečivo"},
         "Obed: Týždeň\r\nVečera: Pizza",
         Riadky({"Pečivo:",
                 "Chlieb 1 ks",
                 "Rožky 4 ks",
                 "",
                 "Cestoviny a ryža:",
                 "Ryža 50 dag",
                 "",
                 "Mliečne výrobky:",
                 "Maslo 20 dag",
                 "Mlieko 1,5 l",
                 "",
                 "Zelenina:",
                 "Cibuľa 2 ks",
                 "Mrkva 2 ks",
                 "",
                 "Ostatné:",
                 "Kakao 10 dag",
                 "Soľ 5 g",
                 "",
                 "Nenájdené jedlá:",
                 "Pizza"})},
        {"only lines without a section: no headings, as a household without categories sees it",
         {"Pečivo"},
         "Večera: Kakao",
         Riadky({"Kakao 10 dag", "Soľ 1 g"})},
        {"one section and nothing else", {}, "Raňajky: Chlieb", Riadky({"Pečivo:", "Chlieb 2 ks"})},
        {"nothing to buy", {"Pečivo"}, "Obed: Pizza", Riadky({"Nenájdené jedlá:", "Pizza"})},
        {"the empty list", {"Pečivo"}, "", Riadky({"Všetko potrebné je doma."})},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        // Each case gets a fresh database, so the section order set by one case cannot leak into
        // the next.
        TDatabaza d(true, true, false, "test");
        for (const ZasobaVOddeleni& z : Zasoby)
            ASSERT_TRUE(d.PridajPotravinu(z.nazov, z.kategoria, z.mnozstvo, z.jednotka, "")) << z.nazov;
        ASSERT_TRUE(d.PridajJedlo("Týždeň", "", Potraviny, "", false));
        // A meal named like a food, so that the plan "Večera: Kakao" looks up the meal.
        ASSERT_TRUE(d.PridajJedlo("Kakao", "", "Kakao 10 dag, Soľ 1 g", "", false));
        ASSERT_TRUE(d.PridajJedlo("Chlieb", "", "Chlieb 2 ks", "", false));
        // An empty order is the never-ordered case, in which every category is sorted A-Z.
        d.NastavPoradieOddeleni(p.poradie);
        EXPECT_EQ(NakupnyZoznam(d, p.listok), p.zoznam);
    }
}

// A food moved to a category of a new name leaves the old one's place in the
// order empty; the new name is unordered until the household places it.
TEST(ShoppingSections, ARenamedCategoryComesAfterTheOrderedOnes) {
    TDatabaza d(true, true, false, "test");
    ASSERT_TRUE(d.PridajPotravinu("Mlieko", "Mliečne", 0, "l", ""));
    ASSERT_TRUE(d.PridajPotravinu("Chlieb", "Pečivo", 0, "ks", ""));
    ASSERT_TRUE(d.PridajPotravinu("Jablká", "Ovocie", 0, "ks", ""));
    ASSERT_TRUE(d.PridajJedlo("Desiata", "", "Mlieko 1 l, Chlieb 1 ks, Jablká 2 ks", "", false));
    d.NastavPoradieOddeleni({"Pečivo", "Mliečne", "Ovocie"});
    ASSERT_EQ(NakupnyZoznam(d, "Obed: Desiata"),
              Riadky({"Pečivo:", "Chlieb 1 ks", "", "Mliečne:", "Mlieko 1 l", "", "Ovocie:", "Jablká 2 ks"}));

    // The lookup by "mlieko" finds the food stored as "Mlieko". The new category name is in no
    // order, so it falls after Ovocie, and its old place is simply skipped.
    ASSERT_TRUE(d.UpravPotravinu(*d.NajdiPotravinu("mlieko"), "Mlieko", "Mliečne výrobky", 0, "l", ""));
    EXPECT_EQ(NakupnyZoznam(d, "Obed: Desiata"),
              Riadky({"Pečivo:", "Chlieb 1 ks", "", "Ovocie:", "Jablká 2 ks", "", "Mliečne výrobky:", "Mlieko 1 l"}));
    // Back under its old name, it finds its place again.
    ASSERT_TRUE(d.UpravPotravinu(*d.NajdiPotravinu("mlieko"), "Mlieko", "MLIEČNE", 0, "l", ""));
    EXPECT_EQ(NakupnyZoznam(d, "Obed: Desiata"),
              Riadky({"Pečivo:", "Chlieb 1 ks", "", "MLIEČNE:", "Mlieko 1 l", "", "Ovocie:", "Jablká 2 ks"}));
}

// The lines the window shows are the list's, section by section.
TEST(ShoppingSections, TheLinesAreTheListsInItsOrder) {
    TDatabaza d(true, true, false, "test");
    ASSERT_TRUE(d.PridajPotravinu("Mlieko", "Mliečne", 2, "dl", ""));
    ASSERT_TRUE(d.PridajPotravinu("Chlieb", "Pečivo", 0, "ks", ""));
    ASSERT_TRUE(d.PridajJedlo("Desiata", "", "Mlieko 1 l, Chlieb 1 ks, Syr 10 dag", "", false));
    d.NastavPoradieOddeleni({"Pečivo"});
    // The plan's lines end in a bare LF here, and they are still read line by line: Pizza comes
    // back as not found.
    const TPolozkyNakupu p = PolozkyNakupu(d, "Obed: Desiata\nObed: Pizza");
    ASSERT_EQ(p.Riadky.size(), 3u);
    EXPECT_EQ(p.Riadky[0].Nazov, "Chlieb");
    // Ordered sections come first, then unordered ones, and Riadky[i].Oddelenie indexes into this
    // vector.
    EXPECT_EQ(p.Oddelenia, (std::vector<std::string>{"Pečivo", "Mliečne"}));
    EXPECT_EQ(p.Riadky[0].Oddelenie, 0u);
    EXPECT_EQ(p.Riadky[1].Nazov, "Mlieko");
    EXPECT_EQ(p.Riadky[1].SkladanyNazov, "mlieko");
    EXPECT_EQ(p.Riadky[1].Rodina, TRodinaJednotiek::Objem);
    // 800 is the need of 1 l less the 2 dl in stock, counted in millilitres.
    EXPECT_EQ(p.Riadky[1].Mnozstvo, 800);
    EXPECT_EQ(p.Riadky[1].Oddelenie, 1u);
    EXPECT_EQ(p.Riadky[2].Nazov, "Syr");
    // Syr names no food in stock, so its line carries the no-section marker instead of an index.
    EXPECT_EQ(p.Riadky[2].Oddelenie, TRiadokNakupu::BezOddelenia);
    EXPECT_EQ(p.Nenajdene, std::vector<std::string>{"Pizza"});
    // Rendering the items must give exactly the text that NakupnyZoznam gives for the same plan.
    EXPECT_EQ(TextNakupnehoZoznamu(p), NakupnyZoznam(d, "Obed: Desiata\nObed: Pizza"));
}

} // namespace

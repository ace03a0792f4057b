// The shopping list and the buying for a count of people.

#include "core/database_snapshot.h"
#include "stock_fixture.h"

#include "core/database.h"
#include "core/folding.h"
#include "core/ingredients.h"
#include "core/records.h"
#include "mealplan/list_heading.h"
#include "mealplan/shopping_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// A porcie of 0 marks a meal without a portion count. Such a meal is listed as written, whatever
// the count of people.
struct JedloNaPorcie {
    std::string nazov;
    std::string potraviny;
    int porcie;
};

std::string Riadky(std::initializer_list<const char*> riadky) {
    std::string text;
    for (const char* r : riadky)
        text += std::string(r) + "\r\n";
    return text;
}

// Callers wrap this in ASSERT_NO_FATAL_FAILURE, since a failed ASSERT here only returns from the
// helper.
void Napln(TDatabaza& d, const std::vector<Zasoba>& zasoby, const std::vector<JedloNaPorcie>& jedla) {
    for (const Zasoba& z : zasoby)
        d.PridajPotravinu(z.nazov, "", z.mnozstvo, z.jednotka, "");
    for (const JedloNaPorcie& j : jedla) {
        ASSERT_TRUE(d.PridajJedlo(j.nazov, "", j.potraviny, "", false)) << j.potraviny;
        // Sets the portions through UpravRecept after the meal exists, looking it up by its
        // diacritic-free name.
        ASSERT_TRUE(d.UpravRecept(*d.NajdiJedlo(BezDiakritiky(j.nazov)), j.porcie, ""));
    }
}

TEST(PortionsList, EachMealOfThePlanIsScaledToTheCount) {
    // One meal of 1000 items of 2147483647 kg, which is about 2.1e15 g. Over 300 plan lines for 20
    // people, that passes the int64 top of about 9.2e18 g.
    const std::string hostina([] {
        std::string potraviny;
        for (int i = 0; i < 1000; ++i)
            potraviny += (i ? ", " : "") + std::string("Soľ 2147483647 kg");
        return potraviny;
    }());
    std::string hostinaPlan;
    for (int i = 0; i < 300; ++i)
        hostinaPlan += "Obed: Hostina\n";
    const struct {
        const char* co;
        std::vector<Zasoba> zasoby;
        std::vector<JedloNaPorcie> jedla;
        std::string listok;
        int osoby;
        std::string zoznam;
    } pripady[] = {
        {"every family: 25 dag for 4 is 375 g for 6, 1 l 15 dl, 2 eggs 3",
         {},
         {{"Palacinky", "Múka 25 dag, Mlieko 1 l, Vajcia 2 ks", 4}},
         "Obed: Palacinky",
         6,
         Riadky({"Mlieko 1,5 l", "Múka 37,5 dag", "Vajcia 3 ks"})},
        {"rounding up, pieces whole: 2 eggs for 4 are 2 for 3, 1 g is 1 g",
         {},
         {{"Palacinky", "Vajcia 2 ks, Soľ 1 g, Mlieko 1 l", 4}},
         "Obed: Palacinky",
         3,
         Riadky({"Mlieko 7,5 dl", "Soľ 1 g", "Vajcia 2 ks"})},
        {"1 l of milk for 2 cooked for 5",
         {},
         {{"Kakao", "Mlieko 1 l", 2}},
         "Raňajky: Kakao",
         5,
         Riadky({"Mlieko 2,5 l"})},
        {"as many people as portions: as written",
         {},
         {{"Palacinky", "Múka 25 dag", 4}},
         "Obed: Palacinky",
         4,
         Riadky({"Múka 25 dag"})},
        {"no count: as written", {}, {{"Palacinky", "Múka 25 dag", 4}}, "Obed: Palacinky", 0, Riadky({"Múka 25 dag"})},
        {"a meal without portions: as written",
         {},
         {{"Palacinky", "Múka 25 dag", 4}, {"Guláš", "Mäso 1 kg", 0}},
         "Obed: Palacinky\nVečera: Guláš\n",
         8,
         Riadky({"Mäso 1 kg", "Múka 50 dag"})},
        {"a meal named twice is scaled each time: 1 egg for 3 is 1 for 1, twice 2",
         {},
         {{"Praženica", "Vajcia 1 ks", 3}},
         "Raňajky: Praženica\nVečera: praženica\n",
         1,
         Riadky({"Vajcia 2 ks"})},
        {"the items of one food are summed in the meal before scaling: 105 g for 3 is 35 g",
         {},
         {{"Cesto", "Múka 10 dag, muka 5 g", 3}},
         "Obed: Cesto",
         1,
         Riadky({"Múka 3,5 dag"})},
        {"the same food in two families, each scaled alone",
         {},
         {{"Syrová misa", "Syr 1 ks, Syr 10 dag", 2}},
         "Obed: Syrová misa",
         3,
         Riadky({"Syr 15 dag", "Syr 2 ks"})},
        {"two meals share a food, each scaled by its own portions",
         {},
         {{"Palacinky", "Múka 25 dag", 4}, {"Chlieb", "Múka 50 dag", 2}},
         "Obed: Palacinky\nVečera: Chlieb\n",
         3,
         Riadky({"Múka 93,8 dag"})},
        {"the stock is subtracted from the scaled need",
         {{"Múka", 20, "dag"}},
         {{"Palacinky", "Múka 25 dag", 4}},
         "Obed: Palacinky",
         6,
         Riadky({"Múka 17,5 dag"})},
        {"exact beyond 32 bits",
         {},
         {{"Hostina", "Soľ 2147483647 kg", 1}},
         "Obed: Hostina\nObed: Hostina\n",
         20,
         Riadky({"Soľ 85899345880 kg"})},
        {"near the 64-bit limit the sum stops at its top",
         {},
         {{"Hostina", hostina, 1}},
         hostinaPlan,
         20,
         Riadky({"Soľ 922337203685477580,7 dag"})},
        {"unknown meals follow as always",
         {},
         {{"Palacinky", "Múka 25 dag", 4}},
         "Obed: Palacinky\nObed: Pizza\n",
         6,
         Riadky({"Múka 37,5 dag", "", "Nenájdené jedlá:", "Pizza"})},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        // Each case gets a fresh database, so no stock or meal carries over between cases.
        TDatabaza d(true, true, false, "test");
        ASSERT_NO_FATAL_FAILURE(Napln(d, p.zasoby, p.jedla));
        EXPECT_EQ(NakupnyZoznam(d, p.listok, p.osoby), p.zoznam);
    }
}

// A count of 0 gives no heading. Otherwise the noun takes the Slovak form for 1, for 3, and for 6
// and 20.
TEST(PortionsList, TheHeadingNamesTheCountInSlovak) {
    EXPECT_EQ(NadpisNakupnehoZoznamu(0), "");
    EXPECT_EQ(NadpisNakupnehoZoznamu(1), "Nákupný zoznam pre 1 osobu");
    EXPECT_EQ(NadpisNakupnehoZoznamu(3), "Nákupný zoznam pre 3 osoby");
    EXPECT_EQ(NadpisNakupnehoZoznamu(6), "Nákupný zoznam pre 6 osôb");
    EXPECT_EQ(NadpisNakupnehoZoznamu(20), "Nákupný zoznam pre 20 osôb");
}

// A meal as the list would take it for `osoby` people, written out: each of
// its summed needs scaled and written once in the family's smallest unit,
// under the name of its first item. Nothing when a need does not fit an
// ingredient's 32 bits.
std::optional<std::string> Rozpisane(const TJedlo& jedlo, int osoby) {
    // Needs are keyed by composite name and unit family. nazov keeps the spelling of the first
    // item met.
    struct Potreba {
        std::string skladany, nazov;
        TRodinaJednotiek rodina;
        int64_t mnozstvo;
    };
    std::vector<Potreba> potreby;
    // A scratch buffer for SkladanyNazovPolozky. Its result is copied into a std::string at once.
    std::string pomocny;
    for (const TPotravina* p = jedlo.Potraviny; p; p = p->Dalsi) {
        // Gives the unit's family and its factor to the family's smallest unit. With that factor,
        // "Múka 10 dag, muka 5 g" sums to 105 g.
        const auto j = RodinaJednotky(p->JednotkaMn);
        const std::string skladany(SkladanyNazovPolozky(*p, pomocny));
        auto it = std::find_if(potreby.begin(), potreby.end(),
                               [&](const Potreba& n) { return n.skladany == skladany && n.rodina == j->Rodina; });
        if (it == potreby.end())
            it = potreby.insert(potreby.end(), Potreba{skladany, std::string(p->Nazov), j->Rodina, 0});
        // The product is formed in 64 bits, so a 32-bit quantity times 1000 cannot overflow.
        it->mnozstvo += int64_t{p->Mnozstvo} * j->Nasobok;
    }
    std::string text;
    for (const Potreba& n : potreby) {
        int64_t mnozstvo = n.mnozstvo;
        // This is ceiling division, applied only when both the count and the portions are set. For
        // 105 g for 3 portions and 1 person: (105 + 2) / 3 = 35 g.
        if (osoby > 0 && jedlo.Porcie > 0)
            mnozstvo = (mnozstvo * osoby + jedlo.Porcie - 1) / jedlo.Porcie;
        // Random quantities of at most 3000, even in kg or l, give 3,000,000 per item. For 8
        // people that is 24,000,000, well within 32 bits, so the test asserts a text is returned.
        if (mnozstvo > std::numeric_limits<int32_t>::max())
            return std::nullopt;
        const char* jednotka = n.rodina == TRodinaJednotiek::Hmotnost ? "g"
                               : n.rodina == TRodinaJednotiek::Objem  ? "ml"
                                                                      : "ks";
        text += (text.empty() ? "" : ", ") + n.nazov + " " + std::to_string(mnozstvo) + " " + jednotka;
    }
    return text;
}

// Random stocks, meals with and without portions, plans and counts, names
// that fold alike and all seven units (the meals' quantities small enough to
// be written out in their smallest unit; the table above has the huge ones):
// - the list for a count is the list of the same plan whose meals were
//   written out for that count;
// - with no count, a meal's portions change nothing, in the list or in the
//   buying;
// - after buying for a count, the list for that count holds only what the
//   buying left out.
TEST(PortionsList, RandomPlansAndCounts) {
    for (uint32_t semienko = 1; semienko <= 300; ++semienko) {
        SCOPED_TRACE("seed " + std::to_string(semienko));
        TNahodnaKuchyna k(semienko);
        const std::vector<Zasoba> zasoby = k.Zasoby();
        std::vector<JedloNaPorcie> jedla;
        for (int i = 0; i < 4; ++i) {
            const std::string potraviny = k.Potraviny([&] { return k.Cislo(0, 3000); });
            jedla.push_back({"Jedlo " + std::to_string(i), potraviny, k.Cislo(0, 3) == 0 ? 0 : k.Cislo(1, 8)});
        }
        const std::string listok = k.Listok();
        const int osoby = k.Cislo(0, 3) == 0 ? 0 : k.Cislo(1, 8);
        SCOPED_TRACE("plan " + listok + " for " + std::to_string(osoby));

        TDatabaza d(true, true, true, "Domov");
        ASSERT_NO_FATAL_FAILURE(Napln(d, zasoby, jedla));
        // Two copies of the same stock and plan are built. One keeps the recipes but drops the
        // portions. The other holds each recipe already written out for the count, also without
        // portions, so the list applies no scaling to it.
        std::vector<JedloNaPorcie> bezPorcii = jedla, rozpisane = jedla;
        for (size_t i = 0; i < jedla.size(); ++i) {
            bezPorcii[i].porcie = rozpisane[i].porcie = 0;
            const auto text = Rozpisane(*d.NajdiJedlo(BezDiakritiky(jedla[i].nazov)), osoby);
            ASSERT_TRUE(text);
            rozpisane[i].potraviny = *text;
        }
        TDatabaza dBez(true, true, true, "Domov"), dRozpisana(true, true, true, "Domov");
        ASSERT_NO_FATAL_FAILURE(Napln(dBez, zasoby, bezPorcii));
        ASSERT_NO_FATAL_FAILURE(Napln(dRozpisana, zasoby, rozpisane));
        const std::string zoznamPred = NakupnyZoznam(d, listok, osoby);
        // The list for a count must equal the unscaled list of recipes pre-scaled meal by meal.
        // This confirms the scaling is per meal and rounded up before summing.
        EXPECT_EQ(zoznamPred, NakupnyZoznam(dRozpisana, listok));
        if (osoby == 0) {
            EXPECT_EQ(zoznamPred, NakupnyZoznam(dBez, listok));
        }

        // Buys the list for the count into the stock. The result records which foods changed and
        // which were left out.
        const TZmenaZasob zmena = NakupDoZasob(d, listok, osoby);

        // The list is built again after buying. It must hold exactly the left-out lines of the
        // list from before the buying.
        EXPECT_EQ(NakupnyZoznam(d, listok, osoby), ZoznamZVynechanych(zmena.Vynechane, zoznamPred));
        EXPECT_TRUE(DatabazaSuhlasi(d));
        // With no count, buying must match the portionless database in what it left out, what it
        // changed and the foods it ends with.
        if (osoby == 0) {
            const TZmenaZasob bez = NakupDoZasob(dBez, listok);
            EXPECT_EQ(zmena.Vynechane, bez.Vynechane);
            EXPECT_EQ(zmena.Zmenene, bez.Zmenene);
            EXPECT_EQ(Obraz(d).Potraviny, Obraz(dBez).Potraviny);
        }
    }
}

} // namespace

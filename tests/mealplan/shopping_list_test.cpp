/*
 * Tests NakupnyZoznam on a fresh database per case. Each slot line of a plan names a meal, and
 * each meal's ingredients are added up by diacritic-free name and unit family. Stock of the same
 * family is subtracted, and what remains is written one line per name and family in folded-name
 * order. Meal names that match nothing follow in a section of their own. Further tests cover a
 * blank-ended meal name, each form a generated plan takes, and sums that pass the 64-bit range.
 */
#include "core/database.h"
#include "mealplan/generator.h"
#include "mealplan/shopping_list.h"
#include "stock_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// zasoby fills the stock, jedla the meals, listok is the plan text read, and zoznam is the exact
// expected list.
struct Pripad {
    const char* co;
    std::vector<Zasoba> zasoby;
    std::vector<Jedlo> jedla;
    std::string listok;
    std::string zoznam;
};

// Joins lines with CR LF after each, as the list writes them.
std::string Riadky(std::initializer_list<const char*> riadky) {
    std::string text;
    for (const char* r : riadky)
        text += std::string(r) + "\r\n";
    return text;
}

// Everything hidden: what the main window lists plays no part.
void Napln(TDatabaza& d, const Pripad& p) {
    for (const Zasoba& z : p.zasoby)
        ASSERT_TRUE(d.PridajPotravinu(z.nazov, "", z.mnozstvo, z.jednotka, "")) << z.nazov;
    for (const Jedlo& j : p.jedla)
        ASSERT_TRUE(d.PridajJedlo(j.nazov, "", j.potraviny, "", false)) << j.nazov;
    for (TPotravina* z = d.PrvaPotravina(); z; z = z->Dalsi)
        z->Zobrazit = false;
    for (TJedlo* j = d.PrveJedlo(); j; j = j->Dalsi)
        j->Zobrazit = false;
}

// The -3 eggs test that a negative stock subtracts nothing.
const std::vector<Zasoba> ZasobyPalaciniek = {{"Múka", 1, "kg"}, {"Mlieko", 2, "dl"}, {"Vajcia", -3, "ks"}};
// Guláš spells its flour "muka", which folds into the same need as Palacinky's Múka.
const std::vector<Jedlo> JedlaPalaciniek = {{"Palacinky", "Múka 20 dag, Mlieko 5 dl, Vajcia 2 ks"},
                                            {"Guláš", "Mäso 50 dag, Cibuľa 2 ks, muka 1 dag"}};

TEST(ShoppingList, Cases) {
    const Pripad pripady[] = {
        {"three pancakes and a goulash; flour stays covered by 1 kg, eggs ignore the negative stock", ZasobyPalaciniek,
         JedlaPalaciniek,
         "Raňajky: Palacinky\r\nObed: gulas\r\nVečera: Palacinky\r\nObed: Pizza\r\nVečera: Palacinky\r\n",
         Riadky({"Cibuľa 2 ks", "Mäso 50 dag", "Mlieko 1,3 l", "Vajcia 6 ks", "", "Nenájdené jedlá:", "Pizza"})},
        {"largest unit in which the quantity is at least 1 with at most two decimals",
         {},
         {{"Zmes", "Cukor 1500 g, Múka 2000 g, Soľ 7 g, Ryža 1 kg, Droždie 1 dag, Maslo 1 kg, Maslo 5 dag, "
                   "Mlieko 1300 ml, Voda 2500 ml, Olej 2 l, Ocot 15 ml, Smotana 3 dl, Vajcia 4 ks"}},
         "Obed: Zmes",
         Riadky({"Cukor 1,5 kg", "Droždie 1 dag", "Maslo 1,05 kg", "Mlieko 1,3 l", "Múka 2 kg", "Ocot 15 ml",
                 "Olej 2 l", "Ryža 1 kg", "Smotana 3 dl", "Soľ 7 g", "Vajcia 4 ks", "Voda 2,5 l"})},
        {"a stock subtracts across the units of its family and leaves a remainder in the smaller unit",
         {{"Mlieko", 1, "l"}, {"Múka", 25, "dag"}, {"Vajcia", 10, "ks"}, {"Cukor", 2, "kg"}},
         {{"Koláč", "Mlieko 15 dl, Múka 1 kg, Vajcia 10 ks, Cukor 1999 g"}},
         "Obed: Koláč",
         Riadky({"Mlieko 5 dl", "Múka 75 dag"})},
        {"a negative stock counts as none",
         {{"Maslo", -5, "dag"}},
         {{"Chlieb s maslom", "Maslo 10 dag"}},
         "Raňajky: Chlieb s maslom",
         Riadky({"Maslo 10 dag"})},
        {"a stock in another family or in no known unit subtracts nothing, but lends its name",
         {{"MLIEKO", 5, "ks"}, {"Smotana", 3, "fľaše"}},
         {{"Kakao", "mlieko 1 l, smotana 2 dl"}},
         "Večera: Kakao",
         Riadky({"MLIEKO 1 l", "Smotana 2 dl"})},
        {"one name needed in three families gives three lines: mass, volume, pieces",
         {{"Syr", 5, "dag"}},
         {{"Syrová misa", "Syr 1 ks, Syr 1 dl, Syr 20 dag"}},
         "Obed: Syrová misa",
         Riadky({"Syr 15 dag", "Syr 1 dl", "Syr 1 ks"})},
        {"lines are ordered by folded name, not by bytes",
         {},
         {{"Čajová súprava", "Čaj 1 ks, Cukor 1 ks, cesnak 1 ks, Zázvor 1 ks, ananás 1 ks"}},
         "Obed: Čajová súprava",
         Riadky({"ananás 1 ks", "Čaj 1 ks", "cesnak 1 ks", "Cukor 1 ks", "Zázvor 1 ks"})},
        {"names folded differently in plan, meal and stock meet; the stock's spelling wins",
         {{"ŠOŠOVICA", 10, "dag"}},
         {{"Šošovicová polievka", "sosovica 25 dag, Cibuľa 1 ks"},
          {"Paprikáš", "PAPRIKA 2 ks, cibula 1 ks"},
          {"Lečo", "Paprika 1 ks"}},
         "Polievka na obed: SOSOVICOVÁ Polievka\r\nObed: paprikas\r\nVečera: LEČO\r\n",
         Riadky({"Cibuľa 2 ks", "PAPRIKA 3 ks", "ŠOŠOVICA 15 dag"})},
        {"an edited plan: only exact labels count, repeated and unknown names, forgiven trailing blanks",
         ZasobyPalaciniek, JedlaPalaciniek,
         "1. deň\r\n---------\r\nRaňajky: Palacinky\nobed: Guláš\r\nObed:Guláš\r\n  Obed: Guláš\r\n"
         "Obed: \r\nVečera:   \t \r\nObed: Pizza\r\nVečera: PIZZA  \r\nPolievka na obed: Cesnačka\r\n"
         "\r\nNakúpiť aj chlieb\r\n2. deň\n---------\nObed: Guláš \t\nVečera: Palacinky\r",
         Riadky({"Cibuľa 2 ks", "Mäso 50 dag", "Mlieko 8 dl", "Vajcia 4 ks", "", "Nenájdené jedlá:", "Pizza",
                 "Cesnačka"})},
        {"nothing to buy but unknown names: the unknown section alone", ZasobyPalaciniek, JedlaPalaciniek,
         "Obed: Rizoto\r\nVečera: Pizza\r\nObed: rizoto\r\n", Riadky({"Nenájdené jedlá:", "Rizoto", "Pizza"})},
        {"everything at home",
         {{"Chlieb", 1, "ks"}},
         {{"Hrianka", "Chlieb 1 ks"}},
         "Raňajky: Hrianka",
         Riadky({"Všetko potrebné je doma."})},
        {"an empty plan", ZasobyPalaciniek, JedlaPalaciniek, "", Riadky({"Všetko potrebné je doma."})},
        {"a plan without slot lines", ZasobyPalaciniek, JedlaPalaciniek, "1. deň\r\n---------\r\n\r\n",
         Riadky({"Všetko potrebné je doma."})},
        {"quantities beyond 32 bits stay exact",
         {},
         {{"Hostina", "Soľ 2147483647 kg"}},
         "Obed: Hostina\nObed: Hostina\nObed: Hostina\n",
         Riadky({"Soľ 6442450941 kg"})},
    };
    // Cases run in order, each with its own trace label and a new database.
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        TDatabaza d(true, true, false, "test");
        ASSERT_NO_FATAL_FAILURE(Napln(d, p));
        EXPECT_EQ(NakupnyZoznam(d, p.listok), p.zoznam);
    }
}

// A meal whose own name ends in a blank is a different meal from the one
// without it; the line the generator writes for either finds that one.
TEST(ShoppingList, ExactNameWinsOverTrimmedName) {
    TDatabaza d(true, true, false, "test");
    ASSERT_TRUE(d.PridajJedlo("Guláš", "", "Mäso 1 kg", "", false));
    ASSERT_TRUE(d.PridajJedlo("Guláš ", "", "Mäso 1 dag", "", false));
    // The exact name with its blank wins. With two trailing blanks neither meal matches exactly,
    // so the trimmed "Guláš" is used.
    EXPECT_EQ(NakupnyZoznam(d, "Obed: Guláš \r\n"), Riadky({"Mäso 1 dag"}));
    EXPECT_EQ(NakupnyZoznam(d, "Obed: Guláš\r\n"), Riadky({"Mäso 1 kg"}));
    EXPECT_EQ(NakupnyZoznam(d, "Obed: Guláš  \r\n"), Riadky({"Mäso 1 kg"}));
}

// The plan as the generator writes it, as the window shows it (without the
// last line break and empty line) and as saved with LF alone give one list.
TEST(ShoppingList, ReadsGeneratedPlansInEveryForm) {
    TDatabaza d(true, true, false, "test");
    ASSERT_TRUE(d.PridajPotravinu("Vajcia", "", 4, "ks", ""));
    ASSERT_TRUE(d.PridajJedlo("Praženica", "Raňajky", "Vajcia 3 ks, Maslo 1 dag", "", false));
    ASSERT_TRUE(d.PridajJedlo("Cesnačka", "Polievky", "Cesnak 2 ks, Voda 5 dl", "", false));
    ASSERT_TRUE(d.PridajJedlo("Rezeň", "", "Mäso 15 dag, Vajcia 1 ks", "", false));
    // Each slot has a single meal to choose from (Praženica, Cesnačka, or Rezeň for lunch and
    // dinner alike), so the plan does not depend on the draws. Eggs are 7 × 3 + 14 × 1 − 4 in
    // stock = 31.
    TRovnomernaNahoda nahoda(7);
    const std::string plan = GenerujJedalnyListok(d, true, true, true, true, 7, nahoda);
    std::string lenLf;
    for (char c : plan)
        if (c != '\r')
            lenLf += c;
    const std::string ocakavany = Riadky({"Cesnak 14 ks", "Maslo 7 dag", "Mäso 2,1 kg", "Vajcia 31 ks", "Voda 3,5 l"});
    EXPECT_EQ(NakupnyZoznam(d, plan), ocakavany);
    // Cuts the final "\r\n\r\n", as the window shows the plan.
    EXPECT_EQ(NakupnyZoznam(d, plan.substr(0, plan.size() - 4)), ocakavany);
    EXPECT_EQ(NakupnyZoznam(d, lenLf), ocakavany);
}

// Sums in grams pass the 64-bit range here; they must stop at its top rather
// than wrap round to a negative need that would vanish from the list.
TEST(ShoppingList, HugeSumsSaturate) {
    TDatabaza d(true, true, false, "test");
    std::string potraviny;
    for (int i = 0; i < 1000; ++i)
        potraviny += (i ? ", " : "") + std::string("Soľ 2147483647 kg");
    ASSERT_TRUE(d.PridajJedlo("Hostina", "", potraviny, "", false));
    ASSERT_TRUE(d.PridajPotravinu("Soľ", "", 2147483647, "kg", ""));
    std::string plan;
    for (int i = 0; i < 4300; ++i)
        plan += "Obed: Hostina\n";
    // 1000 × 2147483647 kg per meal over 4300 lines passes the int64 top, so the sum stops at
    // 9223372036854775807 g. Minus the 2147483647 kg stock, that leaves 9223369889371128807 g,
    // written in dag.
    EXPECT_EQ(NakupnyZoznam(d, plan), Riadky({"Soľ 922336988937112880,7 dag"}));
}

} // namespace

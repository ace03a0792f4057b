// Buying the lines of a shopping list the user ticked, each with the
// quantity the window shows.

#include "core/database_snapshot.h"
#include "core/one_step_check.h"

#include "core/database.h"
#include "mealplan/shopping_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Writes each food of the chain from PrvaPotravina through Dalsi, in chain order, as "name
// quantity unit [category]"; a food with no category shows "[]", so the expected rows below also
// check categories.
std::vector<std::string> Zasoby(const TDatabaza& d) {
    std::vector<std::string> zasoby;
    for (const TPotravina* p = d.PrvaPotravina(); p; p = p->Dalsi)
        zasoby.push_back(p->Nazov + " " + std::to_string(p->Mnozstvo) + " " + p->JednotkaMn + " [" + p->Kategoria +
                         "]");
    return zasoby;
}

// The pancakes' stock and meals, as read from a file.
std::unique_ptr<TDatabaza> Palacinky() {
    auto d = std::make_unique<TDatabaza>(true, true, false, "Domov");
    {
        // The guard lives only in this block, so it has ended before OznacUlozenu runs.
        const TDatabaza::TBezHistorie bezHistorie(*d);
        d->PridajPotravinu("Múka", "Pečivo", 1, "kg", "");
        d->PridajPotravinu("Mlieko", "Mliečne", 2, "dl", "");
        // Stock below zero: the list must cover the debt too, so buying the listed eggs takes -3
        // ks up to the 4 ks that two Palacinky need.
        d->PridajPotravinu("Vajcia", "", -3, "ks", "");
        d->PridajPotravinu("Kakao", "", 1, "fľaše", "");
        // Guláš's Mäso and Cibuľa are not in stock, so buying them creates new foods with an empty
        // category ("[]" in the expected rows).
        d->PridajJedlo("Palacinky", "", "Múka 120 dag, Mlieko 5 dl, Vajcia 2 ks, Kakao 2 dag", "", false);
        d->PridajJedlo("Guláš", "", "Mäso 50 dag, Cibuľa 2 ks", "", false);
    }
    d->OznacUlozenu();
    return d;
}

// Palacinky twice and Guláš once: Múka needs 240 dag against 1 kg in stock, so the listed line
// buys 140 dag and the stock ends at 240 dag.
const std::string Listok = "Raňajky: Palacinky\nObed: Guláš\nVečera: Palacinky";

// The list's lines by name, with a quantity of the user's where given.
std::vector<TRiadokNakupu> Vybrane(const TDatabaza& d, const std::vector<std::pair<std::string, int64_t>>& vyber) {
    TPolozkyNakupu p = PolozkyNakupu(d, Listok);
    std::vector<TRiadokNakupu> riadky;
    // The result follows the order of vyber, not of the list; a name with no list line adds
    // nothing, which the size check in the test catches.
    for (const auto& [nazov, mnozstvo] : vyber)
        for (TRiadokNakupu& r : p.Riadky)
            if (r.Nazov == nazov) {
                riadky.push_back(r);
                // Any negative quantity keeps the list's; 0 is a real edit and buys nothing.
                if (mnozstvo >= 0)
                    riadky.back().Mnozstvo = mnozstvo;
            }
    return riadky;
}

TEST(ChosenPurchase, OnlyTheTickedLinesWithTheirQuantitiesAsOneStep) {
    const struct {
        const char* co;
        // -1 keeps the list's quantity.
        std::vector<std::pair<std::string, int64_t>> vyber;
        // Expected stock after buying; empty means the database must not change at all.
        std::vector<std::string> potom;
        // Lines no food could take, written as the list writes them, e.g. Kakao in dag or kg when
        // the stock counts it in fľaše.
        std::vector<std::string> vynechane;
    } pripady[] = {
        {"every line as listed: the stock NakupDoZasob gives",
         {{"Cibuľa", -1}, {"Kakao", -1}, {"Mäso", -1}, {"Mlieko", -1}, {"Múka", -1}, {"Vajcia", -1}},
         {"Cibuľa 2 ks []", "Kakao 1 fľaše []", "Mäso 50 dag []", "Mlieko 10 dl [Mliečne]", "Múka 240 dag [Pečivo]",
          "Vajcia 4 ks []"},
         {"Kakao 4 dag"}},
        {"unticked lines stay as they were; more bought than listed goes on top",
         {{"Mlieko", 1500}, {"Vajcia", -1}},
         {"Kakao 1 fľaše []", "Mlieko 17 dl [Mliečne]", "Múka 1 kg [Pečivo]", "Vajcia 4 ks []"},
         {}},
        {"less than listed, a new food in the largest unit that keeps it whole",
         {{"Múka", 500}, {"Mäso", 1500}},
         {"Kakao 1 fľaše []", "Mäso 150 dag []", "Mlieko 2 dl [Mliečne]", "Múka 150 dag [Pečivo]", "Vajcia -3 ks []"},
         {}},
        {"a quantity edited to nothing buys nothing", {{"Cibuľa", 0}}, {}, {}},
        {"no line ticked", {}, {}, {}},
        {"what no food can take is told as the list writes it", {{"Kakao", 1750}}, {}, {"Kakao 1,75 kg"}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        const auto db = Palacinky();
        TDatabaza& d = *db;
        const TObrazDatabazy pred = Obraz(d);
        const std::vector<TRiadokNakupu> riadky = Vybrane(d, p.vyber);
        // Each chosen name must match exactly one list line.
        ASSERT_EQ(riadky.size(), p.vyber.size());

        const TZmenaZasob zmena = NakupVybraneDoZasob(d, riadky);

        // With nothing expected, the stock is not compared here; the two checks below still demand
        // that no change was made or reported.
        if (!p.potom.empty()) {
            EXPECT_EQ(Zasoby(d), p.potom);
        }
        EXPECT_EQ(zmena.Vynechane, p.vynechane);
        const TObrazDatabazy po = Obraz(d);
        // Zmenene must agree with whether the snapshot actually differs.
        EXPECT_EQ(zmena.Zmenene, po != pred);
        EXPECT_EQ(zmena.Zmenene, !p.potom.empty());
        EXPECT_TRUE(DatabazaSuhlasi(d));
        OverJedenKrok(d, zmena.Zmenene, "nákup podľa jedálneho lístka", pred, po);
    }
}

// With every line as the list has it, the chosen buying is the plan's buying.
TEST(ChosenPurchase, EveryLineUneditedBuysWhatThePlanBuys) {
    // Two separately built copies of the same data, so each way of buying starts from identical
    // stock.
    const auto a = Palacinky();
    const auto b = Palacinky();
    const TPolozkyNakupu polozky = PolozkyNakupu(*a, Listok);
    const TZmenaZasob vybrane = NakupVybraneDoZasob(*a, polozky.Riadky);
    const TZmenaZasob cely = NakupDoZasob(*b, Listok);
    EXPECT_EQ(Obraz(*a), Obraz(*b));
    EXPECT_EQ(vybrane.Zmenene, cely.Zmenene);
    // Only the count of skipped lines is compared, not their texts.
    EXPECT_EQ(vybrane.Vynechane.size(), cely.Vynechane.size());
}

} // namespace

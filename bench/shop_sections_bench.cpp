// The shopping list of a 7-day plan grouped by the sections of the shop,
// against the same list ungrouped, at 1,000 and 100,000 foods and meals. The
// ungrouped list is that of the same records with no food in a category, as
// a household that never gave its foods one has it: no headings, the lines
// in the order of their names. The grouped one has the generated categories
// (about thirty, one food in twenty without) with half of them ordered by
// the household, the others after them A-Z. Grouping costs the categories'
// order once per list and a stable sort of the list's lines, next to reading
// the plan and summing its meals' needs.

#include "generated_database.h"

#include "core/database.h"
#include "core/shop_sections.h"
#include "mealplan/generator.h"
#include "mealplan/random_source.h"
#include "mealplan/shopping_list.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace {

struct Obchod {
    std::unique_ptr<TDatabaza> databaza;
    std::string plan;
};

// The generated records, with their categories or without, and the week's
// plan drawn from them with a fixed seed.
Obchod& Ziskaj(int64_t n, bool oddelenia) {
    static std::map<std::pair<int64_t, bool>, Obchod> obchody;
    Obchod& o = obchody[{n, oddelenia}];
    if (o.databaza)
        return o;
    TGenerovaneZaznamy zaznamy = GenerujZaznamy({2024, n, n});
    if (!oddelenia)
        for (TGenerovanaPotravina& p : zaznamy.potraviny)
            p.kategoria.clear();
    o.databaza = std::make_unique<TDatabaza>(true, true, false, "Obchod");
    PridajZaznamy(*o.databaza, zaznamy);
    if (oddelenia) {
        // Half the sections ordered, backwards, as a household might walk.
        std::vector<std::string> poradie = ZobrazeneOddelenia(*o.databaza);
        poradie.resize(poradie.size() / 2);
        std::reverse(poradie.begin(), poradie.end());
        o.databaza->NastavPoradieOddeleni(std::move(poradie));
    }
    TRovnomernaNahoda nahoda(2024);
    o.plan = GenerujJedalnyListok(*o.databaza, true, true, true, true, 7, nahoda);
    return o;
}

// Arguments: foods and meals, whether the foods have categories.
void BM_NakupnyZoznamPodlaOddeleni(benchmark::State& state) {
    Obchod& o = Ziskaj(state.range(0), state.range(1) != 0);
    std::string zoznam;
    for (auto _ : state) {
        zoznam = NakupnyZoznam(*o.databaza, o.plan);
        benchmark::DoNotOptimize(zoznam.data());
    }
    state.counters["riadky_zoznamu"] = static_cast<double>(std::count(zoznam.begin(), zoznam.end(), '\n'));
}

} // namespace

BENCHMARK(BM_NakupnyZoznamPodlaOddeleni)
    ->ArgNames({"zaznamov", "oddelenia"})
    ->Args({1'000, 0})
    ->Args({1'000, 1})
    ->Args({100'000, 0})
    ->Args({100'000, 1})
    ->Unit(benchmark::kMicrosecond);

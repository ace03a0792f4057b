// The shopping list of a meal plan at 10,000 and 100,000 foods and meals (five
// ingredients per meal). A week with all four slots is 28 lines, so the times
// should be about equal at both sizes: each line and each ingredient of a
// meal named is one lookup in a folded-name index, and nothing walks a chain.
//
// For a count of people every meal of the plan is scaled to it; the same
// week's list at 1,000 and 100,000 foods and meals, each meal written for 1
// to 8 portions, for 6 people against the list as written (0): the count
// adds one rounding per need of each meal, and should cost little beside the
// lookups.
//
// Plans of a quarter, half and whole year (364 to 1,456 lines, nearly all of
// them different meals) show the growth with the plan's own length. A week's
// few lookups stay in the caches from one iteration to the next; the long
// plans touch far more of the indexes and miss them, so their time per line
// is higher, the more so at the larger size.

#include "generated_database.h"

#include "core/database.h"
#include "mealplan/generator.h"
#include "mealplan/random_source.h"
#include "mealplan/shopping_list.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

namespace {

struct Kuchyna {
    std::unique_ptr<TDatabaza> databaza;
    // Plans by their number of days, drawn with a fixed seed.
    std::map<int64_t, std::string> plany;
};

// The shared generated database: about a twentieth of the ingredients name
// no food, some are written without accents or in lower case.
std::unique_ptr<Kuchyna> Priprav(int64_t n) {
    auto k = std::make_unique<Kuchyna>();
    k->databaza = GenerujDatabazu({2024, n, n});
    return k;
}

Kuchyna& Ziskaj(int64_t n) {
    static std::map<int64_t, std::unique_ptr<Kuchyna>> kuchyne;
    auto& k = kuchyne[n];
    if (!k)
        k = Priprav(n);
    return *k;
}

const std::string& Plan(Kuchyna& k, int64_t dni) {
    auto& plan = k.plany[dni];
    if (plan.empty()) {
        TRovnomernaNahoda nahoda(2024);
        plan = GenerujJedalnyListok(*k.databaza, true, true, true, true, static_cast<int32_t>(dni), nahoda);
    }
    return plan;
}

// The shared generated database with its meals written for 1 to 8 portions,
// in chain order; no undo steps.
Kuchyna& SPorciami(int64_t n) {
    static std::map<int64_t, std::unique_ptr<Kuchyna>> kuchyne;
    auto& k = kuchyne[n];
    if (!k) {
        k = Priprav(n);
        const TDatabaza::TBezHistorie bezHistorie(*k->databaza);
        int porcie = 0;
        for (TJedlo* j = k->databaza->PrveJedlo(); j; j = j->Dalsi)
            k->databaza->UpravRecept(*j, 1 + porcie++ % 8, "");
    }
    return *k;
}

// Arguments: foods and meals, people (0: as written). A week of all four
// slots.
void BM_NakupnyZoznamPreOsoby(benchmark::State& state) {
    Kuchyna& k = SPorciami(state.range(0));
    const std::string& plan = Plan(k, 7);
    const int osoby = static_cast<int>(state.range(1));
    std::string zoznam;
    for (auto _ : state) {
        zoznam = NakupnyZoznam(*k.databaza, plan, osoby);
        benchmark::DoNotOptimize(zoznam.data());
    }
    state.counters["riadky_zoznamu"] = static_cast<double>(std::count(zoznam.begin(), zoznam.end(), '\n'));
}

// Arguments: foods and meals, days of the plan.
void BM_NakupnyZoznam(benchmark::State& state) {
    Kuchyna& k = Ziskaj(state.range(0));
    const std::string& plan = Plan(k, state.range(1));
    std::string zoznam;
    for (auto _ : state) {
        zoznam = NakupnyZoznam(*k.databaza, plan);
        benchmark::DoNotOptimize(zoznam.data());
    }
    state.counters["riadky_zoznamu"] = static_cast<double>(std::count(zoznam.begin(), zoznam.end(), '\n'));
}

} // namespace

BENCHMARK(BM_NakupnyZoznam)
    ->Args({10'000, 7})
    ->Args({100'000, 7})
    ->Args({10'000, 364})
    ->Args({100'000, 91})
    ->Args({100'000, 182})
    ->Args({100'000, 364})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_NakupnyZoznamPreOsoby)
    ->Args({1'000, 0})
    ->Args({1'000, 6})
    ->Args({100'000, 0})
    ->Args({100'000, 6})
    ->Unit(benchmark::kMicrosecond);

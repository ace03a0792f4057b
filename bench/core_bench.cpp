// How the data core scales: building a database record by record, the
// duplicate test and lookups by name, on the generated databases. Sizes 10k
// and 100k run side by side so the ratio of their times shows the growth
// (about 10x for N log N).

#include "generated_database.h"

#include "core/database.h"
#include "core/folding.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

namespace {

TGenerovanaDatabaza parametre(int64_t n) {
    return {2024, n, n};
}

const TGenerovaneZaznamy& zaznamy(int64_t n) {
    static std::map<int64_t, TGenerovaneZaznamy> z;
    auto it = z.find(n);
    if (it == z.end())
        it = z.emplace(n, GenerujZaznamy(parametre(n))).first;
    return it->second;
}

// Adding N foods and N meals of five ingredients on average, in scattered
// order, as the editors would one by one.
void BM_BuildDatabase(benchmark::State& state) {
    const TGenerovaneZaznamy& z = zaznamy(state.range(0));
    for (auto _ : state) {
        auto d = std::make_unique<TDatabaza>(true, true, false, "Bench");
        PridajZaznamy(*d, z);
        benchmark::DoNotOptimize(d->PocetJedal());
        state.PauseTiming();
        d.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BuildDatabase)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

// One refused add (the duplicate test) against a database of N records.
void BM_DuplicateAdd(benchmark::State& state) {
    auto d = GenerujDatabazu(parametre(state.range(0)));
    const std::string nazov = zaznamy(state.range(0)).potraviny[static_cast<size_t>(state.range(0) / 2)].nazov;
    for (auto _ : state)
        benchmark::DoNotOptimize(d->PridajPotravinu(nazov, "", 1, "g", ""));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DuplicateAdd)->Arg(10000)->Arg(100000)->Complexity();

// Finding a food by a name as the user typed it: one fold and one lookup.
void BM_FindFoodByName(benchmark::State& state) {
    auto d = GenerujDatabazu(parametre(state.range(0)));
    const std::string nazov = zaznamy(state.range(0)).potraviny[static_cast<size_t>(state.range(0) / 3)].nazov;
    for (auto _ : state)
        benchmark::DoNotOptimize(d->NajdiPotravinu(BezDiakritiky(nazov)));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FindFoodByName)->Arg(10000)->Arg(100000)->Complexity();

// Deleting every food of a large database at once.
void BM_DeleteAllFoods(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto d = GenerujDatabazu(parametre(state.range(0)));
        std::vector<bool> vyber(static_cast<size_t>(d->PocetPotravin()), true);
        state.ResumeTiming();
        d->OdstranPotraviny(vyber);
        benchmark::DoNotOptimize(d->PocetPotravin());
        state.PauseTiming();
        d.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DeleteAllFoods)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

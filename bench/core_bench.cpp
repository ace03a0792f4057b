// How the data core scales: building a database record by record, the
// duplicate test and lookups by name. Sizes 10k and 100k run side by side so
// the ratio of their times shows the growth (about 10x for N log N).

#include "core/database.h"
#include "core/folding.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

std::string Nazov(int64_t i) {
    return "Potravina č. " + std::to_string(i * 7919 % 1000003);
}

std::unique_ptr<TDatabaza> Databaza(int64_t n) {
    auto d = std::make_unique<TDatabaza>(true, true, false, "Bench");
    for (int64_t i = 0; i < n; ++i) {
        d->PridajPotravinu(Nazov(i), "Kategória " + std::to_string(i % 50), static_cast<int32_t>(i), "g", "");
        d->PridajJedlo("Jedlo " + Nazov(i), "Obed " + std::to_string(i % 20),
                       Nazov(i) + " 1 g, " + Nazov(i + 1) + " 2 g, " + Nazov(i + 2) + " 3 kg, " + Nazov(i + 3) +
                           " 1 l, " + Nazov(i + 4) + " 4 ks",
                       "", false);
    }
    return d;
}

// Adding N foods and N meals of five ingredients each, in scrambled order.
void BM_BuildDatabase(benchmark::State& state) {
    for (auto _ : state) {
        auto d = Databaza(state.range(0));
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
    auto d = Databaza(state.range(0));
    const std::string nazov = Nazov(state.range(0) / 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(d->PridajPotravinu(nazov, "", 1, "g", ""));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DuplicateAdd)->Arg(10000)->Arg(100000)->Complexity();

// Finding a food by a name as the user typed it: one fold and one lookup.
void BM_FindFoodByName(benchmark::State& state) {
    auto d = Databaza(state.range(0));
    const std::string nazov = Nazov(state.range(0) / 3);
    for (auto _ : state)
        benchmark::DoNotOptimize(d->NajdiPotravinu(BezDiakritiky(nazov)));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FindFoodByName)->Arg(10000)->Arg(100000)->Complexity();

// Deleting every food of a large database at once.
void BM_DeleteAllFoods(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto d = Databaza(state.range(0));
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

// A 7-day plan with all four slots drawn with the household's options (the
// meals cooked in the last 14 days left out, those the stock covers first,
// no repeats) against the same plan with every option off, at 1,000 and
// 100,000 foods and meals. One meal in three was cooked within the last 30
// days. The options cost one look at each candidate's day and whether the
// stock covers it: in the program the meal list has marked that for every
// meal it shows by the time the plan window opens, and a plan drawn again
// finds the marks its last draw left (volby:1). The first plan after a
// change, with no list filled in between, checks every candidate's
// ingredients against the stock (volby:2).

#include "generated_database.h"

#include "core/cooking_day.h"
#include "core/database.h"
#include "mealplan/generator.h"
#include "mealplan/random_source.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

namespace {

constexpr int32_t Dnes = 20261217;

TDatabaza& Ziskaj(int64_t n) {
    static std::map<int64_t, std::unique_ptr<TDatabaza>> databazy;
    std::unique_ptr<TDatabaza>& d = databazy[n];
    if (d)
        return *d;
    d = std::make_unique<TDatabaza>(true, true, false, "Plan");
    PridajZaznamy(*d, GenerujZaznamy({2024, n, n}));
    int i = 0;
    for (TJedlo* j = d->PrveJedlo(); j; j = j->Dalsi, ++i)
        if (i % 3 == 0)
            d->NastavNaposledyVarene(*j, PosunDen(Dnes, -(i / 3 % 30)));
    return *d;
}

// Arguments: foods and meals; the options off (0), on (1), or on with the
// data changed before each plan (2).
void BM_JedalnyListokSVolbami(benchmark::State& state) {
    TDatabaza& d = Ziskaj(state.range(0));
    const TVolbyListka volby =
        state.range(1) != 0 ? TVolbyListka{.bezOpakovania = true, .vynechatDni = 14, .najprvZoDoma = true, .dnes = Dnes}
                            : TVolbyListka{};
    const bool poZmene = state.range(1) == 2;
    TRovnomernaNahoda nahoda(7);
    benchmark::DoNotOptimize(GenerujJedalnyListok(d, true, true, true, true, 7, volby, nahoda));
    TJedlo& posledne = *d.PosledneJedlo();
    const int32_t povodnyDen = posledne.NaposledyVarene;
    int32_t kolo = 0;
    for (auto _ : state) {
        if (poZmene) {
            // A day far back changes no pool, only the data.
            state.PauseTiming();
            d.NastavNaposledyVarene(posledne, ++kolo % 2 != 0 ? 20000101 : 20000102);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(GenerujJedalnyListok(d, true, true, true, true, 7, volby, nahoda));
    }
    if (poZmene)
        d.NastavNaposledyVarene(posledne, povodnyDen);
}

} // namespace

BENCHMARK(BM_JedalnyListokSVolbami)
    ->ArgNames({"zaznamov", "volby"})
    ->Args({1'000, 0})
    ->Args({1'000, 1})
    ->Args({1'000, 2})
    ->Args({100'000, 0})
    ->Args({100'000, 1})
    ->Args({100'000, 2})
    ->Unit(benchmark::kMillisecond);

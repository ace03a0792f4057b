// The stock check of every meal, as a list fill runs it: 10,000 and 100,000
// meals of five ingredients over a tenth as many foods. "Pokryte" meals pass
// every ingredient, so each one walks its whole list: the worst case of the
// common path, where no meal names a food twice. "Opakovane" meals name one
// food twice, so each one sums the needs of that food.

#include "core/database.h"
#include "core/stock_check.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace {

std::string Nazov(int64_t f) {
    return "Potravina č." + std::to_string(f); // no blank before a digit: that would end the name
}

// Food f is kept in kg, l or pieces; a meal asks for it in g, dl or pieces.
std::unique_ptr<TDatabaza> Databaza(int64_t jedal, bool opakovane) {
    const int64_t potravin = jedal / 10;
    auto d = std::make_unique<TDatabaza>(true, true, false, "Bench");
    for (int64_t f = 0; f < potravin; ++f)
        d->PridajPotravinu(Nazov(f), "", 1'000'000, f % 3 == 0 ? "kg" : f % 3 == 1 ? "l" : "ks", "");
    for (int64_t i = 0; i < jedal; ++i) {
        std::string text;
        for (int64_t j = 0; j < 5; ++j) {
            // The fifth ingredient repeats the first one's food when asked.
            const int64_t f = (i * 7919 + (opakovane && j == 4 ? 0 : j * 13)) % potravin;
            const char* jednotka = f % 3 == 0 ? "g" : f % 3 == 1 ? "dl" : "ks";
            text += (j ? ", " : "") + Nazov(f) + " " + std::to_string(1 + (i + j) % 500) + " " + jednotka;
        }
        d->PridajJedlo("Jedlo " + std::to_string(i), "", text, "", false);
    }
    return d;
}

const TDatabaza& Ziskaj(int64_t jedal, bool opakovane) {
    static std::map<std::pair<int64_t, bool>, std::unique_ptr<TDatabaza>> databazy;
    auto& d = databazy[{jedal, opakovane}];
    if (!d)
        d = Databaza(jedal, opakovane);
    return *d;
}

void skontrolujVsetky(benchmark::State& state, bool opakovane) {
    const TDatabaza& d = Ziskaj(state.range(0), opakovane);
    for (auto _ : state) {
        int64_t pokryte = 0;
        for (const TJedlo* j = d.PrveJedlo(); j; j = j->Dalsi)
            pokryte += MaDostatokPotravin(d, j->Potraviny);
        if (pokryte != d.PocetJedal())
            state.SkipWithError("a meal is not covered");
        benchmark::DoNotOptimize(pokryte);
    }
    state.SetItemsProcessed(state.iterations() * d.PocetJedal());
    state.SetComplexityN(state.range(0));
}

void BM_MaDostatokPotravinPokryte(benchmark::State& state) {
    skontrolujVsetky(state, false);
}

void BM_MaDostatokPotravinOpakovane(benchmark::State& state) {
    skontrolujVsetky(state, true);
}

} // namespace

BENCHMARK(BM_MaDostatokPotravinPokryte)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_MaDostatokPotravinOpakovane)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity();

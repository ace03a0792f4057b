// Filling the two main lists with their stock marks and running the two cross
// filters, at 10,000 and 100,000 foods and meals (five ingredients per meal on
// average).
// Each step should cost about ten times as much at the larger size; a lookup
// that walks a chain per ingredient or per selected name would show up here as
// a factor near a hundred.

#include "generated_database.h"
#include "vector_list.h"

#include "core/all_categories.h"
#include "core/database.h"
#include "core/list_filters.h"
#include "core/list_place.h"
#include "core/list_views.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Kuchyna {
    std::unique_ptr<TDatabaza> databaza;
    // Every tenth record selected in the other list.
    std::vector<std::string> vybraneJedla;
    std::vector<std::string> vybranePotraviny;
};

// The shared generated database, with every tenth record selected.
std::unique_ptr<Kuchyna> Priprav(int64_t n) {
    auto k = std::make_unique<Kuchyna>();
    k->databaza = GenerujDatabazu({2024, n, n});
    k->vybraneJedla = VybraneJedla(*k->databaza, n / 10);
    k->vybranePotraviny = VybranePotraviny(*k->databaza, n / 10);
    return k;
}

Kuchyna& Ziskaj(int64_t n) {
    static std::map<int64_t, std::unique_ptr<Kuchyna>> kuchyne;
    auto& k = kuchyne[n];
    if (!k)
        k = Priprav(n);
    return *k;
}

// Every benchmark leaves all records visible, so none depends on another's run.
void ZobrazVsetko(TDatabaza& d) {
    FiltrujPotravinyPodlaJedla(d, std::string(VsetkyKategorie), {});
    FiltrujJedlaPodlaPotraviny(d, std::string(VsetkyKategorie), {});
}

void BM_VypisObochZoznamov(benchmark::State& state) {
    TDatabaza& d = *Ziskaj(state.range(0)).databaza;
    TZoznamVektor potraviny, jedla;
    for (auto _ : state) {
        VypisPotraviny(d, potraviny);
        VypisJedla(d, jedla);
        benchmark::DoNotOptimize(potraviny.polozky.data());
        benchmark::DoNotOptimize(jedla.polozky.data());
    }
    state.SetComplexityN(state.range(0));
}

void BM_FiltrujPotravinyPodlaJedla(benchmark::State& state) {
    Kuchyna& k = Ziskaj(state.range(0));
    for (auto _ : state)
        FiltrujPotravinyPodlaJedla(*k.databaza, std::string(VsetkyKategorie), k.vybraneJedla);
    ZobrazVsetko(*k.databaza);
    state.SetComplexityN(state.range(0));
}

// The category alone: one write per food and nothing else. It is the floor
// under the foods filter, and its own ratio shows how much of the growth comes
// from records that no longer fit in the caches rather than from the filter.
void BM_FiltrujPotravinyLenKategoria(benchmark::State& state) {
    Kuchyna& k = Ziskaj(state.range(0));
    for (auto _ : state)
        FiltrujPotravinyPodlaJedla(*k.databaza, std::string(VsetkyKategorie), {});
    state.SetComplexityN(state.range(0));
}

void BM_FiltrujJedlaPodlaPotraviny(benchmark::State& state) {
    Kuchyna& k = Ziskaj(state.range(0));
    for (auto _ : state)
        FiltrujJedlaPodlaPotraviny(*k.databaza, std::string(VsetkyKategorie), k.vybranePotraviny);
    ZobrazVsetko(*k.databaza);
    state.SetComplexityN(state.range(0));
}

// The place of the last meal in list order and of a name past the last food,
// in both orders: each walks the whole list of visible records.
void BM_MiestoZaznamu(benchmark::State& state) {
    TDatabaza& d = *Ziskaj(state.range(0)).databaza;
    const std::string prve(d.PrveJedlo()->SkladanyNazov());
    const std::string posledne(d.PosledneJedlo()->SkladanyNazov());
    const std::string poslednaPotravina(d.PoslednaPotravina()->SkladanyNazov());
    for (auto _ : state) {
        for (const bool vzostupne : {true, false}) {
            d.JedlaVzostupne = d.PotravinyVzostupne = vzostupne;
            benchmark::DoNotOptimize(PoziciaJedla(d, vzostupne ? posledne : prve));
            benchmark::DoNotOptimize(PoziciaZaPotravinou(d, vzostupne ? poslednaPotravina + "~" : ""));
        }
    }
    d.JedlaVzostupne = d.PotravinyVzostupne = true;
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(BM_VypisObochZoznamov)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_FiltrujPotravinyPodlaJedla)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_FiltrujPotravinyLenKategoria)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_FiltrujJedlaPodlaPotraviny)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_MiestoZaznamu)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity();

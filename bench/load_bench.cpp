// Reading, writing and working with generated databases of 1,000, 10,000 and
// 100,000 foods and as many meals, each figure set against the raw-decode
// limit of the same file measured in the same run: reading the file and
// decoding every text, building nothing. The summary at the end prints the
// ratios, their growth from 10,000 to 100,000 and the peak memory after
// reading, measured in a fresh process per size. With --first-open it gives
// only the figures of fresh processes (load_summary.h).

#include "generated_database.h"
#include "load_summary.h"
#include "raw_decode.h"
#include "vector_list.h"

#include "core/all_categories.h"
#include "core/database.h"
#include "core/list_filters.h"
#include "core/list_views.h"
#include "core/search.h"
#include "mealplan/generator.h"
#include "mealplan/random_source.h"
#include "storage/database_file.h"
#include "storage/database_writer.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

TGenerovanaDatabaza parametre(int64_t n) {
    return {2024, n, n};
}

struct TKuchyna {
    std::string subor;
    std::unique_ptr<TDatabaza> databaza;
    std::vector<std::string> jedlo1, jedla20, potravina1, potraviny20;
};

// One database per size, read from its generated file as the program reads it.
TKuchyna& kuchyna(int64_t n) {
    static std::map<int64_t, std::unique_ptr<TKuchyna>> kuchyne;
    auto& k = kuchyne[n];
    if (!k) {
        k = std::make_unique<TKuchyna>();
        k->subor = GenerovanySubor(parametre(n));
        k->databaza = std::make_unique<TDatabaza>(true, true, false, "názov");
        NacitajZoSuboru(*k->databaza, k->subor);
        k->jedlo1 = VybraneJedla(*k->databaza, 1);
        k->jedla20 = VybraneJedla(*k->databaza, 20);
        k->potravina1 = VybranePotraviny(*k->databaza, 1);
        k->potraviny20 = VybranePotraviny(*k->databaza, 20);
    }
    return *k;
}

void zobrazVsetko(TDatabaza& d) {
    FiltrujPotravinyPodlaJedla(d, std::string(VsetkyKategorie), {});
    FiltrujJedlaPodlaPotraviny(d, std::string(VsetkyKategorie), {});
}

void BM_Limit(benchmark::State& state) {
    const std::string& subor = kuchyna(state.range(0)).subor;
    for (auto _ : state)
        benchmark::DoNotOptimize(PrecitajADekoduj(subor));
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(subor)) / 1e6;
}

// The open command's read into a new database object; the object is freed
// outside the timing, as the program frees it only at the next close.
void BM_Citanie(benchmark::State& state) {
    const std::string& subor = kuchyna(state.range(0)).subor;
    for (auto _ : state) {
        auto db = std::make_unique<TDatabaza>(true, true, false, "názov");
        if (!NacitajZoSuboru(*db, subor))
            state.SkipWithError("the generated file did not read");
        benchmark::DoNotOptimize(db->PocetJedal());
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
}

// The bytes of the file, without the file system.
void BM_ObsahSuboru(benchmark::State& state) {
    const TDatabaza& d = *kuchyna(state.range(0)).databaza;
    for (auto _ : state)
        benchmark::DoNotOptimize(VytvorObsahSuboru(d));
}

// The save command: the bytes, a new file, its sync and the rename.
void BM_Zapis(benchmark::State& state) {
    TDatabaza& d = *kuchyna(state.range(0)).databaza;
    const std::string cesta =
        (std::filesystem::temp_directory_path() / ("zelvora-bench-zapis-" + std::to_string(::getpid()) + ".dat"))
            .string();
    for (auto _ : state)
        if (!UlozDoSuboru(d, cesta))
            state.SkipWithError("the save failed");
    std::filesystem::remove(cesta);
}

// Both main lists with quantities and marks, into plain vectors.
void BM_VypisZoznamov(benchmark::State& state) {
    const TDatabaza& d = *kuchyna(state.range(0)).databaza;
    TZoznamVektor jedla, potraviny;
    for (auto _ : state) {
        VypisJedla(d, jedla);
        VypisPotraviny(d, potraviny);
        benchmark::DoNotOptimize(jedla.polozky.data());
        benchmark::DoNotOptimize(potraviny.polozky.data());
    }
}

void filtrujPotraviny(benchmark::State& state, const std::vector<std::string>& jedla) {
    TDatabaza& d = *kuchyna(state.range(0)).databaza;
    for (auto _ : state)
        FiltrujPotravinyPodlaJedla(d, std::string(VsetkyKategorie), jedla);
    zobrazVsetko(d);
}

void filtrujJedla(benchmark::State& state, const std::vector<std::string>& potraviny) {
    TDatabaza& d = *kuchyna(state.range(0)).databaza;
    for (auto _ : state)
        FiltrujJedlaPodlaPotraviny(d, std::string(VsetkyKategorie), potraviny);
    zobrazVsetko(d);
}

void BM_PotravinyPodla1Jedla(benchmark::State& state) {
    filtrujPotraviny(state, kuchyna(state.range(0)).jedlo1);
}
void BM_PotravinyPodla20Jedal(benchmark::State& state) {
    filtrujPotraviny(state, kuchyna(state.range(0)).jedla20);
}
void BM_JedlaPodla1Potraviny(benchmark::State& state) {
    filtrujJedla(state, kuchyna(state.range(0)).potravina1);
}
void BM_JedlaPodla20Potravin(benchmark::State& state) {
    filtrujJedla(state, kuchyna(state.range(0)).potraviny20);
}

// A search that finds nothing walks both whole lists.
void BM_HladanieBezVysledku(benchmark::State& state) {
    const TDatabaza& d = *kuchyna(state.range(0)).databaza;
    const std::string text = "žirafa";
    for (auto _ : state) {
        benchmark::DoNotOptimize(HladajJedlo(d, text, -1));
        benchmark::DoNotOptimize(HladajPotravinu(d, text, -1));
    }
}

// A week with breakfast, soup, lunch and dinner.
void BM_JedalnyListok(benchmark::State& state) {
    const TDatabaza& d = *kuchyna(state.range(0)).databaza;
    TRovnomernaNahoda nahoda(7);
    for (auto _ : state)
        benchmark::DoNotOptimize(GenerujJedalnyListok(d, true, true, true, true, 7, nahoda));
}

// The same week without repeats: each draw also sets its meal aside.
void BM_JedalnyListokBezOpakovania(benchmark::State& state) {
    const TDatabaza& d = *kuchyna(state.range(0)).databaza;
    TRovnomernaNahoda nahoda(7);
    for (auto _ : state)
        benchmark::DoNotOptimize(GenerujJedalnyListok(d, true, true, true, true, 7, true, nahoda));
}

void velkosti(benchmark::internal::Benchmark* b) {
    for (int64_t n : VelkostiMerania)
        b->Arg(n);
    b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();
}

} // namespace

BENCHMARK(BM_Limit)->Apply(velkosti);
BENCHMARK(BM_Citanie)->Apply(velkosti);
BENCHMARK(BM_ObsahSuboru)->Apply(velkosti);
BENCHMARK(BM_Zapis)->Apply(velkosti);
BENCHMARK(BM_VypisZoznamov)->Apply(velkosti);
BENCHMARK(BM_PotravinyPodla1Jedla)->Apply(velkosti);
BENCHMARK(BM_PotravinyPodla20Jedal)->Apply(velkosti);
BENCHMARK(BM_JedlaPodla1Potraviny)->Apply(velkosti);
BENCHMARK(BM_JedlaPodla20Potravin)->Apply(velkosti);
BENCHMARK(BM_HladanieBezVysledku)->Apply(velkosti);
BENCHMARK(BM_JedalnyListok)->Apply(velkosti);
BENCHMARK(BM_JedalnyListokBezOpakovania)->Apply(velkosti);

int main(int argc, char** argv) {
    // Only the fresh-process figures: `zelvora_load_bench --first-open [size...]`.
    if (argc > 1 && std::string_view(argv[1]) == "--first-open") {
        std::vector<int64_t> velkosti;
        for (int i = 2; i < argc; ++i)
            velkosti.push_back(std::stoll(argv[i]));
        if (velkosti.empty())
            velkosti.assign(VelkostiMerania.begin(), VelkostiMerania.end());
        const auto sonda = std::filesystem::path(argv[0]).parent_path() / "zelvora_peak_memory";
        VypisCerstveProcesy(sonda.string(), velkosti, [](int64_t n) { return GenerovanySubor(parametre(n)); });
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TSuhrnMerania suhrn;
    benchmark::RunSpecifiedBenchmarks(&suhrn);
    suhrn.VypisSuhrn(argv[0], [](int64_t n) { return kuchyna(n).subor; });
    benchmark::Shutdown();
    return 0;
}

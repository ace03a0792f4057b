// Saving and loading large databases, to show that both grow about linearly
// with the number of records (run with sizes 10k and 100k side by side).

#include "generated_database.h"

#include "core/database.h"
#include "storage/database_file.h"
#include "storage/database_reader.h"
#include "storage/database_size.h"
#include "storage/database_writer.h"
#include "storage/file_stamping.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// n foods and n meals of the shared generated database.
std::unique_ptr<TDatabaza> vytvor(int64_t n) {
    return GenerujDatabazu({2024, n, n});
}

std::string suborNaTest() {
    return (std::filesystem::temp_directory_path() / ("zelvora-bench-" + std::to_string(::getpid()) + ".dat")).string();
}

void BM_VytvorObsahSuboru(benchmark::State& state) {
    const auto db = vytvor(state.range(0));
    std::size_t bajty = 0;
    for (auto _ : state) {
        auto obsah = VytvorObsahSuboru(*db);
        bajty = obsah->size();
        benchmark::DoNotOptimize(obsah);
    }
    state.counters["file_MB"] = static_cast<double>(bajty) / 1e6;
    state.SetComplexityN(state.range(0));
}

void BM_NacitajZBajtov(benchmark::State& state) {
    const std::string obsah = *VytvorObsahSuboru(*vytvor(state.range(0)));
    const auto* data = reinterpret_cast<const uint8_t*>(obsah.data());
    TDatabaza db(true, true, false, "x");
    for (auto _ : state)
        benchmark::DoNotOptimize(NacitajZBajtov(db, {data, obsah.size()}));
    state.SetComplexityN(state.range(0));
}

void BM_UlozDoSuboru(benchmark::State& state) {
    const auto db = vytvor(state.range(0));
    const std::string cesta = suborNaTest();
    for (auto _ : state)
        benchmark::DoNotOptimize(UlozDoSuboru(*db, cesta));
    std::filesystem::remove(cesta);
    state.SetComplexityN(state.range(0));
}

void BM_NacitajZoSuboru(benchmark::State& state) {
    const std::string cesta = suborNaTest();
    UlozDoSuboru(*vytvor(state.range(0)), cesta);
    TDatabaza db(true, true, false, "x");
    for (auto _ : state)
        benchmark::DoNotOptimize(NacitajZoSuboru(db, cesta));
    std::filesystem::remove(cesta);
    state.SetComplexityN(state.range(0));
}

// The status bar recomputes this after every change.
void BM_VelkostDatabazy(benchmark::State& state) {
    const auto db = vytvor(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(VelkostDatabazy(*db));
    state.SetComplexityN(state.range(0));
}

// What the stamp adds to an open or a save: the hash of the bytes already in
// memory (compare with BM_NacitajZoSuboru and BM_UlozDoSuboru).
void BM_HashObsahu(benchmark::State& state) {
    const std::string obsah = *VytvorObsahSuboru(*vytvor(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(HashObsahu(obsah));
    state.counters["file_MB"] = static_cast<double>(obsah.size()) / 1e6;
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(obsah.size()));
}

// The look before a save: a file nobody touched answers from its size, time
// and identity alone; a touched one is read and hashed piece by piece.
void BM_PorovnajSoSuborom(benchmark::State& state, bool dotknuty) {
    const std::string cesta = suborNaTest();
    const auto db = vytvor(state.range(0));
    UlozDoSuboru(*db, cesta);
    TOdtlacokSuboru odtlacok = *db->OdtlacokSuboru;
    if (dotknuty)
        odtlacok.CasZmeny -= 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(PorovnajSoSuborom(odtlacok, cesta));
    std::filesystem::remove(cesta);
}

} // namespace

BENCHMARK(BM_HashObsahu)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PorovnajSoSuborom, untouched, false)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PorovnajSoSuborom, touched, true)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VytvorObsahSuboru)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_NacitajZBajtov)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_UlozDoSuboru)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_NacitajZoSuboru)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_VelkostDatabazy)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

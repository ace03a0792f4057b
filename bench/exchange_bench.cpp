// Imports and exports against the database file of the same records:
// importing 100,000 foods from a table against opening them from the
// program's own file (and the import's two halves, reading the table and
// adding its rows), and exporting both tables against one save.

#include "generated_database.h"

#include "core/database.h"
#include "exchange/csv_export.h"
#include "exchange/csv_import.h"
#include "exchange/import_file.h"
#include "storage/database_file.h"
#include "storage/safe_file_writer.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

std::string subor(const char* pripona) {
    return (std::filesystem::temp_directory_path() / ("zelvora-bench-" + std::to_string(::getpid()) + pripona))
        .string();
}

// The foods of the generated database, and no meal.
std::unique_ptr<TDatabaza> potraviny(int64_t n) {
    return GenerujDatabazu({2024, n, 0});
}

void BM_ImportPotravinZCsv(benchmark::State& state) {
    const std::string cesta = subor(".csv");
    ZapisSuborBezpecne(cesta, PotravinyDoCsv(*potraviny(state.range(0))));
    for (auto _ : state) {
        auto db = std::make_unique<TDatabaza>(true, true, false, "x");
        const TImport import = ImportujCsv(*db, PrecitajSuborNaImport(cesta).Obsah, false);
        benchmark::DoNotOptimize(import.PridanePotraviny);
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove(cesta);
}

// The two halves of the import: reading and checking the table, and adding
// its rows to the database.
void BM_CitanieTabulkyPotravin(benchmark::State& state) {
    const std::string csv = PotravinyDoCsv(*potraviny(state.range(0)));
    for (auto _ : state) {
        auto tabulka = std::make_unique<TTabulkaNaImport>(PrecitajTabulku(csv));
        benchmark::DoNotOptimize(tabulka->Potraviny.data());
        state.PauseTiming();
        tabulka.reset();
        state.ResumeTiming();
    }
}

void BM_PridaniePrecitanychPotravin(benchmark::State& state) {
    const TTabulkaNaImport tabulka = PrecitajTabulku(PotravinyDoCsv(*potraviny(state.range(0))));
    for (auto _ : state) {
        auto db = std::make_unique<TDatabaza>(true, true, false, "x");
        benchmark::DoNotOptimize(ImportujTabulku(*db, tabulka, false).PridanePotraviny);
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
}

void BM_OtvoreniePotravinZoSuboru(benchmark::State& state) {
    const std::string cesta = subor(".dat");
    UlozDoSuboru(*potraviny(state.range(0)), cesta);
    for (auto _ : state) {
        auto db = std::make_unique<TDatabaza>(true, true, false, "x");
        benchmark::DoNotOptimize(NacitajZoSuboru(*db, cesta));
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove(cesta);
}

// n foods and n meals.
void BM_ExportObochTabuliek(benchmark::State& state) {
    const auto db = GenerujDatabazu({2024, state.range(0), state.range(0)});
    const std::string cesta = subor(".csv");
    for (auto _ : state) {
        benchmark::DoNotOptimize(ZapisSuborBezpecne(cesta, PotravinyDoCsv(*db)));
        benchmark::DoNotOptimize(ZapisSuborBezpecne(cesta, JedlaDoCsv(*db)));
    }
    std::filesystem::remove(cesta);
}

void BM_UlozenieDatabazy(benchmark::State& state) {
    const auto db = GenerujDatabazu({2024, state.range(0), state.range(0)});
    const std::string cesta = subor(".dat");
    for (auto _ : state)
        benchmark::DoNotOptimize(UlozDoSuboru(*db, cesta));
    std::filesystem::remove(cesta);
}

} // namespace

BENCHMARK(BM_ImportPotravinZCsv)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CitanieTabulkyPotravin)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PridaniePrecitanychPotravin)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OtvoreniePotravinZoSuboru)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportObochTabuliek)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UlozenieDatabazy)->Arg(100000)->Unit(benchmark::kMillisecond);

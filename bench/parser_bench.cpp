// The ingredient parser alone, on every ingredient text of a generated
// database of 10,000 meals: as the meal editor hands them over, and in the
// canonical form the file stores. The reference is the first, five-pass
// parser that the program's parser must match byte for byte.

#include "generated_database.h"
#include "ingredients_reference.h"

#include "core/database.h"
#include "core/ingredients.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

const std::vector<std::string>& texty(bool kanonicke) {
    static const std::vector<std::string> zadane = [] {
        std::vector<std::string> v;
        for (TGenerovaneJedlo& j : GenerujZaznamy({2024, 10'000, 10'000}).jedla)
            v.push_back(std::move(j.potraviny));
        return v;
    }();
    static const std::vector<std::string> ulozene = [] {
        std::vector<std::string> v;
        const auto db = GenerujDatabazu({2024, 10'000, 10'000});
        for (const TJedlo* j = db->PrveJedlo(); j; j = j->Dalsi)
            v.push_back(j->PotravinyAkoText());
        return v;
    }();
    return kanonicke ? ulozene : zadane;
}

void BM_ParserReferencny(benchmark::State& state) {
    const auto& t = texty(state.range(0) != 0);
    for (auto _ : state)
        for (const std::string& text : t)
            benchmark::DoNotOptimize(referencia::NacitajPotraviny(text));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(t.size()));
}

void BM_Parser(benchmark::State& state) {
    const auto& t = texty(state.range(0) != 0);
    for (auto _ : state)
        for (const std::string& text : t) {
            TPotravina* prva = NacitajZoznamPotravin(text);
            benchmark::DoNotOptimize(prva);
            UvolniZoznamPotravin(prva);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(t.size()));
}

} // namespace

// Argument 0: the texts as typed; 1: as the file stores them.
BENCHMARK(BM_ParserReferencny)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parser)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

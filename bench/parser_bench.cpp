// The ingredient parser alone, on every ingredient text of a generated
// database of 10,000 meals: as the meal editor hands them over, and in the
// canonical form the file stores. The reference is the first, five-pass
// parser that the program's parser must match byte for byte. The meal
// editor's reading of what the user typed, piece by piece, on the same texts
// and on one pasted megabyte.

#include "generated_database.h"
#include "ingredients_reference.h"

#include "core/database.h"
#include "core/ingredients.h"
#include "core/input_rules.h"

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

void BM_NapisanePotraviny(benchmark::State& state) {
    const auto& t = texty(false);
    for (auto _ : state)
        for (const std::string& text : t)
            benchmark::DoNotOptimize(PrecitajNapisanePotraviny(text));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(t.size()));
}

// A megabyte pasted into the box: the typed texts one per line, with every
// tenth line a decimal quantity that stays unread.
void BM_NapisanePotravinyMegabajt(benchmark::State& state) {
    std::string text;
    for (size_t i = 0; text.size() < (1u << 20); ++i) {
        const std::string& jedlo = texty(false)[i % texty(false).size()];
        text += i % 10 == 9 ? "Vajcia 0,5 ks" : jedlo;
        text += '\n';
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(PrecitajNapisanePotraviny(text));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

} // namespace

// Argument 0: the texts as typed; 1: as the file stores them.
BENCHMARK(BM_ParserReferencny)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parser)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NapisanePotraviny)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NapisanePotravinyMegabajt)->Unit(benchmark::kMillisecond);

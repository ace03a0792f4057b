// The shopping list of a meal plan at 10,000 and 100,000 foods and meals (five
// ingredients per meal). A week with all four slots is 28 lines, so the times
// should be about equal at both sizes: each line and each ingredient of a
// meal named is one lookup in a folded-name index, and nothing walks a chain.
//
// Plans of a quarter, half and whole year (364 to 1,456 lines, nearly all of
// them different meals) show the growth with the plan's own length. A week's
// few lookups stay in the caches from one iteration to the next; the long
// plans touch far more of the indexes and miss them, so their time per line
// is higher, the more so at the larger size.

#include "core/database.h"
#include "core/folding.h"
#include "mealplan/generator.h"
#include "mealplan/random_source.h"
#include "mealplan/shopping_list.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <string>

namespace {

const char* const Slabiky[] = {"ko", "lá", "če", "ži", "ša", "ňo", "dú", "ťa",
                               "ry", "mä", "bé", "zo", "ví", "ľu", "pô", "hr"};
const char* const Potraviny[] = {"Šunka",  "Syr",    "Mlieko",  "Múka",    "Paradajky",
                                 "Cibuľa", "Cesnak", "Maslo",   "Ryža",    "Šošovica",
                                 "Jablká", "Hrušky", "Kapusta", "Zemiaky", "Údená klobása"};
const char* const Jedla[] = {"Praženica", "Guláš", "Rezeň", "Halušky", "Kapustnica", "Šalát", "Koláč", "Rizoto"};
const char* const Jednotky[] = {"kg", "dag", "g", "l", "dl", "ml", "ks"};

// Thirty categories; the first two feed breakfast and soup, the next four no
// slot at all, the rest lunch and dinner.
std::string Kategoria(int64_t i) {
    static const char* const prve[] = {"Raňajky", "Polievky", "Dezerty", "Šaláty", "Múčniky", "Koláče"};
    const int64_t k = i % 30;
    return k < 6 ? prve[k] : "Hlavné jedlá " + std::to_string(k);
}

// A distinct accented word per number: its base-16 digits as syllables.
std::string Slovo(int64_t i) {
    std::string slovo;
    for (int d = 0; d < 5; ++d, i /= 16)
        slovo += Slabiky[i % 16];
    return slovo;
}

std::string NazovPotraviny(int64_t i) {
    return std::string(Potraviny[i % 15]) + " " + Slovo(i);
}

struct Kuchyna {
    std::unique_ptr<TDatabaza> databaza;
    // Plans by their number of days, drawn with a fixed seed.
    std::map<int64_t, std::string> plany;
};

std::unique_ptr<Kuchyna> Priprav(int64_t n) {
    auto k = std::make_unique<Kuchyna>();
    k->databaza = std::make_unique<TDatabaza>(true, true, false, "bench");
    TDatabaza& d = *k->databaza;
    std::mt19937 nahoda(42);
    std::uniform_int_distribution<int32_t> zasoba(-5, 500);
    for (int64_t i = 0; i < n; ++i)
        d.PridajPotravinu(NazovPotraviny(i), "Kategória " + std::to_string(i % 30), zasoba(nahoda), Jednotky[i % 7],
                          "");
    // One ingredient in twenty names no food; some are written without
    // accents or in capitals, as users write them.
    std::uniform_int_distribution<int64_t> potravina(0, n + n / 20);
    for (int64_t i = 0; i < n; ++i) {
        std::string text;
        for (int j = 0; j < 5; ++j) {
            std::string nazov = NazovPotraviny(potravina(nahoda));
            if (j == 3)
                nazov = NahradZnaky(nazov);
            if (j == 4)
                for (char& c : nazov)
                    if (c >= 'a' && c <= 'z')
                        c = static_cast<char>(c - 32);
            if (j)
                text += ", ";
            text += nazov + " " + std::to_string(1 + (i + j) % 500) + " " + Jednotky[(i + j) % 7];
        }
        d.PridajJedlo(std::string(Jedla[i % 8]) + " " + Slovo(i), Kategoria(i), text, "", false);
    }
    return k;
}

Kuchyna& Ziskaj(int64_t n) {
    static std::map<int64_t, std::unique_ptr<Kuchyna>> kuchyne;
    auto& k = kuchyne[n];
    if (!k)
        k = Priprav(n);
    return *k;
}

const std::string& Plan(Kuchyna& k, int64_t dni) {
    auto& plan = k.plany[dni];
    if (plan.empty()) {
        TRovnomernaNahoda nahoda(2024);
        plan = GenerujJedalnyListok(*k.databaza, true, true, true, true, static_cast<int32_t>(dni), nahoda);
    }
    return plan;
}

// Arguments: foods and meals, days of the plan.
void BM_NakupnyZoznam(benchmark::State& state) {
    Kuchyna& k = Ziskaj(state.range(0));
    const std::string& plan = Plan(k, state.range(1));
    std::string zoznam;
    for (auto _ : state) {
        zoznam = NakupnyZoznam(*k.databaza, plan);
        benchmark::DoNotOptimize(zoznam.data());
    }
    state.counters["riadky_zoznamu"] = static_cast<double>(std::count(zoznam.begin(), zoznam.end(), '\n'));
}

} // namespace

BENCHMARK(BM_NakupnyZoznam)
    ->Args({10'000, 7})
    ->Args({100'000, 7})
    ->Args({10'000, 364})
    ->Args({100'000, 91})
    ->Args({100'000, 182})
    ->Args({100'000, 364})
    ->Unit(benchmark::kMicrosecond);

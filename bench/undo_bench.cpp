// What undo costs: the bytes and the time of one step (adding, editing and
// deleting one food, deleting 1,000 foods or 1,000 meals at once) at 100,000
// foods and 100,000 meals, and the time of taking each back and redoing it.
//
// The program counts the bytes its heap holds, so a step's bytes are those
// the operation leaves behind when it records its step minus those it leaves
// when nothing is recorded: what the history holds and a database without it
// would not. Records taken out of a chain keep their slot in the record
// blocks, which the heap count does not see; `slots_B` gives those bytes
// (a meal's ingredients included).

#include "generated_database.h"

#include "core/database.h"
#include "core/folding.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <malloc.h>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

std::atomic<long long> zivePamat{0};

void* vezmi(std::size_t velkost, std::size_t zarovnanie) {
    void* p = nullptr;
    if (zarovnanie <= alignof(std::max_align_t))
        p = std::malloc(velkost ? velkost : 1);
    else if (posix_memalign(&p, zarovnanie, velkost ? velkost : 1) != 0)
        p = nullptr;
    if (!p)
        throw std::bad_alloc();
    zivePamat.fetch_add(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    return p;
}

void vrat(void* p) noexcept {
    if (!p)
        return;
    zivePamat.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}

} // namespace

void* operator new(std::size_t n) {
    return vezmi(n, 0);
}
void* operator new[](std::size_t n) {
    return vezmi(n, 0);
}
void* operator new(std::size_t n, std::align_val_t z) {
    return vezmi(n, static_cast<std::size_t>(z));
}
void* operator new[](std::size_t n, std::align_val_t z) {
    return vezmi(n, static_cast<std::size_t>(z));
}
void operator delete(void* p) noexcept {
    vrat(p);
}
void operator delete[](void* p) noexcept {
    vrat(p);
}
void operator delete(void* p, std::size_t) noexcept {
    vrat(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    vrat(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    vrat(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    vrat(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    vrat(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    vrat(p);
}

namespace {

constexpr int64_t Velkost = 100000;

TDatabaza& databaza() {
    static const std::unique_ptr<TDatabaza> d = GenerujDatabazu({2024, Velkost, Velkost});
    return *d;
}

// One kind of step. `priprav` makes what the user's command hands the
// operation (a selection, the record edited) and keeps the fields of the
// records a delete takes out; `vrat` puts the database back without
// recording, after a measurement made without history.
struct TDruhKroku {
    const char* meno;
    // Records the operation takes out of a chain, and their slot size.
    int64_t vybranych;
    std::size_t slot;
    void (*priprav)(TDatabaza&);
    void (*urob)(TDatabaza&);
    void (*vrat)(TDatabaza&);
};

std::vector<bool> vyber(int32_t pocet, int64_t kolko) {
    std::vector<bool> v(static_cast<std::size_t>(pocet));
    for (int64_t i = 0; i < kolko; ++i)
        v[static_cast<std::size_t>(i * pocet / kolko + pocet / (2 * kolko))] = true;
    return v;
}

template <typename T> int32_t pozicia(const T* prvy, const T* hladany) {
    int32_t i = 0;
    for (const T* z = prvy; z != hladany; z = z->Dalsi)
        ++i;
    return i;
}

const std::string novaPotravina = "Zázvor čerstvý Bench";

// What `priprav` made.
struct TPripravene {
    std::vector<bool> vyber;
    TPotravina* potravina = nullptr;
    std::vector<std::vector<std::string>> polia;
    std::vector<int32_t> mnozstva;
    // The ingredients of the meals a delete takes out: food records too.
    int64_t ingrediencii = 0;
};
TPripravene pripravene;

void pripravPotraviny(TDatabaza& d, int64_t kolko) {
    pripravene = {};
    pripravene.vyber = vyber(d.PocetPotravin(), kolko);
    int32_t i = 0;
    for (const TPotravina* p = d.PrvaPotravina(); p; p = p->Dalsi, ++i)
        if (pripravene.vyber[static_cast<std::size_t>(i)]) {
            pripravene.polia.push_back({p->Nazov, p->Kategoria, p->JednotkaMn, p->Obrazok});
            pripravene.mnozstva.push_back(p->Mnozstvo);
        }
}

void pripravJedla(TDatabaza& d, int64_t kolko) {
    pripravene = {};
    pripravene.vyber = vyber(d.PocetJedal(), kolko);
    int32_t i = 0;
    for (const TJedlo* j = d.PrveJedlo(); j; j = j->Dalsi, ++i)
        if (pripravene.vyber[static_cast<std::size_t>(i)]) {
            pripravene.polia.push_back({j->Nazov, j->Kategoria, j->PotravinyAkoText(), j->Obrazok});
            for (const TPotravina* p = j->Potraviny; p; p = p->Dalsi)
                ++pripravene.ingrediencii;
        }
}

void vratPotraviny(TDatabaza& d) {
    for (std::size_t i = 0; i < pripravene.polia.size(); ++i) {
        const auto& p = pripravene.polia[i];
        d.PridajPotravinu(p[0], p[1], pripravene.mnozstva[i], p[2], p[3]);
    }
}

void vratJedla(TDatabaza& d) {
    for (const auto& j : pripravene.polia)
        d.PridajJedlo(j[0], j[1], j[2], j[3], false);
}

void upravMnozstvo(TDatabaza& d, int32_t o) {
    TPotravina& p = *pripravene.potravina;
    d.UpravPotravinu(p, p.Nazov, p.Kategoria, p.Mnozstvo + o, p.JednotkaMn, p.Obrazok);
}

// A rename replaces the food's record (a name never changes in place), so
// the renamed food is found anew by its folded name each time.
const std::string premenovanaPotravina = "Zázvor premenovaný Bench";

void premenuj(TDatabaza& d, const std::string& z, const std::string& na) {
    const auto& pole = pripravene.polia.front();
    d.UpravPotravinu(*d.NajdiPotravinu(BezDiakritiky(z)), na, pole[1], pripravene.mnozstva.front(), pole[2], pole[3]);
}

const TDruhKroku druhy[] = {
    {"AddFood", 0, 0, [](TDatabaza&) { pripravene = {}; },
     [](TDatabaza& d) { d.PridajPotravinu(novaPotravina, "Koreniny", 1, "ks", ""); },
     [](TDatabaza& d) {
         std::vector<bool> v(static_cast<std::size_t>(d.PocetPotravin()));
         v[static_cast<std::size_t>(pozicia(d.PrvaPotravina(), d.NajdiPotravinu("zazvor cerstvy bench")))] = true;
         d.OdstranPotraviny(v);
     }},
    {"EditFood", 0, 0,
     [](TDatabaza& d) {
         pripravene = {};
         TPotravina* p = d.PrvaPotravina();
         for (int32_t i = d.PocetPotravin() / 2; i > 0; --i)
             p = p->Dalsi;
         pripravene.potravina = p;
     },
     [](TDatabaza& d) { upravMnozstvo(d, 1); }, [](TDatabaza& d) { upravMnozstvo(d, -1); }},
    {"RenameFood", 0, 0,
     [](TDatabaza& d) {
         pripravene = {};
         const TPotravina* p = d.PrvaPotravina();
         for (int32_t i = d.PocetPotravin() / 2; i > 0; --i)
             p = p->Dalsi;
         pripravene.polia.push_back({p->Nazov, p->Kategoria, p->JednotkaMn, p->Obrazok});
         pripravene.mnozstva.push_back(p->Mnozstvo);
     },
     [](TDatabaza& d) { premenuj(d, pripravene.polia.front()[0], premenovanaPotravina); },
     [](TDatabaza& d) { premenuj(d, premenovanaPotravina, pripravene.polia.front()[0]); }},
    {"DeleteOneFood", 1, sizeof(TPotravina), [](TDatabaza& d) { pripravPotraviny(d, 1); },
     [](TDatabaza& d) { d.OdstranPotraviny(pripravene.vyber); }, vratPotraviny},
    {"Delete1000Foods", 1000, sizeof(TPotravina), [](TDatabaza& d) { pripravPotraviny(d, 1000); },
     [](TDatabaza& d) { d.OdstranPotraviny(pripravene.vyber); }, vratPotraviny},
    {"Delete1000Meals", 1000, sizeof(TJedlo), [](TDatabaza& d) { pripravJedla(d, 1000); },
     [](TDatabaza& d) { d.OdstranJedla(pripravene.vyber); }, vratJedla},
};

// Empties the history: each measurement starts from none.
void vymazHistoriu(TDatabaza& d) {
    const TDatabaza::TBezHistorie bez(d);
}

// The heap bytes an operation leaves behind.
long long pamatOperacie(TDatabaza& d, const TDruhKroku& k) {
    const long long pred = zivePamat.load();
    k.urob(d);
    return zivePamat.load() - pred;
}

// Walks both chains, as the main window's refill after every change does, so
// that each timed call starts with the caches as the program leaves them,
// whatever put the database back before it.
void prejdi(const TDatabaza& d) {
    std::size_t suma = 0;
    for (const TPotravina* p = d.PrvaPotravina(); p; p = p->Dalsi)
        suma += p->Nazov.size() + static_cast<std::size_t>(p->Mnozstvo);
    for (const TJedlo* j = d.PrveJedlo(); j; j = j->Dalsi)
        suma += j->Nazov.size();
    benchmark::DoNotOptimize(suma);
}

double sekundy(std::chrono::steady_clock::time_point od) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - od).count();
}

// Phase 0: the operation recording its step; 1: the same without history;
// 2: its undo; 3: its redo.
void BM_UndoStep(benchmark::State& state) {
    const TDruhKroku& k = druhy[state.range(0)];
    const int faza = static_cast<int>(state.range(1));
    TDatabaza& d = databaza();
    vymazHistoriu(d);
    const int32_t potravin = d.PocetPotravin(), jedal = d.PocetJedal();
    k.priprav(d);
    if (faza == 0) {
        long long sHistoriou = pamatOperacie(d, k);
        d.Spat();
        vymazHistoriu(d);
        long long bezHistorie = 0;
        {
            const TDatabaza::TBezHistorie bez(d);
            bezHistorie = pamatOperacie(d, k);
            k.vrat(d);
        }
        state.counters["with_history_B"] = static_cast<double>(sHistoriou);
        state.counters["step_B"] = static_cast<double>(sHistoriou - bezHistorie);
        state.counters["slots_B"] = static_cast<double>(k.vybranych) * static_cast<double>(k.slot) +
                                    static_cast<double>(pripravene.ingrediencii * sizeof(TPotravina));
    }
    for (auto _ : state) {
        switch (faza) {
        case 0: {
            prejdi(d);
            const auto zaciatok = std::chrono::steady_clock::now();
            k.urob(d);
            state.SetIterationTime(sekundy(zaciatok));
            d.Spat();
            break;
        }
        case 1: {
            const TDatabaza::TBezHistorie bez(d);
            prejdi(d);
            const auto zaciatok = std::chrono::steady_clock::now();
            k.urob(d);
            state.SetIterationTime(sekundy(zaciatok));
            k.vrat(d);
            break;
        }
        case 2: {
            k.urob(d);
            prejdi(d);
            const auto zaciatok = std::chrono::steady_clock::now();
            d.Spat();
            state.SetIterationTime(sekundy(zaciatok));
            break;
        }
        case 3: {
            k.urob(d);
            d.Spat();
            prejdi(d);
            const auto zaciatok = std::chrono::steady_clock::now();
            d.Znova();
            state.SetIterationTime(sekundy(zaciatok));
            d.Spat();
            break;
        }
        }
    }
    vymazHistoriu(d);
    if (d.PocetPotravin() != potravin || d.PocetJedal() != jedal)
        state.SkipWithError("the database did not come back");
    state.SetLabel(k.meno);
}

void faza(benchmark::internal::Benchmark* b) {
    for (int64_t druh = 0; druh < static_cast<int64_t>(std::size(druhy)); ++druh)
        for (int64_t f = 0; f < 4; ++f)
            b->Args({druh, f});
    // A fixed count: putting the database back after each iteration costs
    // far more than most steps, and would stretch a timed second into hours.
    b->ArgNames({"kind", "phase"})->UseManualTime()->Iterations(200)->Repetitions(5)->ReportAggregatesOnly(true);
    b->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_UndoStep)->Apply(faza);

} // namespace

BENCHMARK_MAIN();

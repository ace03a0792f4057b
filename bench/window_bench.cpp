// The real main window, offscreen, on the generated database of 100,000 foods
// and 100,000 meals: the open command's work after its dialog against the bare
// read of the same file, and a refill of both lists against the same fills
// into plain vectors, each pair in the same run. Then the program's start to
// its first shown main window against an empty Qt main-window program, each
// started as a process of its own and timed up to the mark it writes after
// that show. The summary prints the three ratios.

#include "generated_database.h"
#include "no_dialogs.h"
#include "vector_list.h"

#include "core/database.h"
#include "core/list_views.h"
#include "storage/database_file.h"
#include "ui/main/MainUnit.h"
#include "ui/main/program_windows.h"
#include "ui/main/record_kind.h"
#include "ui/platform/appearance.h"

#include <QApplication>
#include <QDir>
#include <QString>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int64_t Velkost = 100'000;

const std::string& subor() {
    return GenerovanySubor({2024, Velkost, Velkost});
}

// The windows live from the first benchmark that needs them to the end of
// main, before the application goes.
std::unique_ptr<TOknaProgramu>& oknaProgramu() {
    static std::unique_ptr<TOknaProgramu> o;
    return o;
}

TOknaProgramu& okna() {
    static TZiadneDialogy dialogy;
    auto& o = oknaProgramu();
    if (!o) {
        o = std::make_unique<TOknaProgramu>(dialogy, QDir::temp().filePath(QStringLiteral("zelvora-window-bench.cfg")));
        o->Zobraz();
        QApplication::processEvents();
    }
    return *o;
}

// The open command after its dialog, into no open database, and what the
// event loop then does for the shown window.
void BM_OknoOtvori(benchmark::State& state) {
    TMainForm& hlavne = okna().MainForm();
    const QString cesta = QString::fromStdString(subor());
    for (auto _ : state) {
        state.PauseTiming();
        hlavne.DatabazaZatvoritItemClick();
        QApplication::processEvents();
        state.ResumeTiming();
        hlavne.OtvorSubor(cesta);
        QApplication::processEvents();
        if (!hlavne.Databaza())
            state.SkipWithError("the window did not open the file");
    }
}

void BM_HoleCitanie(benchmark::State& state) {
    for (auto _ : state) {
        auto db = std::make_unique<TDatabaza>(true, true, false, "názov");
        if (!NacitajZoSuboru(*db, subor()))
            state.SkipWithError("the file did not read");
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
}

TDatabaza& otvorena() {
    TMainForm& hlavne = okna().MainForm();
    if (!hlavne.Databaza())
        hlavne.OtvorSubor(QString::fromStdString(subor()));
    return *hlavne.Databaza();
}

void BM_OknoVypise(benchmark::State& state) {
    otvorena();
    TMainForm& hlavne = okna().MainForm();
    for (auto _ : state) {
        hlavne.Vypis(TDruhZaznamu::Jedla);
        hlavne.Vypis(TDruhZaznamu::Potraviny);
        QApplication::processEvents();
    }
}

// The same fills of the window's database, into vectors that start empty as
// the window's fill does.
void BM_VypisDoVektorov(benchmark::State& state) {
    const TDatabaza& d = otvorena();
    for (auto _ : state) {
        TZoznamVektor jedla, potraviny;
        VypisJedla(d, jedla);
        VypisPotraviny(d, potraviny);
        benchmark::DoNotOptimize(jedla.polozky.data());
        benchmark::DoNotOptimize(potraviny.polozky.data());
    }
}

// The probes are built beside this program.
std::string vedla(const char* program) {
    return (std::filesystem::canonical("/proc/self/exe").parent_path() / program).string();
}

// Starts the probe and times it from the spawn to the mark it writes once its
// first show has been handled; its exit is waited for outside the time.
void spusti(benchmark::State& state, const char* program) {
    const std::string cesta = vedla(program);
    char* argv[] = {const_cast<char*>(cesta.c_str()), nullptr};
    for (auto _ : state) {
        int rura[2];
        if (pipe(rura) != 0) {
            state.SkipWithError("cannot make a pipe");
            return;
        }
        posix_spawn_file_actions_t akcie;
        posix_spawn_file_actions_init(&akcie);
        posix_spawn_file_actions_adddup2(&akcie, rura[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&akcie, rura[0]);
        posix_spawn_file_actions_addclose(&akcie, rura[1]);
        const auto zaciatok = std::chrono::steady_clock::now();
        pid_t pid = 0;
        const int chyba = posix_spawn(&pid, cesta.c_str(), &akcie, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&akcie);
        close(rura[1]);
        std::string vystup;
        char blok[64];
        for (ssize_t n; chyba == 0 && (n = read(rura[0], blok, sizeof blok)) > 0;)
            vystup.append(blok, static_cast<size_t>(n));
        close(rura[0]);
        if (chyba != 0) {
            state.SkipWithError("cannot start the probe");
            return;
        }
        int stav = 0;
        waitpid(pid, &stav, 0);
        if (!WIFEXITED(stav) || WEXITSTATUS(stav) != 0 || vystup.empty()) {
            state.SkipWithError("the probe failed");
            return;
        }
        const std::chrono::steady_clock::time_point znacka{std::chrono::nanoseconds(std::stoll(vystup))};
        state.SetIterationTime(std::chrono::duration<double>(znacka - zaciatok).count());
    }
}

void BM_StartProgramu(benchmark::State& state) {
    spusti(state, "zelvora_start_probe");
}
void BM_StartPrazdnehoQt(benchmark::State& state) {
    spusti(state, "zelvora_empty_qt_probe");
}

class TSuhrnOkien final : public benchmark::ConsoleReporter {
public:
    TSuhrnOkien() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& behy) override {
        ConsoleReporter::ReportRuns(behy);
        for (const Run& beh : behy)
            if (!beh.error_occurred && ((beh.run_type == Run::RT_Aggregate && beh.aggregate_name == "median") ||
                                        (beh.run_type == Run::RT_Iteration && beh.repetitions <= 1)))
                casy_[beh.run_name.function_name] = beh.GetAdjustedRealTime();
    }

    void Vypis() const {
        std::printf("\nReal window against its yardstick, medians of the same run\n");
        pomer("open 100,000 + 100,000 in the window / bare read", "BM_OknoOtvori", "BM_HoleCitanie", 2);
        pomer("refill of both lists in the window / fills into vectors", "BM_OknoVypise", "BM_VypisDoVektorov", 3);
        pomer("start to the first shown main window / empty Qt program", "BM_StartProgramu", "BM_StartPrazdnehoQt",
              1.5);
    }

private:
    void pomer(const char* popis, const char* citatel, const char* menovatel, double ciel) const {
        const auto a = casy_.find(citatel), b = casy_.find(menovatel);
        if (a == casy_.end() || b == casy_.end())
            return;
        const double p = a->second / b->second;
        std::printf("  %-58s %6.2f  (<= %.1f: %s)\n", popis, p, ciel, p <= ciel ? "holds" : "DOES NOT HOLD");
    }

    std::map<std::string, double> casy_;
};

void nastav(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();
}

void nastavStart(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)->UseManualTime();
}

} // namespace

BENCHMARK(BM_OknoOtvori)->Apply(nastav);
BENCHMARK(BM_HoleCitanie)->Apply(nastav);
BENCHMARK(BM_OknoVypise)->Apply(nastav);
BENCHMARK(BM_VypisDoVektorov)->Apply(nastav);
BENCHMARK(BM_StartProgramu)->Apply(nastavStart);
BENCHMARK(BM_StartPrazdnehoQt)->Apply(nastavStart);

int main(int argc, char** argv) {
    // Offscreen unless told otherwise, here and in the probes it starts.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication aplikacia(argc, argv);
    NastavVzhladAplikacie(aplikacia);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TSuhrnOkien suhrn;
    benchmark::RunSpecifiedBenchmarks(&suhrn);
    suhrn.Vypis();
    oknaProgramu().reset();
    benchmark::Shutdown();
    return 0;
}

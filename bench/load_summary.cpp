/*
 * Collects each benchmark's median real time per size as the runs are reported, then prints every
 * operation against the BM_Limit time of the same size and runs the memory probe in fresh
 * processes. ReportRuns must fill casy_ and poradie_ before VypisSuhrn reads them. VypisSuhrn
 * hands the sizes BM_Limit measured to VypisCerstveProcesy, which main can also call alone with
 * --first-open. A ratio of -1 marks a missing figure and is left out of growth and targets.
 */
#include "load_summary.h"

#include "probe_runs.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

constexpr const char* Limit = "BM_Limit";
constexpr const char* Citanie = "BM_Citanie";

// Turns a time in the run's own unit into milliseconds, e.g. 2,500,000 ns gives 2.5 ms; an
// unlisted unit passes through unchanged.
double naMilisekundy(double cas, benchmark::TimeUnit jednotka) {
    switch (jednotka) {
    case benchmark::kNanosecond:
        return cas / 1e6;
    case benchmark::kMicrosecond:
        return cas / 1e3;
    case benchmark::kMillisecond:
        return cas;
    case benchmark::kSecond:
        return cas * 1e3;
    }
    return cas;
}

// Fresh processes per figure: the open and the raw decode take turns, so
// that the load of the machine falls on both alike.
constexpr int PocetProcesov = 9;

const char* drzi(bool ano) {
    return ano ? "holds" : "DOES NOT HOLD";
}

} // namespace

// After the usual console output, keeps one figure per operation and size: the median aggregate
// when repetitions ran, or the lone iteration run when only one did. Runs that failed are dropped.
// The size is parsed from the run's argument text with std::stoll.
void TSuhrnMerania::ReportRuns(const std::vector<Run>& behy) {
    ConsoleReporter::ReportRuns(behy);
    for (const Run& beh : behy) {
        const bool median = beh.run_type == Run::RT_Aggregate && beh.aggregate_name == "median";
        const bool jediny = beh.run_type == Run::RT_Iteration && beh.repetitions <= 1;
        if ((!median && !jediny) || beh.error_occurred)
            continue;
        const std::string& nazov = beh.run_name.function_name;
        const int64_t n = std::stoll(beh.run_name.args);
        // The first sighting of an operation fixes its row, so rows follow the order the
        // benchmarks ran rather than the map's name order.
        if (!casy_.count(nazov))
            poradie_.push_back(nazov);
        casy_[nazov][n] = naMilisekundy(beh.GetAdjustedRealTime(), beh.time_unit);
    }
}

void TSuhrnMerania::VypisSuhrn(const std::string& program, const std::function<std::string(int64_t)>& subor) const {
    const auto limit = casy_.find(Limit);
    if (limit == casy_.end()) {
        std::printf("\nNo summary: the limit BM_Limit did not run.\n");
        return;
    }
    // Ratio of an operation's time to the limit's at the same size, or -1 when either is missing;
    // e.g. a 30 ms read against a 5 ms limit gives 6.
    const auto pomer = [&](const std::string& op, int64_t n) {
        const auto& o = casy_.at(op);
        const auto t = o.find(n), l = limit->second.find(n);
        return t == o.end() || l == limit->second.end() ? -1.0 : t->second / l->second;
    };

    std::printf("\nMedians (ms) and ratios to the raw-decode limit of the same size, same run\n");
    std::printf("%-26s", "operation");
    for (int64_t n : VelkostiMerania)
        std::printf(" | %9lld: ms   x lim", static_cast<long long>(n));
    std::printf(" | growth 10k->100k\n");
    bool rastDrzi = true;
    for (const std::string& op : poradie_) {
        std::printf("%-26s", op.c_str());
        for (int64_t n : VelkostiMerania) {
            const auto& o = casy_.at(op);
            const auto t = o.find(n);
            if (t == o.end())
                std::printf(" | %9s %7s %6s", "-", "", "");
            else
                std::printf(" | %17.3f %6.2f", t->second, pomer(op, n));
        }
        // Growth is the 100,000 ratio over the 10,000 ratio: 6 over 4 gives 1.5, which still meets
        // the target. BM_Limit's own ratio is 1 at every size, so its row shows growth 1 but is
        // not counted.
        const double p10 = pomer(op, 10'000), p100 = pomer(op, 100'000);
        if (p10 > 0 && p100 > 0) {
            const double rast = p100 / p10;
            std::printf(" | %5.2f", rast);
            if (op != Limit) {
                std::printf(" %s", rast <= 1.5 ? "" : "(> 1.5)");
                rastDrzi = rastDrzi && rast <= 1.5;
            }
        }
        std::printf("\n");
    }

    std::printf("\nTargets\n");
    if (casy_.count(Citanie)) {
        const double p10 = pomer(Citanie, 10'000), p100 = pomer(Citanie, 100'000);
        if (p10 > 0)
            std::printf("  reading at 10,000 <= 12x the limit: %.2f  %s\n", p10, drzi(p10 <= 12));
        if (p100 > 0)
            std::printf("  reading at 100,000 <= 6x the limit: %.2f  %s\n", p100, drzi(p100 <= 6));
    }
    std::printf("  growth of every ratio from 10,000 to 100,000 <= 1.5: %s\n", drzi(rastDrzi));

    // The fresh-process part runs only when the probe binary sits beside this program; otherwise
    // the summary ends after the targets.
    const std::string sonda = (std::filesystem::path(program).parent_path() / "zelvora_peak_memory").string();
    if (!std::filesystem::exists(sonda))
        return;
    // Sizes come from BM_Limit's map in ascending order, so a filtered run probes only the sizes
    // that were measured.
    std::vector<int64_t> velkosti;
    for (int64_t n : limit->second | std::views::keys)
        velkosti.push_back(n);
    VypisCerstveProcesy(sonda, velkosti, subor);
}

void VypisCerstveProcesy(const std::string& sonda, const std::vector<int64_t>& velkosti,
                         const std::function<std::string(int64_t)>& subor) {
    std::vector<double> stranky, velkeStranky;
    // The page cost takes PocetProcesov probe runs of 16,384 pages each; the medians are printed
    // in microseconds.
    for (int i = 0; i < PocetProcesov; ++i) {
        auto v = SpustiSondu(VUvodzovkach(sonda) + " --pages 16384");
        stranky.push_back(v["page_ns"]);
        velkeStranky.push_back(v["huge_page_ns"]);
    }
    // The empty program's median peak is the baseline that each size's VmHWM and VmRSS are reduced
    // by, so the memory figures count only what the open adds.
    std::vector<double> prazdne;
    for (int i = 0; i < PocetProcesov; ++i)
        prazdne.push_back(SpustiSondu(VUvodzovkach(sonda))["VmHWM_kB"]);
    const double prazdny = Median(prazdne);

    std::printf("\nThe first open, each run a fresh process (medians of %d)\n", PocetProcesov);
    std::printf("  a fresh page of memory: %.2f us (16,384 pages touched once each); the same 64 MB in huge pages: "
                "%.2f us per 4 KiB\n",
                Median(stranky) / 1e3, Median(velkeStranky) / 1e3);
    std::printf("  empty program: VmHWM %.0f kB\n", prazdny);
    std::printf("  %8s | %8s | %10s | %10s | %6s | %10s | %10s | %8s | %8s\n", "size", "file MB", "open ms", "raw ms",
                "x raw", "VmHWM kB", "VmRSS kB", "HWM/file", "RSS/file");
    std::map<int64_t, double> pomery, pamat;
    for (int64_t n : velkosti) {
        const std::string cesta = subor(n);
        const double velkost = static_cast<double>(std::filesystem::file_size(cesta));
        std::vector<double> otvorenie, surove, vrchol, rezidentna;
        // Each round starts the raw decode and then the open, each in its own process; only the
        // open's process gives the memory figures.
        for (int i = 0; i < PocetProcesov; ++i) {
            TVypisSondy r = SpustiSondu(VUvodzovkach(sonda) + " --raw " + VUvodzovkach(cesta));
            surove.push_back(r["raw_us"] / 1e3);
            TVypisSondy o = SpustiSondu(VUvodzovkach(sonda) + " " + VUvodzovkach(cesta));
            otvorenie.push_back(o["read_us"] / 1e3);
            vrchol.push_back(o["VmHWM_kB"]);
            rezidentna.push_back(o["VmRSS_kB"]);
        }
        const double o = Median(otvorenie), r = Median(surove);
        // Peak over the file: (median VmHWM minus the empty peak) in kB, times 1024, over the
        // file's bytes. E.g. 40,000 kB against an empty 2,000 kB on a 16,384,000-byte file gives
        // 38,000 × 1024 / 16,384,000 = 2.375.
        const double h = (Median(vrchol) - prazdny) * 1024 / velkost;
        const double rs = (Median(rezidentna) - prazdny) * 1024 / velkost;
        pomery[n] = o / r;
        pamat[n] = h;
        std::printf("  %8lld | %8.2f | %10.2f | %10.2f | %6.2f | %10.0f | %10.0f | %8.2f | %8.2f\n",
                    static_cast<long long>(n), velkost / 1e6, o, r, o / r, Median(vrchol), Median(rezidentna), h, rs);
    }
    std::printf("  (HWM and RSS over the file: above the empty program's peak)\n");

    // Under callgrind only the named function's instructions are counted; the per-record column
    // divides by 2n, one food and one meal for each n.
    if (MaValgrind()) {
        std::printf("\nInstructions (callgrind), the open against the raw decode, one fresh process each\n");
        std::printf("  %8s | %14s | %14s | %6s | %10s\n", "size", "open", "raw decode", "x raw", "per record");
        for (int64_t n : velkosti) {
            const std::string cesta = VUvodzovkach(subor(n));
            const double o = InstrukcieSondy(VUvodzovkach(sonda), "NacitajZoSuboru*", cesta);
            const double r = InstrukcieSondy(VUvodzovkach(sonda), "PrecitajADekoduj*", "--raw " + cesta);
            std::printf("  %8lld | %14.0f | %14.0f | %6.2f | %10.0f\n", static_cast<long long>(n), o, r, o / r,
                        o / static_cast<double>(2 * n));
        }
    }

    std::printf("\nTargets of the first open\n");
    // Each target is printed only when its size was among those probed.
    if (pamat.count(100'000))
        std::printf("  peak memory at 100,000 <= 3.5x the file: %.2f  %s\n", pamat[100'000],
                    drzi(pamat[100'000] <= 3.5));
    if (pomery.count(100'000))
        std::printf("  first open at 100,000 <= 1.5x the raw decode: %.2f  %s\n", pomery[100'000],
                    drzi(pomery[100'000] <= 1.5));
    if (pomery.count(10'000))
        std::printf("  first open at 10,000 <= 2x the raw decode: %.2f  %s\n", pomery[10'000],
                    drzi(pomery[10'000] <= 2));
}

#include "load_summary.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

constexpr const char* Limit = "BM_Limit";
constexpr const char* Citanie = "BM_Citanie";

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

struct TPamat {
    long vrchol_kB = -1;
    long rezidentna_kB = -1;
};

// Runs the probe in a process of its own, so that sizes do not mix.
TPamat zmeraj(const std::string& sonda, const std::string& subor) {
    std::string prikaz = "'" + sonda + "'";
    if (!subor.empty())
        prikaz += " '" + subor + "'";
    TPamat p;
    FILE* rura = ::popen(prikaz.c_str(), "r");
    if (!rura)
        return p;
    char riadok[256];
    while (std::fgets(riadok, sizeof riadok, rura)) {
        std::istringstream s(riadok);
        std::string kluc;
        long hodnota = 0;
        if (s >> kluc >> hodnota) {
            if (kluc == "VmHWM_kB")
                p.vrchol_kB = hodnota;
            else if (kluc == "VmRSS_kB")
                p.rezidentna_kB = hodnota;
        }
    }
    ::pclose(rura);
    return p;
}

const char* drzi(bool ano) {
    return ano ? "holds" : "DOES NOT HOLD";
}

} // namespace

void TSuhrnMerania::ReportRuns(const std::vector<Run>& behy) {
    ConsoleReporter::ReportRuns(behy);
    for (const Run& beh : behy) {
        const bool median = beh.run_type == Run::RT_Aggregate && beh.aggregate_name == "median";
        const bool jediny = beh.run_type == Run::RT_Iteration && beh.repetitions <= 1;
        if ((!median && !jediny) || beh.error_occurred)
            continue;
        const std::string& nazov = beh.run_name.function_name;
        const int64_t n = std::stoll(beh.run_name.args);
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

    const std::string sonda = (std::filesystem::path(program).parent_path() / "zelvora_peak_memory").string();
    if (!std::filesystem::exists(sonda))
        return;
    const TPamat prazdny = zmeraj(sonda, "");
    std::printf("\nPeak resident memory after reading, each size in a fresh process\n");
    std::printf("  empty program: VmHWM %ld kB\n", prazdny.vrchol_kB);
    std::printf("  %8s | %9s | %12s | %12s | %14s | %14s\n", "size", "file MB", "VmHWM kB", "VmRSS kB",
                "(HWM-empty)/file", "(RSS-empty)/file");
    for (int64_t n : limit->second | std::views::keys) {
        const std::string cesta = subor(n);
        const double velkost = static_cast<double>(std::filesystem::file_size(cesta));
        const TPamat p = zmeraj(sonda, cesta);
        const double vrchol = static_cast<double>(p.vrchol_kB - prazdny.vrchol_kB) * 1024 / velkost;
        const double rezidentna = static_cast<double>(p.rezidentna_kB - prazdny.vrchol_kB) * 1024 / velkost;
        std::printf("  %8lld | %9.2f | %12ld | %12ld | %16.2f | %16.2f%s\n", static_cast<long long>(n), velkost / 1e6,
                    p.vrchol_kB, p.rezidentna_kB, vrchol, rezidentna,
                    n == 100'000 ? (vrchol <= 8 ? "  (<= 8: holds)" : "  (<= 8: DOES NOT HOLD)") : "");
    }
}

// What keeping a version costs a save of a large database: the generated
// database of N foods and N meals (100,000 unless given) saved over its own
// file, once keeping the replaced file as a version and once without, taking
// turns, 9 saves each; the median of each and their ratio, the target being
// at most 1.1 where the file system has hard links. Then the same with the
// links refused, so the version is a copy, for the figure of file systems
// without them (FAT, many network shares). Every save starts after a sync,
// so none pays for the writes of the one before.
//
//   zelvora_version_bench [N] [FOLDER]   FOLDER: where to save (default: the
//                                        system's temporary folder)

#include "generated_database.h"

#include "core/database.h"
#include "storage/database_file.h"
#include "storage/own_file_save.h"
#include "storage/version_keeping.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using THodiny = std::chrono::steady_clock;

constexpr int PocetUlozeni = 9;
constexpr double CielPomeru = 1.1;

// The system's calls, but no second names for a file.
class TBezOdkazov final : public TSuborovySystem {
public:
    std::string Ciel(const std::string& c) override { return s_.Ciel(c); }
    int OverZapis(const std::string& c) override { return s_.OverZapis(c); }
    int VytvorBezmenny(const std::string& p, int& f) override { return s_.VytvorBezmenny(p, f); }
    int Pomenuj(int f, const std::string& c) override { return s_.Pomenuj(f, c); }
    int VytvorNovy(const std::string& c, int& f) override { return s_.VytvorNovy(c, f); }
    int PrevezmiPrava(int f, const std::string& v) override { return s_.PrevezmiPrava(f, v); }
    int Zapis(int f, const char* d, std::size_t n, std::size_t& z) override { return s_.Zapis(f, d, n, z); }
    int Synchronizuj(int f) override { return s_.Synchronizuj(f); }
    int Zatvor(int f) override { return s_.Zatvor(f); }
    int Premenuj(const std::string& z, const std::string& na) override { return s_.Premenuj(z, na); }
    int Odstran(const std::string& c) override { return s_.Odstran(c); }
    int SynchronizujPriecinok(const std::string& p) override { return s_.SynchronizujPriecinok(p); }
    int Prepoj(const std::string&, const std::string&) override { return EXDEV; }
    int VytvorPriecinok(const std::string& p) override { return s_.VytvorPriecinok(p); }

private:
    TSuborovySystem& s_ = SystemovySuborovySystem();
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// One save over the file, in milliseconds; ends the program when it fails.
double uloz(TDatabaza& db, const std::string& cesta, TSuborovySystem& system, TUchovavanieVerzii* verzie) {
    // What the save before left for the disk to write is written first, so
    // that no save pays for the one before it.
    ::sync();
    const auto od = THodiny::now();
    const auto ulozenie =
        UlozDoVlastnehoSuboru(db, cesta, db.OdtlacokSuboru, system, TZamokUkladania::NajdlhsieCakanie, verzie);
    const double ms = std::chrono::duration<double, std::milli>(THodiny::now() - od).count();
    if (ulozenie.Vysledok != TUlozenieDoVlastnehoSuboru::TVysledok::Ulozena || (verzie && ulozenie.Verzia.empty())) {
        std::fprintf(stderr, "save failed: %s %s\n", ulozenie.Dovod.c_str(), ulozenie.ChybaVerzie.c_str());
        std::exit(1);
    }
    return ms;
}

// Medians of saves with and without a version, taking turns.
std::pair<double, double> porovnaj(TDatabaza& db, const std::string& cesta, TSuborovySystem& system) {
    TUchovavanieVerzii verzie;
    // Each save a second later, so that every version gets a name of its own
    // and the keeping rule works as over a day of saves.
    std::time_t cas = std::time(nullptr);
    verzie.Hodiny = [&cas] { return ++cas; };
    std::vector<double> s, bez;
    for (int i = 0; i < PocetUlozeni; ++i) {
        s.push_back(uloz(db, cesta, system, &verzie));
        bez.push_back(uloz(db, cesta, system, nullptr));
    }
    return {median(s), median(bez)};
}

} // namespace

int main(int argc, char** argv) {
    const int64_t n = argc > 1 ? std::atoll(argv[1]) : 100000;
    const std::filesystem::path koren =
        argc > 2 ? std::filesystem::path(argv[2]) : std::filesystem::temp_directory_path();
    const std::filesystem::path priecinok = koren / ("zelvora-version-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(priecinok);
    const std::string cesta = (priecinok / "kuchyna.dat").string();

    auto db = GenerujDatabazu({2024, n, n});
    if (!UlozDoSuboru(*db, cesta)) {
        std::fprintf(stderr, "cannot write %s\n", cesta.c_str());
        return 1;
    }
    std::printf("%lld foods + %lld meals, file %.1f MB, in %s\n", static_cast<long long>(n), static_cast<long long>(n),
                static_cast<double>(std::filesystem::file_size(cesta)) / 1e6, priecinok.c_str());

    const auto [sOdkazom, bezOdkazu] = porovnaj(*db, cesta, SystemovySuborovySystem());
    TBezOdkazov bezOdkazov;
    const auto [sKopiou, bezKopie] = porovnaj(*db, cesta, bezOdkazov);
    const double pomerOdkazu = sOdkazom / bezOdkazu;
    std::printf("save, median of %d:\n", PocetUlozeni);
    std::printf("  version by a link   %8.1f ms   without %8.1f ms   ratio %.3f (target <= %.1f: %s)\n", sOdkazom,
                bezOdkazu, pomerOdkazu, CielPomeru, pomerOdkazu <= CielPomeru ? "holds" : "MISSED");
    std::printf("  version by a copy   %8.1f ms   without %8.1f ms   ratio %.3f\n", sKopiou, bezKopie,
                sKopiou / bezKopie);
    std::filesystem::remove_all(priecinok);
    return 0;
}

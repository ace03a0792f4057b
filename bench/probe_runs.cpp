/*
 * Runs commands in child processes through the shell and collects what they print. SpustiSondu
 * reads each "key value" line of a child's output into a map and adds the CPU time that child
 * used. Median and VUvodzovkach help the callers build command lines and summarise repeated runs.
 * InstrukcieSondy runs the probe under callgrind, reads the total from a temporary file named by
 * this process's id, and deletes the file afterwards.
 */
#include "probe_runs.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// CPU time of the children that have ended, user and system, in ms.
double casDeti() {
    rusage r{};
    ::getrusage(RUSAGE_CHILDREN, &r);
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return ms(r.ru_utime) + ms(r.ru_stime);
}

} // namespace

TVypisSondy SpustiSondu(const std::string& prikaz) {
    TVypisSondy v;
    // RUSAGE_CHILDREN grows only when a child has been waited for, and pclose waits. So the
    // difference between this reading and the one after pclose is this run's child alone.
    const double cpu = casDeti();
    FILE* rura = ::popen(prikaz.c_str(), "r");
    if (!rura)
        return v;
    char riadok[256];
    while (std::fgets(riadok, sizeof riadok, rura)) {
        std::istringstream s(riadok);
        std::string kluc;
        double hodnota = 0;
        // A line that does not begin with a word followed by a number is skipped. A key printed
        // twice keeps its last value.
        if (s >> kluc >> hodnota)
            v[kluc] = hodnota;
    }
    ::pclose(rura);
    v["cpu_ms"] = casDeti() - cpu;
    return v;
}

std::string VUvodzovkach(const std::string& text) {
    return "'" + text + "'";
}

double Median(std::vector<double> hodnoty) {
    if (hodnoty.empty())
        return -1;
    std::sort(hodnoty.begin(), hodnoty.end());
    const std::size_t n = hodnoty.size();
    // For {3, 1, 2} the sorted middle gives 2; for {4, 1, 3, 2} it gives (2 + 3) / 2 = 2.5.
    return n % 2 ? hodnoty[n / 2] : (hodnoty[n / 2 - 1] + hodnoty[n / 2]) / 2;
}

bool MaValgrind() {
    return std::system("valgrind --version >/dev/null 2>&1") == 0;
}

double InstrukcieSondy(const std::string& sonda, const std::string& funkcia, const std::string& argumenty) {
    const std::string vystup =
        (std::filesystem::temp_directory_path() / ("zelvora-callgrind-" + std::to_string(::getpid()))).string();
    const std::string prikaz = "valgrind --tool=callgrind --collect-atstart=no --toggle-collect='" + funkcia +
                               "' --callgrind-out-file=" + VUvodzovkach(vystup) + " " + sonda + " " + argumenty +
                               " >/dev/null 2>&1";
    double spolu = -1;
    // Any nonzero exit leaves -1. When both "totals:" and "summary:" lines appear, the later one
    // wins.
    if (std::system(prikaz.c_str()) == 0) {
        std::ifstream subor(vystup);
        std::string riadok;
        while (std::getline(subor, riadok))
            if (riadok.rfind("totals:", 0) == 0 || riadok.rfind("summary:", 0) == 0)
                spolu = std::stod(riadok.substr(riadok.find(':') + 1));
    }
    // Runs whether or not callgrind succeeded.
    std::filesystem::remove(vystup);
    return spolu;
}

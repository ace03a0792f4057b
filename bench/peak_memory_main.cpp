// The peak resident memory of reading one database file, for the load
// benchmark's summary: it runs this program once per size, and once without
// a file for the empty program's own memory. Prints "VmHWM_kB n" (the peak
// so far) and "VmRSS_kB n" (resident now) with the database still open.

#include "core/database.h"
#include "storage/database_file.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

namespace {

void vypisPamat() {
    std::ifstream status("/proc/self/status");
    std::string riadok;
    while (std::getline(status, riadok)) {
        long kB = 0;
        if (std::sscanf(riadok.c_str(), "VmHWM: %ld kB", &kB) == 1)
            std::printf("VmHWM_kB %ld\n", kB);
        else if (std::sscanf(riadok.c_str(), "VmRSS: %ld kB", &kB) == 1)
            std::printf("VmRSS_kB %ld\n", kB);
    }
}

} // namespace

int main(int argc, char** argv) {
    auto db = std::make_unique<TDatabaza>(true, true, false, "názov");
    if (argc > 1) {
        if (!NacitajZoSuboru(*db, argv[1])) {
            std::fprintf(stderr, "not a database file: %s\n", argv[1]);
            return 1;
        }
        std::printf("foods %d meals %d\n", db->PocetPotravin(), db->PocetJedal());
    }
    vypisPamat();
    return 0;
}

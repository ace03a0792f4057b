// The figures that only a fresh process gives, for the load benchmark's
// summary, which runs this program many times:
//
//   zelvora_peak_memory              the empty program's own memory
//   zelvora_peak_memory FILE         the open command's read of FILE
//   zelvora_peak_memory --raw FILE   the raw decode of FILE
//   zelvora_peak_memory --pages N    N fresh pages of memory, each touched once,
//                                    then as many 4 KiB in huge pages
//
// A user opens a database once, right after the program starts, when every
// page the read touches is new to the process; in a long benchmark run the
// allocator already holds them. Prints "read_us n" or "raw_us n" (the time
// from the start of the open to its last record), "page_ns n" (the time of
// one fresh page), "huge_page_ns n" (of 4 KiB in huge pages), "VmHWM_kB n" (the peak so far) and "VmRSS_kB n" (resident
// now) with the database still open.

#include "raw_decode.h"

#include "core/database.h"
#include "core/huge_pages.h"
#include "storage/database_file.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

using THodiny = std::chrono::steady_clock;

double mikrosekundy(THodiny::time_point od) {
    return std::chrono::duration<double, std::micro>(THodiny::now() - od).count();
}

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

// What the kernel charges for a page the process has never touched: the
// fault, the clearing of the page and its mapping.
int zmerajStranky(long pocet) {
    const long stranka = ::sysconf(_SC_PAGESIZE);
    const std::size_t velkost = static_cast<std::size_t>(pocet * stranka);
    void* pamat = ::mmap(nullptr, velkost, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pamat == MAP_FAILED)
        return 1;
    auto* bajty = static_cast<volatile char*>(pamat);
    const auto od = THodiny::now();
    for (long i = 0; i < pocet; ++i)
        bajty[i * stranka] = 1;
    std::printf("page_ns %.1f\n", mikrosekundy(od) * 1e3 / static_cast<double>(pocet));
    ::munmap(pamat, velkost);
    // The same bytes in huge pages, as the reader's large memory takes them.
    const std::size_t velka = (velkost + VelkaStranka - 1) / VelkaStranka * VelkaStranka;
    auto* velke = static_cast<volatile char*>(VezmiVelkuPamat(velka));
    const auto odVelkych = THodiny::now();
    for (long i = 0; i < pocet; ++i)
        velke[i * stranka] = 1;
    std::printf("huge_page_ns %.1f\n", mikrosekundy(odVelkych) * 1e3 / static_cast<double>(pocet));
    VratVelkuPamat(const_cast<char*>(velke), velka);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::strcmp(argv[1], "--pages") == 0)
        return zmerajStranky(std::atol(argv[2]));
    if (argc > 2 && std::strcmp(argv[1], "--raw") == 0) {
        const auto od = THodiny::now();
        const TDekodovane d = PrecitajADekoduj(argv[2]);
        std::printf("raw_us %.1f\n", mikrosekundy(od));
        std::printf("texts %zu\n", d.textov);
        vypisPamat();
        return 0;
    }
    auto db = std::make_unique<TDatabaza>(true, true, false, "názov");
    if (argc > 1) {
        const auto od = THodiny::now();
        if (!NacitajZoSuboru(*db, argv[1])) {
            std::fprintf(stderr, "not a database file: %s\n", argv[1]);
            return 1;
        }
        std::printf("read_us %.1f\n", mikrosekundy(od));
        std::printf("foods %d meals %d\n", db->PocetPotravin(), db->PocetJedal());
    }
    vypisPamat();
    return 0;
}

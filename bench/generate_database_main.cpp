// Writes a generated database file, for measuring by hand (a profiler, the
// real program): zelvora_generate_database <foods> <meals> <path> [seed].

#include "generated_database.h"

#include "storage/database_file.h"

#include "core/database.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <foods> <meals> <path> [seed]\n", argv[0]);
        return 2;
    }
    TGenerovanaDatabaza parametre;
    parametre.potravin = std::atoll(argv[1]);
    parametre.jedal = std::atoll(argv[2]);
    if (argc > 4)
        parametre.semienko = static_cast<uint32_t>(std::strtoul(argv[4], nullptr, 10));
    std::string dovod;
    if (!UlozDoSuboru(*GenerujDatabazu(parametre), argv[3], &dovod)) {
        std::fprintf(stderr, "%s: %s\n", argv[3], dovod.c_str());
        return 1;
    }
    return 0;
}

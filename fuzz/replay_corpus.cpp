// Runs every file of the given folders through a fuzz target once, so that
// the normal build keeps the seed corpus and past findings passing.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    int pocet = 0;
    for (int i = 1; i < argc; ++i) {
        for (const auto& polozka : std::filesystem::recursive_directory_iterator(argv[i])) {
            if (!polozka.is_regular_file())
                continue;
            std::ifstream f(polozka.path(), std::ios::binary);
            const std::vector<uint8_t> obsah{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
            LLVMFuzzerTestOneInput(obsah.data(), obsah.size());
            ++pocet;
        }
    }
    std::printf("%d inputs replayed\n", pocet);
    // An empty corpus means the folder was not found or lost its files.
    return pocet > 0 ? 0 : 1;
}

#pragma once

// The benchmarks' own summary: each operation's median time at each size as
// a ratio to the raw-decode limit measured in the same run, the growth of
// that ratio from 10,000 to 100,000 records, the targets it is held to, and
// the peak memory after reading each size, measured in a fresh process.
// Fresh processes also give the first open against the raw decode's first
// run and the cost of a fresh page.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <ranges>
#include <string>
#include <vector>

inline constexpr std::array<int64_t, 3> VelkostiMerania = {1'000, 10'000, 100'000};

class TSuhrnMerania final : public benchmark::ConsoleReporter {
public:
    TSuhrnMerania() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& behy) override;

    // `subor` gives the generated file of a size; `program` is this
    // program's path, beside which the memory probe is built.
    void VypisSuhrn(const std::string& program, const std::function<std::string(int64_t)>& subor) const;

private:
    // Median real time in milliseconds by operation and size.
    std::map<std::string, std::map<int64_t, double>> casy_;
    std::vector<std::string> poradie_;
};

// The figures of fresh processes, from the probe `sonda` (peak_memory_main.cpp)
// run once per figure: the cost of a fresh page, then for each size the first
// open against the raw decode's first run, the peak memory after the open
// over the file's size, and the instructions of both under callgrind when
// valgrind is there; then their targets.
void VypisCerstveProcesy(const std::string& sonda, const std::vector<int64_t>& velkosti,
                         const std::function<std::string(int64_t)>& subor);

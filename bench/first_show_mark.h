#pragma once

#include <chrono>
#include <cstdio>

// Written by a start-up probe once its first show has been handled: the
// steady clock in nanoseconds, on standard output. The benchmark that started
// the probe takes the time from the spawn to this mark, so what the program
// does at its exit (writing its settings file) is not counted as start-up.
inline void OznacPrveZobrazenie() {
    const auto ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
    std::printf("%lld\n", static_cast<long long>(ns.count()));
    std::fflush(stdout);
}

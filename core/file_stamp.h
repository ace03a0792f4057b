#pragma once

#include <cstdint>

// What the database's file was when the program last read or wrote it: enough
// to tell before the next save whether someone else wrote it meanwhile. The
// size, time and identity are a quick look; the hash of the bytes decides,
// so a file that was only touched (a sync tool setting its time, a copy of
// the same bytes) is not taken for a changed one.
struct TOdtlacokSuboru {
    uint64_t Velkost = 0;
    // The modification time in nanoseconds since the epoch.
    int64_t CasZmeny = 0;
    // The device and file number: a file put in its place under the same
    // name (another program's safe save) is another file, even with the same
    // size and time.
    uint64_t Zariadenie = 0;
    uint64_t Uzol = 0;
    uint64_t Hash = 0;

    friend bool operator==(const TOdtlacokSuboru&, const TOdtlacokSuboru&) = default;
};

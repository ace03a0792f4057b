#pragma once

#include <cstdint>
#include <string>

// What the database's file was when the program last read or wrote it: enough
// to tell before the next save whether someone else wrote it meanwhile. The
// size, times and identity are a quick look; the hash of the bytes decides,
// so a file that was only touched (a sync tool setting its time, a copy of
// the same bytes) is not taken for a changed one.
struct TOdtlacokSuboru {
    uint64_t Velkost = 0;
    // The modification time in nanoseconds since the epoch.
    int64_t CasZmeny = 0;
    // The status-change time, likewise. Any program can set the modification
    // time back (touch -r) after writing the same number of bytes in place;
    // this one only the system sets, at every change.
    int64_t CasZmenyStavu = 0;
    // The device and file number: a file put in its place under the same
    // name (another program's safe save) is another file, even with the same
    // size and time.
    uint64_t Zariadenie = 0;
    uint64_t Uzol = 0;
    uint64_t Hash = 0;
    // Where the path led when it was a symbolic link, the file itself with
    // every link followed; empty when the path was the file. A link put in
    // the file's place, or one turned elsewhere, is another file.
    std::string CielOdkazu;

    friend bool operator==(const TOdtlacokSuboru&, const TOdtlacokSuboru&) = default;
};

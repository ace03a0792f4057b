#pragma once

#include "storage/lock_holder.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

// What lies at the path of a database's lock, looked at without ever
// waiting: only a regular file is opened (never a pipe, a device, a folder
// or a link, dangling or not), and only one of a lock file's size is read.
struct TPohladNaZamok {
    enum class TDruh {
        Ziadny,
        // Anything but a regular file: no copy of the program makes one.
        Cudzi,
        Subor,
    } Druh = TDruh::Ziadny;
    // A regular file's modification time, nanoseconds since the epoch.
    int64_t CasZmeny = 0;
    uint64_t Zariadenie = 0;
    uint64_t Uzol = 0;
    // The holder the file names; none when it could not be read, was too
    // large for a lock, or names no holder.
    std::optional<TDrzitelZamku> Drzitel;
};

// No lock file that a copy of the program writes comes near this size; a
// larger file is somebody else's and is not read.
inline constexpr std::size_t NajvacsiZamok = 4096;

TPohladNaZamok PozriZamok(const std::string& cesta);

enum class TPosudokZamku {
    // Nothing there.
    Volny,
    // A copy of the program that runs holds it: the user is asked.
    Drzany,
    // Left by a copy that no longer runs: it may be taken over.
    Opusteny,
    // No lock a copy of the program holds, nor one it may remove: it neither
    // warns nor stands in the way, and the database is used without a lock.
    NieJeZamok,
};

// A copy on another computer renews its lock every hour and at each save;
// one not renewed for a day (or dated more than a day ahead) has crashed or
// lost the share.
inline constexpr std::chrono::hours VekOpustenehoZamku{24};

// What a look at a lock means to `ja`, at the time `teraz` (nanoseconds since
// the epoch). A holder on this computer is asked whether it runs; this very
// process holds the lock only when `drziTentoProces` (the process-wide list
// of its locks says so), else a lock naming it was left by an earlier one of
// the same id. A lock on another computer, and a file whose holder cannot be
// read, are judged by the file's time.
TPosudokZamku PosudZamok(const TPohladNaZamok& pohlad, const TDrzitelZamku& ja, int64_t teraz, bool drziTentoProces);

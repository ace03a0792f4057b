#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Who holds a database's lock, as its lock file tells: one line each, the
// process id, the file name of the program that runs in it, the computer's
// name, and where the system has them the computer's id and the id of its
// current start. Every copy of the program writes these lines, older ones
// too (the last two may be missing there), so copies of different builds
// understand each other's locks.
struct TDrzitelZamku {
    int64_t Proces = 0;
    std::string Program;
    std::string Pocitac;
    std::string IdPocitaca;
    std::string IdSpustenia;
};

// This running program.
TDrzitelZamku TentoProgram();

// The content of a lock file that names `drzitel`.
std::string ObsahZamku(const TDrzitelZamku& drzitel);

// The holder a lock file's content names; nothing when it names no holder:
// no whole positive process id on the first line, or no computer name.
std::optional<TDrzitelZamku> PrecitajDrzitela(std::string_view obsah);

// Whether the holder runs on the computer of `ja`: their ids decide where
// both have one, else their names.
bool JeNaTomPocitaci(const TDrzitelZamku& drzitel, const TDrzitelZamku& ja);

// Whether a holder on this computer still runs: since the same start of the
// computer, in a process that exists and runs the program it names (a
// process id is reused once its process ends). A process this user may not
// look into is taken to run.
bool Bezi(const TDrzitelZamku& drzitel, const TDrzitelZamku& ja);

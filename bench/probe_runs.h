#pragma once

// Running the probe zelvora_peak_memory (peak_memory_main.cpp) in processes
// of its own, so that nothing of one run is left for the next, and the
// medians of what the runs printed.

#include <map>
#include <string>
#include <vector>

// What one run of the probe printed, by key ("read_us", "VmHWM_kB", ...),
// and "cpu_ms": the CPU time of its whole process, user and system, start
// and exit included.
using TVypisSondy = std::map<std::string, double>;

TVypisSondy SpustiSondu(const std::string& prikaz);

// The text in single quotes, for a command line.
std::string VUvodzovkach(const std::string& text);

// -1 for none.
double Median(std::vector<double> hodnoty);

bool MaValgrind();

// Instructions of one function (and all it calls) in one run of the probe
// under callgrind, or -1 when valgrind is not there. `sonda` and
// `argumenty` as they go on the command line, quoted where they need it.
double InstrukcieSondy(const std::string& sonda, const std::string& funkcia, const std::string& argumenty);

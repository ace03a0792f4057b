#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The databases opened or saved last, for the database menu. They are kept in
// a file of their own beside the settings file, one path a line in UTF-8,
// newest first, so that the settings file stays as it is and every copy of
// the program shares one list.

inline constexpr const char* SuborNaposledyOtvorenych = "naposledy.txt";
inline constexpr std::size_t PocetNaposledyOtvorenych = 5;

// The list's file beside the settings file `suborNastaveni`; beside a bare
// name it is a bare name too, in the working directory.
std::string CestaNaposledyOtvorenych(const std::string& suborNastaveni);

// The paths in the list's file at `cesta`, newest first: line ends and empty
// lines dropped, a file named twice only where it comes first, five at most.
// No file, one that cannot be read or one far larger than five paths give
// none.
std::vector<std::string> PrecitajNaposledyOtvorene(const std::string& cesta);

// The list once the database at `subor` was opened or saved: its absolute
// path first, every other path of the same file (a link to it included)
// dropped, five at most. A path with a line break cannot stand on a line of
// the file and leaves the list as it was.
std::vector<std::string> PridajNaposledyOtvoreny(const std::vector<std::string>& zoznam, const std::string& subor);

// Replaces the list's file at `cesta` in one step. A symbolic link there is
// replaced itself, never written through. False with the reason in `dovod`.
bool ZapisNaposledyOtvorene(const std::string& cesta, const std::vector<std::string>& zoznam,
                            std::string* dovod = nullptr);

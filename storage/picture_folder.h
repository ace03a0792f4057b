#pragma once

#include <optional>
#include <string>

// The pictures of a database's records lie in its picture folder, and each
// record names its picture by a path relative to that folder. A picture the
// user picks elsewhere is copied in.

// The path of `subor` relative to the picture folder, with "/" between its
// folders, when the file lies inside the folder: by the path as written
// ("." and ".." resolved), or else by the real places of both, so that a
// folder reached through a link counts as well. Nothing when it lies
// elsewhere.
std::optional<std::string> CestaVPriecinkuObrazkov(const std::string& priecinok, const std::string& subor);

// The name a copy gets on its `poradie`-th try: the name itself first, then
// " (2)", " (3)" … before the extension ("foto.jpg", "foto (2).jpg").
std::string NazovKopie(const std::string& nazov, int poradie);

struct TKopiaObrazka {
    // 0, or the errno value (or the program's own reason) that stopped it.
    int Chyba = 0;
    // The file or folder the failure concerns; the new file after a success.
    std::string Cesta;
    // The copy's name in the picture folder, after a success.
    std::string Nazov;
};

// Copies a picture into the picture folder, which is created when missing,
// under the picture's own name or, when that is taken, the first free name
// NazovKopie gives. No file there is ever replaced, and a failed copy leaves
// nothing behind.
TKopiaObrazka SkopirujDoPriecinkaObrazkov(const std::string& priecinok, const std::string& subor);

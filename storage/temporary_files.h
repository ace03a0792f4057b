#pragma once

#include <string>

// The hidden files a save writes before they take the saved file's name:
// ".zelvora-" followed by 16 hexadecimal digits and ".tmp", in the folder of
// the saved file. Normally none outlives its save; one may where the system
// cannot write a file without a name first and the program was killed
// midway.

// A new name of that kind in `priecinok` (a folder ending with "/", or empty
// for the working directory).
std::string NazovDocasnehoSuboru(const std::string& priecinok);

// Whether a file's name (without folder) is one of those names.
bool JeNazovDocasnehoSuboru(const std::string& nazov);

// Removes from `priecinok` the temporary files of this user that have not
// been written to for a day: no save takes that long, so they are left over
// from a save that was cut off. Younger ones may belong to a save running in
// another window and stay. Does what it can and reports nothing.
void OdstranStareDocasneSubory(const std::string& priecinok);

#pragma once

#include <string>

class TDatabaza;

// Sets NazovSuboru, CestaKSuboru and KorenovyAdresarObrazkov from the full
// path of the database file. Both "/" and "\" separate folders, so a path
// written either way splits where the user expects; the folder and the
// picture root end with the separator the path used ("/" when it has none,
// in which case the folder stays empty). The picture root is the path
// without its last four characters (normally ".dat") followed by "_obr".
void NastavSubor(TDatabaza& db, const std::string& cesta);

// The full path of the database file, as NastavSubor split it; empty while
// the database has no file.
std::string CestaSuboru(const TDatabaza& db);

// The file of a record's picture: the picture root followed by the record's
// relative path. A relative path from a file written on Windows separates
// its folders with "\", which becomes "/" here.
std::string CestaKObrazku(const TDatabaza& db, const std::string& obrazok);

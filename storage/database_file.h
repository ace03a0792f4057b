#pragma once

#include "storage/file_system.h"
#include "storage/safe_file_writer.h"
#include "storage/unread_records.h"

#include <stdexcept>
#include <string>

class TDatabaza;

// The database file could not be opened or read at all. Nothing in the
// database was touched; the message names the file and the system's reason.
class TChybaOtvoreniaSuboru : public std::runtime_error {
public:
    TChybaOtvoreniaSuboru(const std::string& cesta, const std::string& dovod);

    const std::string& Cesta() const { return cesta_; }
    const std::string& Dovod() const { return dovod_; }

private:
    std::string cesta_;
    std::string dovod_;
};

// Replaces the database's records with those of the file at `cesta`.
// True: read; the file texts point at `cesta`, the stamp describes the bytes
// read, and the database is saved. `nenacitane`, when given, gets the records
// the reading left out or read only in part (database_reader.h), and the
// database notes whether there were any (SuborMaNenacitane).
// False: the file is not a whole database file; the database is empty, and
// its name, file texts and saved flag are unchanged.
// Throws TChybaOtvoreniaSuboru when the file cannot be opened or read.
bool NacitajZoSuboru(TDatabaza& db, const std::string& cesta, TNenacitaneZaznamy* nenacitane = nullptr);
// The same for a database the user has open and is shown: a file that is not
// a whole database file (caught half written by a program that writes in
// place, or replaced by something else) leaves the database as it was,
// records and all, and gives false.
bool NacitajZnovaZoSuboru(TDatabaza& db, const std::string& cesta);

// Writes the database to `cesta`, replacing any file there in one step.
// True: written; the file texts point at `cesta`, the stamp describes the
// bytes written, and the database is saved.
// False: nothing changed, neither the database nor the file that was there;
// `dovod` gets the system's reason.
bool UlozDoSuboru(TDatabaza& db, const std::string& cesta, std::string* dovod = nullptr,
                  TSuborovySystem& system = SystemovySuborovySystem());
// The same, with what the save does with a symbolic link at `cesta` and a
// last look before its new file replaces the old one (safe_file_writer.h).
bool UlozDoSuboru(TDatabaza& db, const std::string& cesta, std::string* dovod, TSuborovySystem& system,
                  TOdkazNaSubor odkaz, const TPredNahradenim& predNahradenim);

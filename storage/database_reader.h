#pragma once

#include "storage/unread_records.h"

#include <cstdint>
#include <span>
#include <string>

class TDatabaza;

// Replaces the database's records with those stored in the bytes of a
// database file, building them through the add operations, so duplicates
// are dropped and the categories come back from the records.
//
// True: the database holds the stored name and records and is marked saved.
// False: the bytes are not a whole database file (wrong magic or format
// number, an end before the last meal, a negative count, or a count larger
// than the bytes left). The database is then empty, and its name, file
// texts and saved flag are what they were. The bytes after the last meal are
// read as the extra block (extra_block.h) when they begin as one and ignored
// otherwise; a damaged block only sets PoskodeneDoplnky. A required text
// stored with 0 bytes reads as an empty text.
// `nenacitane`, when given, gets after a true result the records that the add
// operations refused or took only in part.
bool NacitajZBajtov(TDatabaza& db, std::span<const uint8_t> bajty, TNenacitaneZaznamy* nenacitane = nullptr);
// The same, keeping the bytes in the database: its records lend their texts
// from them instead of each allocating its own.
bool NacitajZBajtov(TDatabaza& db, std::string&& bajty, TNenacitaneZaznamy* nenacitane = nullptr);

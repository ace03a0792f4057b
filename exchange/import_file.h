#pragma once

#include <cstdint>
#include <string>

// Every import reads one file the user chose, and nothing else: no address
// it names is ever fetched.

// Larger files are refused before a byte of them is read.
inline constexpr std::uint64_t NajvacsiSuborNaImport = std::uint64_t{50} << 20;

struct TSuborNaImport {
    // The file's bytes; empty when it could not be read.
    std::string Obsah;
    // Empty when read; otherwise the message for the user, in Slovak.
    std::string Chyba;
};

// Reads the file at `cesta` for an import: refused when larger than
// NajvacsiSuborNaImport ("Súbor je príliš veľký na import."), and the
// system's reason when it cannot be read.
TSuborNaImport PrecitajSuborNaImport(const std::string& cesta);

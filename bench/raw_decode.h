#pragma once

// The floor under reading a database file: read its bytes as the reader
// does and decode every byte-counted text into a std::string, building no
// record; the extra block's recipes too, when the file has them. Every
// reading figure is measured against this.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

struct TDekodovane {
    std::size_t textov = 0;
    std::size_t bajtov = 0;
    // A byte of every text, so that no copy can be left out.
    uint32_t kontrola = 0;
};

// Walks the file's fields; throws std::runtime_error when the bytes are not
// a whole database file.
TDekodovane DekodujTexty(std::span<const uint8_t> bajty);

// Reads the file at `cesta` and decodes it.
TDekodovane PrecitajADekoduj(const std::string& cesta);

#pragma once

#include <cstdint>
#include <span>
#include <string>

class TDatabaza;
class TJedlo;

// The database file's extra data: one optional block after the last meal,
// for what the first format has no room for. It is "ZVEX", the block's
// format 1, the number of sections, then each section: a 4-byte tag, its
// byte count and its bytes. A reader of the first format stops before it.
//
// The sections this program knows are written in the order they were
// defined ("RCPT", the recipes: recipe_section.h; "ODDL", the order of the
// shop's sections: shop_order_section.h; "VARE", the days the meals were last
// cooked: cooked_section.h; "PLAN", the kept week: plan_section.h), each only
// when it holds
// something, and the block only when a section does, so a database that uses
// none of it is written byte for byte as in the first format. Sections of
// tags it does not know are kept as they were read (TDatabaza::NeznameSekcie)
// and written after the known ones.

enum class TDoplnkySuboru {
    // The bytes after the meals do not begin with the block's tag and format:
    // there is nothing this program reads there.
    Ziadne,
    Precitane,
    // A count or a text runs past the end, or a value is out of its range:
    // nothing of the block is applied.
    Poskodene,
};

// Reads the block from the bytes after the last meal, which the database
// keeps: its texts are lent from them. The block is checked whole before
// anything of it is applied to the meals just read.
TDoplnkySuboru CitajDoplnky(TDatabaza& db, std::span<const char> bajty);

// What the block holds for a database, gathered meal by meal in a walk that
// visits every meal anyway: the size of the file and its writing.
class TObsahDoplnkov {
public:
    void Pridaj(const TJedlo& jedlo);

    // The bytes of the block; 0 when there is none.
    uint64_t Velkost(const TDatabaza& db) const;
    // Appends the block to `obsah`; nothing when there is none. False when a
    // section is too long for its 32-bit byte count.
    bool Zapis(const TDatabaza& db, std::string& obsah) const;

private:
    int64_t receptov_ = 0;
    uint64_t bajtovReceptov_ = 0;
    int64_t vareni_ = 0;
    uint64_t bajtovVareni_ = 0;
};

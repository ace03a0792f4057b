#pragma once

#include "core/text_arena.h"
#include "exchange/import_result.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TDatabaza;

// Foods or meals from a table a spreadsheet wrote, known by the header:
// Názov, Kategória, Množstvo, Jednotka, Obrázok for foods (a name and a unit
// at least), Názov, Kategória, Potraviny, Porcie, Postup, Obrázok for meals
// (a name and the ingredients at least), in any order, with or without
// accents, or in English (Name, Category, Quantity, Unit, Picture,
// Ingredients, Servings, Method); other columns are passed over. The
// separator is found from the header (csv_table.h), a byte-order mark may
// come first.

enum class TDruhTabulky { Ziadna, Potraviny, Jedla };

// The texts of a row are kept by its table (TTabulkaNaImport::Texty).
struct TPotravinaZTabulky {
    std::size_t Riadok = 0;
    std::string_view Nazov;
    std::string_view SkladanyNazov;
    std::string_view Kategoria;
    int32_t Mnozstvo = 0;
    std::string_view Jednotka;
    std::string_view Obrazok;
};

struct TJedloZTabulky {
    std::size_t Riadok = 0;
    std::string_view Nazov;
    std::string_view SkladanyNazov;
    std::string_view Kategoria;
    // In the database's own form, every item read.
    std::string_view Potraviny;
    int Porcie = 0;
    std::string_view Postup;
    std::string_view Obrazok;
};

// A table read and checked, ready to be compared with a database and
// imported into it. Names and categories are composed and without direction
// controls (typed_text.h); quantities with a decimal comma are whole in a
// smaller unit, as in the food editor ("0,5" with "l" is 5 dl).
struct TTabulkaNaImport {
    TDruhTabulky Druh = TDruhTabulky::Ziadna;
    // Only the rows that could be read, in the table's order.
    std::vector<TPotravinaZTabulky> Potraviny;
    std::vector<TJedloZTabulky> Jedla;
    // Every row that could not be read, with its number and why.
    std::vector<TChybaRiadku> Chyby;
    // Why the table cannot be imported at all; then it has no rows.
    std::string Chyba;
    // The texts of the rows, in a few large blocks rather than a block each:
    // a table of 100,000 rows is read and freed that much sooner. They stay
    // where they are when the table is moved; a table is not copied.
    std::unique_ptr<TPamatTextov> Texty = std::make_unique<TPamatTextov>();
};

TTabulkaNaImport PrecitajTabulku(std::string_view bajty);

// What importing the table would do to the database, without changing it:
// the rows added, and those whose name folds like one of ours, replaced or
// kept by `nahradit`.
TImport NahladImportu(const TDatabaza& databaza, const TTabulkaNaImport& tabulka, bool nahradit);

// Imports the rows that could be read as one undo step (none when nothing
// changed): new names are added, names that fold like ours replace our
// records when `nahradit` is set and leave them alone otherwise. Missing
// ingredients of a meal become foods as when a meal is added in its editor.
TImport ImportujTabulku(TDatabaza& databaza, const TTabulkaNaImport& tabulka, bool nahradit);
// Reads the bytes and imports them; nothing changes when the header is not
// known or the bytes are no table.
TImport ImportujCsv(TDatabaza& databaza, std::string_view bajty, bool nahradit);

#pragma once

#include "exchange/import_result.h"

#include <memory>
#include <string>
#include <vector>

class TDatabaza;
class TJedlo;
class TPotravina;

// Records taken over from another database: a friend's recipes, a copy kept
// elsewhere.

// What to take from the other database, and how.
struct TVyberImportu {
    // Records of the other database.
    std::vector<const TJedlo*> Jedla;
    std::vector<const TPotravina*> Potraviny;
    // A record whose name folds like one of ours replaces ours; otherwise
    // ours stays and the other is passed over.
    bool Nahradit = false;
    // Foods come with the other database's stock; otherwise a new food has 0
    // in its unit and a replaced one keeps our quantity and unit.
    bool SMnozstvami = false;
    // Each ingredient of an imported meal that we have no food of comes as
    // a food with 0, with the other database's category and unit when it has
    // that food.
    bool PridatPotrebne = true;
};

// Imports the chosen records as one undo step named after the other
// database ("import z databázy Domov"): names, categories, ingredients,
// portions and methods. Each imported record's picture is copied from the
// other database's picture folder into ours under a free name; a picture
// that cannot be copied (no file, no picture folder of ours) is left out and
// counted.
struct TImportZDatabazy : TImport {
    std::size_t VynechaneObrazky = 0;
};
TImportZDatabazy ImportujZDatabazy(TDatabaza& nasa, const TDatabaza& ina, const TVyberImportu& vyber);

// The other database read from its file as the program opens one, its
// picture folder set from the path; nothing, with the message in `chyba`,
// when the file is too large, cannot be read or is no database file.
std::unique_ptr<TDatabaza> PrecitajInuDatabazu(const std::string& cesta, std::string& chyba);

#include "stock_check.h"

#include "database.h"
#include "ingredients.h"

bool MaDostatokPotravin(const TDatabaza& databaza, const TPotravina* potraviny) {
    // The folded-name index finds the one food that can match; walking the
    // food chain per ingredient would make a full meal list quadratic.
    for (const TPotravina* potreba = potraviny; potreba; potreba = potreba->Dalsi) {
        const TPotravina* zasoba = databaza.NajdiPotravinu(potreba->SkladanyNazov());
        if (!zasoba || !JeDostatok(*zasoba, *potreba))
            return false;
    }
    return true;
}

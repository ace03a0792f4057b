#pragma once

#include "core/database.h"
#include "core/folding.h"

#include <string>
#include <string_view>

// Finds the meals that the entries of an extra-block section name. The
// entries come in chain order, mostly one for each meal in turn, and hold
// their meal's name byte for byte as the meal entry does: the meal after the
// last one found is tried first, as written and then folded, before the
// name index.
class THladacJedalVPoradi {
public:
    explicit THladacJedalVPoradi(const TDatabaza& databaza) : databaza_(databaza), dalsie_(databaza.PrveJedlo()) {}

    // The meal whose name folds like `nazov`, or nullptr.
    TJedlo* Najdi(std::string_view nazov) {
        TJedlo* jedlo = dalsie_ && dalsie_->Nazov == nazov ? dalsie_ : nullptr;
        if (!jedlo) {
            SkladajDo(nazov, skladany_);
            jedlo = dalsie_ && dalsie_->SkladanyNazov() == skladany_ ? dalsie_ : databaza_.NajdiJedlo(skladany_);
        }
        if (jedlo)
            dalsie_ = jedlo->Dalsi;
        return jedlo;
    }

private:
    const TDatabaza& databaza_;
    TJedlo* dalsie_;
    std::string skladany_;
};

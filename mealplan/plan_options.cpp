#include "plan_options.h"

#include "random_source.h"

#include "core/cooking_day.h"
#include "core/database.h"
#include "core/stock_check.h"

#include <algorithm>
#include <memory>
#include <span>

namespace {

size_t tah(TNahoda& nahoda, size_t n) {
    return static_cast<size_t>(nahoda.Cislo(static_cast<int32_t>(n)));
}

// Takes the r-th meal out of the group, keeping the rest in chain order. A
// plan has at most a few dozen slots, so the linear erase costs no more than
// gathering the candidates did.
const TJedlo* vyber(std::vector<const TJedlo*>& skupina, TNahoda& nahoda) {
    const auto poloha = skupina.begin() + static_cast<std::ptrdiff_t>(tah(nahoda, skupina.size()));
    const TJedlo* jedlo = *poloha;
    skupina.erase(poloha);
    return jedlo;
}

} // namespace

TKandidatiChodu PripravKandidatov(const TDatabaza& databaza, std::vector<const TJedlo*> kandidati,
                                  const TVolbyListka& volby) {
    if (volby.vynechatDni > 0) {
        const int32_t dnes = volby.dnes > 0 ? volby.dnes : DnesnyDen();
        const int32_t odDna = PosunDen(dnes, -std::min(volby.vynechatDni, NajviacVynechanychDni));
        // A day after today, which only a clock set back gives, counts as
        // lately too.
        const auto nedavno = [odDna](const TJedlo* j) { return j->NaposledyVarene >= odDna; };
        if (!std::all_of(kandidati.begin(), kandidati.end(), nedavno))
            std::erase_if(kandidati, nedavno);
    }
    TKandidatiChodu k;
    if (!volby.najprvZoDoma || kandidati.empty()) {
        k.Potom = std::move(kandidati);
        return k;
    }
    // The meal list has usually just marked every meal it shows, and a plan
    // drawn again finds its own marks: only what changed since is checked.
    const auto pokryte = std::make_unique<bool[]>(kandidati.size());
    MozuSaUvarit(databaza, kandidati, std::span<bool>(pokryte.get(), kandidati.size()));
    for (size_t i = 0; i < kandidati.size(); ++i)
        (pokryte[i] ? k.Najprv : k.Potom).push_back(kandidati[i]);
    return k;
}

TZasobnikJedal::TZasobnikJedal(TKandidatiChodu kandidati, bool bezOpakovania)
    : kandidati_(std::move(kandidati)), bezOpakovania_(bezOpakovania) {}

void TZasobnikJedal::Pouzi(const TJedlo* jedlo) {
    if (!bezOpakovania_)
        return;
    if (!zacate_) {
        nepouzite_ = {kandidati_.Najprv, kandidati_.Potom};
        zacate_ = true;
    }
    for (std::vector<const TJedlo*>* s : {&nepouzite_.Najprv, &nepouzite_.Potom})
        if (const auto it = std::find(s->begin(), s->end(), jedlo); it != s->end())
            s->erase(it);
}

const TJedlo* TZasobnikJedal::Vyber(TNahoda& nahoda) {
    if (!bezOpakovania_) {
        const std::vector<const TJedlo*>& s = kandidati_.Najprv.empty() ? kandidati_.Potom : kandidati_.Najprv;
        return s[tah(nahoda, s.size())];
    }
    // Started over only when a draw finds nothing left, so the meal last
    // used may come up again first in the next round.
    if (!zacate_ || (nepouzite_.Najprv.empty() && nepouzite_.Potom.empty())) {
        nepouzite_ = {kandidati_.Najprv, kandidati_.Potom};
        zacate_ = true;
    }
    return vyber(nepouzite_.Najprv.empty() ? nepouzite_.Potom : nepouzite_.Najprv, nahoda);
}

#include "exchange/database_merge.h"

#include "core/database.h"

#include <algorithm>

namespace {

// Every folded name of the three, each once: mine's, then theirs' and the
// base's that mine lacks. `najdi` finds a record by name in a database.
template <typename T, typename Prvy, typename Najdi, typename Rovnake, typename Rozdiel>
void naplanuj(const TDatabaza* zaklad, const TDatabaza& moja, const TDatabaza& ich, Prvy prvy, Najdi najdi,
              Rovnake rovnake, std::vector<Rozdiel>& prevziat, std::vector<Rozdiel>& konflikty) {
    const auto rozhodni = [&](const T* m, const T* t, const T* b) {
        if (rovnake(m, t))
            return;
        if (rovnake(b, m))
            prevziat.push_back({m, t});
        else if (!rovnake(b, t))
            konflikty.push_back({m, t});
    };
    for (const T* m = prvy(moja); m; m = m->Dalsi)
        rozhodni(m, najdi(ich, m->SkladanyNazov()), zaklad ? najdi(*zaklad, m->SkladanyNazov()) : nullptr);
    for (const T* t = prvy(ich); t; t = t->Dalsi)
        if (!najdi(moja, t->SkladanyNazov()))
            rozhodni(nullptr, t, zaklad ? najdi(*zaklad, t->SkladanyNazov()) : nullptr);
    // A record of the base that both sides deleted needs nothing.
}

template <typename Rozdiel>
std::vector<Rozdiel> zvolene(std::vector<Rozdiel> plan, const std::vector<Rozdiel>& konflikty,
                             const std::vector<bool>& ich) {
    for (Rozdiel& r : Vybrane(konflikty, ich))
        plan.push_back(r);
    return plan;
}

// A value of the database's own by the rule of a record; a conflict keeps
// mine.
template <typename T> const T& trojcestne(const T* zaklad, const T& moje, const T& ich) {
    return zaklad && moje == *zaklad ? ich : moje;
}

// The same days with the same meals on both sides: the plan is one, only
// cooked on different computers.
bool rovnakyRozpis(const std::optional<TPlanTyzdna>& a, const std::optional<TPlanTyzdna>& b) {
    if (!a || !b || a->PrvyDen != b->PrvyDen || a->Dni.size() != b->Dni.size())
        return false;
    for (std::size_t d = 0; d < a->Dni.size(); ++d)
        for (int c = 0; c < ChodovDna; ++c)
            if (a->Dni[d][static_cast<std::size_t>(c)].Jedlo != b->Dni[d][static_cast<std::size_t>(c)].Jedlo)
                return false;
    return true;
}

} // namespace

TPlanZlucenia NaplanujZlucenie(const TDatabaza* zaklad, const TDatabaza& moja, const TDatabaza& ich) {
    TPlanZlucenia plan;
    naplanuj<TPotravina>(
        zaklad, moja, ich, [](const TDatabaza& d) { return d.PrvaPotravina(); },
        [](const TDatabaza& d, std::string_view n) -> const TPotravina* { return d.NajdiPotravinu(n); },
        [](const TPotravina* a, const TPotravina* b) { return RovnakePotraviny(a, b); }, plan.Potraviny,
        plan.KonfliktyPotravin);
    naplanuj<TJedlo>(
        zaklad, moja, ich, [](const TDatabaza& d) { return d.PrveJedlo(); },
        [](const TDatabaza& d, std::string_view n) -> const TJedlo* { return d.NajdiJedlo(n); },
        [](const TJedlo* a, const TJedlo* b) { return RovnakeJedla(a, b); }, plan.Jedla, plan.KonfliktyJedal);
    return plan;
}

TPrevzatie Zluc(TDatabaza& moja, const TDatabaza* zaklad, const TDatabaza& ich, const TPlanZlucenia& plan,
                const std::vector<bool>& ichPotraviny, const std::vector<bool>& ichJedla, std::string_view popis) {
    TDatabaza::TSkupinaZmien skupina(moja, std::string(popis));
    const TPrevzatie prevzatie =
        PrevezmiRozdiely(moja, ich, zvolene(plan.Potraviny, plan.KonfliktyPotravin, ichPotraviny),
                         zvolene(plan.Jedla, plan.KonfliktyJedal, ichJedla));
    moja.PremenujDatabazu(trojcestne(zaklad ? &zaklad->Nazov : nullptr, moja.Nazov, ich.Nazov));
    moja.NastavPoradieOddeleni(
        trojcestne(zaklad ? &zaklad->PoradieOddeleni() : nullptr, moja.PoradieOddeleni(), ich.PoradieOddeleni()));
    for (const TJedlo* j = moja.PrveJedlo(); j; j = j->Dalsi)
        if (const TJedlo* jeho = ich.NajdiJedlo(j->SkladanyNazov()); jeho && jeho->NaposledyVarene > j->NaposledyVarene)
            moja.NastavNaposledyVarene(*j, jeho->NaposledyVarene);
    // The kept week: one plan cooked on two computers keeps every slot either
    // of them cooked, as the days above do; a plan kept anew on one side
    // follows the rule of a record, a conflict keeping mine.
    if (rovnakyRozpis(moja.PlanTyzdna(), ich.PlanTyzdna())) {
        const TPlanTyzdna& jeho = *ich.PlanTyzdna();
        for (std::size_t d = 0; d < jeho.Dni.size(); ++d)
            for (int c = 0; c < ChodovDna; ++c)
                if (jeho.Dni[d][static_cast<std::size_t>(c)].Hotovo)
                    moja.OznacChodPlanu(d, c, true);
    } else {
        moja.NastavPlanTyzdna(
            trojcestne(zaklad ? &zaklad->PlanTyzdna() : nullptr, moja.PlanTyzdna(), ich.PlanTyzdna()));
    }
    return prevzatie;
}

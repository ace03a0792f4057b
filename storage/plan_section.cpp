/*
 * Reads and writes a database's week plan as a block: the first day, the count of days, then for
 * each slot of each day its meal name and a done flag. citaj accepts a block only when every field
 * is in range and no byte is left over. JePlanCely only checks this, PouziPlan makes the result
 * the database's plan, and VelkostPlanu gives the byte size that ZapisPlan appends.
 */
#include "storage/plan_section.h"

#include "core/cooking_day.h"
#include "core/database.h"
#include "core/week_plan.h"
#include "storage/block_fields.h"

#include <limits>

namespace {

// A slot with no meal: the empty name's count and the flag.
constexpr std::size_t NajmensiChod = 2 * 4;

bool citaj(std::span<const char> obsah, TPlanTyzdna& plan) {
    TCitacBloku c(obsah);
    int32_t dni = 0;
    if (!c.Cislo(plan.PrvyDen) || !JePlatnyDen(plan.PrvyDen) || !c.Pocet(dni, ChodovDna * NajmensiChod) || dni < 1 ||
        dni > NajviacDniPlanu || !JePlatnyDen(PosunDen(plan.PrvyDen, dni - 1)))
        return false;
    plan.Dni.resize(static_cast<std::size_t>(dni));
    for (auto& den : plan.Dni)
        for (TChodPlanu& chod : den) {
            std::string_view nazov;
            int32_t hotovo = 0;
            if (!c.Text(std::numeric_limits<int32_t>::max(), nazov) || !c.Cislo(hotovo) || hotovo < 0 || hotovo > 1 ||
                (nazov.empty() && hotovo != 0))
                return false;
            chod.Jedlo = nazov;
            chod.Hotovo = hotovo == 1;
        }
    return c.Zostava() == 0;
}

} // namespace

uint64_t VelkostPlanu(const TDatabaza& db) {
    const auto& plan = db.PlanTyzdna();
    if (!plan || plan->Dni.empty())
        return 0;
    // The first day and the day count take four bytes each; each slot then adds its name's bytes
    // to NajmensiChod, so a slot naming a five-byte meal takes 13 bytes.
    uint64_t v = 2 * 4;
    for (const auto& den : plan->Dni)
        for (const TChodPlanu& chod : den)
            v += NajmensiChod + chod.Jedlo.size();
    return v;
}

bool JePlanCely(std::span<const char> obsah) {
    TPlanTyzdna plan;
    return citaj(obsah, plan);
}

void PouziPlan(TDatabaza& db, std::span<const char> obsah) {
    TPlanTyzdna plan;
    if (citaj(obsah, plan))
        db.NastavPlanTyzdnaZoSuboru(std::move(plan));
}

void ZapisPlan(const TDatabaza& db, std::string& obsah) {
    const TPlanTyzdna& plan = *db.PlanTyzdna();
    PripojCislo(obsah, plan.PrvyDen);
    PripojCislo(obsah, static_cast<int32_t>(plan.Dni.size()));
    for (const auto& den : plan.Dni)
        for (const TChodPlanu& chod : den) {
            PripojText(obsah, chod.Jedlo);
            PripojCislo(obsah, chod.Hotovo ? 1 : 0);
        }
}

/*
 * Turns a meal-plan text into a kept week plan, and a kept plan back into slot lines. PlanZListka
 * walks the text line by line. It uses day headings and the slot labels of slot_labels.h to place
 * each named meal in a day and slot, with names matched against the database.
 * ListokZostavajucichDni writes the unticked slots from a given day on, in the same label-and-name
 * form the plan text uses.
 */
#include "kept_plan.h"

#include "slot_labels.h"

#include "core/database.h"
#include "core/folding.h"
#include "core/ingredients.h"

#include <algorithm>
#include <cctype>

namespace {

// Counts the leading digits, then needs exactly ". deň" after them: "12. deň" matches, while ".
// deň" with no digits and "3. deň x" do not.
bool jeNadpisDna(std::string_view riadok) {
    const std::size_t cislice = std::find_if(riadok.begin(), riadok.end(),
                                             [](char z) { return !std::isdigit(static_cast<unsigned char>(z)); }) -
                                riadok.begin();
    return cislice > 0 && riadok.substr(cislice) == ". deň";
}

// The meal's own name for the rest of a slot line, as the shopping list
// finds it; else the text trimmed.
std::string nazovJedla(const TDatabaza& databaza, std::string_view nazov) {
    // The text is tried as it stands first, then trimmed; both lookups use the name without
    // diacritics.
    if (const TJedlo* jedlo = databaza.NajdiJedlo(BezDiakritiky(nazov)))
        return jedlo->Nazov;
    std::string orezany = OrezBiele(nazov);
    if (const TJedlo* jedlo = databaza.NajdiJedlo(BezDiakritiky(orezany)))
        return jedlo->Nazov;
    return orezany;
}

} // namespace

std::optional<TPlanTyzdna> PlanZListka(const TDatabaza& databaza, std::string_view text, int32_t prvyDen) {
    TPlanTyzdna plan{prvyDen, {}};
    // Days up to and with the last one that names a meal.
    std::size_t dniSJedlom = 0;
    // Starts true, so the first slot line opens day one even when no heading comes before it.
    bool novyDen = true;
    while (!text.empty()) {
        const std::size_t lf = text.find('\n');
        std::string_view riadok = text.substr(0, lf);
        text = lf == std::string_view::npos ? std::string_view() : text.substr(lf + 1);
        if (riadok.ends_with('\r'))
            riadok.remove_suffix(1);
        if (jeNadpisDna(riadok)) {
            novyDen = true;
            continue;
        }
        const auto popis = std::find_if(PopisyChodov.begin(), PopisyChodov.end(),
                                        [&](std::string_view p) { return riadok.starts_with(p); });
        if (popis == PopisyChodov.end())
            continue;
        const auto chod = static_cast<std::size_t>(popis - PopisyChodov.begin());
        // A second line for a slot that is already filled opens a new day, so two lunch lines with
        // no heading between them give two days.
        if (novyDen || !plan.Dni.back()[chod].Jedlo.empty()) {
            // The whole text is refused, not cut, once it would need more days than
            // NajviacDniPlanu.
            if (plan.Dni.size() == static_cast<std::size_t>(NajviacDniPlanu))
                return std::nullopt;
            plan.Dni.emplace_back();
            novyDen = false;
        }
        std::string nazov = nazovJedla(databaza, riadok.substr(popis->size()));
        // An empty name keeps the day it opened but does not raise dniSJedlom, so trailing days
        // without meals are cut by the resize below.
        if (nazov.empty())
            continue;
        plan.Dni.back()[chod].Jedlo = std::move(nazov);
        dniSJedlom = plan.Dni.size();
    }
    if (dniSJedlom == 0)
        return std::nullopt;
    plan.Dni.resize(dniSJedlom);
    return plan;
}

std::string ListokZostavajucichDni(const TPlanTyzdna& plan, int32_t dnes) {
    std::string text;
    for (std::size_t d = 0; d < plan.Dni.size(); ++d) {
        // Days dated before dnes are skipped, so a plan whose last day has passed gives an empty
        // text.
        if (plan.Den(d) < dnes)
            continue;
        for (std::size_t c = 0; c < ChodovDna; ++c) {
            const TChodPlanu& chod = plan.Dni[d][c];
            if (chod.Hotovo || chod.Jedlo.empty())
                continue;
            // LF goes only between lines, never after the last one.
            if (!text.empty())
                text += '\n';
            text += PopisyChodov[c];
            text += chod.Jedlo;
        }
    }
    return text;
}

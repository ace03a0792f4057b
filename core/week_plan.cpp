/*
 * Builds the heading for a plan day and finds the slot that cooking a meal should tick.
 * ChodNaOznacenie walks the days in order and compares folded names.
 */
#include "week_plan.h"

#include "cooking_day.h"
#include "folding.h"

std::string NadpisDnaPlanu(int32_t den) {
    static constexpr std::array<std::string_view, 7> dni = {"Pondelok", "Utorok", "Streda", "Štvrtok",
                                                            "Piatok",   "Sobota", "Nedeľa"};
    // den is YYYYMMDD, so den % 100 is the day and den / 100 % 100 is the month. Both are written
    // without a leading zero.
    return std::string(dni[static_cast<std::size_t>(DenVTyzdni(den))]) + ' ' + std::to_string(den % 100) + ". " +
           std::to_string(den / 100 % 100) + '.';
}

int32_t TPlanTyzdna::Den(std::size_t poradie) const {
    return PosunDen(PrvyDen, static_cast<int>(poradie));
}

std::optional<TMiestoChodu> ChodNaOznacenie(const TPlanTyzdna& plan, std::string_view nazovJedla, int32_t dnes) {
    const std::string hladany = BezDiakritiky(nazovJedla);
    std::optional<TMiestoChodu> dnesAleboSkor, neskor;
    std::string skladany;
    // The outer loop ends as soon as a slot dated today or before is found, so the earliest such
    // slot wins.
    for (std::size_t d = 0; d < plan.Dni.size() && !dnesAleboSkor; ++d) {
        const bool buduci = plan.Den(d) > dnes;
        // A future day after one that already gave a later match cannot give an earlier one, so
        // the search stops.
        if (buduci && neskor)
            break;
        for (int c = 0; c < ChodovDna; ++c) {
            const TChodPlanu& chod = plan.Dni[d][static_cast<std::size_t>(c)];
            if (chod.Hotovo || chod.Jedlo.empty())
                continue;
            // The one buffer is reused for every slot's folded name.
            SkladajDo(chod.Jedlo, skladany);
            if (skladany != hladany)
                continue;
            (buduci ? neskor : dnesAleboSkor) = TMiestoChodu{d, c};
            break;
        }
    }
    return dnesAleboSkor ? dnesAleboSkor : neskor;
}

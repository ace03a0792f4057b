/*
 * Writes quantities in the largest whole unit of their family and applies the cooking of a meal to
 * the stock. uvar sums the meal's needs, scales them for portions and subtracts each from the food
 * with the same folded name and unit family. It then records the cooking day and ticks a plan
 * slot, all inside one TSkupinaZmien, so everything it changes forms one undo step.
 */
#include "stock_changes.h"

#include "cooking_day.h"
#include "database.h"
#include "history_texts.h"
#include "ingredients.h"
#include "meal_needs.h"
#include "portions.h"
#include "records.h"
#include "shown_names.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

TMnozstvoVJednotke VNajvacsejJednotke(int64_t mnozstvo, TRodinaJednotiek rodina, int64_t najviacNasobok) {
    // The table lists each family from its largest unit down to its smallest,
    // whose factor 1 keeps every quantity whole and is always allowed.
    std::string_view najmensia;
    // The optional is read unchecked, so every unit of the table must have a family. najmensia
    // ends as the family's last, smallest unit.
    for (std::string_view jednotka : JednotkyMnozstva) {
        const TJednotkaVRodine j = *RodinaJednotky(jednotka);
        if (j.Rodina != rodina)
            continue;
        najmensia = jednotka;
        if (j.Nasobok <= najviacNasobok && mnozstvo % j.Nasobok == 0)
            return {mnozstvo / j.Nasobok, jednotka};
    }
    return {mnozstvo, najmensia};
}

std::string TextMnozstva(int64_t mnozstvo, TRodinaJednotiek rodina) {
    const TMnozstvoVJednotke m = VNajvacsejJednotke(mnozstvo, rodina, std::numeric_limits<int64_t>::max());
    std::string text = std::to_string(m.Mnozstvo);
    text += ' ';
    text += m.Jednotka;
    return text;
}

namespace {

TZmenaZasob uvar(TDatabaza& databaza, const TJedlo& jedlo, int porcie, int dnes, std::optional<TMiestoChodu> chod) {
    TZmenaZasob zmena;
    std::vector<TPotrebaJedla> potreby = PotrebyJedla(jedlo.Potraviny);
    const bool naPorcie = porcie > 0 && jedlo.Porcie > 0;
    // The group lives to the end of the function, so the food edits, the cooking day and the plan
    // tick below fall into one step. The step names portions only when both counts are above 0.
    TDatabaza::TSkupinaZmien skupina(databaza, PopisVareniaJedal(1, jedlo.Nazov, naPorcie ? porcie : 0));
    for (TPotrebaJedla& potreba : potreby) {
        potreba.Mnozstvo = NaPorcie(potreba.Mnozstvo, porcie, jedlo.Porcie);
        if (potreba.Mnozstvo <= 0)
            continue;
        TPotravina* zasoba = databaza.NajdiPotravinu(potreba.Skladany);
        const auto j = zasoba ? RodinaJednotky(zasoba->JednotkaMn) : std::nullopt;
        std::optional<TMnozstvoVJednotke> nove;
        if (j && j->Rodina == potreba.Rodina) {
            const int64_t mame = std::max<int64_t>(zasoba->Mnozstvo, 0) * j->Nasobok;
            // The new amount may not be in a unit larger than the food's own. For example, 2 kg
            // less 150 g is 1850 g, which kg does not keep whole, so it becomes 185 dag.
            nove = VNajvacsejJednotke(std::max<int64_t>(mame - potreba.Mnozstvo, 0), potreba.Rodina, j->Nasobok);
            if (nove->Mnozstvo > std::numeric_limits<int32_t>::max())
                nove.reset();
        }
        if (!nove) {
            // When no food has the name, the need is named by its first ingredient.
            zmena.Vynechane.push_back(NazovDoSpravy(zasoba ? zasoba->Nazov : potreba.Prva->Nazov) + " " +
                                      TextMnozstva(potreba.Mnozstvo, potreba.Rodina));
            continue;
        }
        const int32_t mnozstvo = static_cast<int32_t>(nove->Mnozstvo);
        const std::string jednotka(nove->Jednotka);
        // An amount that is already right is left alone, so no edit is recorded and Zmenene stays
        // false.
        if (mnozstvo == zasoba->Mnozstvo && jednotka == zasoba->JednotkaMn)
            continue;
        // Copies: the edit takes the record's own fields by reference.
        const std::string nazov = zasoba->Nazov, kategoria = zasoba->Kategoria, obrazok = zasoba->Obrazok;
        databaza.UpravPotravinu(*zasoba, nazov, kategoria, mnozstvo, jednotka, obrazok);
        zmena.Zmenene = true;
    }
    const int32_t den = dnes > 0 ? dnes : DnesnyDen();
    databaza.NastavNaposledyVarene(jedlo, den);
    // A slot given by UvarChodPlanu is ticked as it is. Otherwise the kept plan is searched for
    // the meal on that day.
    if (!chod && databaza.PlanTyzdna())
        chod = ChodNaOznacenie(*databaza.PlanTyzdna(), jedlo.Nazov, den);
    if (chod)
        databaza.OznacChodPlanu(chod->Den, chod->Chod, true);
    return zmena;
}

} // namespace

TZmenaZasob UvarJedlo(TDatabaza& databaza, const TJedlo& jedlo, int porcie, int dnes) {
    return uvar(databaza, jedlo, porcie, dnes, std::nullopt);
}

TZmenaZasob UvarChodPlanu(TDatabaza& databaza, const TJedlo& jedlo, TMiestoChodu chod, int porcie, int dnes) {
    return uvar(databaza, jedlo, porcie, dnes, chod);
}

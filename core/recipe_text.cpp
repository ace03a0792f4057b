/*
 * Builds a meal's recipe texts. PotravinyReceptu scales each ingredient line to the asked
 * portions, then gathers the scaled quantities by folded name into owned ingredient lists in the
 * smallest unit of their family. It asks MaDostatokPotravin once per list and gives every line the
 * mark of its list. TextRiadku and TextReceptu only join those lines into the shown text.
 */
#include "recipe_text.h"

#include "database.h"
#include "ingredients.h"
#include "portions.h"
#include "stock_check.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <unordered_map>

namespace {

// The quantity an ingredient of the stock check holds; beyond 32 bits it is
// beyond any stock in its smallest unit as well.
int32_t do32Bitov(int64_t mnozstvo) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(mnozstvo, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace

std::vector<TRiadokPotraviny> PotravinyReceptu(const TDatabaza& databaza, const TJedlo& jedlo, int porcie) {
    std::vector<TRiadokPotraviny> riadky;
    // The lines of each food, by its folded name, each group a list of its
    // own for the stock check, in the smallest unit of its family.
    std::unordered_map<std::string, size_t> skupinaPodlaNazvu;
    std::vector<TVlastnenyZoznamPotravin> skupiny;
    std::vector<TPotravina*> posledne;
    std::vector<size_t> skupinaRiadku;
    std::string pomocny;
    for (const TPotravina* p = jedlo.Potraviny; p; p = p->Dalsi) {
        // The line shows the quantity in the unit MnozstvoNaPorcie chose, which can differ from
        // the written unit.
        const TMnozstvoVJednotke m = MnozstvoNaPorcie(p->Mnozstvo, p->JednotkaMn, porcie, jedlo.Porcie);
        riadky.push_back({std::string(p->Nazov) + ' ' + std::to_string(m.Mnozstvo) + ' ' + std::string(m.Jednotka)});

        const TMnozstvoVJednotke potreba = VNajmensejJednotke(m.Mnozstvo, m.Jednotka);
        TVlastnenyZoznamPotravin polozka(new TPotravina(TPotravina::TPolozkaJedla{}, std::string_view(p->Nazov),
                                                        do32Bitov(potreba.Mnozstvo), potreba.Jednotka));
        // try_emplace stores 0 as a placeholder; only a name seen for the first time gets its real
        // group index, the size of skupiny before the push.
        const auto [it, nova] = skupinaPodlaNazvu.try_emplace(std::string(SkladanyNazovPolozky(*p, pomocny)), 0);
        if (nova) {
            it->second = skupiny.size();
            posledne.push_back(polozka.get());
            skupiny.push_back(std::move(polozka));
        } else {
            TPotravina*& posledna = posledne[it->second];
            polozka->Predosly = posledna;
            posledna->Dalsi = polozka.get();
            posledna = polozka.release();
        }
        skupinaRiadku.push_back(it->second);
    }
    // skupinaRiadku holds each line's group index in line order, so each group's single result is
    // spread back to its lines.
    std::vector<bool> pokryte(skupiny.size());
    for (size_t s = 0; s < skupiny.size(); ++s)
        pokryte[s] = MaDostatokPotravin(databaza, skupiny[s].get());
    for (size_t r = 0; r < riadky.size(); ++r)
        riadky[r].Chyba = !pokryte[skupinaRiadku[r]];
    return riadky;
}

std::string TextRiadku(const TRiadokPotraviny& riadok) {
    return riadok.Chyba ? riadok.Text + " !!!" : riadok.Text;
}

std::string TextReceptu(const TJedlo& jedlo, int porcie, const std::vector<TRiadokPotraviny>& potraviny) {
    std::string text;
    if (jedlo.Porcie > 0)
        text += "Porcie: " + std::to_string(porcie) + "\n\n";
    text += "Potraviny:";
    for (const TRiadokPotraviny& r : potraviny)
        text += '\n' + TextRiadku(r);
    if (!jedlo.Postup.empty())
        text += "\n\nPostup:\n" + std::string(jedlo.Postup);
    return text;
}

/*
 * Reads a meal-plan text back into the meals it names. PrecitajJedalnyListok cuts the text into
 * lines and hands each one to a single Citac, which writes into the caller's TJedlaListka. The
 * Citac's map and set span all the lines, so each meal and each folded unknown name gets one entry
 * however many lines name it.
 */
#include "plan_meals.h"

#include "slot_labels.h"

#include "core/database.h"
#include "core/folding.h"
#include "core/ingredients.h"

#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace {

// The rest of a slot line after its label; nothing for any other line.
std::optional<std::string_view> NazovZRiadku(std::string_view riadok) {
    for (std::string_view popis : PopisyChodov)
        if (riadok.starts_with(popis))
            return riadok.substr(popis.size());
    return std::nullopt;
}

class Citac {
public:
    Citac(const TDatabaza& databaza, TJedlaListka& listok) : databaza_(databaza), listok_(listok) {}

    void Riadok(std::string_view riadok) {
        const auto nazov = NazovZRiadku(riadok);
        if (!nazov || nazov->empty())
            return;
        // One index lookup per line, never a walk of the meal chain.
        if (const TJedlo* jedlo = databaza_.NajdiJedlo(BezDiakritiky(*nazov))) {
            zapocitaj(jedlo);
            return;
        }
        std::string orezany = OrezBiele(*nazov);
        if (orezany.empty())
            return;
        std::string skladany = BezDiakritiky(orezany);
        // The trimmed retry runs only when trimming removed something; otherwise the first lookup
        // already tried this exact folded name.
        if (orezany.size() != nazov->size())
            if (const TJedlo* jedlo = databaza_.NajdiJedlo(skladany)) {
                zapocitaj(jedlo);
                return;
            }
        // Unknown names are deduplicated by folded name but stored as the first trimmed spelling
        // met, so "Guláš" followed by "gulas" lists only "Guláš".
        if (nenajdene_.insert(std::move(skladany)).second)
            listok_.Nenajdene.push_back(std::move(orezany));
    }

private:
    void zapocitaj(const TJedlo* jedlo) {
        // The map gives the meal's index in Najdene, adding it with count 0 the first time it is
        // seen, so the increment below counts every line, the first one included.
        const auto [it, novy] = poradie_.try_emplace(jedlo, listok_.Najdene.size());
        if (novy)
            listok_.Najdene.push_back({jedlo, 0});
        ++listok_.Najdene[it->second].Pocet;
    }

    const TDatabaza& databaza_;
    TJedlaListka& listok_;
    std::unordered_map<const TJedlo*, size_t> poradie_;
    std::unordered_set<std::string> nenajdene_;
};

} // namespace

TJedlaListka PrecitajJedalnyListok(const TDatabaza& databaza, std::string_view jedalnyListok) {
    TJedlaListka listok;
    Citac citac(databaza, listok);
    for (size_t zaciatok = 0; zaciatok < jedalnyListok.size();) {
        const size_t lf = jedalnyListok.find('\n', zaciatok);
        const size_t koniec = lf == std::string_view::npos ? jedalnyListok.size() : lf;
        std::string_view riadok = jedalnyListok.substr(zaciatok, koniec - zaciatok);
        // A CR is dropped only before an LF. A CR that ends an unterminated last line stays in the
        // name and is matched only through the trimmed lookup.
        if (lf != std::string_view::npos && riadok.ends_with('\r'))
            riadok.remove_suffix(1);
        citac.Riadok(riadok);
        zaciatok = koniec + 1;
    }
    return listok;
}

/*
 * Orders the food categories into shop sections and carries that order through edits in the order
 * window. The window's list and TPoradieOddeleni both come from uzlyOddeleni, so a section's place
 * in the shopping list matches its place in the window. NovePoradieOddeleni works on name lists
 * alone and compares them folded.
 */
#include "shop_sections.h"

#include "database.h"
#include "folding.h"

#include <unordered_set>

namespace {

// The category nodes in the order of the sections.
std::vector<const TKategoria*> uzlyOddeleni(const TDatabaza& databaza) {
    std::vector<const TKategoria*> oddelenia;
    // With no order, the category list is it: one node per folded name,
    // sorted A-Z.
    if (databaza.PoradieOddeleni().empty()) {
        for (const TKategoria* k = databaza.KategoriePotravin(); k; k = k->Dalsi)
            oddelenia.push_back(k);
        return oddelenia;
    }
    std::unordered_map<std::string_view, const TKategoria*> existujuce;
    for (const TKategoria* k = databaza.KategoriePotravin(); k; k = k->Dalsi)
        existujuce.emplace(k->SkladanyNazov(), k);
    std::unordered_set<const TKategoria*> zaradene;
    std::string skladany;
    // Each ordered name is folded and matched to a node, and a name with no node is skipped.
    // zaradene keeps a node from being added twice when two ordered names fold alike.
    for (const std::string& nazov : databaza.PoradieOddeleni()) {
        SkladajDo(nazov, skladany);
        const auto it = existujuce.find(skladany);
        if (it != existujuce.end() && zaradene.insert(it->second).second)
            oddelenia.push_back(it->second);
    }
    for (const TKategoria* k = databaza.KategoriePotravin(); k; k = k->Dalsi)
        if (!zaradene.contains(k))
            oddelenia.push_back(k);
    return oddelenia;
}

} // namespace

std::vector<std::string> ZobrazeneOddelenia(const TDatabaza& databaza) {
    std::vector<std::string> oddelenia;
    for (const TKategoria* k : uzlyOddeleni(databaza))
        oddelenia.push_back(k->Nazov);
    return oddelenia;
}

std::vector<std::string> NovePoradieOddeleni(const std::vector<std::string>& stare,
                                             const std::vector<std::string>& zobrazene) {
    std::unordered_set<std::string> ukazane;
    for (const std::string& n : zobrazene)
        ukazane.insert(BezDiakritiky(n));
    // The hidden ones, each under the shown one it came after ("" for the start).
    std::unordered_map<std::string, std::vector<const std::string*>> skryteZa;
    std::string predosly;
    // Example: stare [A, X, B, Y] with zobrazene [B, A] files X under a and Y under b, giving [B,
    // Y, A, X]. A hidden name before any shown one goes under "" and leads the result.
    for (const std::string& n : stare) {
        std::string skladany = BezDiakritiky(n);
        if (ukazane.contains(skladany))
            predosly = std::move(skladany);
        else
            skryteZa[predosly].push_back(&n);
    }
    std::vector<std::string> poradie;
    poradie.reserve(stare.size() + zobrazene.size());
    const auto pripojSkryte = [&](const std::string& za) {
        if (const auto it = skryteZa.find(za); it != skryteZa.end())
            for (const std::string* n : it->second)
                poradie.push_back(*n);
    };
    pripojSkryte("");
    for (const std::string& n : zobrazene) {
        poradie.push_back(n);
        // Shown names keep the window's spelling, and hidden ones keep the spelling from stare.
        pripojSkryte(BezDiakritiky(n));
    }
    return poradie;
}

TPoradieOddeleni::TPoradieOddeleni(const TDatabaza& databaza) : oddelenia_(uzlyOddeleni(databaza)) {
    miesta_.reserve(oddelenia_.size());
    // The keys view the nodes' own names, so the nodes must outlive this object. When two nodes
    // share a name, the first keeps its place.
    for (std::size_t i = 0; i < oddelenia_.size(); ++i)
        miesta_.emplace(oddelenia_[i]->Nazov, i);
}

const std::string& TPoradieOddeleni::Nazov(std::size_t miesto) const {
    return oddelenia_[miesto]->Nazov;
}

std::size_t TPoradieOddeleni::Miesto(std::string_view kategoria) const {
    // The category is matched byte for byte, not folded. An empty or unknown category goes under
    // Ostatne.
    if (kategoria.empty())
        return Ostatne;
    const auto it = miesta_.find(kategoria);
    return it == miesta_.end() ? Ostatne : it->second;
}

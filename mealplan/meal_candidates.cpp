#include "meal_candidates.h"

#include "core/database.h"
#include "core/folding.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace {

using TestKategorie = std::function<bool(const std::string& skladana)>;

TestKategorie vKategorii(const std::string& kategoria) {
    return [hladana = BezDiakritiky(kategoria)](const std::string& skladana) { return skladana == hladana; };
}

// The same result as JeVZozname, with the list folded once instead of once
// per meal.
TestKategorie mimoKategorii(const std::vector<std::string>& kategorie) {
    std::vector<std::string> skladane;
    skladane.reserve(kategorie.size());
    for (const std::string& k : kategorie)
        skladane.push_back(BezDiakritiky(k));
    return [skladane = std::move(skladane)](const std::string& skladana) {
        return std::find(skladane.begin(), skladane.end(), skladana) == skladane.end();
    };
}

// How many meals ahead a walk starts fetching a meal's category.
constexpr int VzdialenostNacitania = 16;

} // namespace

std::vector<std::vector<const TJedlo*>> JedlaPodlaVyberov(const TDatabaza& databaza,
                                                          const std::vector<TVyberJedal>& vybery) {
    if (vybery.size() > 32)
        throw std::length_error("at most 32 selections of meals at once");
    std::vector<TestKategorie> testy;
    testy.reserve(vybery.size());
    for (const TVyberJedal& v : vybery)
        testy.push_back(v.Mimo                ? mimoKategorii(v.Kategorie)
                        : v.Kategorie.empty() ? TestKategorie([](const std::string&) { return false; })
                                              : vKategorii(v.Kategorie.front()));
    std::vector<std::vector<const TJedlo*>> jedla(vybery.size());
    // The meals share a few dozen category texts: each is folded and tested
    // once, and remembered as the selections it is in, bit by bit.
    std::unordered_map<std::string_view, uint32_t> masky;
    // A meal's category lies apart from the meal (in the text room for the
    // meals read from a file, in bytes of its own for the others): it is
    // fetched some meals ahead, so the waits overlap instead of adding up.
    const TJedlo* dopredu = databaza.PrveJedlo();
    for (int i = 0; i < VzdialenostNacitania && dopredu; ++i)
        dopredu = dopredu->Dalsi;
    for (const TJedlo* j = databaza.PrveJedlo(); j; j = j->Dalsi) {
        if (dopredu) {
            __builtin_prefetch(dopredu->Kategoria.data());
            dopredu = dopredu->Dalsi;
        }
        auto [it, nova] = masky.try_emplace(j->Kategoria, 0);
        if (nova) {
            const std::string skladana = BezDiakritiky(j->Kategoria);
            for (size_t i = 0; i < testy.size(); ++i)
                if (testy[i](skladana))
                    it->second |= uint32_t{1} << i;
        }
        for (uint32_t m = it->second; m; m &= m - 1)
            jedla[static_cast<size_t>(std::countr_zero(m))].push_back(j);
    }
    return jedla;
}

std::vector<const TJedlo*> JedlaVKategorii(const TDatabaza& databaza, const std::string& kategoria) {
    return std::move(JedlaPodlaVyberov(databaza, {{{kategoria}}}).front());
}

std::vector<const TJedlo*> JedlaMimoKategorii(const TDatabaza& databaza, const std::vector<std::string>& kategorie) {
    return std::move(JedlaPodlaVyberov(databaza, {{kategorie, true}}).front());
}

int32_t PocetJedalVKategorii(const TDatabaza& databaza, const std::string& kategoria) {
    return static_cast<int32_t>(JedlaVKategorii(databaza, kategoria).size());
}

int32_t PocetJedalMimoKategorii(const TDatabaza& databaza, const std::vector<std::string>& kategorie) {
    return static_cast<int32_t>(JedlaMimoKategorii(databaza, kategorie).size());
}

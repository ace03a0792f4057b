/*
 * Tests the database's food chain against a model. Random adds, deletes and renames are mirrored
 * in a std::map keyed by folded name, and after each step the chain must list the map's names in
 * the map's order, link both ways, and find each record by its folded key. A second test compares
 * the batch lookup NajdiPotraviny with NajdiPotravinu called one name at a time, first in a full
 * database and then in an empty one.
 */
#include "chain_helpers.h"
#include "core/folding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

namespace {

// Random adds, deletes and renames of foods against a plain ordered map of
// folded names: the chain must stay sorted, linked both ways and findable by
// name through every change. Each round starts empty and first adds a sorted
// batch, which only ever appends (the way a file is read), before records go
// anywhere.
TEST(ChainOrder, StaysSortedThroughRandomChanges) {
    // A fixed seed, so every run makes the same names and steps.
    std::mt19937 nahoda(11);
    // Upper case, accented letters and a blank produce names that differ yet may fold alike, which
    // exercises the duplicate checks.
    const char* pismena[] = {"a", "B", "c", "á", "Č", "d", "e", " "};
    auto meno = [&] {
        std::string m;
        for (int i = 0, n = 1 + static_cast<int>(nahoda() % 4); i < n; ++i)
            m += pismena[nahoda() % std::size(pismena)];
        return m;
    };
    TDatabaza d(true, true, false, "Domov");
    // Maps each folded name to the name as added; the map's order is the order the chain must
    // have.
    std::map<std::string, std::string> ocakavane;
    auto skontroluj = [&](const char* krok) {
        SCOPED_TRACE(krok);
        std::vector<std::string> nazvy;
        for (const auto& [skladany, nazov] : ocakavane) {
            nazvy.push_back(nazov);
            const TPotravina* p = d.NajdiPotravinu(skladany);
            ASSERT_NE(p, nullptr) << nazov;
            EXPECT_EQ(p->Nazov, nazov);
        }
        ASSERT_EQ(Potraviny(d), nazvy);
        ASSERT_TRUE(DatabazaJeSpravna(d));
    };
    for (int kolo = 0; kolo < 20; ++kolo) {
        d.Vycisti();
        ocakavane.clear();
        std::vector<std::string> davka;
        for (int i = 0; i < 30; ++i)
            davka.push_back(meno());
        // Sorting by folded name makes every add in the batch land after the last record.
        std::sort(davka.begin(), davka.end(),
                  [](const std::string& a, const std::string& b) { return BezDiakritiky(a) < BezDiakritiky(b); });
        for (const std::string& m : davka)
            if (d.PridajPotravinu(m, "", 1, "ks", ""))
                ocakavane.emplace(BezDiakritiky(m), m);
        skontroluj("sorted batch");
        for (int krok = 0; krok < 200; ++krok) {
            const unsigned akcia = nahoda() % 3;
            // With nothing left to delete or rename, the step is forced to be an add.
            if (akcia == 0 || ocakavane.empty()) {
                const std::string m = meno();
                const bool nove = !ocakavane.count(BezDiakritiky(m));
                EXPECT_EQ(d.PridajPotravinu(m, "", 1, "ks", ""), nove) << m;
                if (nove)
                    ocakavane.emplace(BezDiakritiky(m), m);
                skontroluj("add");
            } else if (akcia == 1) {
                // The nth key of the map is the nth record of the chain, so the same index picks
                // the same food in both.
                const auto n = static_cast<size_t>(nahoda() % ocakavane.size());
                std::vector<bool> vyber(ocakavane.size());
                vyber[n] = true;
                d.OdstranPotraviny(vyber);
                ocakavane.erase(std::next(ocakavane.begin(), static_cast<std::ptrdiff_t>(n)));
                skontroluj("delete");
            } else {
                const auto n = static_cast<size_t>(nahoda() % ocakavane.size());
                const auto stary = std::next(ocakavane.begin(), static_cast<std::ptrdiff_t>(n));
                const std::string m = meno();
                const auto ina = ocakavane.find(BezDiakritiky(m));
                // A rename may give a record its own folded name back, as another spelling of
                // itself; only the fold of a different record blocks it.
                const bool moze = ina == ocakavane.end() || ina == stary;
                EXPECT_EQ(d.UpravPotravinu(static_cast<int32_t>(n), m, "", 1, "ks", ""), moze) << m;
                // The same spelling leaves the map as it was. Otherwise the entry is replaced,
                // even under the same key, so that the new spelling is what the test expects.
                if (moze && m != stary->second) {
                    ocakavane.erase(stary);
                    ocakavane.emplace(BezDiakritiky(m), m);
                }
                skontroluj("rename");
            }
        }
    }
}

// Several names looked up together find what each finds alone: present and
// absent names, accented and plain forms, more names than one group.
TEST(ChainOrder, NamesFoundTogetherAsOneByOne) {
    TDatabaza d(true, true, false, "Domov");
    std::vector<std::string> skladane;
    for (int i = 0; i < 300; ++i) {
        // Steps of 7 keep every Šunka name distinct. The Syr names are never added, so they must
        // find nothing.
        const std::string nazov = "Šunka " + std::to_string(i * 7);
        d.PridajPotravinu(nazov, "", 1, "ks", "");
        skladane.push_back(BezDiakritiky(nazov));
        skladane.push_back(BezDiakritiky("Syr " + std::to_string(i)));
    }
    skladane.push_back("");
    skladane.push_back("sunka 0");
    const std::vector<std::string_view> hladane(skladane.begin(), skladane.end());
    std::vector<TPotravina*> najdene(hladane.size(), nullptr);
    d.NajdiPotraviny(hladane, najdene);
    int pocet = 0;
    for (size_t i = 0; i < hladane.size(); ++i) {
        EXPECT_EQ(najdene[i], d.NajdiPotravinu(hladane[i])) << hladane[i];
        pocet += najdene[i] != nullptr;
    }
    // That is the 300 Šunka names plus "sunka 0", which the test expects to match the folded
    // "Šunka 0"; the Syr names and the empty string find nothing.
    EXPECT_EQ(pocet, 301);
    TDatabaza prazdna(true, true, false, "Prázdna");
    prazdna.NajdiPotraviny(hladane, najdene);
    // An empty database must find nothing for any name. Because najdene still holds the first
    // search's results, this also requires every slot to be set back to null.
    EXPECT_EQ(std::count(najdene.begin(), najdene.end(), nullptr), static_cast<std::ptrdiff_t>(najdene.size()));
}

} // namespace

#include "core/database.h"
#include "core/folding.h"
#include "core/ingredients.h"
#include "core/stock_check.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// Múka 1 kg, Mlieko 1 l, Vajcia 3 ks, Soľ in a unit that is none of the seven,
// and twenty foods P0 to P19 of one piece each.
class StockCheck : public ::testing::Test {
protected:
    void SetUp() override {
        d.PridajPotravinu("Múka", "", 1, "kg", "");
        d.PridajPotravinu("Mlieko", "", 1, "l", "");
        d.PridajPotravinu("Vajcia", "", 3, "ks", "");
        d.PridajPotravinu("Soľ", "", 100, "kus", "");
        for (int i = 0; i < 20; ++i)
            d.PridajPotravinu("P" + std::to_string(i), "", 1, "ks", "");
    }
    bool Pokryte(const std::string& text) const {
        const TJedlo jedlo("x", "", text, "");
        EXPECT_NE(jedlo.Potraviny, nullptr) << text;
        return MaDostatokPotravin(d, jedlo.Potraviny);
    }
    TDatabaza d{true, true, false, "test"};
};

// The same item n times.
std::string Opakuj(const std::string& polozka, int n) {
    std::string text;
    for (int i = 0; i < n; ++i)
        text += (i ? ", " : "") + polozka;
    return text;
}

// One piece of each of P0 to P(n-1), except for the last food.
std::string Rozne(int n, int poslednaMnozstvo) {
    std::string text;
    for (int i = 0; i < n; ++i)
        text += (i ? ", P" : "P") + std::to_string(i) + ' ' + std::to_string(i + 1 < n ? 1 : poslednaMnozstvo) + " ks";
    return text;
}

// The items of one food are compared with the stock by their sum, not each
// on its own: 600 g twice does not pass against 1 kg.
TEST_F(StockCheck, ItemsOfOneFoodNeedTheirSum) {
    const struct {
        std::string text;
        bool pokryte;
    } pripady[] = {
        {"Múka 600 g, Múka 600 g", false},
        {"Múka 600 g, muka 40 dag", true}, // names that fold alike, units of one family
        {"Múka 1 kg, Múka 1 g", false},
        {"Múka 500 g, Múka 1 l", false}, // another family is never covered
        {"Múka 1 l, Múka 500 g", false},
        {"Múka 2 kg, Múka 0 g", false}, // the first alone already falls short
        {"Vajcia 2 ks, Mlieko 5 dl, Vajcia 1 ks", true},
        {"Vajcia 2 ks, Mlieko 5 dl, VAJCIA 2 ks", false},
        {"Múka 500 g, Mlieko 1 l, Múka 500 g, Mlieko 1 ml", false},
        {"Múka 500 g, Mlieko 5 dl, Múka 50 dag, Mlieko 500 ml", true},
        {"Múka 600 g, Múka 600 g, Cukor 1 g", false}, // a food that is not there
        {"Soľ 1 ks, Soľ 1 ks", false},                // a stock unit that is none of the seven
        {"Múka 2147483647 kg, Múka 2147483647 kg", false},
        {Opakuj("Múka 50 g", 20), true}, // longer lists are summed as well
        {Opakuj("Múka 50 g", 21), false},
        {Rozne(20, 1), true},
        {Rozne(20, 2), false},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(Pokryte(p.text), p.pokryte) << p.text;
}

// The parser never makes a negative quantity, but a list can hold one: the
// sum still decides, whichever item comes first.
TEST_F(StockCheck, SumIsExactWhateverTheOrder) {
    TPotravina prva("Múka", "", 2, "kg", ""), druha("Múka", "", -1500, "g", "");
    prva.Dalsi = &druha;
    druha.Predosly = &prva;
    EXPECT_TRUE(MaDostatokPotravin(d, &prva));
    druha.Mnozstvo = -999;
    EXPECT_FALSE(MaDostatokPotravin(d, &prva));
}

// The same question answered the plain way: group the items by folded name,
// sum each group in the smallest unit, compare. Random lists over a few names,
// some folding alike and some without a food, mostly in their food's family
// and in amounts near the stock, so that both answers come up often.
TEST_F(StockCheck, AgreesWithGroupedSums) {
    struct Nazov {
        const char* nazov;
        std::vector<const char*> jednotky;
    };
    const std::vector<Nazov> nazvy = {
        {"Múka", {"kg", "dag", "g"}},
        {"muka", {"g"}},
        {"Mlieko", {"l", "dl", "ml"}},
        {"Vajcia", {"ks"}},
        {"P3", {"ks"}},
        {"Soľ", {"ks"}},
        {"Cukor", {"g"}},
    };
    const std::vector<const char*> jednotky = {"kg", "dag", "g", "l", "dl", "ml", "ks", "kus"};
    const std::map<std::string, int> najviac = {{"kg", 1}, {"dag", 30}, {"g", 300}, {"l", 1},
                                                {"dl", 3}, {"ml", 300}, {"ks", 2},  {"kus", 2}};
    std::mt19937 gen(2024);
    auto nahoda = [&gen](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen); };
    int pokryte = 0, nepokryte = 0;
    for (int pokus = 0; pokus < 20000; ++pokus) {
        std::vector<std::unique_ptr<TPotravina>> zoznam;
        for (int i = nahoda(0, 9) == 0 ? nahoda(10, 20) : nahoda(1, 6); i > 0; --i) {
            const Nazov& n = nazvy[nahoda(0, 9) == 0 ? nahoda(5, 6) : nahoda(0, 4)];
            const std::string jednotka = nahoda(0, 9) == 0
                                             ? jednotky[nahoda(0, 7)]
                                             : n.jednotky[nahoda(0, static_cast<int>(n.jednotky.size()) - 1)];
            const int mnozstvo = nahoda(0, najviac.at(jednotka)) * (nahoda(0, 19) == 0 ? -1 : 1);
            auto p = std::make_unique<TPotravina>(n.nazov, "", mnozstvo, jednotka, "");
            if (!zoznam.empty()) {
                zoznam.back()->Dalsi = p.get();
                p->Predosly = zoznam.back().get();
            }
            zoznam.push_back(std::move(p));
        }

        std::map<std::string, int64_t> sucty;
        bool ocakavane = true;
        for (const auto& p : zoznam) {
            const TPotravina* zasoba = d.NajdiPotravinu(BezDiakritiky(p->Nazov));
            const auto s = zasoba ? RodinaJednotky(zasoba->JednotkaMn) : std::nullopt;
            const auto n = RodinaJednotky(p->JednotkaMn);
            if (!s || !n || s->Rodina != n->Rodina) {
                ocakavane = false;
                break;
            }
            sucty[std::string(zasoba->SkladanyNazov())] += p->Mnozstvo * n->Nasobok;
        }
        for (const auto& [nazov, potreba] : sucty) {
            const TPotravina* zasoba = d.NajdiPotravinu(nazov);
            ocakavane = ocakavane && zasoba->Mnozstvo * RodinaJednotky(zasoba->JednotkaMn)->Nasobok >= potreba;
        }

        std::string text;
        for (const auto& p : zoznam)
            text += std::string(p->Nazov) + ' ' + std::to_string(p->Mnozstvo) + ' ' + p->JednotkaMn + ", ";
        ASSERT_EQ(MaDostatokPotravin(d, zoznam.front().get()), ocakavane) << text;

        // A list that names each food once gets what comparing each item on
        // its own gives.
        std::set<std::string> rozne;
        bool kazda = true;
        for (const auto& p : zoznam) {
            rozne.emplace(p->SkladanyNazov());
            const TPotravina* zasoba = d.NajdiPotravinu(p->SkladanyNazov());
            kazda = kazda && zasoba && JeDostatok(*zasoba, *p);
        }
        if (rozne.size() == zoznam.size()) {
            ASSERT_EQ(kazda, ocakavane) << text;
        }
        ++(ocakavane ? pokryte : nepokryte);
    }
    EXPECT_GT(pokryte, 4000);
    EXPECT_GT(nepokryte, 4000);
}

} // namespace

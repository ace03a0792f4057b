// The marks a stock check leaves on meals spare the next check only while
// nothing has changed: a mark believed after a change would show a meal as
// cookable that is not, or the other way round.

#include "core/database.h"
#include "core/stock_check.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<const TJedlo*> Jedla(const TDatabaza& d) {
    std::vector<const TJedlo*> jedla;
    for (const TJedlo* j = d.PrveJedlo(); j; j = j->Dalsi)
        jedla.push_back(j);
    return jedla;
}

// What the marked check says of every meal, against a check of each meal's
// ingredients that keeps nothing.
void OcakavajSpravneZnacky(const TDatabaza& d, const std::string& krok) {
    const std::vector<const TJedlo*> jedla = Jedla(d);
    const auto pokryte = std::make_unique<bool[]>(jedla.size());
    MozuSaUvarit(d, jedla, {pokryte.get(), jedla.size()});
    for (size_t i = 0; i < jedla.size(); ++i)
        ASSERT_EQ(pokryte[i], MaDostatokPotravin(d, jedla[i]->Potraviny)) << jedla[i]->Nazov << " after " << krok;
}

bool Pokryte(const TDatabaza& d, const TJedlo& jedlo) {
    const TJedlo* jedla[] = {&jedlo};
    bool pokryte[1];
    MozuSaUvarit(d, jedla, pokryte);
    return pokryte[0];
}

// Every kind of change the program makes, at random, with undo and redo, on
// a database small enough that meals often turn cookable and back.
TEST(StockMarks, FollowEveryChangeOfTheData) {
    TDatabaza d(true, true, false, "test");
    const std::vector<std::string> nazvy = {"Múka", "Mlieko", "Vajcia", "Cukor", "Maslo", "Soľ"};
    const std::vector<std::string> jednotky = {"g", "kg", "ml", "l", "ks", "kus"};
    std::mt19937 gen(33);
    auto nahoda = [&gen](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen); };
    auto nazov = [&] { return nazvy[static_cast<size_t>(nahoda(0, 5))]; };
    auto jednotka = [&] { return jednotky[static_cast<size_t>(nahoda(0, 5))]; };
    auto potraviny = [&] {
        std::string text;
        for (int i = nahoda(1, 3); i > 0; --i)
            text += (text.empty() ? "" : ", ") + nazov() + ' ' + std::to_string(nahoda(1, 3)) + ' ' + jednotka();
        return text;
    };
    for (const std::string& n : nazvy)
        d.PridajPotravinu(n, "", nahoda(0, 3), jednotka(), "");
    for (int i = 0; i < 12; ++i)
        d.PridajJedlo("Jedlo " + std::to_string(i), "", potraviny(), "", false);

    for (int krok = 0; krok < 4000; ++krok) {
        std::string popis;
        TPotravina* potravina = d.PocetPotravin() ? d.ZobrazenaPotravina(nahoda(0, d.PocetPotravin() - 1)) : nullptr;
        TJedlo* jedlo = d.ZobrazeneJedlo(nahoda(0, d.PocetJedal() - 1));
        switch (nahoda(0, 9)) {
        case 0:
            if (potravina)
                d.UpravPotravinu(*potravina, potravina->Nazov, "", nahoda(0, 3), potravina->JednotkaMn, "");
            popis = "a quantity changed";
            break;
        case 1:
            if (potravina)
                d.UpravPotravinu(*potravina, potravina->Nazov, "", potravina->Mnozstvo, jednotka(), "");
            popis = "a unit changed";
            break;
        case 2:
            if (potravina)
                d.UpravPotravinu(*potravina, nazov() + (nahoda(0, 1) ? "" : " 2"), "", potravina->Mnozstvo,
                                 potravina->JednotkaMn, "");
            popis = "a food renamed";
            break;
        case 3:
            if (potravina)
                d.OdstranPotravinu(*potravina);
            popis = "a food deleted";
            break;
        case 4:
            d.PridajPotravinu(nazov(), "", nahoda(0, 3), jednotka(), "");
            popis = "a food added";
            break;
        case 5:
            if (jedlo)
                d.UpravJedlo(*jedlo, jedlo->Nazov, "", potraviny(), "");
            popis = "a meal's ingredients changed";
            break;
        case 6: {
            TDatabaza::TSkupinaZmien skupina(d, "viac zmien");
            for (TPotravina* p = d.PrvaPotravina(); p; p = p->Dalsi)
                if (nahoda(0, 1))
                    d.UpravPotravinu(*p, p->Nazov, "", nahoda(0, 3), p->JednotkaMn, "");
            popis = "one step of several changes";
            break;
        }
        case 7:
            d.Spat();
            popis = "undo";
            break;
        case 8:
            d.Znova();
            popis = "redo";
            break;
        default:
            // Asked twice with nothing between: the second answer is the
            // marks alone.
            OcakavajSpravneZnacky(d, "a check");
            popis = "a check asked again";
            break;
        }
        OcakavajSpravneZnacky(d, popis);
        if (HasFatalFailure())
            return;
    }
}

TEST(StockMarks, AreBelievedUntilTheDataChanges) {
    TDatabaza d(true, true, false, "test");
    d.PridajPotravinu("Múka", "", 1, "kg", "");
    d.PridajJedlo("Chlieb", "", "Múka 500 g", "", false);
    const TJedlo& chlieb = *d.PrveJedlo();
    ASSERT_TRUE(Pokryte(d, chlieb));

    // A mark turned the other way by hand is what the next check answers: it
    // looks at no ingredient.
    chlieb.ZnackaZasob ^= 1;
    EXPECT_FALSE(Pokryte(d, chlieb));
    // A change, even of another record, makes every mark old.
    d.PridajPotravinu("Soľ", "", 1, "kg", "");
    EXPECT_TRUE(Pokryte(d, chlieb));

    // So does clearing the database and reading the records in again.
    d.Vycisti();
    d.PridajPotravinu("Múka", "", 100, "g", "");
    d.PridajJedlo("Chlieb", "", "Múka 500 g", "", false);
    EXPECT_FALSE(Pokryte(d, *d.PrveJedlo()));
}

// A long session can use up the generations a mark holds; the checks stay
// right after it, made anew each time.
TEST(StockMarks, StayRightOnceTheGenerationsAreUsedUp) {
    TDatabaza d(true, true, false, "test");
    d.PridajPotravinu("Múka", "", 1, "kg", "");
    d.PridajJedlo("Chlieb", "", "Múka 500 g", "", false);
    d.UpravPotravinu(*d.PrvaPotravina(), "Múka", "", 100, "g", "");
    const TJedlo& chlieb = *d.PrveJedlo();
    for (int i = 0; i < TDatabaza::NajvyssiaGeneraciaZnaciek + 10; ++i) {
        ASSERT_FALSE(Pokryte(d, chlieb)) << i;
        ASSERT_TRUE(d.Spat());
        ASSERT_TRUE(Pokryte(d, chlieb)) << i;
        ASSERT_TRUE(d.Znova());
    }
    EXPECT_EQ(d.GeneraciaZnaciekZasob(), 0);
    EXPECT_FALSE(Pokryte(d, chlieb));
}

} // namespace

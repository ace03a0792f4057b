// One meal of a plan drawn again: only the line asked for changes, the
// user's own lines and edits stay, the meals the plan names are left for
// others, the options hold, and a line that is no slot line is refused.

#include "scripted_draws.h"

#include "core/database.h"
#include "core/folding.h"
#include "mealplan/meal_swap.h"
#include "mealplan/random_source.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using SkriptovanaNahoda = test::SkriptovanaNahoda;

// Lunch and dinner in chain order: Bryndzové halušky and Omeleta the stock
// covers, Guláš and Rezeň it does not; Rezeň was cooked yesterday.
// Breakfast: Kaša, Praženica. No soup.
class MealSwap : public testing::Test {
protected:
    TDatabaza d{true, true, false, "test"};

    void SetUp() override {
        d.PridajPotravinu("Múka", "", 1, "kg", "");
        d.PridajPotravinu("Vajcia", "", 10, "ks", "");
        for (const auto& [nazov, kategoria, potraviny] : {
                 std::tuple{"Bryndzové halušky", "", "Múka 50 dag"},
                 {"Guláš", "", "Hovädzie 50 dag"},
                 {"Omeleta", "", "Vajcia 3 ks"},
                 {"Rezeň", "", "Bravčové 50 dag"},
                 {"Kaša", "Raňajky", "Vločky 5 dag"},
                 {"Praženica", "Raňajky", "Vajcia 3 ks"},
             })
            ASSERT_TRUE(d.PridajJedlo(nazov, kategoria, potraviny, "", false));
        d.NastavNaposledyVarene(*d.NajdiJedlo(BezDiakritiky("Rezeň")), 20261216);
    }
};

// The user wrote a dinner of their own and a note; the plan names Kaša,
// Guláš and Rezeň.
const std::string Listok = "1. deň\n"
                           "---------\n"
                           "Raňajky: Kaša\n"
                           "Obed: Guláš\n"
                           "Večera: Pizza od suseda\n"
                           "\n"
                           "2. deň\n"
                           "---------\n"
                           "Obed: Rezeň\n"
                           "Nakúpiť chlieb";

std::string SRiadkom(std::string text, int riadok, const std::string& novy) {
    size_t zaciatok = 0;
    for (int i = 0; i < riadok; ++i)
        zaciatok = text.find('\n', zaciatok) + 1;
    const size_t koniec = text.find('\n', zaciatok);
    return text.replace(zaciatok, (koniec == std::string::npos ? text.size() : koniec) - zaciatok, novy);
}

TEST_F(MealSwap, DrawsTheLineAgainAmongTheMealsThePlanDoesNotName) {
    const struct {
        const char* popis;
        std::string text;
        int32_t riadok;
        TVolbyListka volby;
        std::deque<int32_t> tahy;
        std::vector<int32_t> rozsahy;
        std::optional<std::string> vysledok;
    } pripady[] = {
        {"a lunch: the meals not named", Listok, 3, {}, {1}, {2}, SRiadkom(Listok, 3, "Obed: Omeleta")},
        {"a lunch of the second day", Listok, 8, {}, {0}, {2}, SRiadkom(Listok, 8, "Obed: Bryndzové halušky")},
        {"the user's own dinner", Listok, 4, {}, {0}, {2}, SRiadkom(Listok, 4, "Večera: Bryndzové halušky")},
        {"breakfast, its own pool", Listok, 2, {}, {0}, {1}, SRiadkom(Listok, 2, "Raňajky: Praženica")},
        {"every candidate named: the whole pool again",
         "Raňajky: Kaša\nRaňajky: Praženica",
         1,
         {},
         {0},
         {2},
         "Raňajky: Kaša\nRaňajky: Kaša"},
        {"cookable first",
         "Obed: Omeleta\nVečera: Guláš",
         1,
         {.najprvZoDoma = true},
         {0},
         {1},
         "Obed: Omeleta\nVečera: Bryndzové halušky"},
        {"cooked lately left out", "Obed: Guláš", 0, {.vynechatDni = 7, .dnes = 20261217}, {1}, {2}, "Obed: Omeleta"},
        {"lines ended by CR LF keep their CR",
         "Obed: Guláš\r\nVečera: Rezeň\r\n",
         0,
         {},
         {1},
         {2},
         "Obed: Omeleta\r\nVečera: Rezeň\r\n"},
        {"a heading", Listok, 0, {}, {}, {}, std::nullopt},
        {"a separator", Listok, 1, {}, {}, {}, std::nullopt},
        {"an empty line", Listok, 5, {}, {}, {}, std::nullopt},
        {"the user's note", Listok, 9, {}, {}, {}, std::nullopt},
        {"past the last line", Listok, 10, {}, {}, {}, std::nullopt},
        {"before the first line", Listok, -1, {}, {}, {}, std::nullopt},
        {"a label in other letters", "obed: Guláš", 0, {}, {}, {}, std::nullopt},
        {"a slot without candidates", "Polievka na obed: Cesnačka", 0, {}, {}, {}, std::nullopt},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        SkriptovanaNahoda nahoda(p.tahy);
        EXPECT_EQ(VymenJedloVListku(d, p.text, p.riadok, p.volby, nahoda), p.vysledok);
        EXPECT_EQ(nahoda.rozsahy, p.rozsahy);
        const bool chod = p.vysledok.has_value() || std::string(p.popis) == "a slot without candidates";
        EXPECT_EQ(JeRiadokChodu(p.text, p.riadok), chod);
    }
}

} // namespace

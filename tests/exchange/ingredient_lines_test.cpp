// Ingredient lines as recipe pages write them, read into the database's own
// form, and the lines that fit no form.

#include "exchange/ingredient_lines.h"

#include <gtest/gtest.h>

namespace {

TEST(IngredientLines, ReadsLinesFromRecipePages) {
    struct TPripad {
        const char* riadok;
        const char* polozka; // nullptr: the line fits neither form
    };
    const TPripad pripady[] = {
        // Quantity first, the way the web writes it.
        {"200 g hladkej múky", "hladkej múky 200 g"},
        {"0,5 l mlieka", "mlieka 5 dl"},
        {"0.25 kg masla", "masla 25 dag"},
        {"2 ks vajec", "vajec 2 ks"},
        {"1/2 kg zemiakov", "zemiakov 50 dag"},
        {"½ kg zemiakov", "zemiakov 50 dag"},
        {"1½ l vody", "vody 15 dl"},
        {"1 1/2 dl smotany", "smotany 150 ml"},
        {"2-3 ks cibule", "cibule 3 ks"},
        {"2 – 3 ks cibule", "cibule 3 ks"},
        {"1-1,5 l vody", "vody 15 dl"},
        {"200g cukru", "cukru 200 g"},
        {"20 dkg tvarohu", "tvarohu 20 dag"},
        {"3 kusy rožkov", "rožkov 3 ks"},
        {"4 kusov paradajok", "paradajok 4 ks"},
        {"2 ks cibule, nakrájanej nadrobno", "cibule 2 ks"},
        {"  •  100 ml oleja ", "oleja 100 ml"},
        {"100\xC2\xA0g orechov", "orechov 100 g"},
        // Czech and English words.
        {"250 gramů mouky", "mouky 250 g"},
        {"1 litr mléka", "mléka 1 l"},
        {"3 kusů vajec", "vajec 3 ks"},
        {"500 grams flour", "flour 500 g"},
        {"2 pcs eggs", "eggs 2 ks"},
        {"1 pc onion", "onion 1 ks"},
        {"2 Liters milk", "milk 2 l"},
        // The program's own form, quantity last.
        {"Mlieko 0,5 l", "Mlieko 5 dl"},
        {"Hladká múka 25 dag", "Hladká múka 25 dag"},
        {"Vajcia 2-3 ks", "Vajcia 3 ks"},
        // What fits neither form stays a line of its own.
        {"soľ podľa chuti", nullptr},
        {"1 lyžica cukru", nullptr},
        {"štipka soli", nullptr},
        {"2 vajcia", nullptr},
        {"1/3 kg mäsa", nullptr},
        {"0,5 ks citróna", nullptr},
        {"½ kg", nullptr},
        {"200 g", nullptr},
        {"", nullptr},
        {"99999999999 g cukru", nullptr},
    };
    for (const TPripad& p : pripady) {
        const std::optional<std::string> polozka = PolozkaZRiadkuSuroviny(p.riadok);
        if (p.polozka)
            EXPECT_EQ(polozka, std::optional<std::string>(p.polozka)) << p.riadok;
        else
            EXPECT_EQ(polozka, std::nullopt) << p.riadok;
    }
}

} // namespace

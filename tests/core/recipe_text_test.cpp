/*
 * Scales a meal's ingredient lines to a chosen number of portions and marks with " !!!" each food
 * the stock cannot cover, summing every line that names the same food. TextRiadku turns one line
 * into text, and TextReceptu joins the portions, the lines and the method into one text. The
 * fixture stocks meat, onion and milk, and one meal for four portions. That meal names the meat
 * twice and a pepper the stock lacks.
 */
#include "core/database.h"
#include "core/folding.h"
#include "core/recipe_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Reduces the lines to their texts, so a whole list compares in one EXPECT_EQ.
std::vector<std::string> Texty(const std::vector<TRiadokPotraviny>& riadky) {
    std::vector<std::string> v;
    for (const TRiadokPotraviny& r : riadky)
        v.push_back(TextRiadku(r));
    return v;
}

class RecipeTextTest : public testing::Test {
protected:
    void SetUp() override {
        d.PridajPotravinu("Mäso", "", 1, "kg", "");
        d.PridajPotravinu("Cibuľa", "", 3, "ks", "");
        d.PridajPotravinu("Mlieko", "", 5, "dl", "");
        // The meal names one food twice, in two spellings, and a food the
        // home lacks.
        d.PridajJedlo("Guláš", "", "Mäso 50 dag, Cibuľa 2 ks, maso 20 dag, Paprika 1 ks", "", false);
        // With 4 portions as the base, asking for 4 leaves every quantity as written.
        d.UpravRecept(Guláš(), 4, "Mäso opražiť.\nPodliať.");
    }

    TJedlo& Guláš() const { return *d.NajdiJedlo(BezDiakritiky("Guláš")); }

    mutable TDatabaza d{true, true, false, "Domov"};
};

// At 6 portions the meat lines need 750 g and 300 g, 1050 g against 1 kg, so both are marked
// though each alone would fit. At 2 portions the pepper's half piece rounds up to 1 ks and stays
// marked.
TEST_F(RecipeTextTest, LinesFollowThePortionsAndMarkEachFoodTheWholeListLacks) {
    const struct {
        int porcie;
        std::vector<std::string> riadky;
    } pripady[] = {
        {4, {"Mäso 50 dag", "Cibuľa 2 ks", "maso 20 dag", "Paprika 1 ks !!!"}},
        // Both lines of the meat together need 1050 g of the 1000 there are.
        {6, {"Mäso 75 dag !!!", "Cibuľa 3 ks", "maso 30 dag !!!", "Paprika 2 ks !!!"}},
        {2, {"Mäso 25 dag", "Cibuľa 1 ks", "maso 10 dag", "Paprika 1 ks !!!"}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.porcie);
        EXPECT_EQ(Texty(PotravinyReceptu(d, Guláš(), p.porcie)), p.riadky);
    }
}

TEST_F(RecipeTextTest, AMealWithoutPortionsShowsItsQuantitiesAsWritten) {
    // With 0 portions the meal has no base to scale from, so asking for 8 changes nothing.
    d.UpravRecept(Guláš(), 0, "");
    EXPECT_EQ(Texty(PotravinyReceptu(d, Guláš(), 8)),
              (std::vector<std::string>{"Mäso 50 dag", "Cibuľa 2 ks", "maso 20 dag", "Paprika 1 ks !!!"}));
}

TEST_F(RecipeTextTest, TheTextHasThePortionsTheLinesAndTheMethod) {
    EXPECT_EQ(TextReceptu(Guláš(), 2, PotravinyReceptu(d, Guláš(), 2)),
              "Porcie: 2\n\nPotraviny:\nMäso 25 dag\nCibuľa 1 ks\nmaso 10 dag\nPaprika 1 ks !!!"
              "\n\nPostup:\nMäso opražiť.\nPodliať.");
    d.UpravRecept(Guláš(), 0, "");
    // With 0 portions and an empty method, the Porcie and Postup sections are left out entirely.
    EXPECT_EQ(TextReceptu(Guláš(), 0, {{"Mäso 50 dag", false}}), "Potraviny:\nMäso 50 dag");
}

} // namespace

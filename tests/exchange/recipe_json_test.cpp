// Recipes from schema.org JSON and from saved pages, and meals written as
// such JSON and read back.

#include "exchange_fixture.h"

#include "exchange/exchange_texts.h"
#include "exchange/recipe_json.h"
#include "exchange/recipe_page.h"

#include <gtest/gtest.h>

namespace {

// The name holds an HTML entity, the category is an array, the yield is text, two ingredients fit
// no form, the steps are nested in a section, and the last step has only a name.
const char* receptPalaciniek = R"json({
  "@context": "https://schema.org",
  "@type": "Recipe",
  "name": "Palacinky &amp; džem",
  "recipeCategory": ["Dezerty", "Sladké"],
  "recipeYield": "4 porcie (8 kusov)",
  "recipeIngredient": ["200 g hladkej múky", "0,5 l mlieka", "2 ks vajec", "štipka soli", "1 lyžica cukru"],
  "recipeInstructions": [
    {"@type": "HowToSection", "name": "Cesto", "itemListElement": [
      {"@type": "HowToStep", "text": "Zmiešame múku s mliekom."},
      {"@type": "HowToStep", "text": "Pridáme vajcia.<br>Necháme odpočinúť."}]},
    {"@type": "HowToStep", "name": "Pečieme na panvici."}
  ]
})json";

TEST(RecipeJson, MapsARecipeObject) {
    const TPrecitaneRecepty precitane = PrecitajRecepty(receptPalaciniek);
    ASSERT_TRUE(precitane.Chyba.empty()) << precitane.Chyba;
    ASSERT_EQ(precitane.Recepty.size(), 1u);
    const TRecept& r = precitane.Recepty.front();
    // The entity is decoded.
    EXPECT_EQ(r.Nazov, "Palacinky & džem");
    // The first of the categories is taken.
    EXPECT_EQ(r.Kategoria, "Dezerty");
    EXPECT_EQ(r.Porcie, 4);
    // Only the lines that fit are converted, joined with ", ".
    EXPECT_EQ(r.Potraviny, "hladkej múky 200 g, mlieka 5 dl, vajec 2 ks");
    // Unfit lines head the method under their own title and a blank line. The section name becomes
    // a line, <br> splits a step, and a step with no text gives its name.
    EXPECT_EQ(r.Postup, "Ďalšie suroviny:\nštipka soli\n1 lyžica cukru\n\n"
                        "Cesto\nZmiešame múku s mliekom.\nPridáme vajcia.\nNecháme odpočinúť.\nPečieme na panvici.");
}

TEST(RecipeJson, FindsRecipesInArraysGraphsAndPages) {
    // A @graph whose recipe has a type array, next to one nested in an ItemList under a full
    // schema URL. A WebPage beside them must be skipped.
    const std::string graf = R"({"@context":"https://schema.org","@graph":[
        {"@type":"WebPage","name":"Stránka"},
        {"@type":["Recipe","NewsArticle"],"name":"Prvý","recipeIngredient":["1 l vody"]},
        {"@type":"ItemList","itemListElement":[{"@type":"http://schema.org/Recipe","name":"Druhý"}]}]})";
    const std::string pole = R"([{"@type":"Recipe","name":"Prvý"},{"@type":"Recipe","name":"Druhý"}])";
    // The type attribute matches regardless of case and outer spaces, the Organization block
    // yields nothing, and a plain script is not read even though it holds recipe-shaped JSON.
    const std::string stranka = "<!DOCTYPE html><html><head><title>x</title>"
                                "<script type=\"application/ld+json\">{\"@type\":\"Organization\"}</script>"
                                "<script TYPE=\" Application/LD+JSON \">[{\"@type\":\"Recipe\",\"name\":\"Prvý\"}]"
                                "</script></head><body><div><p>text<script type=\"application/ld+json\">"
                                "{\"@type\":\"Recipe\",\"name\":\"Druhý\"}</script></div>"
                                "<script>var x = {\"@type\":\"Recipe\",\"name\":\"Nie\"};</script></body></html>";
    // The last input prefixes the array with a UTF-8 byte order mark.
    for (const std::string& bajty : {graf, pole, stranka, "\xEF\xBB\xBF" + pole}) {
        const TPrecitaneRecepty precitane = PrecitajRecepty(bajty);
        std::vector<std::string> nazvy;
        for (const TRecept& r : precitane.Recepty)
            nazvy.push_back(r.Nazov);
        EXPECT_EQ(nazvy, (std::vector<std::string>{"Prvý", "Druhý"})) << bajty;
    }
}

TEST(RecipeJson, ReadsYieldsAndInstructionsInTheirForms) {
    struct TPripad {
        const char* vytazok;
        int porcie;
    };
    // A number, leading numbers in text, and the first usable entry of an array give portions.
    // "120", 0, a weight, words and an object give 0.
    const TPripad vytazky[] = {{"4", 4},          {"\"6 porcií\"", 6},   {"[\"2\", \"2 porcie\"]", 2}, {"\"Pre 3 osoby\"", 3},
                               {"\"120\"", 0},    {"0", 0},              {"\"2,5 kg\"", 0},            {"\"veľa\"", 0},
                               {"{\"x\":1}", 0}, {"[\"veľa\", 5]", 5}};
    for (const TPripad& p : vytazky) {
        // Each yield is spliced in as raw JSON, so quoted and unquoted forms both reach the
        // reader.
        const std::string json = std::string(R"({"@type":"Recipe","name":"R","recipeYield":)") + p.vytazok + "}";
        const TPrecitaneRecepty precitane = PrecitajRecepty(json);
        ASSERT_EQ(precitane.Recepty.size(), 1u);
        EXPECT_EQ(precitane.Recepty.front().Porcie, p.porcie) << p.vytazok;
    }
    const TPrecitaneRecepty text =
        PrecitajRecepty(R"({"@type":"Recipe","name":"R","recipeInstructions":"Krok 1\n\n  Krok 2  \r\nKrok 3"})");
    // Text instructions lose their blank lines, outer spaces and carriage returns.
    EXPECT_EQ(text.Recepty.front().Postup, "Krok 1\nKrok 2\nKrok 3");
}

TEST(RecipeJson, BadInputGetsItsMessage) {
    struct TPripad {
        std::string bajty;
        std::string_view chyba;
    };
    const TPripad pripady[] = {
        {std::string(10000, '[') + std::string(10000, ']'), TextPrilisVnoreny},
        {"{\"a\":" + std::string(200, '[') + std::string(200, ']') + "}", TextPrilisVnoreny},
        {"{\"@type\":\"Recipe\",", TextNieJeJson},
        {"{\"@type\":\"Recipe\",\"name\":\"\xFF\"}", TextNieJeJson},
        {"{\"@type\":\"Person\",\"name\":\"Ja\"}", TextBezReceptu},
        {"<html><body><p>Recept na palacinky bez údajov.</p></body></html>", TextBezReceptu},
        {"<html><script type=\"application/ld+json\">{nie je json</script></html>", TextNieJeJson},
        {"", TextBezReceptu},
        {std::string("\x89PNG\r\n\x1a\n\0\0\0", 12), TextBezReceptu},
    };
    for (const TPripad& p : pripady) {
        const TPrecitaneRecepty precitane = PrecitajRecepty(p.bajty);
        EXPECT_TRUE(precitane.Recepty.empty());
        EXPECT_EQ(precitane.Chyba, p.chyba) << p.bajty.substr(0, 80);
    }
    // Depth 3 is the outer object, the array and the inner object; the brackets and the escaped
    // quote inside strings are skipped.
    EXPECT_EQ(HlbkaJson("{\"[[[[\":[1,{\"a\":\"\\\"[\"}]}", 100), 3) << "brackets in texts do not count";
}

TEST(RecipeJson, APageTooDeepOrTooLargeIsRefusedBeforeItIsParsed) {
    const std::string recept = "<script type=\"application/ld+json\">{\"@type\":\"Recipe\",\"name\":\"R\"}</script>";
    std::string hlboka = "<html><body>";
    for (int i = 0; i < 100000; ++i)
        hlboka += "<div>";
    // Closing what is not open does not lower the depth.
    std::string falosne = "<html><body>";
    // Each stray </b> closes nothing, so the depth keeps growing by one per span.
    for (int i = 0; i < 20000; ++i)
        falosne += "<span></b>";
    std::string siroka = "<html><body>";
    // Shallow but with 600000 elements, refused for the work alone.
    for (int i = 0; i < 600000; ++i)
        siroka += "<br>";
    for (const std::string& stranka : {hlboka, falosne, siroka}) {
        // The recipe sits after the heavy part, so a page that is read at all would yield it.
        const TPrecitaneRecepty precitane = PrecitajRecepty(stranka + recept);
        EXPECT_TRUE(precitane.Recepty.empty());
        EXPECT_EQ(precitane.Chyba, TextZlozitaStranka);
    }
}

TEST(RecipeJson, AnOrdinaryLargePageIsRead) {
    // A page of 40,000 elements, none deeper than a few dozen, unclosed
    // paragraphs and list items as careless pages leave them.
    std::string stranka = "<!DOCTYPE html><html><head><meta charset=utf-8><title>Recept</title></head><body>";
    for (int i = 0; i < 4000; ++i)
        stranka += "<div class=\"karta\"><ul><li>a<li>b</ul><p>text <b>tučné</b> <a href='x'>odkaz</a><p>ďalší "
                   "<img src=x.jpg><br></div>";
    stranka += "<script type=\"application/ld+json\">{\"@type\":\"Recipe\",\"name\":\"Veľká\"}</script></body></html>";
    const TZlozitostStranky zlozitost = ZlozitostStranky(stranka);
    // Such a page stays under one hundredth of the work limit.
    EXPECT_LT(zlozitost.Praca, NajviacPrace / 100);
    const TPrecitaneRecepty precitane = PrecitajRecepty(stranka);
    ASSERT_EQ(precitane.Recepty.size(), 1u);
    EXPECT_EQ(precitane.Recepty.front().Nazov, "Veľká");
}

TEST(RecipeJson, MealsWrittenAsRecipesReadBackAlike) {
    const auto d = UkazkovaDatabaza();
    std::vector<const TJedlo*> jedla;
    for (const TJedlo* j = d->PrveJedlo(); j; j = j->Dalsi)
        jedla.push_back(j);
    // All meals written into one JSON read back in the same count and order.
    const TPrecitaneRecepty viac = PrecitajRecepty(ReceptyDoJson(jedla));
    ASSERT_EQ(viac.Recepty.size(), jedla.size());
    for (std::size_t i = 0; i < jedla.size(); ++i) {
        const TJedlo& j = *jedla[i];
        const TRecept& r = viac.Recepty[i];
        EXPECT_EQ(r.Nazov, std::string_view(j.Nazov));
        EXPECT_EQ(r.Kategoria, std::string_view(j.Kategoria));
        EXPECT_EQ(r.Porcie, j.Porcie);
        EXPECT_EQ(r.Potraviny, j.PotravinyAkoText());
    }
    // The method one step a line: its blank lines and line ends do not
    // travel.
    EXPECT_EQ(viac.Recepty[1].Postup, "Zmiešať \"všetko\";\nupiecť.\nPodávať s džemom");

    const std::string jeden = ReceptyDoJson({d->NajdiJedlo("palacinky")});
    // A single meal is written as one object rather than an array, indented by two spaces.
    EXPECT_TRUE(jeden.starts_with("{\n  \"@context\": \"https://schema.org\",\n  \"@type\": \"Recipe\",")) << jeden;
    // Ingredients are written quantity first, the way recipe pages write them.
    EXPECT_NE(jeden.find("\"recipeIngredient\": [\n    \"25 dag Múka hladká\""), std::string::npos) << jeden;
}

TEST(RecipePage, FindsOnlyLdJsonScripts) {
    // Unquoted and quoted type attributes both match, a script inside a template counts, and a
    // script with no type is skipped. Contents come back as written.
    EXPECT_EQ(BlokyLdJson("<script type=application/ld+json>[1]</script><script>2</script>"
                          "<template><script type='application/ld+json'>[3]</script></template>"),
              (std::vector<std::string>{"[1]", "[3]"}));
    EXPECT_TRUE(BlokyLdJson("").empty());
}

} // namespace

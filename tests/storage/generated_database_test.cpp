// The benchmarks' generated databases: every ingredient text they hand to the
// add operations, and every one their files store, reads alike with the
// parser and with the reference parser; and a file read back is the database
// that was written.

#include "generated_database.h"
#include "ingredients_reference.h"
#include "test_files.h"

#include "core/database.h"
#include "core/ingredients.h"
#include "storage/database_reader.h"
#include "storage/database_writer.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

using Polozky = std::vector<std::tuple<std::string, int32_t, std::string>>;

Polozky parsuj(const std::string& text) {
    Polozky v;
    TPotravina* prva = NacitajZoznamPotravin(text);
    for (const TPotravina* p = prva; p; p = p->Dalsi)
        v.emplace_back(p->Nazov, p->Mnozstvo, p->JednotkaMn);
    UvolniZoznamPotravin(prva);
    return v;
}

Polozky referencne(const std::string& text) {
    Polozky v;
    for (const auto& p : referencia::NacitajPotraviny(text))
        v.emplace_back(p.Nazov, p.Mnozstvo, p.JednotkaMn);
    return v;
}

TEST(GeneratedDatabase, EveryIngredientTextReadsAsTheReferenceReadsIt) {
    for (const TGenerovanaDatabaza parametre :
         {TGenerovanaDatabaza{1, 3000, 3000}, TGenerovanaDatabaza{2024, 500, 4000}}) {
        for (const TGenerovaneJedlo& jedlo : GenerujZaznamy(parametre).jedla) {
            const Polozky p = parsuj(jedlo.potraviny);
            ASSERT_FALSE(p.empty()) << jedlo.potraviny;
            ASSERT_EQ(p, referencne(jedlo.potraviny)) << jedlo.potraviny;
        }
        const auto db = GenerujDatabazu(parametre);
        for (const TJedlo* j = db->PrveJedlo(); j; j = j->Dalsi) {
            const std::string text = j->PotravinyAkoText();
            ASSERT_EQ(parsuj(text), referencne(text)) << text;
        }
    }
}

TEST(GeneratedDatabase, HasEveryRecordAndReadsBackAsWritten) {
    const TGenerovanaDatabaza parametre{7, 2000, 2000};
    const auto db = GenerujDatabazu(parametre);
    // Names never fold alike, and every meal has ingredients.
    EXPECT_EQ(db->PocetPotravin(), 2000);
    EXPECT_EQ(db->PocetJedal(), 2000);
    int kategorii = 0;
    for (const TKategoria* k = db->KategorieJedal(); k; k = k->Dalsi)
        ++kategorii;
    EXPECT_EQ(kategorii, 30);

    const std::string obsah = ObsahGenerovanehoSuboru(parametre);
    EXPECT_EQ(obsah, VytvorObsahSuboru(*db).value());
    TDatabaza precitana(true, true, false, "názov");
    ASSERT_TRUE(NacitajZBajtov(precitana, test::AkoBajty(obsah)));
    EXPECT_EQ(test::Popis(precitana), test::Popis(*db));
    EXPECT_EQ(VytvorObsahSuboru(precitana).value(), obsah);
}

} // namespace

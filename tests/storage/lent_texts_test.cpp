// Records read from a file lend their texts from the file's bytes, which the
// database keeps: a record that is never edited owns no text. An edit gives
// the edited field bytes of its own, undo brings the lent text back, and
// whatever is read, edited and undone writes back byte for byte.

#include "storage/database_reader.h"
#include "storage/database_writer.h"
#include "test_files.h"

#include "core/ingredients.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using test::Popis;
using test::Subor;

namespace {

// The texts of a record that a read left without bytes of their own.
std::vector<std::string> vlastneTexty(const TDatabaza& db) {
    std::vector<std::string> vlastne;
    const auto over = [&](const TText& text, const std::string& co) {
        if (text.JeVlastny())
            vlastne.push_back(co);
    };
    for (const TPotravina* p = db.PrvaPotravina(); p; p = p->Dalsi) {
        over(p->Nazov, "food name " + p->Nazov);
        over(p->Kategoria, "food category " + p->Nazov);
        over(p->JednotkaMn, "food unit " + p->Nazov);
        over(p->Obrazok, "food picture " + p->Nazov);
    }
    for (const TJedlo* j = db.PrveJedlo(); j; j = j->Dalsi) {
        over(j->Nazov, "meal name " + j->Nazov);
        over(j->Kategoria, "meal category " + j->Nazov);
        over(j->Obrazok, "meal picture " + j->Nazov);
        for (const TPotravina* p = j->Potraviny; p; p = p->Dalsi) {
            over(p->Nazov, "ingredient " + p->Nazov + " of " + j->Nazov);
            over(p->JednotkaMn, "ingredient unit " + p->Nazov + " of " + j->Nazov);
        }
    }
    return vlastne;
}

std::string subor() {
    return Subor()
        .Hlavicka("Kuchyňa")
        .Cislo(3)
        .Potravina("Šunka údená Orava", "Mäso a údeniny", 200, "g", "sunka.jpg")
        .Potravina("Mlieko plnotučné", "Mliečne výrobky", 2, "l", "")
        .Potravina("Vajcia", "", 10, "ks", "")
        .Cislo(3)
        .Jedlo("Praženica so šunkou", "Raňajky", "Vajcia 3 ks, Šunka údená Orava 50 g, Maslo 1 dag",
               "ranajky/prazenica.jpg")
        .Jedlo("Kakao", "Nápoje", "Mlieko plnotučné 3 dl", "")
        // Not in the form the program writes: read through the general passes.
        .Jedlo("Palacinky", "", " mlieko  3 dl,, \"Múka hladká\" 200 g ,vajcia 2 ks,", "")
        .Obsah();
}

TEST(LentTexts, ARecordNeverEditedOwnsNoTextAndItsListIsWhatTheParserGives) {
    const std::string obsah = subor();
    TDatabaza db(true, true, false, "x");
    ASSERT_TRUE(NacitajZBajtov(db, std::string(obsah)));
    // The general passes give the one meal that is not in the program's form
    // names of their own; every other text is lent.
    EXPECT_EQ(vlastneTexty(db),
              (std::vector<std::string>{"ingredient mlieko of Palacinky", "ingredient Múka hladká of Palacinky",
                                        "ingredient vajcia of Palacinky"}));
    // Each meal's list is the parser's list of the text the file holds,
    // though the read rewrote that text in place.
    const std::vector<std::string> texty = {"Vajcia 3 ks, Šunka údená Orava 50 g, Maslo 1 dag", "Mlieko plnotučné 3 dl",
                                            " mlieko  3 dl,, \"Múka hladká\" 200 g ,vajcia 2 ks,"};
    for (const std::string& text : texty) {
        TPotravina* ocakavane = NacitajZoznamPotravin(text);
        const std::string kanonicky = ZoznamPotravinAkoText(ocakavane);
        UvolniZoznamPotravin(ocakavane);
        bool najdene = false;
        for (const TJedlo* j = db.PrveJedlo(); j; j = j->Dalsi)
            najdene = najdene || j->PotravinyAkoText() == kanonicky;
        EXPECT_TRUE(najdene) << text;
    }
    EXPECT_EQ(db.PrvaPotravina()->Nazov, "Mlieko plnotučné");
    EXPECT_EQ(db.PrveJedlo()->Potraviny->Nazov, "Mlieko plnotučné");
    EXPECT_EQ(db.PrveJedlo()->Potraviny->JednotkaMn, "dl");

    // The bytes written are the bytes read, but for the meal whose text
    // was not in the program's form.
    TDatabaza ocakavana(true, true, false, "x");
    ASSERT_TRUE(NacitajZBajtov(ocakavana, test::AkoBajty(obsah)));
    EXPECT_EQ(VytvorObsahSuboru(db).value(), VytvorObsahSuboru(ocakavana).value());
    EXPECT_EQ(Popis(db), Popis(ocakavana));
}

TEST(LentTexts, AnEditOwnsTheFieldItChangesAndUndoLendsTheFileTextAgain) {
    const std::string obsah = subor();
    TDatabaza db(true, true, false, "x");
    ASSERT_TRUE(NacitajZBajtov(db, std::string(obsah)));
    const std::string zapisane = VytvorObsahSuboru(db).value();
    const std::vector<std::string> poCitani = vlastneTexty(db);

    TPotravina& sunka = *db.NajdiPotravinu("sunka udena orava");
    ASSERT_TRUE(db.UpravPotravinu(sunka, "Šunka údená Orava", "Údeniny", 300, "dag", "nova.jpg"));
    EXPECT_TRUE(sunka.Kategoria.JeVlastny());
    EXPECT_TRUE(sunka.Obrazok.JeVlastny());
    EXPECT_FALSE(sunka.Nazov.JeVlastny());
    EXPECT_FALSE(sunka.JednotkaMn.JeVlastny()) << "the seven units are lent from constants";
    TJedlo& kakao = *db.NajdiJedlo("kakao");
    ASSERT_TRUE(db.UpravJedlo(kakao, "Kakao", "Raňajky", "Mlieko plnotučné 4 dl", "kakao.jpg"));
    EXPECT_TRUE(kakao.Obrazok.JeVlastny());

    ASSERT_TRUE(db.Spat());
    ASSERT_TRUE(db.Spat());
    EXPECT_EQ(vlastneTexty(db), poCitani);
    EXPECT_EQ(sunka.Kategoria, "Mäso a údeniny");
    EXPECT_EQ(sunka.Obrazok, "sunka.jpg");
    EXPECT_EQ(VytvorObsahSuboru(db).value(), zapisane);
    EXPECT_TRUE(db.Ulozena);

    ASSERT_TRUE(db.Znova());
    EXPECT_EQ(sunka.Obrazok, "nova.jpg");
    EXPECT_TRUE(sunka.Obrazok.JeVlastny());

    // A rename takes the record out and makes a new one, which owns its
    // texts; the one taken out keeps its lent texts while undo needs them.
    ASSERT_TRUE(db.UpravPotravinu(*db.NajdiPotravinu("vajcia"), "Vajíčka", "", 10, "ks", ""));
    EXPECT_TRUE(db.NajdiPotravinu("vajicka")->Nazov.JeVlastny());
    ASSERT_TRUE(db.Spat());
    ASSERT_TRUE(db.Spat());
    EXPECT_EQ(VytvorObsahSuboru(db).value(), zapisane);

    // Reading another file frees the first one's bytes with every record
    // and step that lent from them.
    ASSERT_TRUE(db.UpravPotravinu(*db.NajdiPotravinu("vajcia"), "Vajcia", "Iné", 10, "ks", ""));
    ASSERT_TRUE(NacitajZBajtov(db, std::string(obsah)));
    EXPECT_FALSE(db.MozeSpat());
    EXPECT_EQ(VytvorObsahSuboru(db).value(), zapisane);
}

// Every record read with a category lends it from one copy per category, so
// a walk over the categories reads a few texts instead of the whole file;
// the copy outlives the category itself while undo may bring its records
// back.
TEST(LentTexts, RecordsReadShareOneCopyOfTheirCategory) {
    const std::string obsah = Subor()
                                  .Hlavicka("Kuchyňa")
                                  .Cislo(3)
                                  .Potravina("Bryndza", "Mliečne výrobky", 1, "kg", "")
                                  .Potravina("Mlieko", "mliecne vyrobky", 2, "l", "")
                                  .Potravina("Soľ", "Koreniny", 1, "kg", "")
                                  .Cislo(2)
                                  .Jedlo("Halušky", "Obedy", "Bryndza 25 dag", "")
                                  .Jedlo("Pirohy", "Obedy", "Bryndza 20 dag", "")
                                  .Obsah();
    TDatabaza db(true, true, false, "x");
    ASSERT_TRUE(NacitajZBajtov(db, std::string(obsah)));
    const TPotravina& bryndza = *db.NajdiPotravinu("bryndza");
    const TPotravina& mlieko = *db.NajdiPotravinu("mlieko");
    // The second form folds like the first and takes its text.
    EXPECT_EQ(mlieko.Kategoria, "Mliečne výrobky");
    EXPECT_EQ(bryndza.Kategoria.data(), mlieko.Kategoria.data());
    EXPECT_FALSE(mlieko.Kategoria.JeVlastny());
    EXPECT_EQ(db.NajdiJedlo("halusky")->Kategoria.data(), db.NajdiJedlo("pirohy")->Kategoria.data());
    EXPECT_EQ(db.NajdiPotravinu("sol")->Kategoria, "Koreniny");

    // Both records of the category go, and the category with them; undo
    // brings them back with their category as it was.
    db.OdstranPotraviny({true, true, false});
    ASSERT_EQ(db.PocetPotravin(), 1);
    ASSERT_TRUE(db.Spat());
    EXPECT_EQ(db.NajdiPotravinu("bryndza")->Kategoria, "Mliečne výrobky");
    EXPECT_EQ(db.NajdiPotravinu("mlieko")->Kategoria, "Mliečne výrobky");
    EXPECT_EQ(VytvorObsahSuboru(db).value(), [&] {
        TDatabaza znova(true, true, false, "x");
        EXPECT_TRUE(NacitajZBajtov(znova, std::string(obsah)));
        return VytvorObsahSuboru(znova).value();
    }());
}

TEST(RecordText, ReadsAndComparesAsTheTextAndACopyOwnsItsBytes) {
    // A lent text: its byte count, then its bytes.
    const std::string kniha = std::string("\x05\0\0\0", 4) + "Múka";
    ASSERT_TRUE(TextySuboruSaDajuPozicat);
    const TText pozicany = TText::Pozicany(kniha.data());
    const TText vlastny("Múka");
    const TText prazdny;
    struct TPripad {
        const TText& text;
        std::string_view ocakavany;
        bool vlastny;
    };
    for (const TPripad& p :
         {TPripad{pozicany, "Múka", false}, TPripad{vlastny, "Múka", true}, TPripad{prazdny, "", false}}) {
        SCOPED_TRACE(std::string(p.ocakavany));
        EXPECT_EQ(std::string_view(p.text), p.ocakavany);
        EXPECT_EQ(p.text.size(), p.ocakavany.size());
        EXPECT_EQ(p.text.empty(), p.ocakavany.empty());
        EXPECT_EQ(p.text.JeVlastny(), p.vlastny);
        EXPECT_TRUE(p.text == std::string(p.ocakavany));
        EXPECT_TRUE(std::string(p.ocakavany) == p.text);
        EXPECT_FALSE(p.text != p.ocakavany);
        EXPECT_TRUE(p.text < std::string(p.ocakavany) + "a");
        EXPECT_EQ(std::string(p.text), p.ocakavany);
        const TText kopia = p.text;
        EXPECT_EQ(kopia, p.text);
        EXPECT_EQ(kopia.JeVlastny(), !p.ocakavany.empty());
        if (!p.ocakavany.empty()) {
            EXPECT_NE(kopia.data(), p.text.data());
        }
    }
    EXPECT_EQ(pozicany.data(), kniha.data() + 4);
    TText t = TText::Pozicany(kniha.data());
    t = std::string("Cukor");
    EXPECT_EQ(t, "Cukor");
    EXPECT_TRUE(t.JeVlastny());
    EXPECT_EQ(kniha.substr(4), "Múka") << "an assignment never writes into lent bytes";
    t = std::string_view();
    EXPECT_TRUE(t.empty());
    EXPECT_EQ("Hladká " + TText("múka"), "Hladká múka");
}

TEST(RecordText, TheSevenUnitsAreLentAndAnyOtherUnitTextIsItsOwn) {
    for (std::string_view jednotka : JednotkyMnozstva) {
        const TText t = TextJednotky(jednotka);
        EXPECT_EQ(t, jednotka);
        EXPECT_FALSE(t.JeVlastny()) << jednotka;
    }
    for (std::string_view ina : {"Kg", "gg", "d", "kl", "dkg", "ks ", "mg"}) {
        const TText t = TextJednotky(ina);
        EXPECT_EQ(t, ina);
        EXPECT_TRUE(t.JeVlastny()) << ina;
    }
    EXPECT_TRUE(TextJednotky("").empty());
}

} // namespace

// Foods and meals out to a spreadsheet's table and back in: the bytes of
// the exports, round trips, the header in its forms, keep and replace, the
// preview, the rows that cannot be read, and input that is no table.

#include "exchange_fixture.h"

#include "core/database_snapshot.h"
#include "core/one_step_check.h"
#include "exchange/csv_export.h"
#include "exchange/csv_import.h"
#include "exchange/csv_table.h"
#include "exchange/exchange_texts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// An empty database marked saved, so a test can tell from Ulozena and the undo step whether an
// import changed it. The flag goes through as the third constructor argument.
std::unique_ptr<TDatabaza> prazdna(bool autoPotraviny = false) {
    auto d = std::make_unique<TDatabaza>(false, false, autoPotraviny, "Prázdna");
    d->OznacUlozenu();
    return d;
}

TEST(CsvExport, WritesFoodsAsASlovakSpreadsheetReadsThem) {
    TDatabaza d(false, false, false, "D");
    d.PridajPotravinu("Múka", "Pečivo; múka", 2, "kg", "m.jpg");
    d.PridajPotravinu("=A1", "", -3, "ks", "");
    d.PridajPotravinu("Zzz", "", 1, "g", "");
    // A hidden record goes out as well.
    d.ZobrazenaPotravina(2)->Zobrazit = false;
    // The export opens with the UTF-8 byte order mark and uses ';' and CRLF. Rows do not keep the
    // order they were added in: '=A1' comes first. '=A1' gets a leading apostrophe, and the
    // category holding ';' is quoted.
    EXPECT_EQ(PotravinyDoCsv(d), "\xEF\xBB\xBF"
                                 "Názov;Kategória;Množstvo;Jednotka;Obrázok\r\n"
                                 "'=A1;;-3;ks;\r\n"
                                 "Múka;\"Pečivo; múka\";2;kg;m.jpg\r\n"
                                 "Zzz;;1;g;\r\n");
}

TEST(CsvExport, WritesMealsWithTheirIngredientTextAndMethod) {
    TDatabaza d(false, false, false, "D");
    d.PridajJedlo("Čaj", "Nápoje", "Voda 3 dl, Citrón 1 ks", "", false);
    d.UpravRecept(*d.NajdiJedlo("caj"), 2, "Uvariť \"vodu\".\nZaliať.");
    d.PridajJedlo("Chlieb", "", "Chlieb 1 ks", "ch.png", false);
    // A meal without portions leaves that field empty. The method holds quotes and a line break,
    // so it is quoted with each inner quote doubled.
    EXPECT_EQ(JedlaDoCsv(d), "\xEF\xBB\xBF"
                             "Názov;Kategória;Potraviny;Porcie;Postup;Obrázok\r\n"
                             "Čaj;Nápoje;Voda 3 dl, Citrón 1 ks;2;\"Uvariť \"\"vodu\"\".\nZaliať.\";\r\n"
                             "Chlieb;;Chlieb 1 ks;;;ch.png\r\n");
}

TEST(CsvRoundTrip, FoodsAndMealsComeBackAsTheyWere) {
    const auto povodna = UkazkovaDatabaza();
    auto nova = prazdna();
    TImport potraviny = ImportujCsv(*nova, PotravinyDoCsv(*povodna), false);
    EXPECT_TRUE(potraviny.Chyba.empty()) << potraviny.Chyba;
    EXPECT_TRUE(potraviny.Chyby.empty());
    EXPECT_EQ(potraviny.PridanePotraviny, 5u);
    TImport jedla = ImportujCsv(*nova, JedlaDoCsv(*povodna), false);
    EXPECT_TRUE(jedla.Chyby.empty()) << (jedla.Chyby.empty() ? "" : jedla.Chyby.front().Text);
    EXPECT_EQ(jedla.PridaneJedla, 3u);
    TObrazDatabazy ocakavany = Obraz(*povodna);
    // Only the database's name may differ, so the expected snapshot takes the new one's.
    ocakavany.Nazov = nova->Nazov;
    EXPECT_EQ(Obraz(*nova), ocakavany);
    EXPECT_TRUE(DatabazaSuhlasi(*nova));
}

TEST(CsvImport, ReadsTheHeaderInItsForms) {
    // Each form must give the same food. The header may come with or without accents, in any case,
    // padded with blanks, after a byte order mark, in English, reordered or with an unknown Notes
    // column. The separator may be ';', ',' or tab, and values may have blanks around them.
    const char* tabulky[] = {
        "Názov;Kategória;Množstvo;Jednotka;Obrázok\r\nMlieko;Nápoje;0,5;l;\r\n",
        "Nazov;Kategoria;Mnozstvo;Jednotka\nMlieko;Nápoje;0,5;l\n",
        "\xEF\xBB\xBF"
        "NÁZOV , Kategória , Množstvo , JEDNOTKA\r\nMlieko,Nápoje,\"0,5\",l\r\n",
        "Unit\tName\tQuantity\tCategory\tNotes\r\nl\tMlieko\t0.5\tNápoje\tignored\r\n",
        "Name;Category;Quantity;Unit;Picture\r\n Mlieko ;Nápoje; 0,5 ;l;\r\n",
    };
    for (const char* tabulka : tabulky) {
        auto d = prazdna();
        const TImport import = ImportujCsv(*d, tabulka, false);
        EXPECT_TRUE(import.Chyba.empty()) << tabulka;
        ASSERT_EQ(d->PocetPotravin(), 1) << tabulka;
        // Every form stores 0,5 l or 0.5 l as 5 dl, a whole number in a smaller unit.
        EXPECT_EQ(ObrazPotraviny(*d->PrvaPotravina()), (TObrazPotraviny{"Mlieko", "Nápoje", 5, "dl", ""})) << tabulka;
    }
    auto d = prazdna();
    // The two ingredients split by a line break inside quotes come back joined by ', '.
    const TImport jedla =
        ImportujCsv(*d, "Name,Ingredients,Servings,Method\r\nČaj,\"Voda 3 dl\nCitrón 1 ks\",2,Variť\r\n", false);
    ASSERT_EQ(d->PocetJedal(), 1);
    EXPECT_EQ(d->PrveJedlo()->PotravinyAkoText(), "Voda 3 dl, Citrón 1 ks");
    EXPECT_EQ(d->PrveJedlo()->Porcie, 2);
    EXPECT_EQ(std::string_view(d->PrveJedlo()->Postup), "Variť");
}

TEST(CsvImport, AnUnknownHeaderOrNoTableChangesNothing) {
    struct TPripad {
        std::string bajty;
        std::string chyba;
    };
    // 'Názov;Kategória' names no known table, while 'Názov;Jednotka' does. A NUL byte or a lone
    // 0xE1 byte, which is not UTF-8, means no table at all. Row 3 holds 10 MB of x, over the 4 MB
    // a row may take.
    const TPripad pripady[] = {
        {"Meno;Cena\r\nMlieko;2\r\n", std::string(TextNeznamaHlavicka)},
        {"", std::string(TextNeznamaHlavicka)},
        {"Názov;Kategória\r\nMlieko;Nápoje\r\n", std::string(TextNeznamaHlavicka)},
        {std::string("Názov;Jednotka\r\nMl\0eko;l\r\n", 27), std::string(TextNieJeTabulka)},
        {"N\xE1zov;Jednotka\r\nMlieko;l\r\n", std::string(TextNieJeTabulka)},
        {"Názov;Jednotka\r\nMlieko;l\r\n" + std::string(10 << 20, 'x') + "\r\nSyr;kg\r\n",
         "Riadok 3 tabuľky je dlhší ako 4 MB: súbor nie je tabuľka, ktorú by program vedel prečítať."},
    };
    for (const TPripad& p : pripady) {
        auto d = UkazkovaDatabaza();
        const TObrazDatabazy pred = Obraz(*d);
        const TImport import = ImportujCsv(*d, p.bajty, true);
        EXPECT_EQ(import.Chyba, p.chyba);
        // Each refusal leaves the records, the saved mark and the undo history as they were.
        EXPECT_EQ(Obraz(*d), pred);
        EXPECT_TRUE(d->Ulozena);
        EXPECT_FALSE(d->MozeSpat());
    }
}

TEST(CsvImport, TellsEveryRowThatCannotBeReadAndImportsTheRest) {
    // Row numbers count the header as row 1. The empty row 7 is passed over without a message.
    // 'Maslo;0,25;kg' is taken as 25 dag, while 2,5 ks and 1,5 bal do not come out whole and are
    // refused.
    const char* tabulka = "Názov;Množstvo;Jednotka\r\n"
                          "Mlieko;1;l\r\n"
                          "Vajcia;2,5;ks\r\n"
                          ";1;kg\r\n"
                          "Syr;;\r\n"
                          "Soľ;veľa;g\r\n"
                          "\r\n"
                          "Cukor;99999999999;g\r\n"
                          "mlieko;2;l\r\n"
                          "Maslo;0,25;kg\r\n"
                          "Kvasnice;1,5;bal\r\n"
                          "\"Ryža;1;kg\r\n";
    auto d = prazdna();
    const TImport import = ImportujCsv(*d, tabulka, false);
    std::vector<std::string> chyby;
    for (const TChybaRiadku& c : import.Chyby)
        chyby.push_back(c.Text);
    EXPECT_EQ(chyby, (std::vector<std::string>{
                         "Riadok 3: množstvo „2,5 ks“ nie je celé číslo.",
                         "Riadok 4: chýba názov.",
                         "Riadok 5: chýba jednotka.",
                         "Riadok 6: množstvo „veľa“ nie je číslo.",
                         "Riadok 8: množstvo „99999999999“ je príliš veľké.",
                         "Riadok 9: názov „mlieko“ už je v riadku 2.",
                         "Riadok 11: množstvo „1,5 bal“ nie je celé číslo.",
                         "Riadok 12: úvodzovky poľa sa do konca súboru neuzavreli.",
                     }));
    EXPECT_EQ(import.Chyby.front().Riadok, 3u);
    // Only Mlieko and Maslo are added; 'mlieko' in row 9 folds like row 2's name and is refused.
    EXPECT_EQ(import.PridanePotraviny, 2u);
    EXPECT_EQ(Obraz(*d).Potraviny,
              (std::vector<TObrazPotraviny>{{"Maslo", "", 25, "dag", ""}, {"Mlieko", "", 1, "l", ""}}));
}

TEST(CsvImport, MealRowsThatCannotBeRead) {
    // Portions must lie in 0 to 99 or be empty, as for Voda, the only row added. Empty ingredients
    // and ingredients that cannot be read are each refused with their own message.
    const char* tabulka = "Názov;Potraviny;Porcie;Postup\r\n"
                          "Čaj;Voda 3 dl;100;\r\n"
                          "Káva;;;\r\n"
                          "Kakao;Mlieko dva dl;;\r\n"
                          "Toast;Chlieb 2 ks;-1;\r\n"
                          "Voda;Voda 1 l;;\r\n";
    auto d = prazdna();
    const TImport import = ImportujCsv(*d, tabulka, false);
    std::vector<std::string> chyby;
    for (const TChybaRiadku& c : import.Chyby)
        chyby.push_back(c.Text);
    EXPECT_EQ(chyby, (std::vector<std::string>{
                         "Riadok 2: porcie „100“ nie sú celé číslo od 0 do 99.",
                         "Riadok 3: chýbajú potraviny.",
                         "Riadok 4: potraviny „Mlieko dva dl“ sa nedajú prečítať.",
                         "Riadok 5: porcie „-1“ nie sú celé číslo od 0 do 99.",
                     }));
    EXPECT_EQ(import.PridaneJedla, 1u);
}

TEST(CsvImport, KeepsOrReplacesNamesThatFoldAlike) {
    const char* tabulka = "Názov;Kategória;Množstvo;Jednotka;Obrázok\r\n"
                          "MUKA HLADKA;Nová;5;kg;\r\n"
                          "Soľ;Koreniny;1;kg;\r\n";
    // 'MUKA HLADKA' folds like the sample's 'Múka hladká', and Soľ is new. Keeping leaves the old
    // record whole. Replacing takes the row's spelling and fields. Either way Soľ is added.
    for (bool nahradit : {false, true}) {
        auto d = UkazkovaDatabaza();
        const TObrazDatabazy pred = Obraz(*d);
        // The table is read once and handed to both the preview and the import, so their counts
        // must match.
        const TTabulkaNaImport citana = PrecitajTabulku(tabulka);
        const TImport nahlad = NahladImportu(*d, citana, nahradit);
        EXPECT_EQ(Obraz(*d), pred) << "the preview changes nothing";
        const TImport import = ImportujTabulku(*d, citana, nahradit);
        for (const TImport* i : {&nahlad, &import}) {
            EXPECT_EQ(i->PridanePotraviny, 1u);
            EXPECT_EQ(i->NahradenePotraviny, nahradit ? 1u : 0u);
            EXPECT_EQ(i->Ponechane, nahradit ? 0u : 1u);
        }
        const TPotravina* muka = d->NajdiPotravinu("muka hladka");
        ASSERT_TRUE(muka);
        EXPECT_EQ(ObrazPotraviny(*muka), nahradit
                                             ? (TObrazPotraviny{"MUKA HLADKA", "Nová", 5, "kg", ""})
                                             : (TObrazPotraviny{"Múka hladká", "Pečivo; múka", 2, "kg", "múka.jpg"}));
        TObrazDatabazy po = Obraz(*d);
        // One undo brings back the state from before the import, so all its rows made one step;
        // redo restores it for the check below.
        d->Spat();
        EXPECT_EQ(Obraz(*d), pred) << "one step";
        d->Znova();
        OverJedenKrok(*d, true, "import potravín z tabuľky", pred, po);
    }
}

// Hundreds of rows, not in the order of their names, some of them ours and
// some repeated: each row is judged on its own, whatever group of rows it
// is looked up with.
TEST(CsvImport, ManyRowsKeepOrReplaceEachOfOurNames) {
    constexpr int Riadkov = 300;
    auto nazov = [](int i, const char* slovo) {
        char text[32];
        std::snprintf(text, sizeof text, "%s %03d", slovo, i);
        return std::string(text);
    };
    std::string tabulka = "Názov;Množstvo;Jednotka\r\n";
    std::vector<std::string> ocakavaneChyby;
    int riadok = 1;
    // Rows run from 299 down to 0, against the order of the names. After each multiple of 50 comes
    // a capital copy of the name 20 above it, written 20 rows earlier. For i = 250, 'Potravina
    // 270' is row 31, 'Potravina 250' row 51 and 'POTRAVINA 270' row 52, so the message names row
    // 52 - 21 = 31.
    for (int i = Riadkov - 1; i >= 0; --i) {
        tabulka += nazov(i, "Potravina") + ";" + std::to_string(i) + ";g\r\n";
        ++riadok;
        if (i % 50 == 0) {
            // The row of a name read 20 rows before, in capitals.
            tabulka += nazov(i + 20, "POTRAVINA") + ";1;kg\r\n";
            ++riadok;
            ocakavaneChyby.push_back("Riadok " + std::to_string(riadok) + ": názov „" + nazov(i + 20, "POTRAVINA") +
                                     "“ už je v riadku " + std::to_string(riadok - 21) + ".");
        }
    }
    for (bool nahradit : {false, true}) {
        auto d = prazdna();
        // Every 7th name from 0 to 294 is ours, in lower case with 1000 kg. That makes 43, so 257
        // rows are added and 43 are kept or replaced.
        int nasich = 0;
        for (int i = 0; i < Riadkov; i += 7, ++nasich)
            d->PridajPotravinu(nazov(i, "potravina"), "", 1000, "kg", "");
        const TTabulkaNaImport citana = PrecitajTabulku(tabulka);
        const TImport nahlad = NahladImportu(*d, citana, nahradit);
        const TImport import = ImportujTabulku(*d, citana, nahradit);
        std::vector<std::string> chyby;
        for (const TChybaRiadku& c : import.Chyby)
            chyby.push_back(c.Text);
        EXPECT_EQ(chyby, ocakavaneChyby);
        for (const TImport* i : {&nahlad, &import}) {
            EXPECT_EQ(i->PridanePotraviny, static_cast<std::size_t>(Riadkov - nasich));
            EXPECT_EQ(i->NahradenePotraviny, nahradit ? static_cast<std::size_t>(nasich) : 0u);
            EXPECT_EQ(i->Ponechane, nahradit ? 0u : static_cast<std::size_t>(nasich));
        }
        ASSERT_EQ(d->PocetPotravin(), Riadkov);
        for (int i = 0; i < Riadkov; ++i) {
            const TPotravina* p = d->NajdiPotravinu(nazov(i, "potravina"));
            ASSERT_TRUE(p) << i;
            // Our record survives only when keeping; otherwise each name holds its row's spelling
            // and its amount in g.
            const bool nasa = i % 7 == 0 && !nahradit;
            EXPECT_EQ(ObrazPotraviny(*p), nasa ? (TObrazPotraviny{nazov(i, "potravina"), "", 1000, "kg", ""})
                                               : (TObrazPotraviny{nazov(i, "Potravina"), "", i, "g", ""}))
                << i;
        }
        EXPECT_TRUE(DatabazaSuhlasi(*d));
    }
}

TEST(CsvImport, MealsReplaceWithTheirRecipeAndAddMissingFoodsAsTheEditorDoes) {
    auto d = UkazkovaDatabaza(true);
    // 'palacinky' folds like the sample's meal and replaces its ingredients, portions and method.
    // Kakao, not yet a food, is added as one, and the import makes one undo step named for meals.
    const TImport import = ImportujCsv(*d,
                                       "Názov;Potraviny;Porcie;Postup\r\n"
                                       "palacinky;Múka hladká 30 dag, Kakao 5 dag;2;Nový postup\r\n",
                                       true);
    EXPECT_EQ(import.NahradeneJedla, 1u);
    const TJedlo* palacinky = d->NajdiJedlo("palacinky");
    ASSERT_TRUE(palacinky);
    EXPECT_EQ(palacinky->PotravinyAkoText(), "Múka hladká 30 dag, Kakao 5 dag");
    EXPECT_EQ(palacinky->Porcie, 2);
    EXPECT_EQ(std::string_view(palacinky->Postup), "Nový postup");
    EXPECT_TRUE(d->NajdiPotravinu("kakao")) << "the setting to add ingredients as foods holds";
    EXPECT_EQ(d->PopisSpat(), "import jedál z tabuľky");
}

TEST(CsvImport, NamesAreComposedAndLoseDirectionControls) {
    auto d = prazdna();
    // "Múka" with a combining accent and a right-to-left mark.
    ImportujCsv(*d, "Názov;Jednotka\r\nMu\xCC\x81ka\xE2\x80\x8F;kg\r\n", false);
    ASSERT_EQ(d->PocetPotravin(), 1);
    // The combining accent merges with 'u' into one composed letter, and the trailing mark is
    // dropped, leaving just 'Múka'.
    EXPECT_EQ(std::string_view(d->PrvaPotravina()->Nazov), "Múka");
}

} // namespace

// Records taken over from another database: each option, keep and replace,
// pictures copied under free names, one undo step, and files that are no
// database.

#include "exchange_fixture.h"

#include "core/database_snapshot.h"
#include "core/one_step_check.h"
#include "exchange/database_import.h"
#include "exchange/import_result.h"
#include "storage/database_file.h"
#include "storage/paths.h"
#include "storage/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Creates the parent folders first so nested paths such as ina_obr/obr/pr.jpg can be written. The
// stream is a temporary, so the file is closed and flushed before the statement ends and any later
// read sees the bytes.
void zapis(const std::string& cesta, std::string_view obsah) {
    std::filesystem::create_directories(std::filesystem::path(cesta).parent_path());
    std::ofstream(cesta, std::ios::binary) << obsah;
}

// Reads the whole file in binary mode, so the bytes come back exactly as zapis wrote them.
std::string obsah(const std::string& cesta) {
    std::ifstream f(cesta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// nasa is our database and ina the friend's. Both get files in the temporary folder, and the tests
// expect each one's pictures in a folder named after its file with _obr, beside it.
class DatabaseImport : public testing::Test {
protected:
    void SetUp() override {
        // Ours: Múka with 3 kg, Palacinky of our own.
        {
            // Our records are added without undo history and before the save mark, so the import
            // is the only change the one-step check can see.
            TDatabaza::TBezHistorie bez(nasa);
            nasa.PridajPotravinu("Múka", "Naše", 3, "kg", "");
            nasa.PridajJedlo("Palacinky", "Naše", "Múka 1 kg", "", false);
        }
        // Sets the file before marking the database saved; the picture folder nasa_obr follows
        // from this file.
        NastavSubor(nasa, priecinok / "nasa.dat");
        nasa.OznacUlozenu();
        // The friend's, with pictures in its picture folder.
        ina.PridajPotravinu("MUKA", "Pečivo", 10, "dag", "muka.jpg");
        // Vajcia and Mlieko exist only in the friend's database. MUKA matches our Múka by folded
        // name.
        ina.PridajPotravinu("Vajcia", "Chladnička", 6, "ks", "");
        ina.PridajPotravinu("Mlieko", "Nápoje", 2, "l", "");
        // Its name differs from ours only in case, so it meets our Palacinky. Cukor is a food in
        // neither database, which is what the replace test relies on.
        ina.PridajJedlo("palacinky", "Sladké", "MUKA 25 dag, Mlieko 5 dl, Vajcia 2 ks, Cukor 5 dag", "pal.jpg", false);
        // Four portions and a two-line method, which the replace test expects to arrive unchanged.
        ina.UpravRecept(*ina.NajdiJedlo("palacinky"), 4, "Zmiešať.\nUpiecť.");
        // The picture lies in a subfolder, and the first test expects it copied flat as pr.jpg.
        // Maslo is needed only by this meal.
        ina.PridajJedlo("Praženica", "Raňajky", "Vajcia 3 ks, Maslo 1 dag", "obr/pr.jpg", false);
        NastavSubor(ina, priecinok / "ina.dat");
        // Each picture holds a distinct marker, so a copy can be traced to its source.
        zapis(priecinok / "ina_obr/muka.jpg", "MUKA");
        zapis(priecinok / "ina_obr/pal.jpg", "PALACINKY");
        zapis(priecinok / "ina_obr/obr/pr.jpg", "PRAZENICA");
        // A picture of ours already has that name.
        zapis(priecinok / "nasa_obr/pal.jpg", "NASE");
    }

    // Selects every food and meal of the friend's in list order. All other choice fields keep
    // their defaults, which the first test shows keep our records and add the foods the meals
    // need.
    TVyberImportu vsetko() const {
        TVyberImportu v;
        for (const TPotravina* p = ina.PrvaPotravina(); p; p = p->Dalsi)
            v.Potraviny.push_back(p);
        for (const TJedlo* j = ina.PrveJedlo(); j; j = j->Dalsi)
            v.Jedla.push_back(j);
        return v;
    }

    test::DocasnyPriecinok priecinok;
    // The third argument is the one UkazkovaDatabaza passes as autoPotraviny. It is on for ours
    // and off for the friend's, and the first test checks that ours ends with it still on.
    TDatabaza nasa{false, false, true, "Naša"};
    TDatabaza ina{false, false, false, "Kamarátova"};
};

TEST_F(DatabaseImport, KeepsOursByDefaultAndAddsWhatTheMealsNeed) {
    // Snapshot before the import, for the one-step check.
    const TObrazDatabazy pred = Obraz(nasa);
    const TImportZDatabazy import = ImportujZDatabazy(nasa, ina, vsetko());
    // One meal is Praženica. The three foods are Vajcia, Mlieko and Maslo, the last added because
    // Praženica needs it. MUKA and palacinky are the two kept.
    EXPECT_EQ(SpravaOImporte(import), "Importované: 1 jedál, 3 potravín; ponechané: 2.");
    // New foods come with nothing in stock; ours keeps its 3 kg.
    EXPECT_EQ(Obraz(nasa).Potraviny, (std::vector<TObrazPotraviny>{{"Maslo", "", 0, "dag", ""},
                                                                     {"Mlieko", "Nápoje", 0, "l", ""},
                                                                     {"Múka", "Naše", 3, "kg", ""},
                                                                     {"Vajcia", "Chladnička", 0, "ks", ""}}));
    // The lookup by the folded "prazenica" finds "Praženica".
    const TJedlo* prazenica = nasa.NajdiJedlo("prazenica");
    ASSERT_TRUE(prazenica);
    EXPECT_EQ(prazenica->PotravinyAkoText(), "Vajcia 3 ks, Maslo 1 dag");
    EXPECT_EQ(std::string_view(prazenica->Obrazok), "pr.jpg");
    EXPECT_EQ(obsah(priecinok / "nasa_obr/pr.jpg"), "PRAZENICA");
    // The category Naše shows the meal stayed ours.
    EXPECT_EQ(std::string_view(nasa.NajdiJedlo("palacinky")->Kategoria), "Naše");
    EXPECT_TRUE(nasa.AutoPotraviny) << "the setting is back as it was";
    // true states that the import changed something; the description names the source database.
    OverJedenKrok(nasa, true, "import z databázy Kamarátova", pred, Obraz(nasa));
}

TEST_F(DatabaseImport, ReplacesWithQuantitiesRecipesAndPicturesUnderFreeNames) {
    TVyberImportu vyber = vsetko();
    // Replacing with quantities means our matching records take the friend's values, stock
    // included.
    vyber.Nahradit = true;
    vyber.SMnozstvami = true;
    const TImportZDatabazy import = ImportujZDatabazy(nasa, ina, vyber);
    // Five foods: MUKA, Vajcia, Mlieko, Maslo and Cukor. Nothing is kept, because replace takes
    // every match.
    EXPECT_EQ(SpravaOImporte(import), "Importované: 2 jedál, 5 potravín; ponechané: 0.");
    EXPECT_EQ(ObrazPotraviny(*nasa.NajdiPotravinu("muka")), (TObrazPotraviny{"MUKA", "Pečivo", 10, "dag", "muka.jpg"}));
    const TJedlo* palacinky = nasa.NajdiJedlo("palacinky");
    ASSERT_TRUE(palacinky);
    // The replaced meal takes the friend's spelling of the name.
    EXPECT_EQ(std::string_view(palacinky->Nazov), "palacinky");
    EXPECT_EQ(palacinky->PotravinyAkoText(), "MUKA 25 dag, Mlieko 5 dl, Vajcia 2 ks, Cukor 5 dag");
    EXPECT_EQ(palacinky->Porcie, 4);
    EXPECT_EQ(std::string_view(palacinky->Postup), "Zmiešať.\nUpiecť.");
    // Our picture of the same name stays; the friend's comes beside it.
    EXPECT_EQ(std::string_view(palacinky->Obrazok), "pal (2).jpg");
    EXPECT_EQ(obsah(priecinok / "nasa_obr/pal.jpg"), "NASE");
    EXPECT_EQ(obsah(priecinok / "nasa_obr/pal (2).jpg"), "PALACINKY");
    // Cukor: no food of the friend's, so the ingredient's unit and no
    // category.
    EXPECT_EQ(ObrazPotraviny(*nasa.NajdiPotravinu("cukor")), (TObrazPotraviny{"Cukor", "", 0, "dag", ""}));
}

TEST_F(DatabaseImport, TakesOnlyWhatIsChosen) {
    TVyberImportu vyber;
    vyber.Jedla.push_back(ina.NajdiJedlo("prazenica"));
    // Without adding the needed foods, Praženica arrives but neither Vajcia nor Maslo becomes a
    // food.
    vyber.PridatPotrebne = false;
    vyber.Nahradit = true;
    const TImportZDatabazy import = ImportujZDatabazy(nasa, ina, vyber);
    EXPECT_EQ(SpravaOImporte(import), "Importované: 1 jedál, 0 potravín; ponechané: 0.");
    // Only our Múka remains, even though our AutoPotraviny is on.
    EXPECT_EQ(nasa.PocetPotravin(), 1) << "no ingredient became a food, whatever our own setting";

    // A replaced food without the friend's stock keeps ours.
    TVyberImportu muka;
    // Quantities are not requested here, so only name, category and picture come from the friend;
    // the unit stays ours along with the 3.
    muka.Potraviny.push_back(ina.NajdiPotravinu("muka"));
    muka.Nahradit = true;
    ImportujZDatabazy(nasa, ina, muka);
    EXPECT_EQ(ObrazPotraviny(*nasa.NajdiPotravinu("muka")), (TObrazPotraviny{"MUKA", "Pečivo", 3, "kg", "muka.jpg"}));
}

TEST_F(DatabaseImport, APictureThatCannotBeCopiedIsLeftOut) {
    // Removing the source picture makes its copy fail.
    std::filesystem::remove(priecinok / "ina_obr/obr/pr.jpg");
    TVyberImportu vyber;
    vyber.Jedla.push_back(ina.NajdiJedlo("prazenica"));
    const TImportZDatabazy import = ImportujZDatabazy(nasa, ina, vyber);
    // The failure is counted rather than stopping the import, and the meal is stored with no
    // picture.
    EXPECT_EQ(import.VynechaneObrazky, 1u);
    EXPECT_EQ(std::string_view(nasa.NajdiJedlo("prazenica")->Obrazok), "");
}

TEST_F(DatabaseImport, ReadsTheOtherDatabaseFromItsFileOrSaysWhyNot) {
    // Writes the friend's database to disk so it can be read back as an outside file.
    ASSERT_TRUE(UlozDoSuboru(ina, priecinok / "ina.dat"));
    std::string chyba;
    const std::unique_ptr<TDatabaza> precitana = PrecitajInuDatabazu(priecinok / "ina.dat", chyba);
    ASSERT_TRUE(precitana) << chyba;
    EXPECT_EQ(Obraz(*precitana), Obraz(ina));
    // The read database points its pictures at the folder beside its file.
    EXPECT_EQ(precitana->KorenovyAdresarObrazkov, priecinok / "ina_obr/");

    // File name, bytes to write, and the message the read is expected to give.
    struct TPripad {
        std::string subor;
        std::string obsah;
        std::string chyba;
    };
    // Garbage, a valid file cut in half, and an empty file all get this same message.
    const std::string nieJe = "Súbor nie je platný súbor databázy Zelvora, alebo je poškodený.";
    const std::string bajty = obsah(priecinok / "ina.dat");
    const TPripad pripady[] = {
        {"zla.dat", "nie je databáza", nieJe},
        {"skratena.dat", bajty.substr(0, bajty.size() / 2), nieJe},
        {"prazdna.dat", "", nieJe},
    };
    for (const TPripad& p : pripady) {
        zapis(priecinok / p.subor, p.obsah);
        EXPECT_FALSE(PrecitajInuDatabazu(priecinok / p.subor, chyba));
        EXPECT_EQ(chyba, p.chyba);
    }
    // A missing file gets a different message, possibly followed by detail, hence starts_with.
    EXPECT_FALSE(PrecitajInuDatabazu(priecinok / "nie-je.dat", chyba));
    EXPECT_TRUE(chyba.starts_with("Súbor sa nepodarilo prečítať.")) << chyba;
    // Larger than any import takes: refused before it is read.
    {
        std::ofstream velky(priecinok / "velka.dat", std::ios::binary);
        // Seeking to 50 MiB and writing one byte makes a file of 50 MiB plus one byte without
        // writing the rest, so the size limit is at most 50 MiB.
        velky.seekp((std::streamoff{50} << 20));
        velky << 'x';
    }
    EXPECT_FALSE(PrecitajInuDatabazu(priecinok / "velka.dat", chyba));
    EXPECT_EQ(chyba, "Súbor je príliš veľký na import.");
}

} // namespace

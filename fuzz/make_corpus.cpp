// Writes the seed corpus of the database reader's fuzz target: whole files
// from the storage writer, and damaged ones around each check the reader
// makes. Usage: zelvora_make_fuzz_corpus <folder>

#include "core/database.h"
#include "storage/database_writer.h"
#include "test_files.h"

#include <climits>
#include <cstdio>
#include <string>
#include <utility>

namespace {

// value() throws when the writer gives no content, so a seed that cannot be written stops the
// program instead of saving an empty file.
std::string zapis(const TDatabaza& db) {
    return VytvorObsahSuboru(db).value();
}

// A database with only its name; bad_magic.dat and trailing_bytes.dat start from these bytes.
std::string prazdna() {
    return zapis(TDatabaza(true, true, true, "abc"));
}

// Also the base of the block seeds and of truncated.dat and flipped_byte.dat.
std::string mala() {
    TDatabaza db(true, true, true, "x");
    test::NaplnMalu(db);
    return zapis(db);
}

// Many records with units of every kind, so that ingredient texts and
// category lists have something to work on.
std::string kuchyna() {
    TDatabaza db(true, true, true, "Kuchyňa");
    const char* jednotky[] = {"kg", "dag", "g", "l", "dl", "ml", "ks"};
    const char* potraviny[] = {"Múka", "Cukor", "Maslo", "Mlieko", "Smotana", "Voda", "Vajcia"};
    // The amounts i*100-50 run -50, 50, 150 up to 550, so one amount is negative; odd i gets the
    // category "Základ", and i = 0, 3 and 6 get the picture path with a backslash.
    for (int i = 0; i < 7; ++i)
        db.PridajPotravinu(potraviny[i], i % 2 ? "Základ" : "", i * 100 - 50, jednotky[i], i % 3 ? "" : "a\\b.jpg");
    db.PridajJedlo("Koláč", "Dezert", "Múka 500 g, Cukor 2 dag, Maslo 1 kg, Vajcia 3 ks", "kolac.png", false);
    db.PridajJedlo("Kakao", "Nápoj", "Mlieko 3 dl, Cukor 10 g", "", false);
    db.PridajJedlo("Čaj", "nápoj", "Voda 250 ml", "", false);
    return zapis(db);
}

// The kitchen with recipes, the order of its shop's sections and a section of
// a tag this program does not know.
std::string sReceptami() {
    TDatabaza db(true, true, true, "Kuchyňa");
    db.PridajPotravinu("Múka", "", 1, "kg", "");
    db.PridajJedlo("Koláč", "Dezert", "Múka 500 g", "", false);
    db.PridajJedlo("Kakao", "Nápoj", "Mlieko 3 dl", "", false);
    db.PridajJedlo("Čaj", "", "Voda 250 ml", "", false);
    db.UpravRecept(*db.PrveJedlo(), 4, "");
    db.UpravRecept(*db.PosledneJedlo(), 12, "Cesto vymiesiť.\nPiecť 40 minút.");
    db.NastavPoradieOddeleni({"Pečivo", "Mliečne výrobky", "Zelenina"});
    // The section's bytes are built with an explicit length of 12 because they contain zero bytes,
    // and a plain literal would end at the first one.
    db.NeznameSekcie.push_back({"LATR", std::string("\x01\0\0\0\x04\0\0\0M\xc3\xbaka", 12)});
    return zapis(db);
}

// The small database with the day a meal was last cooked, and with it a
// kept week whose slots name a meal that is, one that is not, and none.
std::string sVarenim(bool sPlanom) {
    TDatabaza db(true, true, true, "x");
    test::NaplnMalu(db);
    db.NastavNaposledyVarene(*db.PrveJedlo(), 20261212);
    if (sPlanom) {
        // Only slots 0 and 2 of the first day and slot 3 of the second day are filled, and only
        // the first of these is ticked; every other slot stays empty.
        TPlanTyzdna plan{20261221, {{}, {}}};
        plan.Dni[0][0] = {"Palacinky", true};
        plan.Dni[0][2] = {"Rizoto", false};
        plan.Dni[1][3] = {"Chlieb s maslom", false};
        db.NastavPlanTyzdna(std::move(plan));
    }
    return zapis(db);
}

// A block after the small database's meals: its format and sections given.
std::string sBlokom(int32_t format, int32_t sekcii, const std::string& sekcie) {
    // Appends a hand-built block after valid file bytes: the tag "ZVEX", the format, the section
    // count, then the raw sections. The count need not match the sections given, as in
    // block_huge_section_count.dat.
    return test::Subor().Bajty(mala()).Bajty("ZVEX").Cislo(format).Cislo(sekcii).Bajty(sekcie).Obsah();
}

std::string sekciaReceptov(const test::Subor& obsah) {
    // Wraps the given content as a recipes section under "RCPT"; sekciaOddeleni does the same
    // under "ODDL".
    return test::Subor().Bajty("RCPT").Text(obsah.Obsah()).Obsah();
}

std::string sekciaOddeleni(const test::Subor& obsah) {
    return test::Subor().Bajty("ODDL").Text(obsah.Obsah()).Obsah();
}

// False when the file cannot be opened, fully written or closed; fclose is checked because
// buffered bytes may fail only there.
bool uloz(const std::string& priecinok, const std::string& meno, const std::string& obsah) {
    const std::string cesta = priecinok + "/" + meno;
    FILE* f = std::fopen(cesta.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(obsah.data(), 1, obsah.size(), f) == obsah.size();
    return std::fclose(f) == 0 && ok;
}

} // namespace

int main(int argc, char** argv) {
    // The one argument is the output folder, which must already exist, since only files are
    // created in it.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    using test::Subor;
    const std::string m = mala();
    std::string prevrateny = m;
    // XOR with 0xFF inverts every bit of the middle byte, giving a file of the right length with
    // one wrong byte.
    prevrateny[m.size() / 2] = static_cast<char>(prevrateny[m.size() / 2] ^ 0xFF);
    // Each entry pairs a file name with its bytes. The damaged ones aim at single checks: a wrong
    // magic, format 31, negative or INT_MAX counts, texts and sections running past the end, a
    // section given twice, and names differing only in case and diacritics.
    const std::pair<const char*, std::string> subory[] = {
        {"valid_empty.dat", prazdna()},
        {"valid_small.dat", m},
        {"valid_kitchen.dat", kuchyna()},
        {"duplicates.dat", Subor()
                               .Hlavicka("d")
                               .Cislo(2)
                               .Potravina("Šunka", "mäso", 1, "kg", "")
                               .Potravina("sunka", "Mäso", 2, "g", "")
                               .Cislo(2)
                               .Jedlo("Čaj", "", "Voda 2 dl", "")
                               .Jedlo("caj", "", "Voda 3 dl", "")
                               .Obsah()},
        {"empty_required_texts.dat",
         Subor().Hlavicka("").Cislo(1).Potravina("", "", 0, "", "").Cislo(1).Jedlo("", "", "", "").Obsah()},
        {"trailing_bytes.dat", prazdna() + "ZV junk"},
        {"bad_magic.dat", "ZW" + prazdna().substr(2)},
        {"bad_format.dat", Subor().Bajty("ZV").Cislo(31).Text("abc").Cislo(0).Cislo(0).Obsah()},
        {"truncated.dat", m.substr(0, m.size() / 2)},
        {"flipped_byte.dat", prevrateny},
        {"negative_food_count.dat", Subor().Hlavicka("abc").Cislo(-1).Cislo(0).Obsah()},
        {"huge_food_count.dat", Subor().Hlavicka("abc").Cislo(INT_MAX).Cislo(0).Obsah()},
        {"huge_text_count.dat", Subor().Hlavicka("abc").Cislo(1).Cislo(INT_MAX).Obsah()},
        {"negative_meal_count.dat", Subor().Hlavicka("abc").Cislo(0).Cislo(INT_MIN).Obsah()},
        {"valid_recipes.dat", sReceptami()},
        {"block_other_format.dat", sBlokom(2, 1, sekciaReceptov(Subor().Cislo(0)))},
        {"block_huge_section_count.dat", sBlokom(INT_MAX, 0, "")},
        {"block_section_past_end.dat", sBlokom(1, 1, Subor().Bajty("RCPT").Cislo(1000).Cislo(1).Obsah())},
        {"block_huge_recipe_count.dat", sBlokom(1, 1, sekciaReceptov(Subor().Cislo(INT_MAX).Text("Palacinky")))},
        {"block_portions_out_of_range.dat",
         sBlokom(1, 1, sekciaReceptov(Subor().Cislo(1).Text("Palacinky").Cislo(100).Text("")))},
        {"block_method_past_end.dat",
         sBlokom(1, 1, sekciaReceptov(Subor().Cislo(1).Text("Palacinky").Cislo(2).Cislo(INT_MAX)))},
        {"block_sections_order.dat", sBlokom(1, 1, sekciaOddeleni(Subor().Cislo(2).Text("Pečivo").Text("Mäso")))},
        {"block_huge_order_count.dat", sBlokom(1, 1, sekciaOddeleni(Subor().Cislo(INT_MAX).Text("Pečivo")))},
        {"block_order_text_past_end.dat", sBlokom(1, 1, sekciaOddeleni(Subor().Cislo(1).Cislo(INT_MAX).Bajty("Mä")))},
        {"block_cooked_days.dat", sVarenim(false)},
        {"block_week_plan.dat", sVarenim(true)},
        {"block_order_twice.dat",
         sBlokom(1, 2,
                 sekciaOddeleni(Subor().Cislo(1).Text("Pečivo")) + sekciaOddeleni(Subor().Cislo(1).Text("Mäso")))},
    };
    // Stops at the first file that cannot be saved, printing its name with the system error, and
    // returns 1; a wrong argument count returns 2.
    for (const auto& [meno, obsah] : subory) {
        if (!uloz(argv[1], meno, obsah)) {
            std::perror(meno);
            return 1;
        }
    }
    return 0;
}

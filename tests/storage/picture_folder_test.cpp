/*
 * Tests the picture-folder helpers: turning a file path into a path relative to the folder,
 * numbering the names of copies, and copying a picture into the folder. Each test that touches the
 * disk works in its own temporary folder and checks what is left in it. A copy returns a
 * TKopiaObrazka whose Chyba, Nazov and Cesta together say what was written, or where and why it
 * failed.
 */
#include "storage/file_system.h"
#include "storage/picture_folder.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// Relative paths come out with "." and ".." resolved, so "domov_obr/../jablko.png" falls outside;
// a sibling "domov_obr2" that shares the prefix gives no path, and neither does the folder itself,
// while a path through the link "odkaz", which leads to the folder, counts as inside it.
TEST(PictureFolder, APathInsideTheFolderBecomesRelativeWithSlashes) {
    test::DocasnyPriecinok tmp;
    fs::create_directories(tmp.Cesta() / "domov_obr/ovocie");
    fs::create_directories(tmp.Cesta() / "domov_obr2");
    fs::create_directory_symlink(tmp.Cesta() / "domov_obr", tmp.Cesta() / "odkaz");
    const std::string koren = tmp / "domov_obr/";
    const struct {
        std::string subor;
        std::optional<std::string> relativna;
    } pripady[] = {
        {tmp / "domov_obr/jablko.png", "jablko.png"},
        {tmp / "domov_obr/ovocie/jablko.png", "ovocie/jablko.png"},
        {tmp / "domov_obr/./ovocie/../jablko.png", "jablko.png"},
        {tmp / "ine/../domov_obr/jablko.png", "jablko.png"},
        {tmp / "odkaz/ovocie/jablko.png", "ovocie/jablko.png"}, // the folder through a link
        {tmp / "jablko.png", std::nullopt},
        {tmp / "domov_obr2/jablko.png", std::nullopt}, // a name that only starts like the folder's
        {tmp / "domov_obr/../jablko.png", std::nullopt},
        {tmp / "domov_obr", std::nullopt}, // the folder itself
        {tmp / "domov_obr/", std::nullopt},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(CestaVPriecinkuObrazkov(koren, p.subor), p.relativna) << p.subor;
        // The folder named without its closing separator is the same folder.
        EXPECT_EQ(CestaVPriecinkuObrazkov(tmp / "domov_obr", p.subor), p.relativna) << p.subor;
    }
}

// The number goes before the last dot only, and ordinal 1 keeps the name as it is; a name whose
// only dot is its first character, as ".skryty", counts as having no extension.
TEST(PictureFolder, NamesOfCopiesCountBeforeTheExtension) {
    const struct {
        const char* nazov;
        int poradie;
        const char* kopia;
    } pripady[] = {
        {"foto.jpg", 1, "foto.jpg"},
        {"foto.jpg", 2, "foto (2).jpg"},
        {"foto.jpg", 12, "foto (12).jpg"},
        {"archiv.tar.gz", 3, "archiv.tar (3).gz"},
        {"bez pripony", 2, "bez pripony (2)"},
        {".skryty", 2, ".skryty (2)"},
        {"Pečené kura.PNG", 2, "Pečené kura (2).PNG"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(NazovKopie(p.nazov, p.poradie), p.kopia) << p.nazov << " " << p.poradie;
}

TEST(PictureFolder, ACopyGoesIntoTheFolderUnderAFreeNameAndReplacesNothing) {
    test::DocasnyPriecinok tmp;
    const std::string obsah(200000, 'x'); // more than one read
    test::ZapisBajty(tmp / "foto.jpg", obsah);
    const std::string koren = tmp / "domov_obr/";

    // The folder does not exist yet: the first copy makes it.
    TKopiaObrazka k = SkopirujDoPriecinkaObrazkov(koren, tmp / "foto.jpg");
    ASSERT_EQ(k.Chyba, 0) << PopisChyby(k.Chyba);
    EXPECT_EQ(k.Nazov, "foto.jpg");
    EXPECT_EQ(k.Cesta, tmp / "domov_obr/foto.jpg");
    EXPECT_EQ(test::PrecitajBajty(k.Cesta), obsah);

    // A taken name, even by a link to nowhere, is left alone.
    fs::create_symlink(tmp / "nikde.jpg", tmp / "domov_obr/foto (2).jpg");
    // With "foto.jpg" and "foto (2).jpg" both taken, the dangling link included, the next free
    // name is "foto (3).jpg".
    k = SkopirujDoPriecinkaObrazkov(koren, tmp / "foto.jpg");
    ASSERT_EQ(k.Chyba, 0) << PopisChyby(k.Chyba);
    EXPECT_EQ(k.Nazov, "foto (3).jpg");
    EXPECT_EQ(test::PrecitajBajty(tmp / "domov_obr/foto (3).jpg"), obsah);
    // No file appeared where the link points, so the copy never wrote through it.
    EXPECT_FALSE(fs::exists(tmp / "nikde.jpg"));
    EXPECT_EQ(test::PrecitajBajty(tmp / "domov_obr/foto.jpg"), obsah);

    // An empty picture is copied as it is.
    test::ZapisBajty(tmp / "prazdny.png", "");
    k = SkopirujDoPriecinkaObrazkov(koren, tmp / "prazdny.png");
    ASSERT_EQ(k.Chyba, 0);
    EXPECT_EQ(fs::file_size(k.Cesta), 0u);
}

// Cesta names the path where the failure was met: the picture itself when it is missing or is a
// folder, and "subor/obr", without its closing separator, when a file stands in the way of the
// folder that must be made.
TEST(PictureFolder, AFailedCopyNamesThePathAndTheReasonAndLeavesNothing) {
    test::DocasnyPriecinok tmp;
    test::ZapisBajty(tmp / "foto.jpg", "jpeg");
    test::ZapisBajty(tmp / "subor", "not a folder");
    fs::create_directory(tmp.Cesta() / "priecinok.jpg");
    const struct {
        const char* popis;
        std::string priecinok, subor;
        int chyba;
        std::string cesta;
    } pripady[] = {
        {"missing picture", tmp / "domov_obr/", tmp / "chyba.jpg", ENOENT, tmp / "chyba.jpg"},
        {"a folder picked", tmp / "domov_obr/", tmp / "priecinok.jpg", ChybaNieJeObycajnySubor, tmp / "priecinok.jpg"},
        {"the picture folder's place taken by a file", tmp / "subor/obr/", tmp / "foto.jpg", ENOTDIR,
         tmp / "subor/obr"},
    };
    for (const auto& p : pripady) {
        const TKopiaObrazka k = SkopirujDoPriecinkaObrazkov(p.priecinok, p.subor);
        EXPECT_EQ(k.Chyba, p.chyba) << p.popis << ": " << PopisChyby(k.Chyba);
        EXPECT_EQ(k.Cesta, p.cesta) << p.popis;
        EXPECT_TRUE(k.Nazov.empty()) << p.popis;
    }
    // Nothing was created on the way: not even the picture folder.
    EXPECT_EQ(tmp.Obsah(), (std::set<std::string>{"foto.jpg", "subor", "priecinok.jpg"}));
}

} // namespace

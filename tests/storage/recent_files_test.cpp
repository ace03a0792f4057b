// The list of the databases opened or saved last: its order, its length, one
// entry per file, and its own file beside the settings file.

#include "storage/recent_files.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using Zoznam = std::vector<std::string>;

TEST(RecentFiles, NewestFirstFiveAtMostAndEachFileOnce) {
    test::DocasnyPriecinok p;
    Zoznam zoznam;
    for (const char* meno : {"a.dat", "b.dat", "c.dat", "d.dat", "e.dat", "f.dat", "g.dat"})
        zoznam = PridajNaposledyOtvoreny(zoznam, p / meno);
    EXPECT_EQ(zoznam, (Zoznam{p / "g.dat", p / "f.dat", p / "e.dat", p / "d.dat", p / "c.dat"}));

    // Opened again, by another path to the same file: it moves to the front
    // under that path, and its old entry goes.
    test::ZapisBajty(p / "e.dat", "ZV");
    std::filesystem::create_directory(p / "priecinok");
    std::filesystem::create_symlink(p / "e.dat", p / "odkaz.dat");
    // Through a link.
    zoznam = PridajNaposledyOtvoreny(zoznam, p / "odkaz.dat");
    EXPECT_EQ(zoznam, (Zoznam{p / "odkaz.dat", p / "g.dat", p / "f.dat", p / "d.dat", p / "c.dat"}));
    // Through a folder and back.
    zoznam = PridajNaposledyOtvoreny(zoznam, p / "priecinok/../e.dat");
    EXPECT_EQ(zoznam, (Zoznam{p / "e.dat", p / "g.dat", p / "f.dat", p / "d.dat", p / "c.dat"}));
    // The same path twice: still once.
    EXPECT_EQ(PridajNaposledyOtvoreny(zoznam, p / "e.dat"), zoznam);
}

TEST(RecentFiles, PathsAreKeptAbsoluteAndOnOneLine) {
    test::DocasnyPriecinok p;
    const auto povodny = std::filesystem::current_path();
    std::filesystem::current_path(p.Cesta());
    const Zoznam zoznam = PridajNaposledyOtvoreny({}, "domov.dat");
    std::filesystem::current_path(povodny);
    EXPECT_EQ(zoznam, (Zoznam{p / "domov.dat"}));

    // A name with a line break in it cannot be a line of the file.
    EXPECT_EQ(PridajNaposledyOtvoreny(zoznam, p / "zle\nmeno.dat"), zoznam);
    EXPECT_EQ(PridajNaposledyOtvoreny(zoznam, p / "zle\rmeno.dat"), zoznam);
    EXPECT_EQ(PridajNaposledyOtvoreny(zoznam, ""), zoznam);
}

TEST(RecentFiles, WrittenAndReadBackBesideTheSettingsFile) {
    EXPECT_EQ(CestaNaposledyOtvorenych("nastavenia.cfg"), "naposledy.txt");
    EXPECT_EQ(CestaNaposledyOtvorenych("/home/jana/.config/Zelvora/nastavenia.cfg"),
              "/home/jana/.config/Zelvora/naposledy.txt");

    test::DocasnyPriecinok p;
    const std::string subor = p / "naposledy.txt";
    const Zoznam zoznam = {p / "Chata pod Ďumbierom.dat", "/nikde/domov.dat"};
    ASSERT_TRUE(ZapisNaposledyOtvorene(subor, zoznam));
    EXPECT_EQ(test::PrecitajBajty(subor), p / "Chata pod Ďumbierom.dat\n/nikde/domov.dat\n");
    // A file that is gone stays in the list: the menu shows it disabled.
    EXPECT_EQ(PrecitajNaposledyOtvorene(subor), zoznam);

    // A link in the list's place is replaced, its target left alone.
    test::ZapisBajty(p / "ciel.txt", "cudzi");
    std::filesystem::remove(subor);
    std::filesystem::create_symlink(p / "ciel.txt", subor);
    ASSERT_TRUE(ZapisNaposledyOtvorene(subor, zoznam));
    EXPECT_EQ(test::PrecitajBajty(p / "ciel.txt"), "cudzi");
    EXPECT_FALSE(std::filesystem::is_symlink(subor));
}

TEST(RecentFiles, ReadsWhatAHandOrAnotherSystemWrote) {
    test::DocasnyPriecinok p;
    const std::string subor = p / "naposledy.txt";
    const struct {
        const char* popis;
        std::string obsah;
        Zoznam zoznam;
    } pripady[] = {
        {"line ends of another system, no last one", "/a.dat\r\n\r\n/b.dat", {"/a.dat", "/b.dat"}},
        {"a path twice", "/a.dat\n/b.dat\n/a.dat\n", {"/a.dat", "/b.dat"}},
        {"more than five", "/1\n/2\n/3\n/4\n/5\n/6\n", {"/1", "/2", "/3", "/4", "/5"}},
        {"empty", "", {}},
        {"far too large to be a list", std::string(100 * 1024, 'x'), {}},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.popis);
        test::ZapisBajty(subor, c.obsah);
        EXPECT_EQ(PrecitajNaposledyOtvorene(subor), c.zoznam);
    }

    // No file, a folder, a pipe nobody writes into: no list, and no wait.
    std::filesystem::remove(subor);
    EXPECT_TRUE(PrecitajNaposledyOtvorene(subor).empty());
    std::filesystem::create_directory(subor);
    EXPECT_TRUE(PrecitajNaposledyOtvorene(subor).empty());
    std::filesystem::remove(subor);
    ASSERT_EQ(::mkfifo(subor.c_str(), 0600), 0);
    EXPECT_TRUE(PrecitajNaposledyOtvorene(subor).empty());
}

} // namespace

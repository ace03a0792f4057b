/*
 * Checks that JeTenIstySubor tells whether two paths reach one file, and that SkutocnaCesta
 * returns the path a chain of links ends at. Each test builds its files in a temporary folder that
 * is made canonical first, so the expected strings hold no links of their own. Every case is
 * checked in both orders, because the answer must not depend on which path comes first.
 */
#include "test_files.h"

#include "storage/file_identity.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Two paths name one file through links to it or to a folder on its way, "."
// and "..", and a relative path; a path where nothing is compares as written,
// made absolute.
TEST(FileIdentity, TwoPathsNameOneFileThroughLinksAndSpellings) {
    const test::DocasnyPriecinok priecinok;
    // The temporary folder may itself lie behind a link; canonical makes domov the fully resolved
    // spelling SkutocnaCesta is expected to return.
    const fs::path p = fs::canonical(priecinok.Cesta());
    test::ZapisBajty((p / "domov.dat").string(), "a");
    test::ZapisBajty((p / "ina.dat").string(), "b");
    fs::create_directory(p / "podpriecinok");
    fs::create_symlink("domov.dat", p / "odkaz.dat");
    fs::create_symlink(".", p / "tu");
    // nikde.dat is never created, so this link dangles and must compare as the link itself, not as
    // its missing target.
    fs::create_symlink("nikde.dat", p / "visiaci.dat");
    const std::string domov = (p / "domov.dat").string();

    const struct {
        const char* popis;
        std::string a, b;
        bool jeden;
    } pripady[] = {
        {"the same path", domov, domov, true},
        {"a link to it", (p / "odkaz.dat").string(), domov, true},
        {"a link to its folder", (p / "tu" / "domov.dat").string(), domov, true},
        {"through . and ..", (p / "podpriecinok" / ".." / "." / "domov.dat").string(), domov, true},
        {"another file", (p / "ina.dat").string(), domov, false},
        {"a file not there yet", (p / "nova.dat").string(), domov, false},
        {"a file not there, spelt two ways", (p / "podpriecinok" / ".." / "nova.dat").string(),
         (p / "nova.dat").string(), true},
        {"a dangling link is itself", (p / "visiaci.dat").string(), (p / "nikde.dat").string(), false},
    };
    for (const auto& c : pripady) {
        EXPECT_EQ(JeTenIstySubor(c.a, c.b), c.jeden) << c.popis;
        EXPECT_EQ(JeTenIstySubor(c.b, c.a), c.jeden) << c.popis;
    }
    // Two links in a row, the folder link tu and then odkaz.dat, both resolve, leaving domov.
    EXPECT_EQ(SkutocnaCesta((p / "tu" / "odkaz.dat").string()), domov);
}

TEST(FileIdentity, ARelativePathIsTakenFromTheWorkingFolder) {
    const test::DocasnyPriecinok priecinok;
    const fs::path p = fs::canonical(priecinok.Cesta());
    test::ZapisBajty((p / "domov.dat").string(), "a");
    const fs::path povodny = fs::current_path();
    // The working folder is shared by the whole process; the checks below are EXPECT, not ASSERT,
    // so none returns early and the folder is always restored for later tests.
    fs::current_path(p);
    EXPECT_TRUE(JeTenIstySubor("domov.dat", (p / "domov.dat").string()));
    // nova.dat does not exist, so the relative name is made absolute from the working folder
    // alone.
    EXPECT_TRUE(JeTenIstySubor("./nova.dat", (p / "nova.dat").string()));
    EXPECT_EQ(SkutocnaCesta("nova.dat"), (p / "nova.dat").string());
    fs::current_path(povodny);
}

} // namespace

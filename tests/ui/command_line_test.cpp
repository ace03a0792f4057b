// What the program's arguments ask for, and what it prints for them. The
// toolkit's own options are gone by the time these are read.

#include "ui/platform/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Argumenty = std::vector<std::string>;

// Known options are -h, --help and --version, and --help or -h wins over everything else. An
// argument starting with "--" before the end marker is an unknown option, while a single dash or a
// name like "-x.dat" is a database. After the first "--" every argument is a name, even "--".
// Empty arguments are skipped. Chybne holds only the first unknown option, or every name when more
// than one database is given.
TEST(CommandLine, EveryArgumentThatIsNoKnownOptionNamesTheDatabase) {
    struct Riadok {
        const char* popis;
        Argumenty argumenty;
        TPoziadavka poziadavka;
        std::string databaza;
        Argumenty chybne;
    };
    // Each row lists the arguments, then the expected request, database and offending arguments.
    const Riadok tabulka[] = {
        {"nothing", {}, TPoziadavka::Spusti, "", {}},
        {"a file", {"domov.dat"}, TPoziadavka::Spusti, "domov.dat", {}},
        {"a name that starts with a dash", {"-x.dat"}, TPoziadavka::Spusti, "-x.dat", {}},
        {"a lone dash", {"-"}, TPoziadavka::Spusti, "-", {}},
        {"a name after the end of the options", {"--", "--help"}, TPoziadavka::Spusti, "--help", {}},
        {"a second end of the options is a name", {"--", "--"}, TPoziadavka::Spusti, "--", {}},
        {"empty arguments beside a file", {"", "domov.dat", ""}, TPoziadavka::Spusti, "domov.dat", {}},
        {"an empty argument alone", {""}, TPoziadavka::Spusti, "", {}},
        {"help", {"--help"}, TPoziadavka::Navod, "", {}},
        {"short help", {"-h"}, TPoziadavka::Navod, "", {}},
        {"the version", {"--version"}, TPoziadavka::Verzia, "", {}},
        {"help wins over the version", {"--version", "--help"}, TPoziadavka::Navod, "", {}},
        {"help wins over a wrong use", {"--nie", "a.dat", "b.dat", "-h"}, TPoziadavka::Navod, "", {}},
        {"an unknown option", {"--verbose", "domov.dat"}, TPoziadavka::ChybnaVolba, "", {"--verbose"}},
        {"the first unknown option is named", {"--a", "--b"}, TPoziadavka::ChybnaVolba, "", {"--a"}},
        {"an unknown option with a value", {"--subor=domov.dat"}, TPoziadavka::ChybnaVolba, "", {"--subor=domov.dat"}},
        {"two files", {"a.dat", "-b.dat"}, TPoziadavka::VelaDatabaz, "", {"a.dat", "-b.dat"}},
        {"two files, one after the end of the options",
         {"a.dat", "--", "b.dat"},
         TPoziadavka::VelaDatabaz,
         "",
         {"a.dat", "b.dat"}},
    };
    // SCOPED_TRACE names the failing row, since all rows share one loop.
    for (const auto& r : tabulka) {
        SCOPED_TRACE(r.popis);
        const TPrikazovyRiadok riadok = RozoberPrikazovyRiadok(r.argumenty);
        EXPECT_EQ(riadok.Poziadavka, r.poziadavka);
        EXPECT_EQ(riadok.Databaza, r.databaza);
        EXPECT_EQ(riadok.Chybne, r.chybne);
    }
}

// A plain start prints nothing, and help starts with the usage line and lists each option. The
// version is printed as "Zelvora" followed by the version passed in. A usage error prints
// "zelvora: " and the problem, then a blank line and the whole help text. JeChybaPouzitia is true
// only for these error cases.
TEST(CommandLine, TheTerminalGetsTheUsageInSlovakAndAWrongUseIsAnError) {
    const std::string pouzitie = "Použitie: zelvora [voľby] [databáza]\n";
    const TPrikazovyRiadok spusti = RozoberPrikazovyRiadok({"domov.dat"});
    EXPECT_EQ(TextPreTerminal(spusti, "1.0"), "");
    EXPECT_FALSE(JeChybaPouzitia(spusti));

    const TPrikazovyRiadok navod = RozoberPrikazovyRiadok({"--help"});
    EXPECT_TRUE(TextPreTerminal(navod, "1.0").starts_with(pouzitie));
    EXPECT_NE(TextPreTerminal(navod, "1.0").find("  -h, --help   vypíše tento návod a skončí\n"), std::string::npos);
    EXPECT_FALSE(JeChybaPouzitia(navod));

    const TPrikazovyRiadok verzia = RozoberPrikazovyRiadok({"--version"});
    EXPECT_EQ(TextPreTerminal(verzia, "1.0"), "Zelvora 1.0\n");
    EXPECT_FALSE(JeChybaPouzitia(verzia));

    // A wrong use says what was wrong, then how to use the program.
    const TPrikazovyRiadok volba = RozoberPrikazovyRiadok({"--verbose"});
    EXPECT_EQ(TextPreTerminal(volba, "1.0"), "zelvora: neznáma voľba „--verbose“\n\n" + TextPreTerminal(navod, "1.0"));
    EXPECT_TRUE(JeChybaPouzitia(volba));

    // All three names are quoted, in the order given, even though one database was meant.
    const TPrikazovyRiadok dve = RozoberPrikazovyRiadok({"a.dat", "b.dat", "c.dat"});
    EXPECT_EQ(TextPreTerminal(dve, "1.0"),
              "zelvora: naraz sa dá otvoriť iba jedna databáza, zadané sú „a.dat“, „b.dat“, „c.dat“\n\n" +
                  TextPreTerminal(navod, "1.0"));
    EXPECT_TRUE(JeChybaPouzitia(dve));
}

} // namespace

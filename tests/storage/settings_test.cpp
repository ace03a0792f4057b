// The settings file: finding one value, reading the six settings, writing them.

#include "failing_file_system.h"
#include "storage/settings_file.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <sys/stat.h>

TEST(StorageSettings, OneValue) {
    const struct {
        const char* text;
        const char* kluc;
        int32_t hodnota;
    } tabulka[] = {
        {"vypis_x = 1;", "vypis_x", 1},
        {"vypis_x=0;", "vypis_x", 0},
        {"vypis_x =      12;", "vypis_x", 12},
        {"poz_x = -40;", "poz_x", -40},
        {"poz_x = +40;", "poz_x", 40},
        {"poz_y = 129", "poz_y", 129},
        {"poz_x = 2147483647;", "poz_x", 2147483647},
        {"poz_x = -2147483648;", "poz_x", -2147483647 - 1},
        {"xx poz_x = 7; poz_x = 8;", "poz_x", 7},
        {"vypis_x = 1;poz_x = 5;poz_y = 6;", "poz_y", 6},
        // The value follows the first "=" after the key, even past a ";".
        {"poz_x; poz_y = 3;", "poz_x", 3},
        // Unusable values.
        {"vypis_x = 1 ;", "vypis_x", -2},
        {"vypis_x = ;", "vypis_x", -2},
        {"vypis_x =", "vypis_x", -2},
        {"vypis_x 1;", "vypis_x", -2},
        {"vypis_x = 1x;", "vypis_x", -2},
        {"vypis_x = 0x10;", "vypis_x", -2},
        {"vypis_x = 1.5;", "vypis_x", -2},
        {"vypis_x = +-1;", "vypis_x", -2},
        {"vypis_x = -;", "vypis_x", -2},
        {"vypis_x =\t1;", "vypis_x", -2},
        {"poz_x = 2147483648;", "poz_x", -2},
        {"poz_x = -2;", "poz_x", -2},
        {"VYPIS_X = 1;", "vypis_x", -2},
        {"", "vypis_x", -2},
    };
    for (const auto& r : tabulka)
        EXPECT_EQ(NacitajNastavenie(r.text, r.kluc), r.hodnota) << r.text;
}

TEST(StorageSettings, OptionsAreOnWhenTheLowByteIsNotZero) {
    const auto n = NajdiNastavenia("vypis_x = 2;vypis_mnozstvo = 256;auto_pridavanie_potravin = -1;"
                                   "auto_ukladanie_pri_zatvarani = 0;");
    EXPECT_EQ(n.Vypisx, true);
    EXPECT_EQ(n.VypisMnozstvo, false);
    EXPECT_EQ(n.AutoPotraviny, true);
    EXPECT_EQ(n.AutoUkladanie, false);
    EXPECT_FALSE(n.PozX.has_value());
    EXPECT_FALSE(n.PozY.has_value());
}

TEST(StorageSettings, WritesTheSixLinesWithCrLf) {
    TNastavenia n;
    n.PozX = 155;
    n.PozY = 129;
    EXPECT_EQ(TextNastaveni(n), "auto_ukladanie_pri_zatvarani = 0;\r\n"
                                "vypis_x = 1;\r\n"
                                "auto_pridavanie_potravin = 1;\r\n"
                                "vypis_mnozstvo = 1;\r\n"
                                "poz_x = 155;\r\n"
                                "poz_y = 129;\r\n");
}

// The display size is a seventh line only when it is not the designed 100, so
// the file of a user who never changed it stays as it always was; a size the
// settings window does not offer counts as none.
TEST(StorageSettings, DisplaySizeLineOnlyWhenNotDesigned) {
    TNastavenia n;
    const std::string sest = TextNastaveni(n);
    n.Mierka = 150;
    EXPECT_EQ(TextNastaveni(n), sest + "mierka = 150;\r\n");
    EXPECT_EQ(NajdiNastavenia(TextNastaveni(n)).Mierka, 150);
    EXPECT_FALSE(NajdiNastavenia(sest).Mierka.has_value());

    const struct {
        const char* text;
        std::optional<int32_t> mierka;
    } tabulka[] = {
        {"mierka = 100;", 100},          {"mierka = 125;", 125},           {"mierka = 175;", 175},
        {"mierka = 200;", 200},          {"mierka = 0;", std::nullopt},    {"mierka = 120;", std::nullopt},
        {"mierka = 225;", std::nullopt}, {"mierka = -150;", std::nullopt}, {"mierka = 150 ;", std::nullopt},
    };
    for (const auto& r : tabulka)
        EXPECT_EQ(NajdiNastavenia(r.text).Mierka, r.mierka) << r.text;
}

// The meal plan's count of people is a seventh line, written only when it is
// set, so that a file without it stays byte for byte as before; the six
// settings read the same with or without it.
TEST(StorageSettings, TheCountOfPeopleIsWrittenOnlyWhenSet) {
    TNastavenia n;
    n.PozX = 155;
    n.PozY = 129;
    const std::string sest = TextNastaveni(n);
    n.PocetOsob = 6;
    EXPECT_EQ(TextNastaveni(n), sest + "pocet_osob = 6;\r\n");
    // Read as the file is read: its lines joined.
    std::string spojene = TextNastaveni(n);
    std::erase_if(spojene, [](char c) { return c == '\r' || c == '\n'; });
    const auto najdene = NajdiNastavenia(spojene);
    EXPECT_EQ(najdene.PozX, 155);
    EXPECT_EQ(najdene.PozY, 129);
    EXPECT_EQ(najdene.Vypisx, true);
    EXPECT_EQ(najdene.PocetOsob, 6);
    // With the display size set too, both extra lines follow the six.
    n.Mierka = 125;
    EXPECT_EQ(TextNastaveni(n), sest + "mierka = 125;\r\npocet_osob = 6;\r\n");
    EXPECT_EQ(NajdiNastavenia(TextNastaveni(n)).Mierka, 125);
    EXPECT_EQ(NajdiNastavenia(TextNastaveni(n)).PocetOsob, 6);

    const struct {
        const char* text;
        std::optional<int32_t> osoby;
    } tabulka[] = {
        {"pocet_osob = 0;", 0},   {"pocet_osob = 1;", 1},  {"pocet_osob = 20;", 20}, {"pocet_osob = 21;", {}},
        {"pocet_osob = -1;", {}}, {"pocet_osob = x;", {}}, {"poz_y = 3;", {}},       {"", {}},
    };
    for (const auto& r : tabulka)
        EXPECT_EQ(NajdiNastavenia(r.text).PocetOsob, r.osoby) << r.text;
}

// The meal plan's days of meals cooked lately and its choice of what is at
// home: each a line after the others only when not its default, so a file
// with both at their defaults is byte for byte as before.
TEST(StorageSettings, PlanChoicesAreLinesOnlyWhenNotTheirDefaults) {
    TNastavenia n;
    n.PocetOsob = 4;
    const std::string predtym = TextNastaveni(n);
    n.VynechatDni = 0;
    n.NajprvZoDoma = false;
    EXPECT_EQ(TextNastaveni(n), predtym);
    n.VynechatDni = 14;
    EXPECT_EQ(TextNastaveni(n), predtym + "vynechat_dni = 14;\r\n");
    n.NajprvZoDoma = true;
    EXPECT_EQ(TextNastaveni(n), predtym + "vynechat_dni = 14;\r\nnajprv_z_domu = 1;\r\n");
    n.VynechatDni = 0;
    EXPECT_EQ(TextNastaveni(n), predtym + "najprv_z_domu = 1;\r\n");

    n.VynechatDni = 60;
    std::string spojene = TextNastaveni(n);
    std::erase_if(spojene, [](char c) { return c == '\r' || c == '\n'; });
    const auto najdene = NajdiNastavenia(spojene);
    EXPECT_EQ(najdene.VynechatDni, 60);
    EXPECT_EQ(najdene.NajprvZoDoma, true);
    EXPECT_EQ(najdene.PocetOsob, 4);

    const struct {
        const char* text;
        std::optional<int32_t> dni;
        std::optional<bool> zoDoma;
    } tabulka[] = {
        {"vynechat_dni = 0;", 0, {}},      {"vynechat_dni = 61;", {}, {}},      {"vynechat_dni = -1;", {}, {}},
        {"najprv_z_domu = 0;", {}, false}, {"najprv_z_domu = 256;", {}, false}, {"pocet_osob = 3;", {}, {}},
    };
    for (const auto& r : tabulka) {
        EXPECT_EQ(NajdiNastavenia(r.text).VynechatDni, r.dni) << r.text;
        EXPECT_EQ(NajdiNastavenia(r.text).NajprvZoDoma, r.zoDoma) << r.text;
    }
}

TEST(StorageSettings, FileRoundTripAndFilesFromElsewhere) {
    test::DocasnyPriecinok priecinok;
    const std::string cesta = priecinok / SuborNastaveni;
    TNajdeneNastavenia najdene;

    // No file: nothing found, and that is no error.
    najdene.PozX = 1;
    ASSERT_TRUE(PrecitajSuborNastaveni(cesta, najdene));
    EXPECT_FALSE(najdene.Vypisx || najdene.PozX || najdene.PozY || najdene.AutoUkladanie);

    TNastavenia n{true, false, true, false, -40, 7};
    ASSERT_TRUE(ZapisSuborNastaveni(cesta, n));
    ASSERT_TRUE(PrecitajSuborNastaveni(cesta, najdene));
    EXPECT_EQ(najdene.AutoUkladanie, true);
    EXPECT_EQ(najdene.Vypisx, false);
    EXPECT_EQ(najdene.VypisMnozstvo, true);
    EXPECT_EQ(najdene.AutoPotraviny, false);
    EXPECT_EQ(najdene.PozX, -40);
    EXPECT_EQ(najdene.PozY, 7);
    EXPECT_EQ(priecinok.Obsah(), std::set<std::string>{SuborNastaveni});

    // Only one line, written by hand with Unix line ends.
    test::ZapisBajty(cesta, "vypis_x = 0;\n");
    ASSERT_TRUE(PrecitajSuborNastaveni(cesta, najdene));
    EXPECT_EQ(najdene.Vypisx, false);
    EXPECT_FALSE(najdene.AutoUkladanie || najdene.VypisMnozstvo || najdene.AutoPotraviny || najdene.PozX ||
                 najdene.PozY);

    // A key and its value split by a line end still meet once lines are joined.
    test::ZapisBajty(cesta, "poz_x =\r\n 12;\r\npoz_y = 129");
    ASSERT_TRUE(PrecitajSuborNastaveni(cesta, najdene));
    EXPECT_EQ(najdene.PozX, 12);
    EXPECT_EQ(najdene.PozY, 129);

    test::ZapisBajty(cesta, "");
    ASSERT_TRUE(PrecitajSuborNastaveni(cesta, najdene));
    EXPECT_FALSE(najdene.Vypisx || najdene.PozX);
}

TEST(StorageSettings, UnreadableOrUnwritableFileIsReportedNotFatal) {
    test::DocasnyPriecinok priecinok;
    const std::string priecinokNaMieste = priecinok / SuborNastaveni;
    std::filesystem::create_directory(priecinokNaMieste);
    TNajdeneNastavenia najdene;
    najdene.PozX = 3;
    std::string dovod;
    EXPECT_FALSE(PrecitajSuborNastaveni(priecinokNaMieste, najdene, &dovod));
    EXPECT_FALSE(dovod.empty());
    EXPECT_FALSE(najdene.PozX);

    dovod.clear();
    EXPECT_FALSE(ZapisSuborNastaveni(priecinokNaMieste, TNastavenia{}, &dovod));
    EXPECT_FALSE(dovod.empty());
    EXPECT_TRUE(std::filesystem::is_directory(priecinokNaMieste));

    // A write that fails midway keeps the previous settings.
    const std::string cesta = priecinok / "ine.cfg";
    test::ZapisBajty(cesta, "poz_x = 5;\r\n");
    test::ChybnySystem system;
    system.BajtovNaDisku = 20;
    EXPECT_FALSE(ZapisSuborNastaveni(cesta, TNastavenia{}, nullptr, system));
    EXPECT_EQ(test::PrecitajBajty(cesta), "poz_x = 5;\r\n");
}

// A link in the settings file's place may point at any file the user can
// write, one planted in a shared folder among them: the settings are read
// through it, but at exit neither the link nor its target is written.
TEST(StorageSettings, LinkIsReadButNeitherItNorItsTargetIsWritten) {
    test::DocasnyPriecinok priecinok;
    const std::string cesta = priecinok / SuborNastaveni;
    const std::string ciel = priecinok / "cudzi.txt";
    const std::string obsahCiela = "poz_x = 5;\r\nnieco cudzie\r\n";
    test::ZapisBajty(ciel, obsahCiela);
    const struct {
        const char* popis;
        const char* ciel;
    } pripady[] = {{"to a file", "cudzi.txt"}, {"dangling", "neexistuje.txt"}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        std::filesystem::remove(cesta);
        std::filesystem::create_symlink(p.ciel, cesta);

        std::string dovod;
        EXPECT_FALSE(ZapisSuborNastaveni(cesta, TNastavenia{}, &dovod));

        EXPECT_EQ(dovod, "súbor je symbolický odkaz");
        EXPECT_TRUE(std::filesystem::is_symlink(cesta));
        EXPECT_EQ(std::filesystem::read_symlink(cesta), p.ciel);
        EXPECT_EQ(test::PrecitajBajty(ciel), obsahCiela);
        EXPECT_EQ(priecinok.Obsah(), (std::set<std::string>{SuborNastaveni, "cudzi.txt"}));
    }
    std::filesystem::remove(cesta);
    std::filesystem::create_symlink("cudzi.txt", cesta);
    TNajdeneNastavenia najdene;
    ASSERT_TRUE(PrecitajSuborNastaveni(cesta, najdene));
    EXPECT_EQ(najdene.PozX, 5);
}

// A settings file made read-only keeps what it holds.
TEST(StorageSettings, ReadOnlyFileIsKept) {
    test::DocasnyPriecinok priecinok;
    const std::string cesta = priecinok / SuborNastaveni;
    test::ZapisBajty(cesta, "vypis_x = 0;\r\n");
    ASSERT_EQ(::chmod(cesta.c_str(), 0444), 0);
    std::string dovod;
    EXPECT_FALSE(ZapisSuborNastaveni(cesta, TNastavenia{}, &dovod));
    EXPECT_EQ(dovod, "súbor je len na čítanie");
    EXPECT_EQ(test::PrecitajBajty(cesta), "vypis_x = 0;\r\n");
}

/*
 * Table tests for three path builders, each printing its input on a failure. DoplnPriponu appends
 * a suffix unless the last component already holds it. CestaNapisanehoNazvu places a typed name in
 * the dialog's folder. CestaKopiePovodneho names the copy kept beside a file before a save, adding
 * a marker and a number.
 */
#include "storage/file_names.h"

#include <gtest/gtest.h>

namespace {

// Only the last component counts, with backslashes as separators too, so folders named my.data,
// zaloha.dat or .txt have no say. The match is case-sensitive, so domov.DAT still gains .dat,
// while domov.dat.bak keeps its name.
TEST(FileNames, CompletesTheSuffixOnTheFileNameOnly) {
    const struct {
        const char* zvolena;
        const char* pripona;
        const char* vysledok;
    } pripady[] = {
        {"domov", ".dat", "domov.dat"},
        {"domov.dat", ".dat", "domov.dat"},
        {"domov.DAT", ".dat", "domov.DAT.dat"},
        {"domov.dat.bak", ".dat", "domov.dat.bak"},
        {"/home/eva/my.data/recepty", ".dat", "/home/eva/my.data/recepty.dat"},
        {"/home/eva/my.data/recepty.dat", ".dat", "/home/eva/my.data/recepty.dat"},
        {"C:\\zaloha.dat\\recepty", ".dat", "C:\\zaloha.dat\\recepty.dat"},
        {"plan", ".txt", "plan.txt"},
        {"plan.TXT", ".txt", "plan.TXT.txt"},
        {"plan.txt.old", ".txt", "plan.txt.old"},
        {"/tmp/.txt/plan", ".txt", "/tmp/.txt/plan.txt"},
        {"/tmp/priečinok/jedálny lístok", ".txt", "/tmp/priečinok/jedálny lístok.txt"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(DoplnPriponu(p.zvolena, p.pripona), p.vysledok) << p.zvolena;
}

// Quotes stay as typed rather than being stripped. A name starting with / replaces the folder, a
// slash inside keeps it below the folder, a trailing slash on the folder is not doubled, and an
// empty folder leaves the name as it is.
TEST(FileNames, TypedNameIsTakenWholeInTheDialogsFolder) {
    const struct {
        const char* priecinok;
        const char* napisany;
        const char* cesta;
    } pripady[] = {
        {"/home/eva", "Mamin \"najlepsi\" recept", "/home/eva/Mamin \"najlepsi\" recept"},
        {"/home/eva/", "\"a\" \"b\"", "/home/eva/\"a\" \"b\""},
        {"/home/eva", "recepty/\"nedeľa\".dat", "/home/eva/recepty/\"nedeľa\".dat"},
        {"/home/eva", "/tmp/\"x\"", "/tmp/\"x\""},
        {"/", "\"koreň\"", "/\"koreň\""},
        {"", "\"x\"", "\"x\""},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(CestaNapisanehoNazvu(p.priecinok, p.napisany), p.cesta) << p.napisany;
}

// The copy of a file kept before a save replaces it lies beside it, and a
// second one never takes the first one's name.
TEST(FileNames, ACopyOfTheOriginalIsNamedBesideIt) {
    // Order 1 gives the bare marker and higher ones add the number. The marker goes before .dat
    // only when .dat ends a name with something in front of it, otherwise at the end, as for
    // zaloha.dat.bak and .dat.
    const struct {
        const char* cesta;
        int poradie;
        const char* kopia;
    } pripady[] = {
        {"/home/eva/domov.dat", 1, "/home/eva/domov (pôvodný).dat"},
        {"/home/eva/domov.dat", 2, "/home/eva/domov (pôvodný 2).dat"},
        {"domov.dat", 1, "domov (pôvodný).dat"},
        {"/x/zaloha.dat.bak", 1, "/x/zaloha.dat.bak (pôvodný)"},
        {"/x/.dat", 3, "/x/.dat (pôvodný 3)"},
        {"/x.dat/recepty", 1, "/x.dat/recepty (pôvodný)"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(CestaKopiePovodneho(p.cesta, p.poradie), p.kopia) << p.cesta;
}

} // namespace

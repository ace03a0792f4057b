// Where the settings file lives and where the file dialogs start, for a
// program in a folder of its own and for an installed one.

#include "storage/program_folders.h"

#include <gtest/gtest.h>

namespace {

// An installed program as a desktop user runs it: every folder known, the
// program's own folder read-only.
TPriecinkyProgramu Nainstalovany() {
    TPriecinkyProgramu p;
    p.Program = "/usr/bin";
    p.ProgramZapisovatelny = false;
    p.Databaza = "/home/eva/Recepty/";
    p.Dokumenty = "/home/eva/Dokumenty";
    p.Domov = "/home/eva";
    p.Konfiguracia = "/home/eva/.config/Zelvora";
    return p;
}

TEST(ProgramFolders, DialogsStartInTheFirstKnownFolderInOrder) {
    struct Riadok {
        const char* popis;
        bool zapisovatelny;
        const char* databaza;
        const char* dokumenty;
        const char* domov;
        const char* ocakavany;
    };
    const Riadok tabulka[] = {
        // A writable program folder wins over everything, an open database
        // included: the program as it always behaved.
        {"own folder", true, "/home/eva/Recepty/", "/home/eva/Dokumenty", "/home/eva", "/usr/bin"},
        {"database", false, "/home/eva/Recepty/", "/home/eva/Dokumenty", "/home/eva", "/home/eva/Recepty/"},
        {"no database", false, "", "/home/eva/Dokumenty", "/home/eva", "/home/eva/Dokumenty"},
        {"no documents", false, "", "", "/home/eva", "/home/eva"},
        {"nothing known", false, "", "", "", "/usr/bin"},
    };
    for (const auto& r : tabulka) {
        SCOPED_TRACE(r.popis);
        TPriecinkyProgramu p = Nainstalovany();
        p.ProgramZapisovatelny = r.zapisovatelny;
        p.Databaza = r.databaza;
        p.Dokumenty = r.dokumenty;
        p.Domov = r.domov;
        EXPECT_EQ(VyberPriecinokDialogov(p), r.ocakavany);
    }
}

TEST(ProgramFolders, SettingsStayInTheWorkingDirectoryOnlyBesideAWritableProgram) {
    struct Riadok {
        bool zapisovatelny;
        const char* konfiguracia;
        const char* ocakavany;
    };
    const Riadok tabulka[] = {
        {true, "/home/eva/.config/Zelvora", "nastavenia.cfg"},
        {false, "/home/eva/.config/Zelvora", "/home/eva/.config/Zelvora/nastavenia.cfg"},
        {false, "/home/eva/.config/Zelvora/", "/home/eva/.config/Zelvora/nastavenia.cfg"},
        // Without a configuration folder the working directory is still a
        // place the settings can live.
        {false, "", "nastavenia.cfg"},
    };
    for (const auto& r : tabulka) {
        SCOPED_TRACE(testing::Message() << r.zapisovatelny << " " << r.konfiguracia);
        TPriecinkyProgramu p = Nainstalovany();
        p.ProgramZapisovatelny = r.zapisovatelny;
        p.Konfiguracia = r.konfiguracia;
        EXPECT_EQ(VyberSuborNastaveni(p), r.ocakavany);
    }
}

} // namespace

#pragma once

#include <string>

// Where the program keeps its settings file and where its file dialogs start.
// A program unpacked into a folder of its own, or run from its build folder,
// keeps both next to itself. An installed program lives in a folder the user
// cannot write to, so it uses the user's own folders instead and leaves no
// stray file in whatever folder it was started from.

// The candidate folders as the system reports them. An empty text is a folder
// the system does not know, or one that does not exist.
struct TPriecinkyProgramu {
    // The folder of the program's executable.
    std::string Program;
    // Whether the user can write into `Program`.
    bool ProgramZapisovatelny = false;
    // The folder of the open database's file.
    std::string Databaza;
    // The user's documents folder.
    std::string Dokumenty;
    // The user's home folder.
    std::string Domov;
    // The folder for this program's settings among the user's configuration.
    std::string Konfiguracia;
};

// The folder every file dialog starts in: the program's folder when the user
// can write there, else the open database's folder, else the documents, else
// the home folder.
std::string VyberPriecinokDialogov(const TPriecinkyProgramu& priecinky);

// The settings file: the name alone (the file in the working directory) when
// the program's folder is writable, otherwise the same name in the
// configuration folder.
std::string VyberSuborNastaveni(const TPriecinkyProgramu& priecinky);

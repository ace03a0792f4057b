#include "storage/program_folders.h"

#include "storage/settings_file.h"

std::string VyberPriecinokDialogov(const TPriecinkyProgramu& p) {
    if (p.ProgramZapisovatelny)
        return p.Program;
    for (const std::string* priecinok : {&p.Databaza, &p.Dokumenty, &p.Domov})
        if (!priecinok->empty())
            return *priecinok;
    // A system that knows no home still has the program's own folder, and a
    // dialog can start there even though nothing can be saved into it.
    return p.Program;
}

std::string VyberSuborNastaveni(const TPriecinkyProgramu& p) {
    if (p.ProgramZapisovatelny || p.Konfiguracia.empty())
        return SuborNastaveni;
    std::string cesta = p.Konfiguracia;
    if (cesta.back() != '/')
        cesta += '/';
    return cesta + SuborNastaveni;
}

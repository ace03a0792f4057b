#pragma once

#include "ui/program_fixture.h"

#include <string>
#include <vector>

class TDatabaza;
class TZoznamBox;

// The program with a new database open, and a few ways to fill it and read
// the main window's lists back.
class ZaznamyTest : public ProgramTest {
protected:
    void SetUp() override;

    TDatabaza& Db() const;
    // Records put straight into the database, then shown as after an editor's
    // save, with "všetko" chosen in both category boxes.
    void Potravina(const std::string& nazov, const std::string& kategoria, int32_t mnozstvo,
                   const std::string& jednotka, const std::string& obrazok = "");
    void Jedlo(const std::string& nazov, const std::string& kategoria, const std::string& potraviny,
               const std::string& obrazok = "");

    static std::vector<std::string> Polozky(const TZoznamBox& zoznam);
    static std::vector<int32_t> Vybrane(const TZoznamBox& zoznam);
    // Selects these rows as the user would, so the main window's list
    // handlers run.
    static void Vyber(TZoznamBox& zoznam, const std::vector<int32_t>& riadky);
    // The texts of the message boxes shown so far.
    std::vector<QString> TextySprav() const;
};

#pragma once

#include "core/database.h"
#include "core/list_controls.h"
#include "ui/main/MainUnit.h"

#include <string>
#include <vector>

class QPushButton;
class TKategorieBox;
class TZoznamBox;

// One of the main window's two lists with everything that differs between
// them, so that each list handler is written once for both.
struct TMainForm::TStrana {
    TDruhZaznamu druh;
    TDruhZaznamu iny;
    TZoznamBox* zoznam;
    TKategorieBox* kategorie;
    QPushButton* za;
    // The cross toggle that restricts this list by the other list's selection.
    QPushButton* krizovy;
    bool TDatabaza::*vzostupne;
    void (*vypis)(const TDatabaza&, TZoznamPoloziek&);
    void (*filtruj)(TDatabaza&, const std::string&, const std::vector<std::string>&);
    void (*vypisKategorie)(const TDatabaza&, TRozbalovaciZoznam&, bool);
    void (TDatabaza::*odstran)(const std::vector<bool>&);
    int32_t (TDatabaza::*pocet)() const;

    static TStrana Jedal(TMainForm& okno);
    static TStrana Potravin(TMainForm& okno);
};

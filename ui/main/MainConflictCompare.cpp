// What "Porovnať" does with a conflict copy: its records offered in the
// import window, and the copy put among the versions once they were taken.

#include "ui/main/MainUnit.h"

void TMainForm::porovnajSKonfliktnouKopiou(const std::string& cesta) {
    otvorImportZDatabazy(cesta, [this, cesta] { odlozKonfliktnuKopiu(cesta); });
}

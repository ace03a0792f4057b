// What "Porovnať" does with a conflict copy: only the records that differ,
// side by side, and the copy put among the versions once the chosen ones
// were taken (or when nothing differed).

#include "ui/main/MainUnit.h"

void TMainForm::porovnajSKonfliktnouKopiou(const std::string& cesta) {
    if (porovnajAZlucSKopiou(cesta))
        odlozKonfliktnuKopiu(cesta);
}

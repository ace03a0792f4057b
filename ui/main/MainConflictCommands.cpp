// The copies of the database file that a sync program left beside it: found
// at each open and after each save, and compared, put off or put away.

#include "core/database.h"
#include "storage/conflict_copies.h"
#include "storage/file_system.h"
#include "storage/paths.h"
#include "storage/version_folder.h"
#include "storage/version_keeping.h"
#include "ui/main/MainUnit.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/text_conversion.h"

#include <QDateTime>

void TMainForm::skontrolujKonfliktneKopie() {
    if (!Databaza_ || Databaza_->NazovSuboru.empty() || konfliktyOdlozene_)
        return;
    const std::string databaza = CestaSuboru(*Databaza_);
    for (const TKonfliktnaKopia& kopia : NajdiKonfliktneKopie(databaza)) {
        const QString text =
            QStringLiteral("Vedľa databázy je jej kópia, ktorú synchronizácia odložila pri súbežnej zmene: %1, "
                           "uložená %2. Porovnať a zlúčiť ju teraz?")
                .arg(ZUtf8(kopia.Nazov),
                     QDateTime::fromSecsSinceEpoch(kopia.Cas).toString(QStringLiteral("d. M. yyyy H:mm")));
        const QStringList tlacidla = {QStringLiteral("&Porovnať"), QStringLiteral("&Neskôr"),
                                      QStringLiteral("&Zahodiť kópiu")};
        switch (dialogy_.Volba(this, QStringLiteral("Konfliktná kópia databázy"), text, TIkonaSpravy::Otazka, tlacidla,
                               0, 1)) {
        case 0:
            // One at a time: the others are asked about at the next open.
            porovnajSKonfliktnouKopiou(kopia.Cesta);
            return;
        case 2:
            odlozKonfliktnuKopiu(kopia.Cesta);
            break;
        default:
            konfliktyOdlozene_ = true;
            return;
        }
    }
}

// Never deleted: put among the versions, it can still be opened from there.
bool TMainForm::odlozKonfliktnuKopiu(const std::string& cesta) {
    if (!Databaza_ || Databaza_->NazovSuboru.empty())
        return false;
    const std::string databaza = CestaSuboru(*Databaza_);
    const int chyba = PresunDoVerzii(databaza, cesta, verzie_->Hodiny(), verzie_->Pocitac);
    if (chyba)
        dialogy_.Sprava(this, QStringLiteral("Zelvora"),
                        QStringLiteral("Kópiu sa nepodarilo presunúť medzi verzie databázy.\n\nSúbor: %1\nDôvod: %2")
                            .arg(ZUtf8(cesta), ZUtf8(PopisChyby(chyba))),
                        TIkonaSpravy::Chyba, TTlacidlaSpravy::Ok);
    return chyba == 0;
}

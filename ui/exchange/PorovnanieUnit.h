#pragma once

#include "exchange/database_compare.h"

#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

// "Porovnanie databáz": the records that differ between the open database
// and another state of it, one a row, both sides' values next to each other,
// each with a tick that takes the other side's. Nothing changes while it is
// open; Ok accepts it, and the caller applies what the ticks say.
class TPorovnanieForm final : public QDialog {
    Q_OBJECT
public:
    enum class TDruh {
        // A copy a sync program set aside: "v databáze" against "v kópii".
        Kopia,
        // Both sides changed a record at once: "moje" against "z iného
        // počítača".
        IneZmeny,
    };
    // The records stay the caller's for as long as the window lives.
    TPorovnanieForm(QWidget* rodic, TDruh druh, std::vector<TRozdielPotraviny> potraviny,
                    std::vector<TRozdielJedla> jedla);

    // Whether each difference, in the order given, takes the other side.
    std::vector<bool> VziatPotraviny() const;
    std::vector<bool> VziatJedla() const;

    QLabel* PopisLabel = nullptr;
    QTableWidget* RozdielyTable = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* ZrusitButton = nullptr;

private:
    std::vector<bool> zaskrtnute(int od, std::size_t pocet) const;
    std::size_t pocetPotravin_;
    std::size_t pocetJedal_;
};

#pragma once

#include "exchange/csv_import.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class TDatabaza;

// "Import z CSV": what a table would do before anything changes: how many
// of its rows are new, how many have a name the database has (kept or
// replaced by the choice here), and every row that cannot be read with its
// number and why. Ok accepts it; the caller imports with Nahradit().
class TImportCsvForm final : public QDialog {
    Q_OBJECT
public:
    TImportCsvForm(QWidget* rodic, const TDatabaza& databaza, TTabulkaNaImport tabulka, const QString& nazovSuboru);

    const TTabulkaNaImport& Tabulka() const { return tabulka_; }
    bool Nahradit() const;

    QLabel* SuborLabel = nullptr;
    QLabel* NoveLabel = nullptr;
    QLabel* RovnakeLabel = nullptr;
    QLabel* RovnakeNazvyLabel = nullptr;
    QRadioButton* PonechatMojeRadioButton = nullptr;
    QRadioButton* NahraditRadioButton = nullptr;
    QLabel* ChybyLabel = nullptr;
    QListWidget* ChybyList = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* ZrusitButton = nullptr;

private:
    TTabulkaNaImport tabulka_;
};

#pragma once

#include "exchange/database_import.h"

#include <QDialog>

#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TDatabaza;
class TVyberZaznamov;

// "Import z databázy": the meals and foods of another database, all ticked,
// each whose name folds like one of ours marked "(už je v databáze)", and
// the options of the import. Nothing changes while it is open; Ok accepts
// it, and the caller imports what Vyber() gives.
class TImportZDatabazyForm final : public QDialog {
    Q_OBJECT
public:
    // Holds the other database for as long as the window lives.
    TImportZDatabazyForm(QWidget* rodic, const TDatabaza& nasa, std::unique_ptr<TDatabaza> ina);
    ~TImportZDatabazyForm() override;

    const TDatabaza& Ina() const { return *ina_; }
    TVyberImportu Vyber() const;

    TVyberZaznamov* VyberZaznamov = nullptr;
    QLabel* RovnakeNazvyLabel = nullptr;
    QRadioButton* PonechatMojeRadioButton = nullptr;
    QRadioButton* NahraditRadioButton = nullptr;
    QCheckBox* MnozstvaCheckBox = nullptr;
    QCheckBox* PotrebnePotravinyCheckBox = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* ZrusitButton = nullptr;

private:
    std::unique_ptr<TDatabaza> ina_;
    std::vector<const TJedlo*> jedla_;
    std::vector<const TPotravina*> potraviny_;
};

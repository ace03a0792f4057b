#pragma once

#include <QDialog>
#include <QString>

#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

// "Obnoviť predchádzajúcu verziu": the versions kept of the open database's
// file, newest first, each with what its file holds. Nothing changes here:
// Otvoriť and Vybrať záznamy… say which version the user chose and close
// the window; the main window does the rest.
class TObnovitVerziuForm final : public QDialog {
    Q_OBJECT
public:
    TObnovitVerziuForm(QWidget* rodic, const std::string& cestaDatabazy);

    // The path of the selected version; empty when none is selected.
    std::string VybranaVerzia() const;

    QLabel* VerzieLabel = nullptr;
    QTreeWidget* VerzieListView = nullptr;
    QLabel* ZiadneVerzieLabel = nullptr;
    QPushButton* OtvoritButton = nullptr;
    QPushButton* VybratZaznamyButton = nullptr;
    QPushButton* ZavrietButton = nullptr;

signals:
    void Otvorit(const QString& cesta);
    void VybratZaznamy(const QString& cesta);

private:
    void obnovTlacidla();

    std::vector<std::string> cesty_;
};

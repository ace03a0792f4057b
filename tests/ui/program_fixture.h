#pragma once

#include "ui/main/program_windows.h"
#include "ui/scripted_dialogs.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class TDatabaza;
class THladatForm;
class TJedListokForm;
class TJedloForm;
class TKategorieBox;
class TMainForm;
class TNastaveniaForm;
class TOknaProgramu;
class TOprogrameForm;
class TOznamenie;
class TPotravinaForm;
class TStavovyRiadok;
class TZoznamBox;

// The whole program's windows, started as the program starts them, with
// scripted dialogs and a temporary folder for its files (its own settings
// file included).
class ProgramTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the seven windows and runs the start-up steps.
    void Spusti();
    TMainForm& Hlavne() const;
    TNastaveniaForm& Nastavenia() const;
    // The main window's other windows, found by their object names.
    TJedloForm* JedloForm() const;
    TPotravinaForm* PotravinaForm() const;
    THladatForm* HladatForm() const;
    TJedListokForm* JedListokForm() const;
    TOprogrameForm* OprogrameForm() const;
    // A path inside the test's temporary folder.
    QString Cesta(const QString& nazov) const;
    std::string CestaUtf8(const QString& nazov) const;
    QString SuborNastaveni() const { return Cesta(QStringLiteral("nastavenia.cfg")); }

    // The main window's controls and menu items, found by their object names
    // as the rest of the program knows them.
    QAction* Akcia(const char* meno) const;
    QPushButton* Tlacidlo(const char* meno) const;
    TZoznamBox* Zoznam(const char* meno) const;
    TKategorieBox* Kategorie(const char* meno) const;
    TStavovyRiadok* StavovyRiadok() const;
    QLabel* Popis(const char* meno) const;
    // A menu of the menu bar, or the meal list's context menu.
    QMenu* Menu(const char* meno) const;
    // An item of the meal list's context menu.
    QAction* PolozkaPonukyJedal(const char* meno) const;
    QCheckBox* Volba(const char* meno) const;

    // Chooses a menu item as the user does: it must be enabled.
    void Vykonaj(const char* akcia);
    // New database through the menu command, with this name.
    void NovaDatabaza(const QString& nazov = QStringLiteral("Domov"));
    // The open command with this path picked in its dialog, and the answer
    // to the message box that follows, if one is expected.
    void Otvor(const QString& cesta, std::optional<TOdpovedSpravy> sprava = std::nullopt);
    // Writes the sample database to the temporary folder and opens it.
    void OtvorUkazku(const QString& nazov = QStringLiteral("domov.dat"));

    // A change as the user makes one: the first food is deleted.
    void ZmenDatabazu();

    // A click on the item at position i; with Ctrl it is added to the
    // selection, without it selects that item alone.
    static void KlikniNaPolozku(TZoznamBox* zoznam, int i, bool sCtrl = true);
    // The user picks a category from the box.
    static void VyberKategoriu(TKategorieBox* box, const char* text);
    static std::vector<std::string> Polozky(const TZoznamBox* zoznam);
    static std::vector<std::string> Polozky(const TKategorieBox* box);
    static std::vector<std::string> VybranePolozky(const TZoznamBox* zoznam);
    // The locked or unlocked state of every menu item and control that needs
    // a database, and of those that never do.
    void OcakavajPristupnost(bool pristupne) const;
    // The four status panels, left to right.
    std::vector<QString> Panely() const;
    // The notice over the bottom of the main window, and its whole text
    // while it is shown (nothing once it has faded).
    TOznamenie* Oznamenie() const;
    std::optional<QString> ZobrazeneOznamenie() const;

    static QByteArray Obsah(const QString& cesta);
    static void Zapis(const QString& cesta, const QByteArray& obsah);

    TSkriptovaneDialogy dialogy;
    QTemporaryDir priecinok;
    std::unique_ptr<TOknaProgramu> okna;
};

// The sample database: six foods in three categories, four meals in four,
// two of them lacking a food. With marks and quantities on, the lists read:
inline const std::vector<std::string> UkazkaPotraviny = {"Cibuľa | 0 ks !!!", "Maslo | 25 dag", "Mlieko | 0 l !!!",
                                                         "Mrkva | 4 ks",      "Múka | 2 kg",    "Zemiaky | 3 kg"};
inline const std::vector<std::string> UkazkaJedla = {"Chlieb s maslom", "Mrkvový šalát", "Palacinky !!!",
                                                     "Zemiaková polievka !!!"};
void UlozUkazkovuDatabazu(const std::string& cesta);
// The database in a file, read as the program reads it; null when it is no
// database file.
std::unique_ptr<TDatabaza> PrecitajDatabazu(const QString& cesta);

#pragma once

#include "ui/main/program_context.h"

#include <QMainWindow>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPoint;
class QPushButton;
class TDatabaza;
class TDialogy;
class THladatForm;
class TJedListokForm;
class TJedloForm;
class TKategorieBox;
class TNaposledyOtvorene;
class TNastaveniaForm;
class TOprogrameForm;
class TOznamenie;
class TPotravinaForm;
class TReceptForm;
class TPoradieOddeleniForm;
class TPlanTyzdnaForm;
class TSledovanieDatabazy;
class TStavovyRiadok;
class TZakladZlucenia;
struct TUchovavanieVerzii;
class TZamokDatabazy;
struct TOdtlacokSuboru;
class TZoznamBox;

// The main window: the meal list on the left, the food list on the right,
// the menu and the status bar. It owns the one open database and hands it to
// the other windows; while none is open, everything that needs one is
// disabled.
class TMainForm final : public QMainWindow, public TKontextProgramu {
    Q_OBJECT
public:
    // `suborNastaveni` is the settings file read at start and written at exit.
    TMainForm(TDialogy& dialogy, QString suborNastaveni, QWidget* rodic = nullptr);
    ~TMainForm() override;

    // The six other windows, created after this one, as children of it so
    // that closing this window ends the program.
    void NastavOkna(TJedloForm* jedlo, TPotravinaForm* potravina, TJedListokForm* jedListok,
                    TNastaveniaForm* nastavenia, TOprogrameForm* oprograme, THladatForm* hladat);

    QWidget& HlavneOkno() override { return *this; }
    TDatabaza* Databaza() const override { return Databaza_.get(); }
    TDialogy& Dialogy() const override { return dialogy_; }

    // The start-up steps, run once before the window is first shown: lock the
    // interface, read the settings.
    void FormShow();

    // Compares the copy at `cestaKopie` (a copy a sync program set aside)
    // with the open database in the comparison window and takes the ticked
    // records from it as one undo step. False when the user cancelled or the
    // copy could not be read (the user has been told); true also when the
    // copy holds nothing else.
    bool porovnajAZlucSKopiou(const std::string& cestaKopie);

    void ZablokujInterface();
    void SpristupniInterface(const QString& t0, const QString& t1, const QString& t2, const QString& t3);
    void SkryOkna();
    void ObnovStavovyRiadok();
    // A line over the bottom of the window that says what a command did and
    // fades after a few seconds.
    void UkazOznamenie(const QString& text) override;
    // The clock and computer the saves name versions by; tests set the clock.
    TUchovavanieVerzii& UchovavanieVerzii() { return *verzie_; }
    void UkazPoradieOddeleni() override;
    void UvarJedloPlanu(const TJedlo& jedlo, TMiestoChodu chod) override;
    int PocetOsob() const override;

    // Database commands.
    void DatabazaNovaItemClick();
    void DatabazaOtvoritItemClick();
    // The save commands report whether the database is now in its file.
    bool DatabazaUlozitItemClick();
    bool DatabazaUlozitAkoItemClick();
    void DatabazaZatvoritItemClick();
    void DatabazaKoniecItemClick();
    // Opens a database file as the open command does after its dialog: the
    // question about unsaved changes, the ".dat" completion and the messages.
    void OtvorSubor(const QString& cesta);

    // Lists.
    void OdstranitPotravinuButtonClick();
    void OdstranitJedloButtonClick();
    void ObnovPotraviny();
    void ObnovJedla();
    void ObnovPoUlozeni(TDruhZaznamu druh, const std::string& kategoria) override;
    std::string VybranaKategoria(TDruhZaznamu druh) const override;
    // Refills one list from the records' visible flags and order.
    void Vypis(TDruhZaznamu druh) override;
    // Keep the user's place in a list just refilled. The record of this
    // folded name, or after a delete the record that now holds the place of
    // the deleted one, is selected alone and scrolled into view as a search
    // selects: no list handler runs and no cross filter follows. Nothing is
    // selected when the list does not show it.
    void UkazZaznam(TDruhZaznamu druh, std::string_view skladanyNazov) override;
    void UkazMiestoZaznamu(TDruhZaznamu druh, std::string_view skladanyNazov);
    int32_t PrvaVybranaPozicia(TDruhZaznamu druh) const override;
    void VyberLen(TDruhZaznamu druh, int32_t pozicia) override;

    // Commands that open the other windows.
    void PridatJedloButtonClick();
    void UpravitJedloButtonClick();
    void PridatPotravinuButtonClick();
    void UpravitPotravinuButtonClick();
    void AkcieHladatJedloItemClick();
    void AkcieHladatPotravinuItemClick();
    void AkcieJedListokItemClick();
    // The week kept in the database; without one, a message says how to
    // keep one.
    void AkciePlanTyzdnaItemClick();
    void NastaveniaProgramuItemClick();
    void OprogrameItemClick();
    // The recipe window for the one meal selected in the meal list.
    void ZaznamyJedlaReceptItemClick();

    void StatusBarMouseUp(int x);

    // Imports and exports (MainExchangeCommands.cpp).
    void DatabazaImportovatZDatabazyItemClick();
    // The versions kept of the open database's file (MainVersionCommands.cpp).
    void DatabazaObnovitVerziuItemClick();
    // The version at `cesta` in place of the open database, unsaved, under
    // the open database's file name, so that a save puts it back; after the
    // question about unsaved changes.
    void OtvorVerziu(const std::string& cesta);
    void DatabazaImportovatZCsvItemClick();
    void DatabazaExportovatPotravinyItemClick();
    void DatabazaExportovatJedlaItemClick();
    void ZaznamyJedlaImportovatReceptItemClick();
    // The meals selected in the meal list as recipes in a JSON file.
    void ZaznamyJedlaExportovatReceptItemClick();

    // Undo and redo of the last change to the data, and the two menu items'
    // states and captions, which name the step.
    void ZaznamySpatItemClick();
    void ZaznamyZnovaItemClick();
    void ObnovSpatZnova();
    // Refills everything that shows the data after a change that no editor
    // made (an undo or redo, cooking, buying), as after an edit: both
    // category boxes (each keeps its category while it is there, else shows
    // everything), both lists with their marks, and the status bar.
    void ObnovPoZmene() override;

    // Cooks each meal selected in the meal list once, in list order, as one
    // undo step; a meal the stock does not cover is cooked only after a Yes.
    void AkcieUvaritJedloItemClick();
    // Cooks these meals as that command does; with a slot of the kept plan,
    // for its one meal, that slot is the one ticked.
    void UvarJedla(const std::vector<TJedlo*>& jedla, std::optional<TMiestoChodu> chod = std::nullopt);
    // The menu item is usable while a database is open and a meal selected.
    void ObnovUvaritJedlo();

    // Reads the open database again when someone else wrote its file and
    // nothing here is unsaved (MainReloadCommands.cpp).
    void skontrolujZmenuNaDisku();

protected:
    void closeEvent(QCloseEvent* udalost) override;
    void changeEvent(QEvent* udalost) override;

private:
    struct TStrana;

    void vytvorOvladacie();
    void vytvorMenu();
    void prepojUdalosti();
    void nastavPoradieTabulatora();
    void nastavPristupnost(bool pristupne);

    // The settings file.
    void NacitajNastavenia();
    void UlozNastavenia();

    // The step that runs first when the window closes; false keeps the
    // program running: the user cancelled the question, or a wanted save did
    // not happen.
    bool FormCloseOtazka();
    // Whether the open database may be replaced or closed: asks about unsaved
    // changes and saves on Yes; false when the user cancelled the question or
    // that save failed or was cancelled.
    bool otazkaPredZatvorenim();
    bool otazkaOUlozeni(const QString& otazka);
    bool ulozDo(const std::string& cesta);
    // The status bar and the lock after the database was written to `cesta`.
    void poUlozeni(const std::string& cesta);
    // A save over the database's own file: asks first when someone else
    // wrote it meanwhile; false when the user stopped the save.
    bool ulozDoVlastnehoSuboru(const std::string& cesta);
    // Merges the file at `cesta` as another computer saved it ("theirs")
    // into the open database, with the base the file was at its last open
    // or save (`zaklad`, replaced by theirs once merged, for a further round
    // against a later writer); conflicts are shown in the comparison window.
    // `ocakavany` gets what the file was when theirs was read, which the save
    // after the merge must still find. False when the user stopped it or
    // theirs could not be read (the user has been told); `oznamenie` gets
    // what the merge took, for after the save.
    bool zlucSoSuborom(const std::string& cesta, std::unique_ptr<TDatabaza>& zaklad,
                       std::optional<TOdtlacokSuboru>& ocakavany, QString& oznamenie);
    // The file as just read or written, kept as the base of a later merge.
    void zapamatajZaklad();
    void zamkniSubor(const std::string& cesta);
    // Whether to open a database that another copy of the program holds.
    bool otazkaPouzivanaDatabaza(const TZamokDatabazy& zamok);
    void otvorSuborPoDialogu(const std::string& cesta);
    // Watches the open database's file, or nothing while it has none.
    void sledujSubor();
    // The lists, categories and status bar of a database just read.
    void ukazPrecitanu();
    // The import window on the database at `cesta`. A version of the open
    // database's file (`verzia`) has the database's pictures, not a folder
    // beside itself.
    void otvorImportZDatabazy(const std::string& cesta, bool verzia = false);
    // Asks about each conflict copy beside the database's file until the
    // user puts them off (MainConflictCommands.cpp).
    void skontrolujKonfliktneKopie();
    // The conflict copy at `cesta` offered for its records
    // (MainConflictCompare.cpp).
    void porovnajSKonfliktnouKopiou(const std::string& cesta);
    // Moves the copy into the versions folder; false, the user told why,
    // when it cannot.
    bool odlozKonfliktnuKopiu(const std::string& cesta);
    QString priecinokDialogov() const;
    // The chosen file's bytes for an import; nothing when the user cancelled
    // or has been told why the file cannot be read. `cesta` gets its path.
    std::optional<std::string> suborNaImport(const QString& filter, std::string* cesta = nullptr);
    // Writes an export where the user chooses; false when cancelled or
    // failed (the user has been told).
    bool ulozExport(const QString& filter, std::string_view pripona, std::string_view obsah);
    void chybaImportu(const QString& text);
    void uvolniPrepinace();

    // The two lists share their handlers; a side names the controls and
    // operations of one of them.
    const TStrana& strana(TDruhZaznamu druh) const;
    void Odstran(TDruhZaznamu druh);
    void KlikVZozname(TDruhZaznamu druh);
    void ZmenaKategorie(TDruhZaznamu druh);
    void ZmenaPoradia(TDruhZaznamu druh);
    void ZmenaKrizovehoFiltra(TDruhZaznamu druh);
    void ObnovPodlaVyberu(TDruhZaznamu druh);
    void FiltrujPodlaKategorie(TDruhZaznamu druh);
    void VypisKategorie(TDruhZaznamu druh);
    std::vector<std::string> NazvyVybranych(TDruhZaznamu druh) const;
    std::string SkladanyNazovNaPozicii(TDruhZaznamu druh, int32_t pozicia) const;

    void KlavesVZozname(TDruhZaznamu druh, int kluc);
    void OtvorEditor(TDruhZaznamu druh, bool uprava);
    void OtvorHladanie(TDruhZaznamu druh);
    void UkazPonukuJedal(const QPoint& kde);

    // The controls; tests find them by their object names, which are these.
    QLabel* EvJedalLabel = nullptr;
    QLabel* JedKatLabel = nullptr;
    TKategorieBox* KategorieJedalComboBox = nullptr;
    QPushButton* ZAJedlaToggleBox = nullptr;
    TZoznamBox* JedlaListBox = nullptr;
    QPushButton* PridatJedloButton = nullptr;
    QPushButton* UpravitJedloButton = nullptr;
    QPushButton* OdstranitJedloButton = nullptr;
    QPushButton* ZobrazPotravinyToggleBox = nullptr;
    QPushButton* ZobrazJedlaToggleBox = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    TKategorieBox* KategoriePotravinComboBox = nullptr;
    QPushButton* ZAPotravinyToggleBox = nullptr;
    TZoznamBox* PotravinyListBox = nullptr;
    QPushButton* PridatPotravinuButton = nullptr;
    QPushButton* UpravitPotravinuButton = nullptr;
    QPushButton* OdstranitPotravinuButton = nullptr;
    TStavovyRiadok* StatusBar = nullptr;
    TOznamenie* OznamenieLabel = nullptr;

    QMenu* DatabazaItem = nullptr;
    QAction* DatabazaNovaItem = nullptr;
    QAction* DatabazaOtvoritItem = nullptr;
    // "Naposledy otvorené", the submenu DatabazaNaposledyItem with its items.
    TNaposledyOtvorene* naposledy_ = nullptr;
    QAction* DatabazaUlozitItem = nullptr;
    QAction* DatabazaUlozitAkoItem = nullptr;
    QAction* DatabazaZatvoritItem = nullptr;
    QAction* DatabazaObnovitVerziuItem = nullptr;
    QAction* DatabazaImportovatZDatabazyItem = nullptr;
    QAction* DatabazaImportovatZCsvItem = nullptr;
    QMenu* DatabazaExportovatItem = nullptr;
    QAction* DatabazaExportovatPotravinyItem = nullptr;
    QAction* DatabazaExportovatJedlaItem = nullptr;
    QAction* DatabazaKoniecItem = nullptr;
    QMenu* ZaznamyItem = nullptr;
    QMenu* ZaznamyJedlaItem = nullptr;
    QAction* ZaznamyJedlaPridatItem = nullptr;
    QAction* ZaznamyJedlaUpravitItem = nullptr;
    QAction* ZaznamyJedlaOdstranitItem = nullptr;
    QAction* ZaznamyJedlaReceptItem = nullptr;
    QAction* ZaznamyJedlaImportovatReceptItem = nullptr;
    QAction* ZaznamyJedlaExportovatReceptItem = nullptr;
    QMenu* ZaznamyPotravinyItem = nullptr;
    QAction* ZaznamyPotravinyPridatItem = nullptr;
    QAction* ZaznamyPotravinyUpravitItem = nullptr;
    QAction* ZaznamyPotravinyOdstranitItem = nullptr;
    QAction* ZaznamySpatItem = nullptr;
    QAction* ZaznamyZnovaItem = nullptr;
    QMenu* AkcieItem = nullptr;
    QAction* AkcieHladatJedloItem = nullptr;
    QAction* AkcieHladatPotravinuItem = nullptr;
    QAction* AkcieJedListokItem = nullptr;
    QAction* AkciePlanTyzdnaItem = nullptr;
    QAction* AkcieUvaritJedloItem = nullptr;
    QMenu* NastaveniaItem = nullptr;
    QAction* NastaveniaProgramuItem = nullptr;
    QAction* NastaveniaPoradieOddeleniItem = nullptr;
    QAction* OprogrameItem = nullptr;
    // The meal list's context menu: cook, edit and delete the selection, and
    // show its recipe.
    QMenu* JedlaPopupMenu = nullptr;
    QAction* JedlaPopupUvaritItem = nullptr;
    QAction* JedlaPopupUpravitItem = nullptr;
    QAction* JedlaPopupOdstranitItem = nullptr;
    QAction* JedlaPopupReceptItem = nullptr;

    TJedloForm* JedloForm = nullptr;
    TPotravinaForm* PotravinaForm = nullptr;
    TJedListokForm* JedListokForm = nullptr;
    TNastaveniaForm* NastaveniaForm = nullptr;
    TOprogrameForm* OprogrameForm = nullptr;
    THladatForm* HladatForm = nullptr;
    // Made when a recipe is first asked for.
    TReceptForm* ReceptForm = nullptr;
    // Made when the order of the shop's sections is first asked for.
    TPoradieOddeleniForm* PoradieOddeleniForm = nullptr;
    // Made when the kept week is first asked for.
    TPlanTyzdnaForm* PlanTyzdnaForm = nullptr;

    TDialogy& dialogy_;
    const QString suborNastaveni_;
    std::unique_ptr<TDatabaza> Databaza_;
    // The lock beside the open database's file; none while the database has
    // no file.
    std::unique_ptr<TZamokDatabazy> zamok_;
    // The file as last read or written, for a merge with what another
    // computer saves over it; none while there is no file or it could not
    // be kept.
    std::unique_ptr<TZakladZlucenia> zaklad_;
    // The versions this run keeps at its saves, and whether it has said
    // once already that one could not be kept.
    std::unique_ptr<TUchovavanieVerzii> verzie_;
    bool chybaVerzieOhlasena_ = false;
    // "Neskôr" was the answer about conflict copies: asked again at the next
    // open, not at saves before it.
    bool konfliktyOdlozene_ = false;
    TSledovanieDatabazy* sledovanie_ = nullptr;
    std::unique_ptr<TStrana> stranaJedal_;
    std::unique_ptr<TStrana> stranaPotravin_;
    bool zobrazene_ = false;
    // The interface is unlocked: a database is open in the window.
    bool odomknute_ = false;
};

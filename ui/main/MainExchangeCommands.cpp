// The main window's imports and exports: records from another database,
// foods and meals to and from spreadsheet tables, recipes from JSON files
// and saved web pages, and meals out as recipes.

#include "core/database.h"
#include "core/shown_names.h"
#include "exchange/csv_export.h"
#include "exchange/csv_import.h"
#include "exchange/database_import.h"
#include "exchange/import_file.h"
#include "exchange/recipe_json.h"
#include "storage/file_identity.h"
#include "storage/file_names.h"
#include "storage/paths.h"
#include "storage/safe_file_writer.h"
#include "ui/editors/JedloUnit.h"
#include "ui/exchange/ImportCsvUnit.h"
#include "ui/exchange/ImportZDatabazyUnit.h"
#include "ui/main/MainUnit.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/text_conversion.h"
#include "ui/platform/window_frame.h"
#include "ui/widgets/list_box.h"

#include <QFileInfo>

namespace {

// The title of every message box these imports and exports show.
const QString nadpis = QStringLiteral("Zelvora");
const QString filterDatabazy = QStringLiteral("Databáza Zelvora (*.dat)");
// Entries are separated by ";;". The last entry lets a file with any name be picked.
const QString filterCsv = QStringLiteral("Tabuľka CSV (*.csv);;Všetky súbory (*)");
// The first entry shows JSON recipes and saved pages together. The others narrow the choice to one
// kind.
const QString filterReceptu =
    QStringLiteral("Recept alebo webová stránka (*.json *.html *.htm);;Recept (*.json);;Webová stránka (*.html "
                   "*.htm);;Všetky súbory (*)");
// Exports write only JSON recipes, so the save dialog offers this single entry.
const QString filterJson = QStringLiteral("Recept (*.json)");

// Keeps only the last part of the path before NazovDoSpravy. For example, "C:/a/recepty.csv"
// becomes "recepty.csv", and no folders reach the message.
QString nazovSuboru(const QString& cesta) {
    return ZUtf8(NazovDoSpravy(Utf8(QFileInfo(cesta).fileName())));
}

} // namespace

// Shared by every import and export failure here: an error icon and an Ok button only.
void TMainForm::chybaImportu(const QString& text) {
    dialogy_.Sprava(this, nadpis, text, TIkonaSpravy::Chyba, TTlacidlaSpravy::Ok);
}

// Returns the file's bytes, or nullopt in three cases. Cancel returns it silently. A missing file
// and a read error each show a message first. The path is written to cesta only on success, and
// only if the caller passed one.
std::optional<std::string> TMainForm::suborNaImport(const QString& filter, std::string* cesta) {
    const std::optional<QString> volba =
        dialogy_.VyberSubor(this, TDruhSuborovehoDialogu::Otvorit, priecinokDialogov(), filter);
    if (!volba)
        return std::nullopt;
    if (!QFileInfo::exists(*volba)) {
        chybaImportu(QStringLiteral("Pokúšate sa otvoriť neexistujúci súbor!"));
        return std::nullopt;
    }
    // A read failure comes back as a non-empty Chyba, which is shown as it is.
    TSuborNaImport subor = PrecitajSuborNaImport(Utf8(*volba));
    if (!subor.Chyba.empty()) {
        chybaImportu(ZUtf8(subor.Chyba));
        return std::nullopt;
    }
    if (cesta)
        *cesta = Utf8(*volba);
    // Moves the content out of the local result instead of copying it.
    return std::move(subor.Obsah);
}

// Returns true only once the file is written. Cancel, the guard against the open database, a
// declined replace and a failed write all return false.
bool TMainForm::ulozExport(const QString& filter, std::string_view pripona, std::string_view obsah) {
    const std::optional<QString> volba =
        dialogy_.VyberSubor(this, TDruhSuborovehoDialogu::Ulozit, priecinokDialogov(), filter);
    if (!volba)
        return false;
    const std::string cesta = DoplnPriponu(Utf8(*volba), pripona);
    // Writing CSV or JSON over the open database's own file would replace the database on disk. A
    // database with no file name yet has nothing to protect.
    if (Databaza_ && !Databaza_->NazovSuboru.empty() && JeTenIstySubor(cesta, CestaSuboru(*Databaza_))) {
        chybaImportu(QStringLiteral("Export nemôže prepísať súbor otvorenej databázy."));
        return false;
    }
    // The question is asked only when the file already exists. Any answer but Ano stops without
    // writing.
    if (QFileInfo::exists(ZUtf8(cesta)) &&
        dialogy_.Sprava(this, nadpis, QStringLiteral("Prajete si nahradiť existujúci súbor?"), TIkonaSpravy::Informacia,
                        TTlacidlaSpravy::AnoNie) != TOdpovedSpravy::Ano)
        return false;
    std::string dovod;
    // On failure, dovod holds the reason, and the message shows it with the full path.
    if (!ZapisSuborBezpecne(cesta, obsah, &dovod)) {
        chybaImportu(
            QStringLiteral("Súbor sa nepodarilo uložiť!\n\nSúbor: %1\nDôvod: %2").arg(ZUtf8(cesta), ZUtf8(dovod)));
        return false;
    }
    UkazOznamenie(QStringLiteral("Uložené do súboru „%1“.").arg(nazovSuboru(ZUtf8(cesta))));
    return true;
}

// Exports every food of the open database. Without an open database the command does nothing.
void TMainForm::DatabazaExportovatPotravinyItemClick() {
    if (Databaza_)
        ulozExport(filterCsv, ".csv", PotravinyDoCsv(*Databaza_));
}

void TMainForm::DatabazaExportovatJedlaItemClick() {
    if (Databaza_)
        ulozExport(filterCsv, ".csv", JedlaDoCsv(*Databaza_));
}

// Positions are taken from the list as shown. A position that ZobrazeneJedlo does not map to a
// meal is skipped.
void TMainForm::ZaznamyJedlaExportovatReceptItemClick() {
    if (!Databaza_)
        return;
    std::vector<const TJedlo*> jedla;
    for (int32_t pozicia : JedlaListBox->VybranePozicie())
        if (const TJedlo* j = Databaza_->ZobrazeneJedlo(pozicia))
            jedla.push_back(j);
    // Also reached when every selected position was skipped. No empty file is offered.
    if (jedla.empty()) {
        dialogy_.Sprava(this, nadpis, QStringLiteral("Vyberte v zozname jedál jedlá, ktorých recepty chcete uložiť."),
                        TIkonaSpravy::Informacia, TTlacidlaSpravy::Ok);
        return;
    }
    ulozExport(filterJson, ".json", ReceptyDoJson(jedla));
}

// The file is read, parsed as a table, shown in a preview, and imported only when the preview is
// accepted.
void TMainForm::DatabazaImportovatZCsvItemClick() {
    if (!Databaza_)
        return;
    std::string cesta;
    const std::optional<std::string> bajty = suborNaImport(filterCsv, &cesta);
    if (!bajty)
        return;
    // A table that cannot be parsed stops here, before any window opens.
    TTabulkaNaImport tabulka = PrecitajTabulku(*bajty);
    if (!tabulka.Chyba.empty()) {
        chybaImportu(ZUtf8(tabulka.Chyba));
        return;
    }
    // The preview takes the table. WA_DeleteOnClose frees it on close, so no pointer to it is kept
    // beyond the handler below.
    auto* nahlad = new TImportCsvForm(this, *Databaza_, std::move(tabulka), nazovSuboru(ZUtf8(cesta)));
    nahlad->setAttribute(Qt::WA_DeleteOnClose);
    // Nothing else may change the data while the preview is up.
    nahlad->setWindowModality(Qt::ApplicationModal);
    connect(nahlad, &QDialog::accepted, this, [this, nahlad] {
        // Checked again because this runs at acceptance, later than the check at the top.
        if (!Databaza_)
            return;
        // Uses the table as the preview holds it, together with its replace choice. The window is
        // then refilled and the counts reported.
        const TImport import = ImportujTabulku(*Databaza_, nahlad->Tabulka(), nahlad->Nahradit());
        ObnovPoZmene();
        dialogy_.Sprava(this, nadpis, ZUtf8(SpravaOImporte(import)), TIkonaSpravy::Informacia, TTlacidlaSpravy::Ok);
    });
    // Fitted to the screen: at a large type it is larger than a small one.
    ZobrazOkno(*nahlad, *this);
}

void TMainForm::DatabazaImportovatZDatabazyItemClick() {
    if (!Databaza_)
        return;
    const std::optional<QString> volba =
        dialogy_.VyberSubor(this, TDruhSuborovehoDialogu::Otvorit, priecinokDialogov(), filterDatabazy);
    if (!volba)
        return;
    // The extension is completed as it is when a database is opened.
    const std::string cesta = DoplnPriponu(Utf8(*volba), ".dat");
    if (!QFileInfo::exists(ZUtf8(cesta))) {
        chybaImportu(QStringLiteral("Pokúšate sa otvoriť neexistujúci súbor!"));
        return;
    }
    // Importing the open database's own file into itself would add nothing.
    if (!Databaza_->NazovSuboru.empty() && JeTenIstySubor(cesta, CestaSuboru(*Databaza_))) {
        chybaImportu(QStringLiteral("Táto databáza je už otvorená: import z nej by nič nepridal."));
        return;
    }
    otvorImportZDatabazy(cesta);
}

void TMainForm::otvorImportZDatabazy(const std::string& cesta, bool verzia) {
    std::string chyba;
    // On failure, the result is null and chyba holds the reason that is shown.
    std::unique_ptr<TDatabaza> ina = PrecitajInuDatabazu(cesta, chyba);
    if (!ina) {
        chybaImportu(ZUtf8(chyba));
        return;
    }
    // Only the file is kept as a version; its pictures stayed where they
    // were. Looked for beside the version, each would be dropped from the
    // record taken back.
    if (verzia)
        ina->KorenovyAdresarObrazkov = Databaza_->KorenovyAdresarObrazkov;
    // The window takes the other database. Ina() hands it back when the import runs.
    auto* okno = new TImportZDatabazyForm(this, *Databaza_, std::move(ina));
    okno->setAttribute(Qt::WA_DeleteOnClose);
    okno->setWindowModality(Qt::ApplicationModal);
    connect(okno, &QDialog::accepted, this, [this, okno] {
        if (!Databaza_)
            return;
        const TImportZDatabazy import = ImportujZDatabazy(*Databaza_, okno->Ina(), okno->Vyber());
        ObnovPoZmene();
        QString sprava = ZUtf8(SpravaOImporte(import));
        // Pictures that could not be copied are counted on a line of their own, and only when
        // there are any.
        if (import.VynechaneObrazky > 0)
            sprava += QStringLiteral("\n\nObrázky, ktoré sa nepodarilo skopírovať: %1.").arg(import.VynechaneObrazky);
        dialogy_.Sprava(this, nadpis, sprava, TIkonaSpravy::Informacia, TTlacidlaSpravy::Ok);
    });
    // Fitted to the screen: at a large type it is larger than a small one.
    ZobrazOkno(*okno, *this);
}

// Fills the meal editor from a recipe file. Nothing reaches the database until the user saves the
// meal there.
void TMainForm::ZaznamyJedlaImportovatReceptItemClick() {
    if (!Databaza_ || !JedloForm)
        return;
    // The editor holds what the user typed in it; a recipe must not wipe it.
    if (JedloForm->isVisible()) {
        dialogy_.Sprava(this, nadpis,
                        QStringLiteral("Editor jedla je otvorený. Najprv v ňom jedlo uložte alebo ho zatvorte."),
                        TIkonaSpravy::Informacia, TTlacidlaSpravy::Ok);
        JedloForm->raise();
        return;
    }
    const std::optional<std::string> bajty = suborNaImport(filterReceptu);
    if (!bajty)
        return;
    const TPrecitaneRecepty precitane = PrecitajRecepty(*bajty);
    // An empty list of recipes is the failure case, and Chyba says why.
    if (precitane.Recepty.empty()) {
        chybaImportu(ZUtf8(precitane.Chyba));
        return;
    }
    std::size_t vybrany = 0;
    // A single recipe is taken without asking. The names are listed in the same order as Recepty,
    // so the chosen index selects the matching recipe.
    if (precitane.Recepty.size() > 1) {
        QStringList nazvy;
        for (const TRecept& r : precitane.Recepty)
            nazvy << (r.Nazov.empty() ? QStringLiteral("(bez názvu)") : ZUtf8(NazovDoSpravy(r.Nazov)));
        const std::optional<int> index =
            dialogy_.VyberZoZoznamu(this, QStringLiteral("Importovať recept"),
                                    QStringLiteral("Súbor obsahuje viac receptov. Ktorý chcete importovať?"), nazvy);
        if (!index)
            return;
        vybrany = static_cast<std::size_t>(*index);
    }
    const TRecept& r = precitane.Recepty[vybrany];
    JedloForm->OtvorPredvyplnene({ZUtf8(r.Nazov), ZUtf8(r.Kategoria), ZUtf8(r.Potraviny), r.Porcie, ZUtf8(r.Postup)});
}

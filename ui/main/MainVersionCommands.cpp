// The versions kept of the open database's file: the window that lists them,
// a version opened in place of the database, and records taken back from one.

#include "core/database.h"
#include "storage/database_file.h"
#include "storage/file_stamping.h"
#include "storage/paths.h"
#include "storage/version_list.h"
#include "ui/main/MainUnit.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/text_conversion.h"
#include "ui/platform/window_frame.h"
#include "ui/versions/ObnovitVerziuUnit.h"

void TMainForm::DatabazaObnovitVerziuItemClick() {
    if (!Databaza_)
        return;
    const std::string databaza = CestaSuboru(*Databaza_);
    auto* okno = new TObnovitVerziuForm(this, databaza);
    okno->setAttribute(Qt::WA_DeleteOnClose);
    okno->setWindowModality(Qt::ApplicationModal);
    connect(okno, &TObnovitVerziuForm::Otvorit, this, [this](const QString& cesta) { OtvorVerziu(Utf8(cesta)); });
    connect(okno, &TObnovitVerziuForm::VybratZaznamy, this, [this](const QString& cesta) {
        if (Databaza_)
            otvorImportZDatabazy(Utf8(cesta), true);
    });
    // Fitted to the screen: at a large type it is larger than a small one.
    ZobrazOkno(*okno, *this);
}

void TMainForm::OtvorVerziu(const std::string& cesta) {
    if (!Databaza_ || Databaza_->NazovSuboru.empty())
        return;
    // Checked before the open database is given up: a version that cannot be
    // read takes nothing away.
    if (PrecitajObsahVerzie(cesta).Poskodena) {
        dialogy_.Sprava(
            this, QStringLiteral("Zelvora"),
            QStringLiteral("Túto verziu databázy sa nepodarilo prečítať, je poškodená.\n\nSúbor: %1").arg(ZUtf8(cesta)),
            TIkonaSpravy::Chyba, TTlacidlaSpravy::Ok);
        return;
    }
    if (!otazkaPredZatvorenim())
        return;
    const std::string subor = CestaSuboru(*Databaza_);
    try {
        if (!NacitajZoSuboru(*Databaza_, cesta))
            return;
    } catch (const TChybaOtvoreniaSuboru&) {
        return;
    }
    // The version stands in for the file it was: a save writes it there,
    // over the file as it is now, which that save keeps as a version in
    // turn.
    NastavSubor(*Databaza_, subor);
    Databaza_->OdtlacokSuboru = ZistiOdtlacok(subor);
    Databaza_->SuborMaNenacitane = false;
    Databaza_->OznacNeulozenu();
    // The file as it is now is the base: a change someone saves over it
    // later is merged into the version, not lost to it.
    zapamatajZaklad();
    ukazPrecitanu();
}

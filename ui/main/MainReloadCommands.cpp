// The open database read again when someone else wrote its file and it has
// no unsaved changes here.

#include "core/database.h"
#include "core/notice_texts.h"
#include "storage/database_file.h"
#include "storage/file_stamping.h"
#include "storage/paths.h"
#include "ui/main/MainUnit.h"
#include "ui/main/database_watch.h"
#include "ui/platform/text_conversion.h"

#include <QApplication>
#include <QEvent>

void TMainForm::sledujSubor() {
    sledovanie_->Sleduj(Databaza_ ? ZUtf8(CestaSuboru(*Databaza_)) : QString());
}

void TMainForm::changeEvent(QEvent* udalost) {
    QMainWindow::changeEvent(udalost);
    // A watch can miss a change on a network share; coming back to the
    // window is when the user looks, so the file is looked at then too.
    if (udalost->type() == QEvent::ActivationChange && isActiveWindow())
        skontrolujZmenuNaDisku();
}

void TMainForm::skontrolujZmenuNaDisku() {
    // Unsaved changes here are merged at the next save, never thrown away.
    if (!Databaza_ || !Databaza_->Ulozena || Databaza_->NazovSuboru.empty() || !Databaza_->OdtlacokSuboru)
        return;
    // A window that works with the records (an import, the versions) is
    // not pulled from under it; the check comes again when it closes and
    // this window is active again.
    if (QApplication::activeModalWidget())
        return;
    const std::string cesta = CestaSuboru(*Databaza_);
    // Our own saves leave the stamp equal to the file.
    if (PorovnajSoSuborom(*Databaza_->OdtlacokSuboru, cesta) != TZmenaSuboru::Zmeneny)
        return;
    // Gone, or half written by a program that writes in place: the database
    // stays as it is, and the next change tells again.
    try {
        if (!NacitajZnovaZoSuboru(*Databaza_, cesta))
            return;
    } catch (const TChybaOtvoreniaSuboru&) {
        return;
    }
    // What was read is what the next merge counts the other side's
    // changes from.
    zapamatajZaklad();
    ukazPrecitanu();
    UkazOznamenie(ZUtf8(std::string(OznamNacitanaZnova)));
}

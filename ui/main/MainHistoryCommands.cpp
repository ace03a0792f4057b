// Undo and redo in the records menu, and the refill of the window after
// either or any other change that no editor made.

#include "core/database.h"
#include "ui/main/MainUnit.h"
#include "ui/main/main_sides.h"
#include "ui/platform/text_conversion.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/status_bar.h"

#include <QAction>
#include <QFontMetrics>
#include <QMenu>

namespace {

// A step named after a record can be as long as the record's name; the menu
// stays a menu.
constexpr int najsirsiPopis = 360;

void nastavPolozku(QAction* polozka, const QString& text, const std::string& popis, bool pristupna,
                   const QFontMetrics& pismo) {
    polozka->setEnabled(pristupna);
    if (popis.empty()) {
        polozka->setText(text);
        return;
    }
    // An ampersand of a name is no access letter.
    const QString skrateny = pismo.elidedText(ZUtf8(popis), Qt::ElideRight, najsirsiPopis);
    polozka->setText(text + QStringLiteral(": ") + QString(skrateny).replace(QLatin1Char('&'), QStringLiteral("&&")));
}

} // namespace

void TMainForm::ObnovSpatZnova() {
    const TDatabaza* db = odomknute_ ? Databaza_.get() : nullptr;
    const QFontMetrics pismo(ZaznamyItem->font());
    nastavPolozku(ZaznamySpatItem, QStringLiteral("&Späť"), db ? db->PopisSpat() : std::string(), db && db->MozeSpat(),
                  pismo);
    nastavPolozku(ZaznamyZnovaItem, QStringLiteral("&Znova"), db ? db->PopisZnova() : std::string(),
                  db && db->MozeZnova(), pismo);
}

void TMainForm::ZaznamySpatItemClick() {
    if (odomknute_ && Databaza_ && Databaza_->Spat())
        ObnovPoZmene();
}

void TMainForm::ZaznamyZnovaItemClick() {
    if (odomknute_ && Databaza_ && Databaza_->Znova())
        ObnovPoZmene();
}

void TMainForm::ObnovPoZmene() {
    // As after an edit: each category box keeps its category while the
    // category is there, else shows everything; a kind without records shows
    // no categories, as after deleting its last record.
    for (TDruhZaznamu druh : {TDruhZaznamu::Jedla, TDruhZaznamu::Potraviny}) {
        const TStrana& s = strana(druh);
        const std::string zvolena = VybranaKategoria(druh);
        if ((Databaza_.get()->*s.pocet)() == 0) {
            s.kategorie->Vycisti();
            continue;
        }
        VypisKategorie(druh);
        if (!s.kategorie->VyberText(zvolena))
            s.kategorie->NastavVybranyIndex(s.kategorie->count() - 1);
    }
    // Both lists drop back to their category filter alone.
    FiltrujPodlaKategorie(TDruhZaznamu::Jedla);
    FiltrujPodlaKategorie(TDruhZaznamu::Potraviny);
    Vypis(TDruhZaznamu::Jedla);
    Vypis(TDruhZaznamu::Potraviny);
    // The name may be what came back.
    StatusBar->NastavText(1, QLatin1Char(' ') + ZUtf8(Databaza_->Nazov));
    ObnovStavovyRiadok();
}

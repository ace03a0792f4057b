// Cooking the meals selected in the meal list, from the actions menu and the
// list's context menu, and the context menu itself.

#include "core/database.h"
#include "core/history_texts.h"
#include "core/stock_changes.h"
#include "core/stock_check.h"
#include "ui/main/MainUnit.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/left_out_message.h"
#include "ui/platform/text_conversion.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/list_box.h"

#include <QAction>
#include <QMenu>

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

const QString nadpisVarenia = QStringLiteral("Uvariť jedlo");

// The meals selected in the list, in list order. One walk along the visible
// meals, so that a selection of every meal costs what the list holds.
std::vector<TJedlo*> VybraneJedla(const TDatabaza& db, const TZoznamBox& zoznam) {
    return VybraneZaznamy(db.ZobrazeneJedla(), zoznam.VyberPoloziek());
}

} // namespace

void TMainForm::ObnovUvaritJedlo() {
    AkcieUvaritJedloItem->setEnabled(odomknute_ && Databaza_ && JedlaListBox->PocetVybranych() > 0);
}

void TMainForm::AkcieUvaritJedloItemClick() {
    if (!odomknute_ || !Databaza_)
        return;
    TDatabaza& db = *Databaza_;
    // Each meal is weighed against the stock the meals before it left, so a
    // meal that the earlier ones leave short is asked about too. The step is
    // named at its end, by the meals that were cooked.
    std::vector<std::string> vynechane;
    int64_t uvarene = 0;
    std::string prveUvarene;
    {
        TDatabaza::TSkupinaZmien skupina(db, std::string());
        for (const TJedlo* j : VybraneJedla(db, *JedlaListBox)) {
            if (!MaDostatokPotravin(db, j->Potraviny) &&
                dialogy_.Sprava(this, nadpisVarenia,
                                QStringLiteral("Na jedlo „%1“ nie je doma dosť potravín. Uvariť ho aj tak? "
                                               "Chýbajúce potraviny budú mať v zásobách 0.")
                                    .arg(ZUtf8(j->Nazov)),
                                TIkonaSpravy::Otazka, TTlacidlaSpravy::AnoNie) != TOdpovedSpravy::Ano)
                continue;
            TZmenaZasob zmena = UvarJedlo(db, *j);
            vynechane.insert(vynechane.end(), std::make_move_iterator(zmena.Vynechane.begin()),
                             std::make_move_iterator(zmena.Vynechane.end()));
            if (uvarene++ == 0)
                prveUvarene = std::string(std::string_view(j->Nazov));
        }
        if (uvarene == 0)
            return;
        skupina.Popis(PopisVareniaJedal(uvarene, prveUvarene));
    }
    ObnovPoZmene();
    UkazVynechane(dialogy_, this, nadpisVarenia, QStringLiteral("Tieto potraviny sa nedali odpočítať zo zásob:"),
                  vynechane);
}

void TMainForm::UkazPonukuJedal(const QPoint& kde) {
    if (!odomknute_ || !Databaza_)
        return;
    // A right click selects the item under it, or keeps a selection it falls
    // in; on empty space with nothing selected there is nothing to offer.
    const int32_t vybrane = JedlaListBox->PocetVybranych();
    if (vybrane == 0)
        return;
    JedlaPopupUvaritItem->setEnabled(true);
    JedlaPopupUpravitItem->setEnabled(vybrane == 1);
    JedlaPopupOdstranitItem->setEnabled(true);
    JedlaPopupReceptItem->setEnabled(vybrane == 1);
    JedlaPopupMenu->popup(JedlaListBox->viewport()->mapToGlobal(kde));
}

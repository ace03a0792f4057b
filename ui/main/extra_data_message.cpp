/*
 * Warns with one dialog when an open left the database's extra data unread.
 */
#include "ui/main/extra_data_message.h"

#include "core/database.h"
#include "ui/platform/dialogs.h"

void OznamPoskodeneDoplnky(TDialogy& dialogy, QWidget* okno, const TDatabaza& databaza) {
    if (!databaza.PoskodeneDoplnky)
        return;
    // A warning with Ok alone: the open stands and nothing is asked.
    dialogy.Sprava(okno, QStringLiteral("Otvoriť databázu"),
                   QStringLiteral("Doplnkové údaje databázy (postupy a porcie) sa nepodarilo prečítať. Jedlá a "
                                  "potraviny sú v poriadku."),
                   TIkonaSpravy::Varovanie, TTlacidlaSpravy::Ok);
}

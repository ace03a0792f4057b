/*
 * Joins the introduction and each left-out item, one per line, into a single information box with
 * only an OK button.
 */
#include "ui/platform/left_out_message.h"

#include "ui/platform/dialogs.h"
#include "ui/platform/text_conversion.h"

void UkazVynechane(TDialogy& dialogy, QWidget* okno, const QString& nadpis, const QString& uvod,
                   const std::vector<std::string>& vynechane) {
    if (vynechane.empty())
        return;
    QString text = uvod;
    for (const std::string& riadok : vynechane)
        text += QLatin1Char('\n') + ZUtf8(riadok);
    dialogy.Sprava(okno, nadpis, text, TIkonaSpravy::Informacia, TTlacidlaSpravy::Ok);
}

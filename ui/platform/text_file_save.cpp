/*
 * Saves a text box's contents, or a given text, to a file the user picks. TextPola turns the
 * document's separator characters into LF. The QString overload asks for a path, adds .txt,
 * confirms replacing an existing file, then writes the text converted by JedalnyListokDoSuboru
 * through ZapisSuborBezpecne, and reports a failure with its reason.
 */
#include "ui/platform/text_file_save.h"

#include "mealplan/plan_text.h"
#include "storage/file_names.h"
#include "storage/safe_file_writer.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/text_conversion.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <optional>
#include <string>

QString TextPola(const QPlainTextEdit& pole) {
    // Only the line breaks, kept as separators inside the document, become
    // LF; a no-break space stays one.
    QString text = pole.document()->toRawText();
    for (QChar& z : text) {
        switch (z.unicode()) {
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
        // These two frame-mark characters are also turned into LF, like the separators above.
        case 0xFDD0: // the document's frame marks
        case 0xFDD1:
            z = QLatin1Char('\n');
            break;
        default:
            break;
        }
    }
    return text;
}

void UlozTextDoSuboru(TDialogy& dialogy, const QString& priecinok, QWidget& okno, const QPlainTextEdit& pole,
                      const QString& chybaUkladania) {
    UlozTextDoSuboru(dialogy, priecinok, okno, TextPola(pole), chybaUkladania);
}

void UlozTextDoSuboru(TDialogy& dialogy, const QString& priecinok, QWidget& okno, const QString& text,
                      const QString& chybaUkladania) {
    const QString nadpis = QStringLiteral("Zelvora");
    const std::optional<QString> vybrana =
        dialogy.VyberSubor(&okno, TDruhSuborovehoDialogu::Ulozit, priecinok, QStringLiteral("Textový súbor (*.txt)"));
    // Cancelling the dialog ends the save silently.
    if (!vybrana)
        return;
    // The extension is added before the existence check, so the replace question concerns the file
    // actually written.
    const std::string cesta = DoplnPriponu(Utf8(*vybrana), ".txt");
    if (QFileInfo::exists(ZUtf8(cesta)) &&
        dialogy.Sprava(&okno, nadpis, QStringLiteral("Prajete si nahradiť existujúci súbor?"), TIkonaSpravy::Informacia,
                       TTlacidlaSpravy::AnoNie) != TOdpovedSpravy::Ano)
        return;
    std::string dovod;
    // The reason the writer puts into dovod is shown under the path.
    if (!ZapisSuborBezpecne(cesta, JedalnyListokDoSuboru(Utf8(text)), &dovod))
        dialogy.Sprava(&okno, nadpis,
                       chybaUkladania + QStringLiteral("\n\nSúbor: %1\nDôvod: %2").arg(ZUtf8(cesta), ZUtf8(dovod)),
                       TIkonaSpravy::Chyba, TTlacidlaSpravy::Ok);
}

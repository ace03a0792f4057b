#include "ui/platform/text_print.h"

#include "core/database.h"
#include "ui/platform/appearance.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/text_conversion.h"

#include <QPrinter>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Pixel sizes at the screen's resolution, which the printed page keeps: the
// windows' 11 pixels would print smaller than a book's text.
constexpr int pismoTextu = 13;
constexpr int pismoHlavicky = 16;

} // namespace

std::unique_ptr<QTextDocument> DokumentNaTlac(const QString& nazov, const QString& nazovDatabazy, QDate datum,
                                              const QString& text) {
    auto dokument = std::make_unique<QTextDocument>();
    dokument->setDefaultFont(Pismo(pismoTextu));
    QTextCursor kurzor(dokument.get());
    QTextCharFormat hlavicka;
    hlavicka.setFont(Pismo(pismoHlavicky, true));
    kurzor.insertText(nazov + QStringLiteral(" – ") + nazovDatabazy, hlavicka);
    // The text as typed: no character of it is read as markup.
    kurzor.insertBlock();
    kurzor.insertText(datum.toString(QStringLiteral("d. M. yyyy")) + QStringLiteral("\n\n") + text, QTextCharFormat());
    return dokument;
}

void VytlacText(TDialogy& dialogy, const TDatabaza* databaza, QWidget& okno, const QString& nazov,
                const QString& text) {
    VytlacDokument(dialogy, databaza, okno, nazov, [&](const QString& nazovDatabazy, QDate den, QSizeF) {
        return DokumentNaTlac(nazov, nazovDatabazy, den, text);
    });
}

void VytlacDokument(TDialogy& dialogy, const TDatabaza* databaza, QWidget& okno, const QString& nazov,
                    const TTvorbaDokumentu& tvorba, std::optional<QPageSize> velkost) {
    if (!databaza)
        return;
    QPrinter tlaciaren(QPrinter::HighResolution);
    tlaciaren.setDocName(nazov);
    if (velkost)
        tlaciaren.setPageSize(*velkost);
    if (!dialogy.VyberTlaciaren(&okno, tlaciaren))
        return;
    const QSizeF strana = tlaciaren.pageLayout().fullRect(QPageLayout::Inch).size() * 96;
    const auto dokument = tvorba(ZUtf8(databaza->Nazov), QDate::currentDate(), strana);
    dokument->print(&tlaciaren);
    if (tlaciaren.printerState() == QPrinter::Error)
        dialogy.Sprava(&okno, QStringLiteral("Zelvora"), QStringLiteral("Nastala chyba pri tlači!"),
                       TIkonaSpravy::Chyba, TTlacidlaSpravy::Ok);
}

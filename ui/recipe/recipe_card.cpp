/*
 * Builds a recipe card as a text document and prints it. VytlacRecept lays the card out for A4 at
 * 96 units an inch and reads the picture file no larger than three pixels per unit of the
 * picture's box. DokumentReceptu then adds that picture and the text after the heading that
 * DokumentNaTlac writes. Vytlac prints the result. With no database nothing is printed.
 */
#include "ui/recipe/recipe_card.h"

#include "core/database.h"
#include "ui/platform/text_conversion.h"
#include "ui/platform/text_print.h"

#include <QFileInfo>
#include <QImageReader>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

namespace {

// The picture's pixels for each unit of the document: sharp on paper,
// without carrying a camera's whole photo into the print.
constexpr qreal bodyNaJednotku = 3;

// Returns a null image for an empty path or one that is not a regular file; a file that fails to
// read also gives a null image, which DokumentReceptu leaves out.
QImage nacitajObrazok(const QString& cesta, QSize najviac) {
    if (cesta.isEmpty() || !QFileInfo(cesta).isFile())
        return {};
    QImageReader citac(cesta);
    citac.setAutoTransform(true);
    // boundedTo keeps a small photo at its own size, and the fit keeps its shape: on A4 the limit
    // is about 1190 by 1122, so a 4000 by 3000 photo is read at about 1190 by 892.
    if (const QSize plna = citac.size(); plna.isValid() && !plna.isEmpty())
        citac.setScaledSize(plna.scaled(plna.boundedTo(najviac), Qt::KeepAspectRatio));
    return citac.read();
}

} // namespace

std::unique_ptr<QTextDocument> DokumentReceptu(const QString& nazov, const QString& nazovDatabazy, QDate den,
                                               const QImage& obrazok, QSizeF strana, const QString& text) {
    // The heading goes in first; the cursor at its end puts the picture and the text after it.
    auto dokument = DokumentNaTlac(nazov, nazovDatabazy, den, QString());
    QTextCursor kurzor(dokument.get());
    kurzor.movePosition(QTextCursor::End);
    if (!obrazok.isNull()) {
        // The shown size fits the picture into half the page's width and a third of its height,
        // keeping its shape.
        const QSizeF velkost =
            QSizeF(obrazok.size()).scaled(QSizeF(strana.width() / 2, strana.height() / 3), Qt::KeepAspectRatio);
        const QUrl meno(QStringLiteral("obrazok-receptu"));
        // The image is stored in the document under this name, and the format below refers to it
        // by the same name.
        dokument->addResource(QTextDocument::ImageResource, meno, obrazok);
        QTextImageFormat format;
        format.setName(meno.toString());
        format.setWidth(velkost.width());
        format.setHeight(velkost.height());
        kurzor.insertImage(format);
        // Two empty blocks leave a gap between the picture and the text.
        kurzor.insertBlock();
        kurzor.insertBlock();
    }
    kurzor.insertText(text);
    return dokument;
}

void VytlacRecept(TDialogy& dialogy, const TDatabaza* databaza, QWidget& okno, const QString& nazov,
                  const QString& obrazok, const QString& text) {
    if (!databaza)
        return;
    // The card is laid out for A4, in the document's units (pixels at 96 an
    // inch), which the dialog preselects.
    const QPageSize a4(QPageSize::A4);
    const QSizeF strana = a4.size(QPageSize::Inch) * 96;
    const QSize najviac = (QSizeF(strana.width() / 2, strana.height() / 3) * bodyNaJednotku).toSize();
    const QString nazovDatabazy = ZUtf8(databaza->Nazov);
    const auto dokument =
        DokumentReceptu(nazov, nazovDatabazy, QDate::currentDate(), nacitajObrazok(obrazok, najviac), strana, text);
    Vytlac(dialogy, okno, nazov, *dokument, nazov + QStringLiteral(" – ") + nazovDatabazy, a4);
}

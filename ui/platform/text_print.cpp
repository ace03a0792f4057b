#include "ui/platform/text_print.h"

#include "core/database.h"
#include "ui/platform/appearance.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/text_conversion.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

namespace {

// A PDF file ends with this mark; a file cut short by a full disk does not.
const QByteArray koniecPdf = QByteArrayLiteral("%%EOF");

// Whether the file a print to a file wrote is all there. A full disk leaves
// the file empty or cut short and the printer none the wiser; a device that
// swallows the bytes (or drops them) is no file of the user's at all.
bool jeSuborTlaceCely(const QPrinter& tlaciaren) {
    if (tlaciaren.outputFormat() != QPrinter::PdfFormat || tlaciaren.outputFileName().isEmpty())
        return true;
    const QFileInfo info(tlaciaren.outputFileName());
    if (!info.isFile() || info.size() < koniecPdf.size())
        return false;
    QFile subor(info.filePath());
    if (!subor.open(QIODevice::ReadOnly) || !subor.seek(std::max<qint64>(0, subor.size() - 64)))
        return false;
    return subor.read(64).contains(koniecPdf);
}

} // namespace

QFont PismoTlace(double body, bool tucne) {
    QFont pismo(Pismo().family());
    pismo.setPointSizeF(body);
    pismo.setBold(tucne);
    return pismo;
}

std::unique_ptr<QTextDocument> DokumentNaTlac(const QString& nadpis, const QStringList& riadky) {
    auto dokument = std::make_unique<QTextDocument>();
    dokument->setDefaultFont(PismoTlace());
    // A word wider than the page, a long name with no blank in it, is broken
    // where the page ends rather than run off it.
    QTextOption volby = dokument->defaultTextOption();
    volby.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    dokument->setDefaultTextOption(volby);
    QTextCursor kurzor(dokument.get());
    QTextCharFormat hlavicka;
    hlavicka.setFont(PismoTlace(PismoNadpisuTlaceBody, true));
    kurzor.insertText(nadpis, hlavicka);
    for (const QString& riadok : riadky) {
        kurzor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        kurzor.insertText(riadok);
    }
    return dokument;
}

int VytlacDokument(QPrinter& tlaciaren, QTextDocument& dokument, const QString& zahlavie) {
    const int dpi = tlaciaren.resolution();
    const double mm = dpi / 25.4;
    const QPageLayout strana = tlaciaren.pageLayout();
    const QRect papier = strana.fullRectPixels(dpi);
    const QRect tlacitelne = strana.paintRectPixels(dpi);
    // The text's area in the paper's pixels: the program's margin, or the
    // printer's own where that is wider.
    const double okraj = OkrajStranyMm * mm;
    const QRectF telo = QRectF(papier).adjusted(okraj, okraj, -okraj, -okraj).intersected(QRectF(tlacitelne));
    if (telo.isEmpty())
        return 0;
    // The painter starts at the printable area's corner, unless the printer
    // is told to paint the whole paper.
    const QPointF pociatok = tlaciaren.fullPage() ? QPointF(papier.topLeft()) : QPointF(tlacitelne.topLeft());

    const QFont pismo = PismoTlace();
    const double riadok = QFontMetricsF(pismo, &tlaciaren).lineSpacing();
    // A line for the heading of further pages above the text, a line for the
    // page number below it, each a line apart from the text.
    const double hlavaStrany = 2 * riadok;
    const double pataStrany = 2 * riadok;
    const QSizeF stranaTextu(telo.width(), telo.height() - hlavaStrany - pataStrany);
    if (stranaTextu.height() < riadok)
        return 0;

    QAbstractTextDocumentLayout* rozlozenie = dokument.documentLayout();
    rozlozenie->setPaintDevice(&tlaciaren);
    dokument.setDocumentMargin(0);
    dokument.setPageSize(stranaTextu);
    const int pocetStran = std::max(1, dokument.pageCount());

    QPainter kreslic;
    if (!kreslic.begin(&tlaciaren))
        return 0;
    kreslic.translate(-pociatok + telo.topLeft());
    const QString hlava = QFontMetricsF(pismo, &tlaciaren).elidedText(zahlavie, Qt::ElideRight, telo.width());
    for (int i = 0; i < pocetStran; ++i) {
        if (i > 0 && !tlaciaren.newPage()) {
            kreslic.end();
            return 0;
        }
        // The document lies as one long strip of its pages: each page shows
        // its own piece of it.
        const QRectF vyrez(0, i * stranaTextu.height(), stranaTextu.width(), stranaTextu.height());
        kreslic.save();
        kreslic.translate(0, hlavaStrany - vyrez.top());
        kreslic.setClipRect(vyrez);
        QAbstractTextDocumentLayout::PaintContext kontext;
        // The layout draws every line that touches its clip, the next page's
        // first line too, which starts where this page ends: only the lines
        // that reach well into the page are this page's.
        kontext.clip = vyrez.adjusted(0, riadok / 2, 0, -riadok / 2);
        kontext.palette.setColor(QPalette::Text, Qt::black);
        rozlozenie->draw(&kreslic, kontext);
        kreslic.restore();

        kreslic.setFont(pismo);
        kreslic.setPen(Qt::black);
        if (i > 0)
            kreslic.drawText(QRectF(0, 0, telo.width(), riadok), Qt::AlignLeft | Qt::AlignTop, hlava);
        kreslic.drawText(QRectF(0, telo.height() - riadok, telo.width(), riadok), Qt::AlignHCenter | Qt::AlignTop,
                         QString::number(i + 1));
    }
    if (!kreslic.end() || tlaciaren.printerState() == QPrinter::Error)
        return 0;
    return pocetStran;
}

void Vytlac(TDialogy& dialogy, QWidget& okno, const QString& nazov, QTextDocument& dokument, const QString& zahlavie,
            std::optional<QPageSize> velkost) {
    QPrinter tlaciaren(QPrinter::HighResolution);
    tlaciaren.setDocName(nazov);
    if (velkost)
        tlaciaren.setPageSize(*velkost);
    if (!dialogy.VyberTlaciaren(&okno, tlaciaren))
        return;
    if (VytlacDokument(tlaciaren, dokument, zahlavie) == 0 || !jeSuborTlaceCely(tlaciaren))
        dialogy.Sprava(&okno, QStringLiteral("Zelvora"), QStringLiteral("Nastala chyba pri tlači!"),
                       TIkonaSpravy::Chyba, TTlacidlaSpravy::Ok);
}

std::unique_ptr<QTextDocument> DokumentNaTlac(const QString& nazov, const QString& nazovDatabazy, QDate datum,
                                              const QString& text) {
    QStringList riadky = {datum.toString(QStringLiteral("d. M. yyyy")), QString()};
    for (const QString& riadok : text.split(QLatin1Char('\n')))
        riadky.append(riadok.endsWith(QLatin1Char('\r')) ? riadok.chopped(1) : riadok);
    return DokumentNaTlac(nazov + QStringLiteral(" – ") + nazovDatabazy, riadky);
}

void VytlacText(TDialogy& dialogy, const TDatabaza* databaza, QWidget& okno, const QString& nazov,
                const QString& text) {
    if (!databaza)
        return;
    const auto dokument = DokumentNaTlac(nazov, ZUtf8(databaza->Nazov), QDate::currentDate(), text);
    Vytlac(dialogy, okno, nazov, *dokument, nazov + QStringLiteral(" – ") + ZUtf8(databaza->Nazov));
}

/*
 * Shows a record's picture in the editor. Zobraz clears the old image, finds the file inside the
 * database's picture folder, reads it and stretches it to the widget's size at that moment.
 * paintEvent fills the background and then draws the stored image. A missing file leaves the
 * preview empty without a message; a file that cannot be read gets an error naming the file and
 * the reason.
 */
#include "ui/picture_preview.h"

#include "storage/paths.h"
#include "ui/combo_box.h"
#include "ui/dialogs.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace {

// The reader's reason in Slovak: Qt's Slovak translation leaves the image
// reader's texts in English, and its error code says the same in fewer words.
QString dovodChyby(const QImageReader& citac) {
    switch (citac.error()) {
    case QImageReader::FileNotFoundError:
        return QStringLiteral("Súbor sa nenašiel.");
    case QImageReader::DeviceError:
        return QStringLiteral("Súbor sa nedá čítať.");
    case QImageReader::UnsupportedFormatError:
        return QStringLiteral("Formát obrázka nie je podporovaný alebo súbor nie je obrázok.");
    case QImageReader::InvalidDataError:
        return QStringLiteral("Údaje obrázka sú poškodené.");
    case QImageReader::UnknownError:
        break;
    }
    // UnknownError, and any code the switch does not list, falls through to this general reason.
    return QStringLiteral("Obrázok sa nedá dekódovať.");
}

} // namespace

TNahladObrazku::TNahladObrazku(QWidget* rodic) : QWidget(rodic) {
    setObjectName(QStringLiteral("ObrazokImage"));
}

void TNahladObrazku::Vycisti() {
    kresba_ = QImage();
    update();
}

void TNahladObrazku::Zobraz(const TDatabaza& databaza, const QString& obrazok, TDialogy& dialogy) {
    // Clearing first means every early return leaves an empty preview, never the previous record's
    // picture.
    Vycisti();
    const QString cesta = ZUtf8(CestaKObrazku(databaza, Utf8(obrazok)));
    if (!QFileInfo(cesta).isFile())
        return;
    QImageReader citac(cesta);
    const QImage nacitany = citac.read();
    if (nacitany.isNull()) {
        dialogy.Sprava(
            window(), QStringLiteral("Zelvora"),
            QStringLiteral("Obrázok sa nepodarilo načítať!\n\nSúbor: %1\nDôvod: %2").arg(cesta, dovodChyby(citac)),
            TIkonaSpravy::Chyba, TTlacidlaSpravy::Ok);
        return;
    }
    // The aspect ratio is ignored: a 400x300 picture in a 100x100 preview is squashed to 100x100.
    kresba_ = nacitany.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    update();
}

void TNahladObrazku::paintEvent(QPaintEvent*) {
    QPainter maliar(this);
    // The background is filled even when there is no image, so an empty preview shows a blank
    // area.
    maliar.fillRect(rect(), palette().color(backgroundRole()));
    if (!kresba_.isNull())
        maliar.drawImage(0, 0, kresba_);
}

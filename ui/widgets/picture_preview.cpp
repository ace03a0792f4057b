#include "ui/widgets/picture_preview.h"

#include "storage/paths.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/text_conversion.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <utility>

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
    return QStringLiteral("Obrázok sa nedá dekódovať.");
}

// A reader that cannot decode a picture at a smaller size (PNG, BMP and most
// others) holds the whole picture in memory once, 4 bytes a pixel or 8 for a
// 16-bit PNG, and Qt refuses more than 128 MB of that: a phone's 50-megapixel
// photo needs 200. The preview allows up to this much (about 268 megapixels
// at 4 bytes) and refuses a picture that declares more.
constexpr int najviacMB = 1024;

// Raises Qt's limit for the reads made while it lives, and puts it back.
class TLimitCitania {
public:
    TLimitCitania() : povodny_(QImageReader::allocationLimit()) {
        QImageReader::setAllocationLimit(std::max(povodny_, najviacMB));
    }
    ~TLimitCitania() { QImageReader::setAllocationLimit(povodny_); }
    TLimitCitania(const TLimitCitania&) = delete;
    TLimitCitania& operator=(const TLimitCitania&) = delete;

private:
    const int povodny_;
};

// The picture decoded at the size it is drawn in, or a null image with the
// reason in `dovod`.
QImage nacitajVeVelkosti(QImageReader& citac, const QSize& velkost, QString& dovod) {
    const QSize plna = citac.size();
    const QImage::Format format = citac.imageFormat();
    const qint64 bitovNaBod = format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
    if (plna.isValid() && qint64(plna.width()) * plna.height() * bitovNaBod / 8 > qint64(najviacMB) * 1024 * 1024) {
        dovod = QStringLiteral("Obrázok je príliš veľký.");
        return {};
    }
    // Readers that can (JPEG among them) decode only what this size needs;
    // the others scale the whole picture down as soon as it is read.
    citac.setScaledSize(velkost);
    QImage obrazok;
    {
        const TLimitCitania limit;
        obrazok = citac.read();
    }
    if (obrazok.isNull()) {
        dovod = dovodChyby(citac);
        return {};
    }
    if (obrazok.size() != velkost)
        obrazok = obrazok.scaled(velkost, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return obrazok;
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
    Vycisti();
    const QString cesta = ZUtf8(CestaKObrazku(databaza, Utf8(obrazok)));
    if (!QFileInfo(cesta).isFile())
        return;
    // Stretched over the whole area, in the screen's own pixels.
    const qreal pomer = devicePixelRatioF();
    const QSize velkost = (QSizeF(size()) * pomer).toSize();
    if (velkost.isEmpty())
        return;
    QImageReader citac(cesta);
    QSize vKresbe = velkost;
    if (const QSize plna = citac.size(); zachovajPomer_ && plna.isValid() && !plna.isEmpty())
        vKresbe = plna.scaled(velkost, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    QString dovod;
    QImage nacitany = nacitajVeVelkosti(citac, vKresbe, dovod);
    if (nacitany.isNull()) {
        dialogy.Sprava(window(), QStringLiteral("Zelvora"),
                       QStringLiteral("Obrázok sa nepodarilo načítať!\n\nSúbor: %1\nDôvod: %2").arg(cesta, dovod),
                       TIkonaSpravy::Chyba, TTlacidlaSpravy::Ok);
        return;
    }
    nacitany.setDevicePixelRatio(pomer);
    kresba_ = std::move(nacitany);
    update();
}

void TNahladObrazku::paintEvent(QPaintEvent*) {
    QPainter maliar(this);
    maliar.fillRect(rect(), palette().color(backgroundRole()));
    if (!kresba_.isNull()) {
        // Centred when it keeps its shape; a stretched picture fills all.
        const QSizeF v = kresba_.deviceIndependentSize();
        maliar.drawImage(QPointF((width() - v.width()) / 2, (height() - v.height()) / 2), kresba_);
    }
}

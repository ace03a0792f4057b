/*
 * Sets the application-wide look: the Fusion style, the bundled Liberation Sans as default font,
 * and the Slovak Qt translation. Pismo builds fonts in the loaded family and Ikona turns an SVG
 * resource into a multi-size icon. Pismo uses the bundled family only after NastavVzhladAplikacie
 * has loaded it; before that it falls back to the application font's family.
 */
#include "ui/appearance.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QSvgRenderer>
#include <QTranslator>

namespace {

// A function-local static shared by nacitajPismo and Pismo; it stays empty until a font loads.
QString& rodinaPisma() {
    static QString rodina;
    return rodina;
}

void nacitajPismo() {
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Bold.ttf"));
    // The family comes from the regular file alone: if it failed to load, id is -1, the list is
    // empty and the family stays empty.
    const QStringList rodiny = QFontDatabase::applicationFontFamilies(id);
    rodinaPisma() = rodiny.isEmpty() ? QString() : rodiny.front();
}

void nacitajPreklad(QApplication& aplikacia) {
    // Parented to the application, which then owns an installed translator; one that loaded
    // nothing is deleted at once.
    auto* preklad = new QTranslator(&aplikacia);
    // The translation built into the program first, then the system's copy.
    if (preklad->load(QStringLiteral(":/translations/qtbase_sk.qm")) ||
        preklad->load(QStringLiteral("qtbase_sk"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(preklad);
    else
        delete preklad;
}

} // namespace

QFont Pismo(int pixely, bool tucne) {
    // Sized in pixels, not points, so text keeps its designed pixel size and grows only with the
    // device pixel ratio: 11 pixels at ratio 2 gives 22 device pixels.
    QFont pismo(rodinaPisma().isEmpty() ? QApplication::font().family() : rodinaPisma());
    pismo.setPixelSize(pixely);
    pismo.setBold(tucne);
    return pismo;
}

void NastavVzhladAplikacie(QApplication& aplikacia) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    nacitajPismo();
    // Runs after nacitajPismo so the default font already uses the bundled family.
    QApplication::setFont(Pismo());
    nacitajPreklad(aplikacia);
}

QIcon Ikona(const QString& nazov) {
    QSvgRenderer kresba(QStringLiteral(":/icons/%1.svg").arg(nazov));
    QIcon ikona;
    // A missing or unreadable SVG gives an empty icon, with no pixmaps at any size.
    if (!kresba.isValid())
        return ikona;
    // A picture may come with a simpler drawing for the smallest size, where
    // the full one's details blur together.
    const QString malaCesta = QStringLiteral(":/icons/%1-16.svg").arg(nazov);
    QSvgRenderer mala;
    if (QFile::exists(malaCesta))
        mala.load(malaCesta);
    // Each size renders the drawing scaled into a transparent square; at 16 the simpler drawing is
    // used if it loaded, otherwise the full one.
    for (int velkost : {16, 20, 24, 32, 48, 64, 128, 256}) {
        QPixmap obrazok(velkost, velkost);
        obrazok.fill(Qt::transparent);
        QPainter maliar(&obrazok);
        (velkost == 16 && mala.isValid() ? mala : kresba).render(&maliar);
        // The painter is ended before the pixmap is handed to the icon, so painting on it has
        // finished.
        maliar.end();
        ikona.addPixmap(obrazok);
    }
    return ikona;
}

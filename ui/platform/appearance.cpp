#include "ui/platform/appearance.h"

#include "ui/platform/program_style.h"
#include "ui/platform/svg_icon_engine.h"
#include "ui/platform/translation_gaps.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QResource>
#include <QTranslator>

namespace {

QString& rodinaPisma() {
    static QString rodina;
    return rodina;
}

// A font built into the program is used in place, where the resource holds
// it uncompressed; otherwise Qt reads a copy.
int pridajPismo(const QString& cesta) {
    const QResource zdroj(cesta);
    if (zdroj.isValid() && zdroj.compressionAlgorithm() == QResource::NoCompression)
        return QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char*>(zdroj.data()), static_cast<qsizetype>(zdroj.size())));
    return QFontDatabase::addApplicationFont(cesta);
}

void nacitajPismo() {
    const int id = pridajPismo(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
    pridajPismo(QStringLiteral(":/fonts/LiberationSans-Bold.ttf"));
    const QStringList rodiny = QFontDatabase::applicationFontFamilies(id);
    rodinaPisma() = rodiny.isEmpty() ? QString() : rodiny.front();
}

void nacitajPreklad(QApplication& aplikacia) {
    // Qt asks the translation installed last first: the gaps only after it.
    QApplication::installTranslator(new TDoplnkyPrekladu(&aplikacia));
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
    QFont pismo(rodinaPisma().isEmpty() ? QApplication::font().family() : rodinaPisma());
    pismo.setPixelSize(pixely);
    pismo.setBold(tucne);
    return pismo;
}

void NastavVzhladAplikacie(QApplication& aplikacia) {
    QApplication::setStyle(VytvorStylProgramu());
    nacitajPismo();
    QApplication::setFont(Pismo());
    nacitajPreklad(aplikacia);
}

QIcon Ikona(const QString& nazov) {
    const QString cesta = QStringLiteral(":/icons/%1.svg").arg(nazov);
    if (!QFile::exists(cesta))
        return {};
    // A picture may come with a simpler drawing for the smallest size.
    const QString malaCesta = QStringLiteral(":/icons/%1-16.svg").arg(nazov);
    return QIcon(new TSvgIkona(cesta, QFile::exists(malaCesta) ? malaCesta : QString()));
}

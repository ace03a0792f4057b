#include "ui/platform/appearance.h"
#include "ui/platform/display_scale.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

bool zapis(const QString& cesta, const QByteArray& obsah) {
    QFile subor(cesta);
    return subor.open(QIODevice::WriteOnly) && subor.write(obsah) == obsah.size();
}

} // namespace

// A screen of 1024 x 768 at scale 2, as a high-density laptop screen set to
// a low resolution gives, or the largest display size on a small screen:
// 512 x 384 pixels for the windows. Qt reads the scale and the screen once,
// when it starts, so these tests are a program of their own. The scale comes
// as the program's start makes it: the environment's 1.6 times the display
// size of 125 % from a settings file.
int main(int argc, char* argv[]) {
    QTemporaryDir priecinok;
    if (!priecinok.isValid())
        return 1;
    const QString obrazovka = priecinok.filePath(QStringLiteral("obrazovka.json"));
    const QString nastavenia = priecinok.filePath(QStringLiteral("nastavenia.cfg"));
    if (!zapis(obrazovka, R"({"screens": [{"name": "1024x768", "x": 0, "y": 0, "width": 1024, "height": 768}]})") ||
        !zapis(nastavenia, "mierka = 125;\r\n"))
        return 1;
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(obrazovka));
    qputenv("QT_SCALE_FACTOR", "1.6");
    PouziMierkuZobrazenia(nastavenia);

    QApplication aplikacia(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    NastavVzhladAplikacie(aplikacia);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

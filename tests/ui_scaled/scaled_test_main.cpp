#include "ui/platform/appearance.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A screen of 1024 x 768 at scale 2, as a high-density laptop screen set to
// a low resolution gives: 512 x 384 pixels for the windows. Qt reads the
// scale and the screen once, when it starts, so these tests are a program of
// their own.
int main(int argc, char* argv[]) {
    QTemporaryDir priecinok;
    if (!priecinok.isValid())
        return 1;
    const QString obrazovka = priecinok.filePath(QStringLiteral("obrazovka.json"));
    QFile subor(obrazovka);
    if (!subor.open(QIODevice::WriteOnly) ||
        subor.write(R"({"screens": [{"name": "1024x768", "x": 0, "y": 0, "width": 1024, "height": 768}]})") < 0)
        return 1;
    subor.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(obrazovka));
    qputenv("QT_SCALE_FACTOR", "2");

    QApplication aplikacia(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    NastavVzhladAplikacie(aplikacia);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "ui/main/database_lock.h"

#include "storage/file_identity.h"

#include <QDir>
#include <QFileInfo>

QString TZamokDatabazy::CestaZamku(const QString& cestaKDatabaze) {
    // A link to the database shares the lock of the file it points at.
    const QFileInfo subor(QString::fromStdString(SkutocnaCesta(cestaKDatabaze.toStdString())));
    return subor.dir().filePath(QLatin1Char('.') + subor.fileName() + QStringLiteral(".lock"));
}

TZamokDatabazy::TZamokDatabazy(const QString& cestaKDatabaze, std::chrono::milliseconds obnova)
    : cestaZamku_(CestaZamku(cestaKDatabaze)), zamok_(cestaZamku_.toStdString()) {
    obnova_.setInterval(obnova);
    QObject::connect(&obnova_, &QTimer::timeout, [this] { zamok_.Obnov(); });
}

TZamokDatabazy::TVysledok TZamokDatabazy::Zamkni() {
    switch (zamok_.Zamkni()) {
    case TZamokSuboru::TVysledok::Zamknuty:
        obnova_.start();
        return TVysledok::Zamknuty;
    case TZamokSuboru::TVysledok::DrziInyProgram:
        obnova_.stop();
        return TVysledok::DrziInyProgram;
    case TZamokSuboru::TVysledok::Nedostupny:
        break;
    }
    obnova_.stop();
    return TVysledok::Nedostupny;
}

TZamokDatabazy::TDrzitel TZamokDatabazy::Drzitel() const {
    TDrzitel drzitel;
    if (zamok_.Drzitel())
        drzitel.pocitac = QString::fromStdString(zamok_.Drzitel()->Pocitac);
    // Since when: the holder renews the file's time, so the file's birth
    // tells when the lock was taken, where the file system keeps one. Only
    // looked at, never opened.
    const QFileInfo subor(cestaZamku_);
    drzitel.odKedy = subor.lastModified();
    if (const QDateTime vznik = subor.birthTime(); vznik.isValid() && vznik < drzitel.odKedy)
        drzitel.odKedy = vznik;
    return drzitel;
}

bool TZamokDatabazy::PatriK(const QString& cestaKDatabaze) const {
    return CestaZamku(cestaKDatabaze) == cestaZamku_;
}

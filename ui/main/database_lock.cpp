#include "ui/main/database_lock.h"

#include "storage/file_identity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

namespace {

// A copy on another computer cannot be asked whether it still runs. A running
// copy renews its lock every hour and at each save, so one not renewed for a
// day has crashed or lost the share.
constexpr qint64 VekOpustenehoZamku = 24 * 60 * 60;

} // namespace

QString TZamokDatabazy::CestaZamku(const QString& cestaKDatabaze) {
    // A link to the database shares the lock of the file it points at.
    const QFileInfo subor(QString::fromStdString(SkutocnaCesta(cestaKDatabaze.toStdString())));
    return subor.dir().filePath(QLatin1Char('.') + subor.fileName() + QStringLiteral(".lock"));
}

TZamokDatabazy::TZamokDatabazy(const QString& cestaKDatabaze, std::chrono::milliseconds obnova)
    : cestaZamku_(CestaZamku(cestaKDatabaze)), zamok_(cestaZamku_) {
    // The database stays open for hours or days: the lock file's own time
    // must never make it stale here, or a copy running here would lose it. A
    // dead process on this computer is found by its process id all the same.
    zamok_.setStaleLockTime(0);
    obnova_.setInterval(obnova);
    QObject::connect(&obnova_, &QTimer::timeout, [this] { obnov(); });
}

TZamokDatabazy::TVysledok TZamokDatabazy::Zamkni() {
    if (zamok_.isLocked()) {
        obnov();
        return TVysledok::Zamknuty;
    }
    if (zamok_.tryLock(0))
        return drz();
    if (zamok_.error() != QLockFile::LockFailedError)
        return TVysledok::Nedostupny;
    if (jeOpustenyNaInomPocitaci() && zamok_.removeStaleLockFile() && zamok_.tryLock(0))
        return drz();
    return zamok_.error() == QLockFile::LockFailedError ? TVysledok::DrziInyProgram : TVysledok::Nedostupny;
}

TZamokDatabazy::TVysledok TZamokDatabazy::drz() {
    obnova_.start();
    return TVysledok::Zamknuty;
}

void TZamokDatabazy::obnov() {
    if (!zamok_.isLocked())
        return;
    // Opened only to set its time: a failure (a share that refuses it) costs
    // nothing but the renewal.
    QFile subor(cestaZamku_);
    if (subor.open(QIODevice::ReadOnly))
        subor.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
}

bool TZamokDatabazy::jeOpustenyNaInomPocitaci() const {
    const QDateTime odKedy = QFileInfo(cestaZamku_).lastModified();
    if (!odKedy.isValid() || odKedy.secsTo(QDateTime::currentDateTime()) <= VekOpustenehoZamku)
        return false;
    // A lock whose file says nothing readable has no owner to wait for.
    QString pocitac;
    if (!zamok_.getLockInfo(nullptr, &pocitac, nullptr))
        return true;
    return pocitac != QSysInfo::machineHostName();
}

TZamokDatabazy::TDrzitel TZamokDatabazy::Drzitel() const {
    TDrzitel drzitel;
    if (!zamok_.getLockInfo(nullptr, &drzitel.pocitac, nullptr))
        drzitel.pocitac.clear();
    // Since when: the holder renews the file's time, so the file's birth
    // tells when the lock was taken, where the file system keeps one.
    const QFileInfo subor(cestaZamku_);
    drzitel.odKedy = subor.lastModified();
    if (const QDateTime vznik = subor.birthTime(); vznik.isValid() && vznik < drzitel.odKedy)
        drzitel.odKedy = vznik;
    return drzitel;
}

bool TZamokDatabazy::PatriK(const QString& cestaKDatabaze) const {
    return CestaZamku(cestaKDatabaze) == cestaZamku_;
}

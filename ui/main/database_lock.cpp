#include "ui/main/database_lock.h"

#include <QDir>
#include <QFileInfo>
#include <QSysInfo>

namespace {

// A copy on another computer cannot be asked whether it still runs; one that
// has held its lock this long most likely crashed or lost the share.
constexpr qint64 VekOpustenehoZamku = 24 * 60 * 60;

// A link to the database shares the lock of the file it points at.
QString skutocnaCesta(const QString& cestaKDatabaze) {
    const QFileInfo subor(cestaKDatabaze);
    const QString kanonicka = subor.canonicalFilePath();
    return kanonicka.isEmpty() ? subor.absoluteFilePath() : kanonicka;
}

} // namespace

QString TZamokDatabazy::CestaZamku(const QString& cestaKDatabaze) {
    const QFileInfo subor(skutocnaCesta(cestaKDatabaze));
    return subor.dir().filePath(QLatin1Char('.') + subor.fileName() + QStringLiteral(".lock"));
}

TZamokDatabazy::TZamokDatabazy(const QString& cestaKDatabaze)
    : cestaZamku_(CestaZamku(cestaKDatabaze)), zamok_(cestaZamku_) {
    // The database stays open for hours or days: a lock must never go stale
    // by its age alone, or a copy running here would lose it. A dead process
    // on this computer is found by its process id all the same.
    zamok_.setStaleLockTime(0);
}

TZamokDatabazy::TVysledok TZamokDatabazy::Zamkni() {
    if (zamok_.isLocked() || zamok_.tryLock(0))
        return TVysledok::Zamknuty;
    if (zamok_.error() != QLockFile::LockFailedError)
        return TVysledok::Nedostupny;
    if (jeOpustenyNaInomPocitaci() && zamok_.removeStaleLockFile() && zamok_.tryLock(0))
        return TVysledok::Zamknuty;
    return zamok_.error() == QLockFile::LockFailedError ? TVysledok::DrziInyProgram : TVysledok::Nedostupny;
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
    drzitel.odKedy = QFileInfo(cestaZamku_).lastModified();
    return drzitel;
}

bool TZamokDatabazy::PatriK(const QString& cestaKDatabaze) const {
    return CestaZamku(cestaKDatabaze) == cestaZamku_;
}

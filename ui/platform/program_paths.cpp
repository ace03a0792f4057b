#include "ui/platform/program_paths.h"

#include "core/database.h"
#include "storage/program_folders.h"
#include "ui/platform/text_conversion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// A folder the system names but that does not exist is no place to start a
// dialog in.
std::string existujuci(const QString& priecinok) {
    return !priecinok.isEmpty() && QFileInfo(priecinok).isDir() ? Utf8(priecinok) : std::string();
}

// The settings are read once before Qt starts, for the display size, when Qt
// cannot yet say where the program is: the system can, as Qt would ask it.
QString priecinokProgramu() {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
}

TPriecinkyProgramu priecinky(const TDatabaza* databaza) {
    TPriecinkyProgramu p;
    const QString program = priecinokProgramu();
    p.Program = Utf8(program);
    p.ProgramZapisovatelny = QFileInfo(program).isWritable();
    if (databaza && !databaza->CestaKSuboru.empty())
        p.Databaza = existujuci(ZUtf8(databaza->CestaKSuboru));
    p.Dokumenty = existujuci(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    p.Domov = existujuci(QDir::homePath());
    // Not required to exist: it is created before the settings are written.
    p.Konfiguracia = Utf8(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    return p;
}

} // namespace

QString PociatocnyPriecinokDialogov(const TDatabaza* databaza) {
    return ZUtf8(VyberPriecinokDialogov(priecinky(databaza)));
}

QString CestaKSuboruNastaveni() {
    return ZUtf8(VyberSuborNastaveni(priecinky(nullptr)));
}

void VytvorPriecinokSuboru(const QString& cesta) {
    const QFileInfo subor(cesta);
    // A bare name is the file in the working directory, which exists.
    if (subor.fileName() == cesta)
        return;
    QDir().mkpath(subor.absolutePath());
}

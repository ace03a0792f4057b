#include "ui/program_paths.h"

#include <QCoreApplication>

QString PociatocnyPriecinokDialogov(const TDatabaza*) {
    return QCoreApplication::applicationDirPath();
}

QString CestaKSuboruNastaveni() {
    // Without a folder: the file in the working directory.
    return QStringLiteral("nastavenia.cfg");
}

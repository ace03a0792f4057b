/*
 * Watches the database's folder and its file, adding the file back whenever a notification finds
 * it present again, and holds each burst of notifications until 150 ms pass with none, then emits
 * Zmena once.
 */
#include "ui/main/database_watch.h"

#include <QFileInfo>

namespace {

// Long enough for a save's few steps to end, short enough to feel at once.
constexpr int oneskorenieMs = 150;

} // namespace

TSledovanieDatabazy::TSledovanieDatabazy(QObject* rodic) : QObject(rodic) {
    oneskorenie_.setSingleShot(true);
    oneskorenie_.setInterval(oneskorenieMs);
    connect(&oneskorenie_, &QTimer::timeout, this, [this] {
        obnovSledovanie();
        emit Zmena();
    });
    const auto zmena = [this] {
        obnovSledovanie();
        // Each notification restarts the single-shot timer, so changes at 0, 100 and 200 ms give a
        // single Zmena at 350 ms.
        oneskorenie_.start();
    };
    connect(&strazca_, &QFileSystemWatcher::fileChanged, this, zmena);
    connect(&strazca_, &QFileSystemWatcher::directoryChanged, this, zmena);
}

void TSledovanieDatabazy::Sleduj(const QString& cesta) {
    // The same path keeps its watch and any Zmena still pending.
    if (cesta == cesta_)
        return;
    if (!strazca_.files().isEmpty())
        strazca_.removePaths(strazca_.files());
    if (!strazca_.directories().isEmpty())
        strazca_.removePaths(strazca_.directories());
    oneskorenie_.stop();
    cesta_ = cesta;
    if (cesta_.isEmpty())
        return;
    strazca_.addPath(QFileInfo(cesta_).absolutePath());
    obnovSledovanie();
}

void TSledovanieDatabazy::obnovSledovanie() {
    if (!cesta_.isEmpty() && !strazca_.files().contains(cesta_) && QFileInfo::exists(cesta_))
        strazca_.addPath(cesta_);
}

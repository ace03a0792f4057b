#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

// Watches the open database's file for writes by someone else. A save
// (ours or another program's) puts a new file in the old one's place by a
// rename, which ends a watch on the file itself, so the folder is watched
// too and the file is watched again whenever it is back. Bursts of changes
// (a save writes a temporary file, a lock, the rename) come as one Zmena.
class TSledovanieDatabazy final : public QObject {
    Q_OBJECT
public:
    explicit TSledovanieDatabazy(QObject* rodic = nullptr);

    // Watches `cesta` from now on; an empty path watches nothing.
    void Sleduj(const QString& cesta);
    const QString& Cesta() const { return cesta_; }

signals:
    // Something changed at the file or in its folder; whether the file
    // itself did is the receiver's to find out.
    void Zmena();

private:
    void obnovSledovanie();

    QFileSystemWatcher strazca_;
    QTimer oneskorenie_;
    QString cesta_;
};

#pragma once

#include "storage/file_lock.h"

#include <QDateTime>
#include <QString>
#include <QTimer>

#include <chrono>
#include <optional>

// The lock an open database holds beside its file, a hidden file named after
// it (".domov.dat.lock", storage/file_lock.h), so that another copy of the
// program, here or on a computer sharing the folder, learns that the
// database is open before it opens it too. Released when this object goes.
class TZamokDatabazy {
public:
    // How often a held lock is renewed, so that a copy on another computer
    // sees that its holder still runs.
    static constexpr std::chrono::milliseconds ObnovaZamku = std::chrono::hours(1);

    explicit TZamokDatabazy(const QString& cestaKDatabaze, std::chrono::milliseconds obnova = ObnovaZamku);
    TZamokDatabazy(const TZamokDatabazy&) = delete;
    TZamokDatabazy& operator=(const TZamokDatabazy&) = delete;

    enum class TVysledok {
        Zamknuty,
        // Another running copy holds it.
        DrziInyProgram,
        // The lock cannot be made (a read-only folder): the database is used
        // without one.
        Nedostupny,
    };
    // Takes the lock at once, without waiting, or renews it when it is held
    // already. A lock left by a copy that no longer runs on this computer, or
    // one from another computer not renewed for a day, is taken over; a file
    // in its place that is no lock of a running copy is neither.
    TVysledok Zamkni();
    bool JeZamknuty() const { return zamok_.JeZamknuty(); }

    // Who holds the lock, as its file tells, after Zamkni said another copy
    // does; either part may be unknown (empty, invalid).
    struct TDrzitel {
        QString pocitac;
        QDateTime odKedy;
    };
    TDrzitel Drzitel() const;

    // Whether this is the lock of the database file at that path.
    bool PatriK(const QString& cestaKDatabaze) const;

    static QString CestaZamku(const QString& cestaKDatabaze);

private:
    const QString cestaZamku_;
    TZamokSuboru zamok_;
    QTimer obnova_;
};

#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QWidget;

// "Databáza → Naposledy otvorené": the databases opened or saved last, newest
// first (storage/recent_files.h). Ctrl+1 … Ctrl+5 open them as the open
// command does; one whose file is gone is shown but cannot be chosen. The list
// is read again whenever the menu opens or the window becomes active, so it
// shows what other copies of the program added meanwhile.
class TNaposledyOtvorene final : public QObject {
public:
    // Adds the submenu at the end of `databaza` and the shortcuts to
    // `okno`; `subor` is the list's file, `otvor` opens a path.
    TNaposledyOtvorene(QMenu& databaza, QWidget& okno, QString subor, std::function<void(const QString&)> otvor);

    // A database was opened from or saved into `cesta`: it goes first.
    void Pridaj(const std::string& cesta);
    // The list from its file, each item enabled while its file is there.
    void Obnov();

    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    QMenu* ponuka_ = nullptr;
    std::array<QAction*, 5> polozky_{};
    std::vector<std::string> zoznam_;
    const QString subor_;
    const std::function<void(const QString&)> otvor_;
};

// The program's start up to its first shown main window, then the time mark
// and an exit: the same steps as the program's own start (application, look,
// icon, the seven windows, the start-up steps, the show), with a settings file
// of its own so that no user's settings are read. The window benchmark runs it as a process
// of its own against the empty Qt program beside it.

#include "first_show_mark.h"

#include "ui/main/program_windows.h"
#include "ui/platform/appearance.h"
#include "ui/platform/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication aplikacia(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelvora"));
    NastavVzhladAplikacie(aplikacia);
    QApplication::setWindowIcon(Ikona(QStringLiteral("zelvora")));

    TQtDialogy dialogy;
    TOknaProgramu okna(dialogy, QDir::temp().filePath(QStringLiteral("zelvora-start-probe.cfg")));
    okna.Zobraz();
    // Runs once the event loop has taken the events of the first show.
    QTimer::singleShot(0, &aplikacia, [] {
        OznacPrveZobrazenie();
        QCoreApplication::quit();
    });
    return QApplication::exec();
}

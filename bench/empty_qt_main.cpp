// The least a Qt window program does up to its first shown main window, then
// the time mark and an exit: the yardstick for the program's own start.

#include "first_show_mark.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication aplikacia(argc, argv);
    QMainWindow okno;
    okno.show();
    QTimer::singleShot(0, &aplikacia, [] {
        OznacPrveZobrazenie();
        QCoreApplication::quit();
    });
    return QApplication::exec();
}

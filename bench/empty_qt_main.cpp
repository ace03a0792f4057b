// The least a Qt window program does up to its first shown main window, then
// an exit: the yardstick for the program's own start.

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication aplikacia(argc, argv);
    QMainWindow okno;
    okno.show();
    QTimer::singleShot(0, &aplikacia, &QCoreApplication::quit);
    return QApplication::exec();
}

// Start of the program. The windows are still being built; until then the
// program shows a placeholder that says so.

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Zelvora");
    QLabel okno("Zelvora\n\nThe main window is not built yet: this build holds the data core only.");
    okno.setObjectName("MainForm");
    okno.setWindowTitle("Zelvora");
    okno.setAlignment(Qt::AlignCenter);
    okno.setMargin(24);
    okno.show();
    return QApplication::exec();
}

#include "ui/window_frame.h"

#include <QEvent>
#include <QGroupBox>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

constexpr Qt::WindowFlags ramBezMaximalizacie = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                                Qt::WindowCloseButtonHint;

} // namespace

void NastavPevneOkno(QWidget& okno, int sirka, int vyska) {
    okno.setWindowFlags(ramBezMaximalizacie | Qt::MSWindowsFixedSizeDialogHint);
    okno.setFixedSize(sirka, vyska);
}

void NastavOknoBezMaximalizacie(QWidget& okno) {
    okno.setWindowFlags(ramBezMaximalizacie);
}

void VycentrujNad(QWidget& okno, const QWidget& nad) {
    const QRect ram = nad.frameGeometry();
    QRect novy = okno.frameGeometry();
    novy.moveCenter(ram.center());
    if (const QScreen* obrazovka = nad.screen()) {
        const QRect plocha = obrazovka->availableGeometry();
        novy.moveLeft(std::max(plocha.left(), std::min(novy.left(), plocha.right() - novy.width() + 1)));
        novy.moveTop(std::max(plocha.top(), std::min(novy.top(), plocha.bottom() - novy.height() + 1)));
    }
    okno.move(novy.topLeft());
}

void ZobrazOkno(QWidget& okno, const QWidget& nad) {
    if (!okno.isVisible()) {
        VycentrujNad(okno, nad);
        okno.show();
    } else if (okno.isMinimized()) {
        okno.showNormal();
    }
    okno.raise();
    okno.activateWindow();
}

namespace {

// The frame is 2 pixels wide and the bold caption takes 16 pixels.
constexpr int okrajSkupiny = 2;
constexpr int nadpisSkupiny = 16;

void umiestniVnutro(QWidget& vnutro, const QGroupBox& skupina) {
    vnutro.setGeometry(okrajSkupiny, nadpisSkupiny, std::max(0, skupina.width() - 2 * okrajSkupiny),
                       std::max(0, skupina.height() - nadpisSkupiny - okrajSkupiny));
}

// Keeps the inner area over the group box when the group box is resized. A
// layout would not do: it starts inside the margins the style gives the group
// box for its own caption, and those change with the caption's text.
class TSledovanieSkupiny final : public QObject {
public:
    TSledovanieSkupiny(QWidget& vnutro, QGroupBox& skupina) : QObject(&skupina), vnutro_(vnutro), skupina_(skupina) {}

    bool eventFilter(QObject* objekt, QEvent* udalost) override {
        if (objekt == &skupina_ && udalost->type() == QEvent::Resize)
            umiestniVnutro(vnutro_, skupina_);
        return false;
    }

private:
    QWidget& vnutro_;
    QGroupBox& skupina_;
};

} // namespace

QWidget* VnutroSkupiny(QGroupBox& skupina) {
    auto* vnutro = new QWidget(&skupina);
    vnutro->setObjectName(skupina.objectName() + QStringLiteral("Vnutro"));
    umiestniVnutro(*vnutro, skupina);
    skupina.installEventFilter(new TSledovanieSkupiny(*vnutro, skupina));
    return vnutro;
}

int SirkaAspon(const QWidget& ovladac, int sirka) {
    return std::max(sirka, ovladac.sizeHint().width());
}

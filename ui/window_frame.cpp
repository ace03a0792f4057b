#include "ui/window_frame.h"

#include <QGroupBox>
#include <QScreen>
#include <QVBoxLayout>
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

QWidget* VnutroSkupiny(QGroupBox& skupina) {
    // The frame is 2 pixels wide and the bold caption takes 16 pixels.
    constexpr int okraj = 2;
    constexpr int nadpis = 16;
    auto* vnutro = new QWidget(&skupina);
    vnutro->setObjectName(skupina.objectName() + QStringLiteral("Vnutro"));
    // A layout keeps the inner area in step when the group box is resized.
    auto* rozlozenie = new QVBoxLayout(&skupina);
    rozlozenie->setContentsMargins(okraj, nadpis, okraj, okraj);
    rozlozenie->addWidget(vnutro);
    return vnutro;
}

int SirkaAspon(const QWidget& ovladac, int sirka) {
    return std::max(sirka, ovladac.sizeHint().width());
}

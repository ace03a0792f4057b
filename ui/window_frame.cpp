#include "ui/window_frame.h"

#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

constexpr Qt::WindowFlags ramBezMaximalizacie = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                                Qt::WindowCloseButtonHint;

// Keeps a group box's inner area where it belongs whenever the group box
// changes size: inside its 2-pixel frame, below its 16-pixel bold caption.
class TVnutroSkupiny final : public QObject {
public:
    TVnutroSkupiny(QGroupBox& skupina, QWidget& vnutro) : QObject(&skupina), vnutro_(vnutro) {
        skupina.installEventFilter(this);
        umiestni(skupina);
    }

    bool eventFilter(QObject* objekt, QEvent* udalost) override {
        if (udalost->type() == QEvent::Resize)
            umiestni(*static_cast<QWidget*>(objekt));
        return false;
    }

private:
    static constexpr int okraj = 2;
    static constexpr int nadpis = 16;

    void umiestni(const QWidget& skupina) {
        vnutro_.setGeometry(okraj, nadpis, std::max(0, skupina.width() - 2 * okraj),
                            std::max(0, skupina.height() - nadpis - okraj));
    }

    QWidget& vnutro_;
};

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

bool JeNaOciach(const QWidget& okno) {
    if (!okno.isVisible() || okno.isMinimized())
        return false;
    const QWindow* okienko = okno.windowHandle();
    if (!okienko || !okienko->isExposed())
        return false;
    // Window managers raise the window the user clicks, so a window centred
    // over the main window goes behind it at the first click there. The
    // platform names the topmost of the program's windows at a point (by the
    // real stacking where it knows it): the window is hidden when another of
    // them lies over its middle and all its corners. A point where no window
    // of the program is named (another program's, or a platform that cannot
    // tell) counts as seen.
    const QRect plocha = okno.rect().adjusted(1, 1, -1, -1);
    for (const QPoint bod :
         {plocha.center(), plocha.topLeft(), plocha.topRight(), plocha.bottomLeft(), plocha.bottomRight()}) {
        const QWindow* navrchu = QGuiApplication::topLevelAt(okno.mapToGlobal(bod));
        if (!navrchu || navrchu == okienko)
            return true;
    }
    return false;
}

QWidget* VnutroSkupiny(QGroupBox& skupina) {
    auto* vnutro = new QWidget(&skupina);
    vnutro->setObjectName(skupina.objectName() + QStringLiteral("Vnutro"));
    // Placed by hand: a layout would add the style's own group-box margins to
    // these and push every control down and in.
    new TVnutroSkupiny(skupina, *vnutro);
    return vnutro;
}

int SirkaAspon(const QWidget& ovladac, int sirka) {
    return std::max(sirka, ovladac.sizeHint().width());
}

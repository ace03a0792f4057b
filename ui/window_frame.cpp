#include "ui/window_frame.h"

#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <limits>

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

QPoint PolohaNaPlochach(qint64 x, qint64 y, const QSize& ram, const QList<QRect>& plochy) {
    const qint64 sirka = std::max(ram.width(), 1);
    const qint64 vyska = std::max(ram.height(), 1);
    // QRect keeps its right edge as an int: a corner near the end of the
    // range would wrap around, so the edges are reckoned here.
    const auto prekryva = [&](const QRect& p) {
        return x < qint64(p.left()) + p.width() && qint64(p.left()) < x + sirka && y < qint64(p.top()) + p.height() &&
               qint64(p.top()) < y + vyska;
    };
    const QRect* najblizsia = nullptr;
    double najmensia = 0;
    for (const QRect& plocha : plochy) {
        if (prekryva(plocha))
            return QPoint(int(x), int(y));
        // Twice the distance of the centres; doubles, as the squares of
        // 64-bit differences do not fit in 64 bits.
        const double dx = double(2 * x + sirka) - double(2 * qint64(plocha.left()) + plocha.width());
        const double dy = double(2 * y + vyska) - double(2 * qint64(plocha.top()) + plocha.height());
        const double vzdialenost = dx * dx + dy * dy;
        if (!najblizsia || vzdialenost < najmensia) {
            najblizsia = &plocha;
            najmensia = vzdialenost;
        }
    }
    if (!najblizsia) {
        // No screen to go by: only the range is kept.
        constexpr qint64 najmenej = std::numeric_limits<int>::min();
        constexpr qint64 najviac = std::numeric_limits<int>::max();
        return QPoint(int(std::clamp(x, najmenej, najviac - sirka)), int(std::clamp(y, najmenej, najviac - vyska)));
    }
    const QRect& p = *najblizsia;
    const qint64 vlavo = p.left();
    const qint64 hore = p.top();
    const qint64 novyX = std::clamp(x, vlavo, std::max(vlavo, vlavo + p.width() - sirka));
    const qint64 novyY = std::clamp(y, hore, std::max(hore, hore + p.height() - vyska));
    return QPoint(int(novyX), int(novyY));
}

QList<QRect> PlochyObrazoviek() {
    QList<QRect> plochy;
    for (const QScreen* obrazovka : QGuiApplication::screens())
        plochy.push_back(obrazovka->availableGeometry());
    return plochy;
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

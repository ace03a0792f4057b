#include "ui/platform/window_placement.h"

#include <algorithm>
#include <cstdint>

// A position read from the settings file may be any 32-bit number: every sum
// of a position and a size is taken in 64 bits.

namespace {

int64_t prekryv(int64_t od1, int64_t dlzka1, int64_t od2, int64_t dlzka2) {
    return std::max<int64_t>(0, std::min(od1 + dlzka1, od2 + dlzka2) - std::max(od1, od2));
}

} // namespace

QPoint PolohaNaPloche(const QRect& plocha, QSize ram, QPoint roh) {
    // The far edge first, then the near one: the near one wins when the frame
    // is larger than the area, and with it the title bar and its buttons.
    const int64_t x = std::max<int64_t>(
        plocha.left(), std::min<int64_t>(roh.x(), int64_t{plocha.left()} + plocha.width() - ram.width()));
    const int64_t y = std::max<int64_t>(
        plocha.top(), std::min<int64_t>(roh.y(), int64_t{plocha.top()} + plocha.height() - ram.height()));
    // Between the area's edge and the wanted corner: an int either way.
    return QPoint(static_cast<int>(x), static_cast<int>(y));
}

TMiestoOkna UmiestniNaPlochu(const QRect& plocha, QSize obsah, const QMargins& okraje, int posuvnik, QPoint roh) {
    // Below the least size a window would be of no use: it goes beyond so
    // small an area instead.
    const QSize volne =
        QSize(plocha.width() - okraje.left() - okraje.right(), plocha.height() - okraje.top() - okraje.bottom())
            .expandedTo(NajmensiObsah.boundedTo(obsah));
    bool vodorovny = obsah.width() > volne.width();
    bool zvisly = obsah.height() > volne.height();
    // A bar along one edge takes its thickness from the other direction,
    // which may then need a bar of its own.
    if (vodorovny && !zvisly)
        zvisly = obsah.height() + posuvnik > volne.height();
    if (zvisly && !vodorovny)
        vodorovny = obsah.width() + posuvnik > volne.width();

    TMiestoOkna m;
    m.Posuvniky = vodorovny || zvisly;
    m.NajvacsiObsah = obsah + QSize(zvisly ? posuvnik : 0, vodorovny ? posuvnik : 0);
    m.Obsah = m.NajvacsiObsah.boundedTo(volne);
    const QSize ram = m.Obsah.grownBy(okraje);
    m.Ram = QRect(PolohaNaPloche(plocha, ram, roh), ram);
    return m;
}

int NajlepsiaPlocha(const std::vector<QRect>& plochy, QPoint roh, QSize ram) {
    int najlepsia = -1;
    int64_t najvacsiPrekryv = 0;
    for (size_t i = 0; i < plochy.size(); ++i) {
        const QRect& p = plochy[i];
        const int64_t plocha =
            prekryv(roh.x(), ram.width(), p.x(), p.width()) * prekryv(roh.y(), ram.height(), p.y(), p.height());
        if (plocha > najvacsiPrekryv) {
            najlepsia = static_cast<int>(i);
            najvacsiPrekryv = plocha;
        }
    }
    if (najlepsia >= 0)
        return najlepsia;
    // Distances only compare; in floating point their squares cannot
    // overflow, whatever the corner.
    const double stredX = roh.x() + ram.width() / 2.0;
    const double stredY = roh.y() + ram.height() / 2.0;
    double najmensiaVzdialenost = 0;
    for (size_t i = 0; i < plochy.size(); ++i) {
        const QRect& p = plochy[i];
        const double dx = p.x() + p.width() / 2.0 - stredX;
        const double dy = p.y() + p.height() / 2.0 - stredY;
        const double vzdialenost = dx * dx + dy * dy;
        if (najlepsia < 0 || vzdialenost < najmensiaVzdialenost) {
            najlepsia = static_cast<int>(i);
            najmensiaVzdialenost = vzdialenost;
        }
    }
    return najlepsia;
}

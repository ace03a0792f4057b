/*
 * Paints the code given to Nastav as black squares, centred on a white fill. The module size comes
 * from the smaller side of the widget divided by the code's side plus both quiet zones.
 */
#include "ui/widgets/qr_view.h"

#include <QPainter>

#include <algorithm>

TQrPanel::TQrPanel(QWidget* rodic) : QWidget(rodic) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TQrPanel::Nastav(std::optional<TQrKod> kod) {
    kod_ = std::move(kod);
    update();
}

int TQrPanel::BodovModulu() const {
    if (!kod_ || kod_->Strana == 0)
        return 0;
    // For a 200×300 widget and a 21-module code: 200 / 29 = 6 pixels, and never less than 1.
    return std::max(1, std::min(width(), height()) / (kod_->Strana + 2 * TichaZona));
}

void TQrPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A camera reads dark on light: the code's own colours, never the
    // window's.
    p.fillRect(rect(), Qt::white);
    const int bod = BodovModulu();
    if (bod == 0)
        return;
    const int strana = kod_->Strana * bod;
    const int x0 = (width() - strana) / 2;
    const int y0 = (height() - strana) / 2;
    for (int y = 0; y < kod_->Strana; ++y)
        for (int x = 0; x < kod_->Strana; ++x)
            if (kod_->Tmavy(x, y))
                p.fillRect(x0 + x * bod, y0 + y * bod, bod, bod, Qt::black);
}

/*
 * Draws an SVG into a square pixmap the first time each side is asked for, and keeps that
 * Normal-mode drawing in obrazky_ so later requests for the same side reuse it. actualSize squares
 * the request, pixmap draws or finds the drawing and lets the application style derive the other
 * modes from it, and paint scales the request by the device's pixel ratio first. clone carries
 * both paths and the drawings made so far.
 */
#include "ui/platform/svg_icon_engine.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <algorithm>

namespace {

constexpr int NajvacsiaMalaIkona = 16;

} // namespace

TSvgIkona::TSvgIkona(QString kresba, QString mala) : kresba_(std::move(kresba)), mala_(std::move(mala)) {}

QSize TSvgIkona::actualSize(const QSize& velkost, QIcon::Mode, QIcon::State) {
    // Square, as drawn, and never larger than asked.
    const int strana = std::max(0, std::min(velkost.width(), velkost.height()));
    return {strana, strana};
}

QPixmap TSvgIkona::pixmap(const QSize& velkost, QIcon::Mode mod, QIcon::State stav) {
    const int strana = actualSize(velkost, mod, stav).width();
    // A zero or negative request gives a null pixmap and caches nothing.
    if (strana == 0)
        return {};
    auto it = obrazky_.find(strana);
    if (it == obrazky_.end()) {
        QPixmap obrazok(strana, strana);
        obrazok.fill(Qt::transparent);
        // A side of 16 takes mala_ when it is non-empty; a side of 17 always takes kresba_.
        QSvgRenderer kresba(strana <= NajvacsiaMalaIkona && !mala_.isEmpty() ? mala_ : kresba_);
        QPainter maliar(&obrazok);
        kresba.render(&maliar);
        maliar.end();
        it = obrazky_.emplace(strana, obrazok).first;
    }
    // Only the Normal drawing is cached; other modes are generated again on each call.
    if (mod == QIcon::Normal)
        return it->second;
    // Greyed when disabled, tinted when selected, as the style makes any
    // icon's other states.
    QStyleOption volba(0);
    volba.palette = QGuiApplication::palette();
    return QApplication::style()->generatedIconPixmap(mod, it->second, &volba);
}

void TSvgIkona::paint(QPainter* maliar, const QRect& obdlznik, QIcon::Mode mod, QIcon::State stav) {
    const qreal pomer = maliar->device() ? maliar->device()->devicePixelRatio() : 1.0;
    // On a device with ratio 2, a 24-pixel rect asks for a 48-pixel drawing, which the ratio set
    // next paints back into 24 pixels.
    QPixmap obrazok = pixmap(obdlznik.size() * pomer, mod, stav);
    obrazok.setDevicePixelRatio(pomer);
    maliar->drawPixmap(obdlznik, obrazok);
}

QIconEngine* TSvgIkona::clone() const {
    auto* kopia = new TSvgIkona(kresba_, mala_);
    kopia->obrazky_ = obrazky_;
    return kopia;
}

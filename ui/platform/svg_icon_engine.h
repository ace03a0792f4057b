#pragma once

#include <QIconEngine>
#include <QPixmap>
#include <QString>

#include <map>

// An icon drawn from SVG only at the sizes that are asked for, once each.
// Drawing every icon of the menus and windows at every size up front took
// most of the program's start; a menu asks for one size of its icons, and
// only when it is first shown.
class TSvgIkona final : public QIconEngine {
public:
    // `mala` is an optional simpler drawing for 16 pixels and less, where
    // the full one's details blur together; an empty path means none.
    TSvgIkona(QString kresba, QString mala);

    void paint(QPainter* maliar, const QRect& obdlznik, QIcon::Mode mod, QIcon::State stav) override;
    QSize actualSize(const QSize& velkost, QIcon::Mode mod, QIcon::State stav) override;
    QPixmap pixmap(const QSize& velkost, QIcon::Mode mod, QIcon::State stav) override;
    QIconEngine* clone() const override;
    bool isNull() override { return false; }

private:
    QString kresba_;
    QString mala_;
    // The drawings made so far, by side in pixels.
    std::map<int, QPixmap> obrazky_;
};

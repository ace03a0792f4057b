#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

// Where a window goes on a screen and how large it may be there, worked out
// from numbers alone, so that any screen can be tried without having one.

// The least a window's scrolling part shrinks to on a screen too small for it.
inline constexpr QSize NajmensiObsah(120, 80);

struct TMiestoOkna {
    // The frame: its top left corner and its outer size.
    QRect Ram;
    // The part of the client area that scrolls when it must, as large as it
    // is shown.
    QSize Obsah;
    // The largest that part may grow: its natural size, with room for the
    // scroll bars that it needs even then because the other direction is cut.
    QSize NajvacsiObsah;
    // The natural size does not fit: the part gets scroll bars.
    bool Posuvniky = false;
};

// Fits a window to a screen's available area `plocha`. `obsah` is the natural
// size of the part of the client area that may scroll; `okraje` is everything
// around it that stays in view: the frame with its title bar, and a menu bar
// or a status bar of the window. `posuvnik` is the thickness of a scroll bar.
// `roh` is where the frame's top left corner is wanted; it may lie anywhere.
// The frame is moved so that it lies on the area as a whole; a frame larger
// than the area keeps its top left corner, with the title bar, in view.
TMiestoOkna UmiestniNaPlochu(const QRect& plocha, QSize obsah, const QMargins& okraje, int posuvnik, QPoint roh);

// The top left corner of a frame of size `ram` wanted at `roh`, moved the
// least that puts the frame on the area; when it is larger than the area, its
// left and top edges are those of the area.
QPoint PolohaNaPloche(const QRect& plocha, QSize ram, QPoint roh);

// Of several screens' areas, the one that holds most of a frame of size
// `ram` at `roh`; when none holds any of it, the one whose centre is
// nearest. -1 when there are no areas.
int NajlepsiaPlocha(const std::vector<QRect>& plochy, QPoint roh, QSize ram);

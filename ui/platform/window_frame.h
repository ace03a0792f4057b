#pragma once

class QGroupBox;
class QMainWindow;
class QPoint;
class QRect;
class QWidget;

// A window the user cannot resize, with a close and a minimise button only,
// whose client area has the given size. On a screen too small for it, the
// client area keeps that size inside scroll bars (see PrisposobPloche).
void NastavPevneOkno(QWidget& okno, int sirka, int vyska);

// A new width for the client area of a window made by NastavPevneOkno; a
// window on screen is fitted to its screen again.
void ZmenSirkuPevnehoOkna(QWidget& okno, int sirka);

// The main window: its central widget keeps the size it has, and `pata`, a
// widget along the central widget's bottom edge, stays in view below the
// scroll bars with the menu bar above them, so that neither ever scrolls away.
void NastavPevneHlavneOkno(QMainWindow& okno, QWidget& pata);

// A resizable window with a close and a minimise button only.
void NastavOknoBezMaximalizacie(QWidget& okno);

// Fits a window to a screen's available area `plocha`, with its frame's top
// left corner wanted at `roh`. A fixed window that does not fit gets scroll
// bars around its client area, which keeps its size and everything in it,
// and the user may resize it up to that size; one that fits is as it was
// made. A resizable window only shrinks to the area. Either way the frame is
// moved onto the area, its title bar first.
void PrisposobPloche(QWidget& okno, const QRect& plocha, QPoint roh);

// As PrisposobPloche, on the screen that holds most of the window at `roh`,
// or the nearest one when none holds any of it.
void UmiestniNaObrazovke(QWidget& okno, QPoint roh);

// Places the window's frame centred over another window's frame, fitted to
// the screen that holds the other window.
void VycentrujNad(QWidget& okno, const QWidget& nad);

// Places the window's frame in the middle of a screen's available area
// `plocha`, fitted to it.
void VycentrujNaPlochu(QWidget& okno, const QRect& plocha);

// Shows a window and brings it to the front; a window that was hidden comes
// up centred over `nad`, a minimised one is restored where it was.
void ZobrazOkno(QWidget& okno, const QWidget& nad);

// A group box's children are placed from the corner of its inner area, below
// its caption and inside its frame: this widget covers that area.
QWidget* VnutroSkupiny(QGroupBox& skupina);

// The width a control needs for its text, but never less than `sirka`: only
// where the text does not fit does the control grow, by the least that fits.
int SirkaAspon(const QWidget& ovladac, int sirka);

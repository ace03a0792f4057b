#pragma once

class QWidget;

// A window the user cannot resize, with a close and a minimise button only,
// whose client area has the given size.
void NastavPevneOkno(QWidget& okno, int sirka, int vyska);

// A resizable window with a close and a minimise button only.
void NastavOknoBezMaximalizacie(QWidget& okno);

// Places the window's frame centred over another window's frame, kept on the
// screen that holds most of the other window.
void VycentrujNad(QWidget& okno, const QWidget& nad);

// Shows a window and brings it to the front; a window that was hidden comes
// up centred over `nad`, a minimised one is restored where it was.
void ZobrazOkno(QWidget& okno, const QWidget& nad);

// Whether the user can see the window: shown, not minimised, exposed (where
// the platform can tell, a window on another desktop or wholly covered is
// not), and not hidden behind another window of the program.
bool JeNaOciach(const QWidget& okno);

// A group box's children are placed from the corner of its inner area, below
// its caption and inside its frame: this widget covers that area.
class QGroupBox;
QWidget* VnutroSkupiny(QGroupBox& skupina);

// The width a control needs for its text, but never less than `sirka`: only
// where the text does not fit does the control grow, by the least that fits.
int SirkaAspon(const QWidget& ovladac, int sirka);

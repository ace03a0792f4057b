#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;
class TDialogy;

// Pieces the food and meal editors share.

// A bold label with its top left corner at x, y, sized to its text when its
// window is first shown.
QLabel* TucnyPopis(QWidget* rodic, const char* meno, const QString& text, int x, int y);

// A button at a fixed place; it grows to the right only when its text needs it.
QPushButton* Tlacidlo(QWidget* rodic, const char* meno, const QString& text, int x, int y, int sirka, int vyska);

// The small "…" button that picks the picture file, at x, y, as high as the
// picture field. It lies beside the field without moving a control, so it
// also shows at the editor's compact width.
QPushButton* TlacidloVyberuObrazka(QWidget* rodic, int x, int y);

// The editors' message about input they refuse: caption "Chyba", a warning
// and one OK button. The editor stays open with what was typed.
void ChybaVstupu(TDialogy& dialogy, QWidget* okno, const QString& text);

// The window's width: the full one shows the picture column, the compact one
// ends where that column begins.
void NastavSirkuEditora(QWidget& okno, int sirka);

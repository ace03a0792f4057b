#pragma once

class QPushButton;
class QString;
class QWidget;

// A button of the shopping list's windows: named, in the program's font,
// 25 pixels high and at least `sirka` wide, wider only where its caption
// needs it.
QPushButton* TlacidloOkna(QWidget* rodic, const char* meno, const QString& text, int sirka = 80);

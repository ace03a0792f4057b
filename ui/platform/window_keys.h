#pragma once

class QMainWindow;
class QPushButton;
class QWidget;

// F10 puts the focus on the window's menu bar with its first menu
// highlighted, as a lone Alt does; the arrows then walk the menus, Enter opens
// one and Escape gives the focus back. F10 again leaves the menu bar.
void PonukaKlavesomF10(QMainWindow& okno);

// The keys of a window beside the main one. Escape closes it as its title-bar
// button does. Enter presses the button that has the focus; anywhere else it
// presses `predvolene` (when given and enabled), as a dialog's default button,
// unless the control with the focus takes Enter for itself: a multi-line text
// box starts a new line with it.
void NastavKlavesyOkna(QWidget& okno, QPushButton* predvolene = nullptr);

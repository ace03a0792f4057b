#pragma once

#include <Qt>

#include <functional>

class QAction;
class QWidget;

// Ctrl+plus and Ctrl+minus, which make a text larger and smaller wherever
// the program lets the user choose a type size.
struct TKlavesyPisma {
    QAction* Vacsie = nullptr;
    QAction* Mensie = nullptr;
};

// Two actions on `ciel`, named VacsiePismoItem and MensiePismoItem, whose
// keys work in `kontext`; each press calls `zmen` with one step, +1 or -1.
TKlavesyPisma PridajKlavesyPisma(QWidget& ciel, Qt::ShortcutContext kontext, const std::function<void(int)>& zmen);

#include "ui/platform/window_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>

namespace {

// Sees the keys that no control of the window took: the children go first,
// so a text box keeps its own Enter and an open list its own Escape.
class TKlavesyOkna final : public QObject {
public:
    TKlavesyOkna(QWidget& okno, QPushButton* predvolene) : QObject(&okno), okno_(okno), predvolene_(predvolene) {
        okno.installEventFilter(this);
        if (predvolene)
            predvolene->setDefault(true);
    }

    bool eventFilter(QObject* objekt, QEvent* udalost) override {
        if (objekt != &okno_ || udalost->type() != QEvent::KeyPress)
            return false;
        auto* klaves = static_cast<QKeyEvent*>(udalost);
        if (klaves->modifiers() & ~Qt::KeypadModifier)
            return false;
        switch (klaves->key()) {
        case Qt::Key_Escape:
            okno_.close();
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!stlacEnterom())
                return false;
            break;
        default:
            return false;
        }
        klaves->accept();
        return true;
    }

private:
    bool stlacEnterom() {
        QPushButton* tlacidlo = qobject_cast<QPushButton*>(okno_.focusWidget());
        if (!tlacidlo)
            tlacidlo = predvolene_;
        if (!tlacidlo || !tlacidlo->isEnabled() || !tlacidlo->isVisible())
            return false;
        tlacidlo->click();
        return true;
    }

    QWidget& okno_;
    QPointer<QPushButton> predvolene_;
};

} // namespace

void PonukaKlavesomF10(QMainWindow& okno) {
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &okno);
    QObject::connect(f10, &QShortcut::activated, &okno, [&okno] {
        // The menu bar watches its window for a lone Alt: the press, seen as
        // the shortcut check that precedes it, then the release with no other
        // key between. F10 plays that pair to it, so that both keys lead to
        // the same keyboard mode, left by Escape or the key again. The press
        // carries the modifiers held before it, as the system sends it; Qt
        // then reports Alt as held.
        QKeyEvent stlacenie(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(&okno, &stlacenie);
        QKeyEvent uvolnenie(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(&okno, &uvolnenie);
    });
}

void NastavKlavesyOkna(QWidget& okno, QPushButton* predvolene) {
    new TKlavesyOkna(okno, predvolene);
}

/*
 * Adds two font-size actions to a widget and connects each to one callback with a step of +1 or
 * -1. akcia builds one named action owned by the widget, with its shortcuts and their context;
 * PridajKlavesyPisma makes both and returns them, for example for menus to show.
 */
#include "ui/platform/type_size_keys.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace {

// Parented to ciel, the action is deleted with it; added to it, its shortcuts work on that widget
// in the given context.
QAction* akcia(QWidget& ciel, const char* meno, const QString& text, const QList<QKeySequence>& skratky,
               Qt::ShortcutContext kontext) {
    auto* a = new QAction(text, &ciel);
    a->setObjectName(QString::fromLatin1(meno));
    // Every sequence in the list triggers the same action.
    a->setShortcuts(skratky);
    a->setShortcutContext(kontext);
    ciel.addAction(a);
    return a;
}

} // namespace

TKlavesyPisma PridajKlavesyPisma(QWidget& ciel, Qt::ShortcutContext kontext, const std::function<void(int)>& zmen) {
    TKlavesyPisma k;
    // Plus is on a shifted key on many keyboards, and on the keypad.
    k.Vacsie = akcia(ciel, "VacsiePismoItem", QStringLiteral("Väčšie písmo"),
                     {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus),
                      QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus))},
                     kontext);
    k.Mensie = akcia(ciel, "MensiePismoItem", QStringLiteral("Menšie písmo"),
                     {QKeySequence(Qt::CTRL | Qt::Key_Minus),
                      QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus))},
                     kontext);
    // The lambdas copy zmen, so the caller's function need not outlive this call, and &ciel as
    // context drops the connections when the widget is destroyed.
    QObject::connect(k.Vacsie, &QAction::triggered, &ciel, [zmen] { zmen(1); });
    QObject::connect(k.Mensie, &QAction::triggered, &ciel, [zmen] { zmen(-1); });
    return k;
}

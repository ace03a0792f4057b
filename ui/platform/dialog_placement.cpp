#include "ui/platform/dialog_placement.h"

#include "ui/platform/window_frame.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

namespace {

class TPrisposobenieDialogu final : public QObject {
public:
    explicit TPrisposobenieDialogu(QDialog& dialog) : QObject(&dialog), dialog_(dialog) {
        setObjectName(QStringLiteral("TPrisposobenieDialogu"));
        dialog.installEventFilter(this);
    }

    static TPrisposobenieDialogu& Pre(QDialog& dialog) {
        if (auto* p = dialog.findChild<TPrisposobenieDialogu*>(QStringLiteral("TPrisposobenieDialogu"),
                                                               Qt::FindDirectChildrenOnly))
            return *p;
        return *new TPrisposobenieDialogu(dialog);
    }

    // Now, and once more when the showing is over: a message box takes its
    // size from its text only while it is being shown.
    void Umiestni() {
        umiestni();
        QMetaObject::invokeMethod(this, &TPrisposobenieDialogu::umiestni, Qt::QueuedConnection);
    }

    bool eventFilter(QObject*, QEvent* udalost) override {
        switch (udalost->type()) {
        case QEvent::Show:
            Umiestni();
            break;
        case QEvent::WindowBlocked:
            // Another modal dialog has just come up over this one: Qt's own,
            // which nothing else fits.
            if (auto* dalsi = qobject_cast<QDialog*>(QApplication::activeModalWidget()); dalsi && dalsi != &dialog_)
                PrisposobDialogObrazovke(*dalsi);
            break;
        default:
            break;
        }
        return false;
    }

private:
    void umiestni() {
        const QWidget* rodic = dialog_.parentWidget();
        if (rodic && rodic->window()->isVisible()) {
            VycentrujNad(dialog_, *rodic->window());
            return;
        }
        // A dialog of no window on screen goes in the middle of its screen.
        if (const QScreen* obrazovka = dialog_.screen() ? dialog_.screen() : QGuiApplication::primaryScreen())
            VycentrujNaPlochu(dialog_, obrazovka->availableGeometry());
    }

    QDialog& dialog_;
};

} // namespace

void PrisposobDialogObrazovke(QDialog& dialog) {
    TPrisposobenieDialogu& p = TPrisposobenieDialogu::Pre(dialog);
    if (dialog.isVisible())
        p.Umiestni();
}

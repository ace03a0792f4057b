#include "ui/platform/dialog_placement.h"

#include "ui/platform/window_frame.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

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
        case QEvent::Resize:
            // A dialog that grows while it is up, as the print dialog does
            // when it shows its options, is kept on the screen where it is.
            if (dialog_.isVisible())
                QMetaObject::invokeMethod(this, &TPrisposobenieDialogu::udrzNaPloche, Qt::QueuedConnection);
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
        const QWidget* nad = rodic && rodic->window()->isVisible() ? rodic->window() : nullptr;
        const QScreen* obrazovka = nad ? nad->screen() : dialog_.screen();
        if (!obrazovka)
            obrazovka = QGuiApplication::primaryScreen();
        if (!obrazovka)
            return;
        if (!posuvnik_ && nezmestiSa(obrazovka->availableGeometry(), nad)) {
            zabal();
            // Room for the bar that scrolls it up and down, so that its width
            // does not scroll as well where the screen is wide enough.
            dialog_.resize(dialog_.width() +
                               dialog_.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &dialog_),
                           dialog_.height());
        }
        if (nad)
            VycentrujNad(dialog_, *nad);
        else
            // A dialog of no window on screen goes in the middle of its screen.
            VycentrujNaPlochu(dialog_, obrazovka->availableGeometry());
    }

    // Whether the dialog is larger than the area even at its least size, its
    // frame counted (its own once shown, else that of the window under it).
    bool nezmestiSa(const QRect& plocha, const QWidget* nad) const {
        // A message box sizes itself from its text, whatever is done to it.
        if (qobject_cast<const QMessageBox*>(&dialog_) || !dialog_.layout())
            return false;
        const QWidget& sRamom = dialog_.isVisible() || !nad ? static_cast<const QWidget&>(dialog_) : *nad;
        const QSize ram = sRamom.frameGeometry().size() - sRamom.size();
        const QSize najmensia = dialog_.minimumSizeHint().expandedTo(dialog_.minimumSize()) + ram;
        return najmensia.width() > plocha.width() || najmensia.height() > plocha.height();
    }

    // Moves what the dialog shows into a scroll area, with its row of
    // buttons below it, so that the dialog can shrink to the screen and its
    // buttons stay in reach.
    void zabal() {
        QLayout* povodne = dialog_.layout();
        QDialogButtonBox* tlacidla = nullptr;
        for (int i = 0; i < povodne->count() && !tlacidla; ++i)
            if ((tlacidla = qobject_cast<QDialogButtonBox*>(povodne->itemAt(i)->widget())))
                povodne->removeWidget(tlacidla);
        auto* obsah = new QWidget;
        obsah->setObjectName(dialog_.objectName() + QStringLiteral("Obsah"));
        const QMargins okraje = povodne->contentsMargins();
        // Taken with its widgets; the dialog is left without a layout.
        obsah->setLayout(povodne);
        posuvnik_ = new QScrollArea;
        posuvnik_->setObjectName(dialog_.objectName() + QStringLiteral("Posuvnik"));
        posuvnik_->setFrameShape(QFrame::NoFrame);
        posuvnik_->setWidgetResizable(true);
        posuvnik_->setWidget(obsah);
        auto* nove = new QVBoxLayout(&dialog_);
        nove->setContentsMargins(0, 0, 0, okraje.bottom());
        nove->addWidget(posuvnik_);
        if (tlacidla) {
            povodne->setContentsMargins(okraje.left(), okraje.top(), okraje.right(), 0);
            auto* riadok = new QHBoxLayout;
            riadok->setContentsMargins(okraje.left(), 0, okraje.right(), 0);
            riadok->addWidget(tlacidla);
            nove->addLayout(riadok);
        }
    }

    void udrzNaPloche() {
        const QScreen* obrazovka = dialog_.screen();
        if (!dialog_.isVisible() || !obrazovka)
            return;
        const QRect plocha = obrazovka->availableGeometry();
        const QRect ram = dialog_.frameGeometry();
        if (!plocha.contains(ram))
            PrisposobPloche(dialog_, plocha, ram.topLeft());
    }

    QDialog& dialog_;
    QScrollArea* posuvnik_ = nullptr;
};

} // namespace

void PrisposobDialogObrazovke(QDialog& dialog) {
    TPrisposobenieDialogu& p = TPrisposobenieDialogu::Pre(dialog);
    if (dialog.isVisible())
        p.Umiestni();
}

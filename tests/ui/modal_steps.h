#pragma once

// Qt's real modal dialogs in a test: each step gets the next modal dialog
// that comes up, once its showing is over, and closes it (or opens another
// over it, which the next step gets). A dialog left waiting fails the test
// and is closed, so no test hangs in a dialog's own event loop.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

class TKrokyDialogov final : public QObject {
public:
    using TKrok = std::function<void(QDialog&)>;

    explicit TKrokyDialogov(std::vector<TKrok> kroky) : kroky_(std::move(kroky)) {
        casovac_.setInterval(20);
        connect(&casovac_, &QTimer::timeout, this, &TKrokyDialogov::pozri);
        casovac_.start();
        odStartu_.start();
    }

    bool VsetkyVykonane() const { return dalsi_ == kroky_.size(); }

private:
    void pozri() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (odStartu_.elapsed() > 20000) {
            ADD_FAILURE() << "a dialog waited for a step that never came";
            casovac_.stop();
            if (dialog)
                dialog->reject();
            return;
        }
        if (!dialog || !dialog->isVisible() || dalsi_ >= kroky_.size())
            return;
        for (const QPointer<QDialog>& d : videne_)
            if (d == dialog)
                return;
        // Seen twice in a row: whatever the showing queued has run.
        if (kandidat_ != dialog) {
            kandidat_ = dialog;
            return;
        }
        kandidat_ = nullptr;
        videne_.emplace_back(dialog);
        // Outside the timer's own call, which Qt does not enter again while a
        // step's dialog runs its event loop.
        QTimer::singleShot(0, dialog, [krok = kroky_[dalsi_++], dialog] { krok(*dialog); });
    }

    std::vector<TKrok> kroky_;
    size_t dalsi_ = 0;
    std::vector<QPointer<QDialog>> videne_;
    QPointer<QDialog> kandidat_;
    QTimer casovac_;
    QElapsedTimer odStartu_;
};

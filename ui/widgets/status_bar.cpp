/*
 * Lays out four sunken labels side by side, at fixed positions taken from SirkyPanelov. Each mouse
 * release over the bar is passed on as its x coordinate, from which the caller tells the panel.
 */
#include "ui/widgets/status_bar.h"

#include <QLabel>
#include <QMouseEvent>

#include <cmath>

TStavovyRiadok::TStavovyRiadok(QWidget* rodic) : QWidget(rodic) {
    int x = 0;
    for (size_t i = 0; i < panely_.size(); ++i) {
        auto* panel = new QLabel(this);
        panel->setObjectName(QStringLiteral("StatusBarPanel%1").arg(i));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setTextFormat(Qt::PlainText);
        panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The bar itself takes the clicks, with positions along the whole bar.
        panel->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Each panel is 2 pixels narrower than its slot; the second starts at 120 and is 98 wide.
        panel->setGeometry(x, 2, SirkyPanelov[i] - 2, 19);
        x += SirkyPanelov[i];
        panely_[i] = panel;
    }
}

QString TStavovyRiadok::Text(int panel) const {
    // at() throws for a panel outside 0 to 3.
    return panely_.at(static_cast<size_t>(panel))->text();
}

void TStavovyRiadok::PomenujPanely(const std::array<QString, 4>& mena) {
    for (size_t i = 0; i < panely_.size(); ++i)
        panely_[i]->setAccessibleName(mena[i]);
}

void TStavovyRiadok::NastavText(int panel, const QString& text) {
    QLabel* p = panely_.at(static_cast<size_t>(panel));
    p->setText(text);
    // A named label says its name, and what it holds only as this.
    p->setAccessibleDescription(text.trimmed());
}

void TStavovyRiadok::mouseReleaseEvent(QMouseEvent* udalost) {
    // floor keeps a fractional position in the pixel it lies in: 119.7 gives 119, which is still
    // the first panel.
    emit mysUvolnena(static_cast<int>(std::floor(udalost->position().x())));
}

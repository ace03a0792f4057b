/*
 * Shows a one-line notice in a label laid over the bottom of its parent, in tooltip colours. Ukaz
 * stops any fade, restores full opacity, places the label and elides the text, then restarts a
 * single-shot timer. The timer's timeout starts an opacity animation, and the end of that
 * animation hides the label.
 */
#include "ui/widgets/notice.h"

#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QTimer>

namespace {

// Gap between the notice and its parent's left and right edges.
constexpr int bocnyOkraj = 8;
// Room around the text: half of it goes to each side of the label's margin, and the whole is added
// again to the height.
constexpr int vnutornyOkraj = 6;

} // namespace

TOznamenie::TOznamenie(QWidget* rodic, int spodnyOkraj)
    : QLabel(rodic), casovac_(new QTimer(this)), priehladnost_(new QGraphicsOpacityEffect(this)),
      vyblednutie_(new QPropertyAnimation(priehladnost_, "opacity", this)), spodnyOkraj_(spodnyOkraj) {
    setObjectName(QStringLiteral("OznamenieLabel"));
    // Names in a notice are the user's own text, never markup.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // The colours of a tooltip: a note beside the work, in any theme.
    setAutoFillBackground(true);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setFrameShape(QFrame::Box);
    setMargin(vnutornyOkraj / 2);
    setGraphicsEffect(priehladnost_);
    hide();

    casovac_->setSingleShot(true);
    casovac_->setInterval(PredvoleneTrvanie);
    connect(casovac_, &QTimer::timeout, this, &TOznamenie::vybledni);
    vyblednutie_->setDuration(TrvanieVyblednutia);
    vyblednutie_->setStartValue(1.0);
    vyblednutie_->setEndValue(0.0);
    connect(vyblednutie_, &QPropertyAnimation::finished, this, &QWidget::hide);
}

void TOznamenie::Ukaz(const QString& text) {
    // A fade still running would keep lowering the opacity and hide the new notice when it ends.
    vyblednutie_->stop();
    priehladnost_->setOpacity(1.0);
    celyText_ = text;
    // Placed before the width is read, so the text is cut to the parent's width at this moment.
    umiestni();
    const int miesto = width() - 2 * frameWidth() - 2 * margin() - vnutornyOkraj;
    setText(fontMetrics().elidedText(text, Qt::ElideRight, miesto));
    setAccessibleName(text);
    show();
    raise();
    casovac_->start();
}

void TOznamenie::NastavTrvanie(int milisekundy) {
    casovac_->setInterval(milisekundy);
}

void TOznamenie::vybledni() {
    vyblednutie_->start();
}

void TOznamenie::umiestni() {
    const QWidget* rodic = parentWidget();
    const int vyska = fontMetrics().height() + 2 * frameWidth() + 2 * margin() + vnutornyOkraj;
    // The label sits bocnyOkraj in from each side, its bottom spodnyOkraj_ above the parent's
    // bottom.
    setGeometry(bocnyOkraj, rodic->height() - spodnyOkraj_ - vyska, rodic->width() - 2 * bocnyOkraj, vyska);
}

#pragma once

#include <QLabel>
#include <QString>

class QGraphicsOpacityEffect;
class QPropertyAnimation;
class QTimer;

// A notice: one line of text over the bottom of a window that says what a
// command did and fades away by itself. It asks nothing and takes no clicks,
// so it never stands in the way of the next command. A new notice replaces
// the one still shown.
class TOznamenie final : public QLabel {
    Q_OBJECT
public:
    // How long a notice stays before it fades, and how long it fades.
    static constexpr int PredvoleneTrvanie = 4000;
    static constexpr int TrvanieVyblednutia = 400;

    // Over the bottom of `rodic`, its lower edge `spodnyOkraj` pixels above
    // the bottom of `rodic` (room for what lies under it), wherever the
    // bottom is when the notice comes.
    TOznamenie(QWidget* rodic, int spodnyOkraj);

    // Shows the text, cut to the width with "…" when it is longer, and
    // starts the time anew.
    void Ukaz(const QString& text);
    // The whole text of the notice shown last, as the caller gave it.
    const QString& CelyText() const { return celyText_; }

    // For tests: a shorter time before the fade.
    void NastavTrvanie(int milisekundy);

private:
    void vybledni();
    void umiestni();

    QTimer* casovac_;
    QGraphicsOpacityEffect* priehladnost_;
    QPropertyAnimation* vyblednutie_;
    QString celyText_;
    const int spodnyOkraj_;
};

#include "ui/editors/editor_parts.h"

#include "ui/platform/appearance.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/window_frame.h"

#include <QLabel>
#include <QPushButton>

QLabel* TucnyPopis(QWidget* rodic, const char* meno, const QString& text, int x, int y) {
    auto* label = new QLabel(text, rodic);
    label->setObjectName(QString::fromLatin1(meno));
    label->setFont(Pismo(ZakladnaVelkostPisma, true));
    // Not measured here: a child never resized takes the size of its text
    // when its window is first shown, and an editor is hidden at start.
    label->move(x, y);
    return label;
}

QPushButton* Tlacidlo(QWidget* rodic, const char* meno, const QString& text, int x, int y, int sirka, int vyska) {
    auto* b = new QPushButton(text, rodic);
    b->setObjectName(QString::fromLatin1(meno));
    b->setGeometry(x, y, SirkaAspon(*b, sirka), vyska);
    return b;
}

QPushButton* TlacidloVyberuObrazka(QWidget* rodic, int x, int y) {
    auto* b = new QPushButton(QStringLiteral("…"), rodic);
    b->setObjectName(QStringLiteral("VybratObrazokButton"));
    b->setToolTip(QStringLiteral("Vybrať súbor s obrázkom"));
    b->setGeometry(x, y, 22, 21);
    return b;
}

void ChybaVstupu(TDialogy& dialogy, QWidget* okno, const QString& text) {
    dialogy.Sprava(okno, QStringLiteral("Chyba"), text, TIkonaSpravy::Varovanie, TTlacidlaSpravy::Ok);
}

void NastavSirkuEditora(QWidget& okno, int sirka) {
    ZmenSirkuPevnehoOkna(okno, sirka);
}

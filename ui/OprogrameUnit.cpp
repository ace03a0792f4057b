/*
 * Builds the fixed 260 x 118 about window with absolutely placed children: the 32-pixel program
 * icon, the name in 19-pixel bold, and version, credit and licence labels; Otvor only shows it
 * over the main window.
 */
#include "ui/OprogrameUnit.h"

#include "ui/MainUnit.h"
#include "ui/appearance.h"
#include "ui/window_frame.h"

#include <QLabel>

namespace {

// Callers give only the top-left corner; adjustSize then sizes the label to its text.
QLabel* popis(QWidget* rodic, const char* meno, const QString& text, int x, int y) {
    auto* label = new QLabel(text, rodic);
    label->setObjectName(QString::fromLatin1(meno));
    label->move(x, y);
    label->adjustSize();
    return label;
}

} // namespace

TOprogrameForm::TOprogrameForm(TMainForm& hlavne) : QWidget(&hlavne), hlavne_(hlavne) {
    setObjectName(QStringLiteral("OprogrameForm"));
    setWindowTitle(QStringLiteral("O programe"));
    NastavPevneOkno(*this, 260, 118);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(16, 16, 32, 32);
    // The icon is drawn at 32 x 32 to fill the label's rectangle; if the SVG resource cannot be
    // read, Ikona returns an empty icon and the label shows nothing.
    Image1->setPixmap(Ikona(QStringLiteral("zelvora")).pixmap(32, 32));

    Label1 = new QLabel(QStringLiteral("Zelvora"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(Pismo(19, true));
    Label1->move(64, 20);
    Label1->adjustSize();

    VerziaLabel = popis(this, "VerziaLabel", QStringLiteral("v1.0"), 201, 28);
    Label2 = popis(this, "Label2", QStringLiteral("Vytvoril tím Zelvora, 2026"), 16, 64);
    Label3 = popis(this, "Label3", QStringLiteral("Freeware"), 16, 88);
}

void TOprogrameForm::Otvor() {
    ZobrazOkno(*this, hlavne_);
}

#include "ui/settings/OprogrameUnit.h"

#include "ui/main/program_context.h"
#include "ui/platform/appearance.h"
#include "ui/platform/window_frame.h"
#include "ui/platform/window_keys.h"

#include <QLabel>

namespace {

QLabel* popis(QWidget* rodic, const char* meno, const QString& text, int x, int y) {
    auto* label = new QLabel(text, rodic);
    label->setObjectName(QString::fromLatin1(meno));
    // Sized to its text when the window is first shown (a child that was
    // never resized is), not at the program's start.
    label->move(x, y);
    return label;
}

} // namespace

TOprogrameForm::TOprogrameForm(TKontextProgramu& program) : QWidget(&program.HlavneOkno()), program_(program) {
    setObjectName(QStringLiteral("OprogrameForm"));
    setWindowTitle(QStringLiteral("O programe"));
    NastavPevneOkno(*this, 260, 118);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(16, 16, 32, 32);

    Label1 = new QLabel(QStringLiteral("Zelvora"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(Pismo(19, true));
    Label1->move(64, 20);

    VerziaLabel = popis(this, "VerziaLabel", QStringLiteral("v1.0"), 201, 28);
    Label2 = popis(this, "Label2", QStringLiteral("Vytvoril tím Zelvora, 2026"), 16, 64);
    Label3 = popis(this, "Label3", QStringLiteral("Freeware"), 16, 88);
    // Nothing in the window takes the focus: the window itself gets Escape.
    NastavKlavesyOkna(*this);
}

void TOprogrameForm::showEvent(QShowEvent* udalost) {
    // Drawn when the window is first shown: at the program's start, where
    // the window is hidden, it would only slow the first show of the main
    // window.
    if (Image1->pixmap().isNull())
        Image1->setPixmap(Ikona(QStringLiteral("zelvora")).pixmap(32, 32));
    QWidget::showEvent(udalost);
}

void TOprogrameForm::Otvor() {
    ZobrazOkno(*this, program_.HlavneOkno());
}

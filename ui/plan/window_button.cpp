/*
 * Creates a named button in the program's font, 25 pixels high and at least `sirka` wide, as
 * measured by SirkaAspon.
 */
#include "ui/plan/window_button.h"

#include "ui/platform/appearance.h"
#include "ui/platform/window_frame.h"

#include <QPushButton>

QPushButton* TlacidloOkna(QWidget* rodic, const char* meno, const QString& text, int sirka) {
    auto* b = new QPushButton(text, rodic);
    b->setObjectName(QString::fromLatin1(meno));
    b->setFont(Pismo());
    b->resize(SirkaAspon(*b, sirka), 25);
    return b;
}

/*
 * Builds the fixed 241 x 131 search window under the main window; Otvor stores the kind, titles
 * the window for meals when it is 0 and foods otherwise, then shows it.
 */
#include "ui/HladatUnit.h"

#include "ui/MainUnit.h"
#include "ui/appearance.h"
#include "ui/window_frame.h"

THladatForm::THladatForm(TMainForm& hlavne) : QWidget(&hlavne), hlavne_(hlavne) {
    setObjectName(QStringLiteral("HladatForm"));
    setWindowIcon(Ikona(QStringLiteral("hladat")));
    NastavPevneOkno(*this, 241, 131);
}

void THladatForm::Otvor(uint8_t typ) {
    TypHladania = typ;
    setWindowTitle(typ == 0 ? QStringLiteral("Hľadať jedlo") : QStringLiteral("Hľadať potravinu"));
    ZobrazOkno(*this, hlavne_);
}

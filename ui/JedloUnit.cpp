/*
 * Builds the fixed 483 x 251 meal editor under the main window; Otvor stores the index, titles the
 * window for adding when it is -1 and for editing otherwise, then shows it.
 */
#include "ui/JedloUnit.h"

#include "ui/MainUnit.h"
#include "ui/appearance.h"
#include "ui/window_frame.h"

TJedloForm::TJedloForm(TMainForm& hlavne) : QWidget(&hlavne), hlavne_(hlavne) {
    setObjectName(QStringLiteral("JedloForm"));
    setWindowIcon(Ikona(QStringLiteral("editor")));
    NastavPevneOkno(*this, 483, 251);
}

void TJedloForm::Otvor(int32_t index) {
    IndexJedla = index;
    setWindowTitle(index == -1 ? QStringLiteral("Pridať jedlo") : QStringLiteral("Upraviť jedlo"));
    ZobrazOkno(*this, hlavne_);
}

/*
 * Builds the fixed 390 x 251 food editor under the main window; Otvor stores the index, titles the
 * window for adding when it is -1 and for editing otherwise, then shows it.
 */
#include "ui/PotravinaUnit.h"

#include "ui/MainUnit.h"
#include "ui/appearance.h"
#include "ui/window_frame.h"

TPotravinaForm::TPotravinaForm(TMainForm& hlavne) : QWidget(&hlavne), hlavne_(hlavne) {
    setObjectName(QStringLiteral("PotravinaForm"));
    setWindowIcon(Ikona(QStringLiteral("editor")));
    NastavPevneOkno(*this, 390, 251);
}

void TPotravinaForm::Otvor(int32_t index) {
    IndexPotraviny = index;
    setWindowTitle(index == -1 ? QStringLiteral("Pridať potravinu") : QStringLiteral("Upraviť potravinu"));
    ZobrazOkno(*this, hlavne_);
}

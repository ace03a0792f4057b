/*
 * Sets up the meal-plan window as a child of the main window, with its title, icon, frame and
 * size; Otvor shows it against the main window.
 */
#include "mealplan/JedListokUnit.h"

#include "ui/MainUnit.h"
#include "ui/appearance.h"
#include "ui/window_frame.h"

TJedListokForm::TJedListokForm(TMainForm& hlavne) : QWidget(&hlavne), hlavne_(hlavne) {
    setObjectName(QStringLiteral("JedListokForm"));
    setWindowTitle(QStringLiteral("Jedálny lístok"));
    setWindowIcon(Ikona(QStringLiteral("jedalny_listok")));
    NastavOknoBezMaximalizacie(*this);
    resize(522, 454);
}

void TJedListokForm::Otvor() {
    ZobrazOkno(*this, hlavne_);
}

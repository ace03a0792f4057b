#include "ui/NakupnyZoznamUnit.h"

#include "ui/MainUnit.h"
#include "ui/appearance.h"
#include "ui/combo_box.h"
#include "ui/text_file_save.h"
#include "ui/window_frame.h"
#include "ui/window_keys.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr int okraj = 8;
constexpr int sirkaTlacidla = 80;
constexpr int vyskaTlacidla = 25;

} // namespace

TNakupnyZoznamForm::TNakupnyZoznamForm(TMainForm& hlavne) : QWidget(&hlavne), hlavne_(hlavne) {
    setObjectName(QStringLiteral("NakupnyZoznamForm"));
    setWindowTitle(QStringLiteral("Nákupný zoznam"));
    setWindowIcon(Ikona(QStringLiteral("nakupny_zoznam")));
    NastavOknoBezMaximalizacie(*this);

    // Read-only: the list follows from the plan, which is where to change it.
    // Its lines can still be selected and copied.
    ZoznamMemo = new QPlainTextEdit(this);
    ZoznamMemo->setObjectName(QStringLiteral("ZoznamMemo"));
    ZoznamMemo->setFont(Pismo());
    ZoznamMemo->setReadOnly(true);
    ZoznamMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ZoznamMemo->setTabChangesFocus(true);

    UlozitButton = new QPushButton(QStringLiteral("Uložiť"), this);
    UlozitButton->setObjectName(QStringLiteral("UlozitButton"));
    UlozitButton->setFont(Pismo());
    setTabOrder(ZoznamMemo, UlozitButton);
    NastavKlavesyOkna(*this);
    connect(UlozitButton, &QPushButton::clicked, this, &TNakupnyZoznamForm::UlozitButtonClick);

    setMinimumSize(200, 150);
    resize(360, 400);
    rozmiestni();
}

void TNakupnyZoznamForm::Zobraz(const std::string& zoznam) {
    // The box keeps LF alone between lines, as the meal plan's box does.
    ZoznamMemo->setPlainText(ZUtf8(zoznam).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    ZobrazOkno(*this, hlavne_);
}

void TNakupnyZoznamForm::UlozitButtonClick() {
    UlozTextDoSuboru(hlavne_, *this, *ZoznamMemo,
                     QStringLiteral("Nastala chyba pri ukladaní nákupného zoznamu do súboru!"));
}

void TNakupnyZoznamForm::resizeEvent(QResizeEvent* udalost) {
    QWidget::resizeEvent(udalost);
    rozmiestni();
}

void TNakupnyZoznamForm::rozmiestni() {
    const int w = width();
    const int h = height();
    // The list takes the window; the button keeps to the bottom right corner.
    ZoznamMemo->setGeometry(okraj, okraj, w - 2 * okraj, h - vyskaTlacidla - 3 * okraj);
    UlozitButton->setGeometry(w - okraj - sirkaTlacidla, h - okraj - vyskaTlacidla, sirkaTlacidla, vyskaTlacidla);
}

#include "ui/search/HladatUnit.h"

#include "core/search.h"
#include "ui/main/program_context.h"
#include "ui/platform/appearance.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/text_conversion.h"
#include "ui/platform/window_frame.h"
#include "ui/platform/window_keys.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

THladatForm::THladatForm(TKontextProgramu& program) : QWidget(&program.HlavneOkno()), program_(program) {
    setObjectName(QStringLiteral("HladatForm"));
    setWindowTitle(QStringLiteral("Hľadať jedlo"));
    setWindowIcon(Ikona(QStringLiteral("hladat")));
    NastavPevneOkno(*this, 241, 131);

    HladatGroupBox = new QGroupBox(QStringLiteral(" Hľadať jedlo "), this);
    HladatGroupBox->setObjectName(QStringLiteral("HladatGroupBox"));
    HladatGroupBox->setFont(Pismo(ZakladnaVelkostPisma, true));
    HladatGroupBox->setGeometry(8, 8, 226, 112);
    QWidget* vnutro = VnutroSkupiny(*HladatGroupBox);

    // Only the group box's caption is bold.
    NazovLabel = new QLabel(QStringLiteral("Názov:"), vnutro);
    NazovLabel->setObjectName(QStringLiteral("NazovLabel"));
    NazovLabel->setFont(Pismo());
    NazovLabel->move(14, 24);
    NazovLabel->adjustSize();
    NazovEdit = new QLineEdit(vnutro);
    NazovEdit->setObjectName(QStringLiteral("NazovEdit"));
    NazovEdit->setFont(Pismo());
    NazovEdit->setGeometry(54, 16, 152, 21);
    NazovEdit->installEventFilter(this);
    HladatButton = new QPushButton(QStringLiteral("Hľadať"), vnutro);
    HladatButton->setObjectName(QStringLiteral("HladatButton"));
    HladatButton->setFont(Pismo());
    HladatButton->setGeometry(70, 56, 75, 25);
    setTabOrder(NazovEdit, HladatButton);
    NazovLabel->setBuddy(NazovEdit);
    NastavKlavesyOkna(*this);

    connect(HladatButton, &QPushButton::clicked, this, &THladatForm::HladatButtonClick);
}

void THladatForm::Otvor(uint8_t typ) {
    TypHladania = typ;
    FormShow();
    ZobrazOkno(*this, program_.HlavneOkno());
}

void THladatForm::FormShow() {
    NazovEdit->setFocus();
    // The text stays from the last search, selected: typing replaces it, and
    // Enter searches again for the same text. Selected again when the focus
    // arrives, as a text box that is not focused when its window becomes
    // active drops its selection.
    NazovEdit->selectAll();
    oznacitText_ = true;
    if (TypHladania == 0) {
        setWindowTitle(QStringLiteral("Hľadať jedlo"));
        HladatGroupBox->setTitle(QStringLiteral(" Hľadať jedlo "));
    } else {
        setWindowTitle(QStringLiteral("Hľadať potravinu"));
        HladatGroupBox->setTitle(QStringLiteral(" Hľadať potravinu "));
    }
}

void THladatForm::HladatButtonClick() {
    const TDatabaza* db = program_.Databaza();
    if (!db)
        return;
    const bool jedla = TypHladania == 0;
    const TDruhZaznamu druh = jedla ? TDruhZaznamu::Jedla : TDruhZaznamu::Potraviny;
    const int32_t start = program_.PrvaVybranaPozicia(druh);
    const std::string text = Utf8(NazovEdit->text());
    const int32_t najdena = jedla ? HladajJedlo(*db, text, start) : HladajPotravinu(*db, text, start);
    if (najdena == -1) {
        program_.Dialogy().Sprava(this, QStringLiteral("Chyba"), QStringLiteral("Nenájdené."), TIkonaSpravy::Varovanie,
                                  TTlacidlaSpravy::Ok);
        return;
    }
    // Only the selection moves: no list handler runs, so no filter follows it.
    program_.VyberLen(druh, najdena);
}

void THladatForm::NazovEditKeyDown(int kluc) {
    if (kluc == Qt::Key_Return || kluc == Qt::Key_Enter)
        HladatButtonClick();
}

bool THladatForm::eventFilter(QObject* objekt, QEvent* udalost) {
    if (objekt == NazovEdit && udalost->type() == QEvent::FocusIn && oznacitText_) {
        oznacitText_ = false;
        NazovEdit->selectAll();
    }
    if (objekt == NazovEdit && udalost->type() == QEvent::KeyPress) {
        const int kluc = static_cast<QKeyEvent*>(udalost)->key();
        NazovEditKeyDown(kluc);
        // Enter has done its work; every other key goes on to the text box.
        if (kluc == Qt::Key_Return || kluc == Qt::Key_Enter)
            return true;
    }
    return QWidget::eventFilter(objekt, udalost);
}

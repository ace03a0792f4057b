#include "ui/plan/NakupnyZoznamUnit.h"

#include "core/database.h"
#include "mealplan/list_heading.h"
#include "mealplan/shopping_list.h"
#include "ui/main/program_context.h"
#include "ui/platform/appearance.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/left_out_message.h"
#include "ui/platform/program_paths.h"
#include "ui/platform/text_conversion.h"
#include "ui/platform/text_file_save.h"
#include "ui/platform/text_print.h"
#include "ui/platform/window_frame.h"
#include "ui/platform/window_keys.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr int okraj = 8;
constexpr int sirkaTlacidla = 80;
constexpr int vyskaTlacidla = 25;
// Between the buttons of the bottom row, as between those of the meal plan.
constexpr int medzera = 6;

QPushButton* tlacidlo(QWidget* rodic, const char* meno, const QString& text) {
    auto* b = new QPushButton(text, rodic);
    b->setObjectName(QString::fromLatin1(meno));
    b->setFont(Pismo());
    b->resize(SirkaAspon(*b, sirkaTlacidla), vyskaTlacidla);
    return b;
}

} // namespace

TNakupnyZoznamForm::TNakupnyZoznamForm(TKontextProgramu& program) : QWidget(&program.HlavneOkno()), program_(program) {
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

    TlacitButton = tlacidlo(this, "TlacitButton", QStringLiteral("Tlačiť"));
    NakupeneButton = tlacidlo(this, "NakupeneButton", QStringLiteral("Nakúpené"));
    UlozitButton = tlacidlo(this, "UlozitButton", QStringLiteral("Uložiť"));
    setTabOrder(ZoznamMemo, TlacitButton);
    setTabOrder(TlacitButton, NakupeneButton);
    setTabOrder(NakupeneButton, UlozitButton);
    NastavKlavesyOkna(*this);
    connect(TlacitButton, &QPushButton::clicked, this, &TNakupnyZoznamForm::TlacitButtonClick);
    connect(NakupeneButton, &QPushButton::clicked, this, &TNakupnyZoznamForm::NakupeneButtonClick);
    connect(UlozitButton, &QPushButton::clicked, this, &TNakupnyZoznamForm::UlozitButtonClick);

    // The three buttons side by side, with the margins.
    setMinimumSize(2 * okraj + TlacitButton->width() + NakupeneButton->width() + UlozitButton->width() + 2 * medzera,
                   150);
    resize(360, 400);
    rozmiestni();
}

void TNakupnyZoznamForm::Zobraz(const std::string& jedalnyListok, int osoby) {
    jedalnyListok_ = jedalnyListok;
    osoby_ = osoby;
    vypisZoznam();
    ZobrazOkno(*this, program_.HlavneOkno());
}

void TNakupnyZoznamForm::Obnov() {
    if (isVisible())
        vypisZoznam();
}

void TNakupnyZoznamForm::vypisZoznam() {
    const TDatabaza* db = program_.Databaza();
    if (!db)
        return;
    std::string text = NakupnyZoznam(*db, jedalnyListok_, osoby_);
    if (osoby_ > 0)
        text.insert(0, NadpisNakupnehoZoznamu(osoby_) + "\r\n\r\n");
    // The box keeps LF alone between lines, as the meal plan's box does.
    ZoznamMemo->setPlainText(ZUtf8(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void TNakupnyZoznamForm::UlozitButtonClick() {
    UlozTextDoSuboru(program_.Dialogy(), PociatocnyPriecinokDialogov(program_.Databaza()), *this, *ZoznamMemo,
                     QStringLiteral("Nastala chyba pri ukladaní nákupného zoznamu do súboru!"));
}

void TNakupnyZoznamForm::NakupeneButtonClick() {
    TDatabaza* db = program_.Databaza();
    if (!db)
        return;
    const QString nadpis = QStringLiteral("Zelvora");
    if (program_.Dialogy().Sprava(this, nadpis, QStringLiteral("Pridať nakúpené potraviny do zásob?"),
                                  TIkonaSpravy::Otazka, TTlacidlaSpravy::AnoNie) != TOdpovedSpravy::Ano)
        return;
    const TZmenaZasob zmena = NakupDoZasob(*db, jedalnyListok_, osoby_);
    if (zmena.Zmenene)
        program_.ObnovPoZmene();
    // Nothing was taken out of the stock here: what could not go into it is
    // told as such.
    UkazVynechane(program_.Dialogy(), this, nadpis, QStringLiteral("Tieto potraviny sa nedali pridať do zásob:"),
                  zmena.Vynechane);
    vypisZoznam();
}

void TNakupnyZoznamForm::TlacitButtonClick() {
    VytlacText(program_.Dialogy(), program_.Databaza(), *this, windowTitle(), TextPola(*ZoznamMemo));
}

void TNakupnyZoznamForm::resizeEvent(QResizeEvent* udalost) {
    QWidget::resizeEvent(udalost);
    rozmiestni();
}

void TNakupnyZoznamForm::rozmiestni() {
    const int w = width();
    const int h = height();
    // The list takes the window; the buttons keep to the bottom right corner,
    // "Uložiť" in it and the others to its left.
    ZoznamMemo->setGeometry(okraj, okraj, w - 2 * okraj, h - vyskaTlacidla - 3 * okraj);
    int x = w - okraj;
    for (QPushButton* b : {UlozitButton, NakupeneButton, TlacitButton}) {
        x -= b->width();
        b->move(x, h - okraj - vyskaTlacidla);
        x -= medzera;
    }
}

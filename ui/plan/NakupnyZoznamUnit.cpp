#include "ui/plan/NakupnyZoznamUnit.h"

#include "core/database.h"
#include "mealplan/list_heading.h"
#include "mealplan/shopping_list.h"
#include "ui/main/program_context.h"
#include "ui/plan/NakupDoMobiluUnit.h"
#include "ui/plan/shopping_list_view.h"
#include "ui/plan/window_button.h"
#include "ui/platform/appearance.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/left_out_message.h"
#include "ui/platform/program_paths.h"
#include "ui/platform/text_conversion.h"
#include "ui/platform/text_file_save.h"
#include "ui/platform/text_print.h"
#include "ui/platform/window_frame.h"
#include "ui/platform/window_keys.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHideEvent>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr int okraj = 8;
constexpr int vyskaTlacidla = 25;
// Between the buttons of the bottom row, as between those of the meal plan.
constexpr int medzera = 6;

} // namespace

TNakupnyZoznamForm::TNakupnyZoznamForm(TKontextProgramu& program) : QWidget(&program.HlavneOkno()), program_(program) {
    setObjectName(QStringLiteral("NakupnyZoznamForm"));
    setWindowTitle(QStringLiteral("Nákupný zoznam"));
    setWindowIcon(Ikona(QStringLiteral("nakupny_zoznam")));
    NastavOknoBezMaximalizacie(*this);

    // The lines follow from the plan, which is where to change what they
    // are; here they are ticked off and their quantities changed.
    ZoznamMemo = new TZoznamNakupuView(this);
    ZoznamMemo->setObjectName(QStringLiteral("ZoznamMemo"));

    TlacitButton = TlacidloOkna(this, "TlacitButton", QStringLiteral("Tlačiť"));
    NakupeneButton = TlacidloOkna(this, "NakupeneButton", QStringLiteral("Nakúpené"));
    UlozitButton = TlacidloOkna(this, "UlozitButton", QStringLiteral("Uložiť"));
    OddeleniaButton = TlacidloOkna(this, "OddeleniaButton", QStringLiteral("Oddelenia…"));
    KopirovatButton = TlacidloOkna(this, "KopirovatButton", QStringLiteral("Kopírovať"));
    DoMobiluButton = TlacidloOkna(this, "DoMobiluButton", QStringLiteral("Do mobilu"));
    setTabOrder(ZoznamMemo, TlacitButton);
    setTabOrder(TlacitButton, NakupeneButton);
    setTabOrder(NakupeneButton, UlozitButton);
    setTabOrder(UlozitButton, OddeleniaButton);
    setTabOrder(OddeleniaButton, KopirovatButton);
    setTabOrder(KopirovatButton, DoMobiluButton);
    NastavKlavesyOkna(*this);
    connect(TlacitButton, &QPushButton::clicked, this, &TNakupnyZoznamForm::TlacitButtonClick);
    connect(NakupeneButton, &QPushButton::clicked, this, &TNakupnyZoznamForm::NakupeneButtonClick);
    connect(UlozitButton, &QPushButton::clicked, this, &TNakupnyZoznamForm::UlozitButtonClick);
    connect(OddeleniaButton, &QPushButton::clicked, this, &TNakupnyZoznamForm::OddeleniaButtonClick);
    connect(KopirovatButton, &QPushButton::clicked, this, &TNakupnyZoznamForm::KopirovatButtonClick);
    connect(DoMobiluButton, &QPushButton::clicked, this, &TNakupnyZoznamForm::DoMobiluButtonClick);

    // Three buttons side by side in each row, with the margins.
    const int prvyRad = TlacitButton->width() + NakupeneButton->width() + UlozitButton->width();
    const int druhyRad = OddeleniaButton->width() + KopirovatButton->width() + DoMobiluButton->width();
    setMinimumSize(2 * okraj + std::max(prvyRad, druhyRad) + 2 * medzera, 150 + vyskaTlacidla + okraj);
    // The second row of buttons came below the first: the window grew by it
    // and everything else stands where it stood.
    resize(360, 400 + vyskaTlacidla + okraj);
    rozmiestni();
}

void TNakupnyZoznamForm::Zobraz(const std::string& jedalnyListok, int osoby) {
    Zobraz(jedalnyListok, osoby, std::string());
}

void TNakupnyZoznamForm::Zobraz(const std::string& jedalnyListok, int osoby, std::string nadpis) {
    jedalnyListok_ = jedalnyListok;
    osoby_ = osoby;
    nadpis_ = std::move(nadpis);
    vypisZoznam(false);
    ZobrazOkno(*this, program_.HlavneOkno());
}

void TNakupnyZoznamForm::NastavListok(const std::string& jedalnyListok) {
    // The same text still lists again: the stock may have changed under it.
    jedalnyListok_ = jedalnyListok;
    Obnov();
}

void TNakupnyZoznamForm::Obnov() {
    if (isVisible())
        vypisZoznam(true);
}

QString TNakupnyZoznamForm::Text() const {
    return ZoznamMemo->toPlainText();
}

void TNakupnyZoznamForm::vypisZoznam(bool ponechat) {
    const TDatabaza* db = program_.Databaza();
    if (!db)
        return;
    TPolozkyNakupu polozky = PolozkyNakupu(*db, jedalnyListok_, osoby_);
    polozky.Nadpis = nadpis_.empty() ? NadpisNakupnehoZoznamu(osoby_) : nadpis_;
    ZoznamMemo->Nastav(std::move(polozky), ponechat);
    // The phone is never shown a list that is gone.
    if (NakupDoMobiluForm && NakupDoMobiluForm->isVisible())
        NakupDoMobiluForm->Nastav(Text());
}

void TNakupnyZoznamForm::UlozitButtonClick() {
    UlozTextDoSuboru(program_.Dialogy(), PociatocnyPriecinokDialogov(program_.Databaza()), *this, Text(),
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
    const TZmenaZasob zmena = NakupVybraneDoZasob(*db, ZoznamMemo->Zaskrtnute());
    if (zmena.Zmenene)
        program_.ObnovPoZmene();
    // Nothing was taken out of the stock here: what could not go into it is
    // told as such.
    UkazVynechane(program_.Dialogy(), this, nadpis, QStringLiteral("Tieto potraviny sa nedali pridať do zásob:"),
                  zmena.Vynechane);
    // What was not bought stays as the user left it.
    vypisZoznam(true);
}

void TNakupnyZoznamForm::TlacitButtonClick() {
    VytlacText(program_.Dialogy(), program_.Databaza(), *this, windowTitle(), Text());
}

void TNakupnyZoznamForm::OddeleniaButtonClick() {
    program_.UkazPoradieOddeleni();
}

void TNakupnyZoznamForm::KopirovatButtonClick() {
    QGuiApplication::clipboard()->setText(Text());
}

void TNakupnyZoznamForm::DoMobiluButtonClick() {
    if (!NakupDoMobiluForm)
        NakupDoMobiluForm = new TNakupDoMobiluForm(this);
    NakupDoMobiluForm->Nastav(Text());
    ZobrazOkno(*NakupDoMobiluForm, *this);
}

void TNakupnyZoznamForm::hideEvent(QHideEvent* udalost) {
    QWidget::hideEvent(udalost);
    // The phone's window goes with the list it shows.
    if (NakupDoMobiluForm && !udalost->spontaneous())
        NakupDoMobiluForm->hide();
}

void TNakupnyZoznamForm::resizeEvent(QResizeEvent* udalost) {
    QWidget::resizeEvent(udalost);
    rozmiestni();
}

void TNakupnyZoznamForm::rozmiestni() {
    const int w = width();
    const int h = height();
    // The list takes the window; two rows of buttons keep to the bottom right
    // corner, "Do mobilu" in it and "Uložiť" above it, the others to their
    // left.
    const int druhyRad = h - okraj - vyskaTlacidla;
    const int prvyRad = druhyRad - okraj - vyskaTlacidla;
    ZoznamMemo->setGeometry(okraj, okraj, w - 2 * okraj, prvyRad - 2 * okraj);
    for (const auto& [y, rad] : {std::pair{prvyRad, std::array{UlozitButton, NakupeneButton, TlacitButton}},
                                 std::pair{druhyRad, std::array{DoMobiluButton, KopirovatButton, OddeleniaButton}}}) {
        int x = w - okraj;
        for (QPushButton* b : rad) {
            x -= b->width();
            b->move(x, y);
            x -= medzera;
        }
    }
}

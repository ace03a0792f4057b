#include "ui/plan/JedListokUnit.h"

#include "core/database.h"
#include "mealplan/generator.h"
#include "mealplan/kept_plan.h"
#include "mealplan/meal_swap.h"
#include "mealplan/plan_text.h"
#include "ui/main/program_context.h"
#include "ui/plan/NakupnyZoznamUnit.h"
#include "ui/platform/appearance.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/program_paths.h"
#include "ui/platform/text_conversion.h"
#include "ui/platform/text_file_save.h"
#include "ui/platform/text_print.h"
#include "ui/platform/window_frame.h"
#include "ui/platform/window_keys.h"

#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

const QString nadpis = QStringLiteral("Zelvora");

// The window as drawn: 522 x 454 with a group box 116 high, both grown by one
// row of check boxes (24, the pitch of the rows above it) for the choice of no
// repeats, by one more for the count of people and by two for the meals
// cooked lately and those from home, and by one for keeping the plan as the
// week's, so that nothing drawn moves and the
// group keeps its margin below the last row. On resize the group
// box keeps its height and its distance from the bottom, the text takes the
// rest. The shopping-list button sits under "Uložiť" in the column of buttons:
// beside it, it would cover the day count once the window is narrower than
// drawn.
constexpr int riadok = 24;
constexpr int sirkaOkna = 522;
constexpr int vyskaOkna = 454 + 5 * riadok;
constexpr int okraj = 8;
constexpr int vyskaSkupiny = 116 + 5 * riadok;
// The most people a plan is bought for.
constexpr int najviacOsob = 20;
// From one button of the column to the next, as from "Generovať" to "Uložiť".
constexpr int radTlacidiel = 31;
// Between two buttons of a row: the gap of the column's pitch.
constexpr int medzeraTlacidiel = radTlacidiel - 25;

// A date box that Tab leaves, as every other control of the window; the
// arrow keys still step between its day, month and year.
class TDatumBox final : public QDateEdit {
public:
    using QDateEdit::QDateEdit;

protected:
    bool focusNextPrevChild(bool dalej) override { return QWidget::focusNextPrevChild(dalej); }
};

template <typename T> T* ovladac(T* o, const char* meno, const QString& tip = {}) {
    o->setObjectName(QString::fromLatin1(meno));
    o->setFont(Pismo());
    o->setToolTip(tip);
    return o;
}

template <typename T>
T* sTextom(QWidget* rodic, const char* meno, const QString& text, int x, int y, const QString& tip = {}) {
    T* o = ovladac(new T(text, rodic), meno, tip);
    o->move(x, y);
    o->adjustSize();
    return o;
}

} // namespace

TJedListokForm::TJedListokForm(TKontextProgramu& program) : QWidget(&program.HlavneOkno()), program_(program) {
    setObjectName(QStringLiteral("JedListokForm"));
    setWindowTitle(QStringLiteral("Jedálny lístok"));
    setWindowIcon(Ikona(QStringLiteral("jedalny_listok")));
    NastavOknoBezMaximalizacie(*this);

    Memo1 = ovladac(new QPlainTextEdit(this), "Memo1");
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo1->setTabChangesFocus(true);

    GenerovanieGroupBox = new QGroupBox(QStringLiteral(" Generovať jedálny lístok "), this);
    GenerovanieGroupBox->setObjectName(QStringLiteral("GenerovanieGroupBox"));
    GenerovanieGroupBox->setFont(Pismo(ZakladnaVelkostPisma, true));
    GenerovanieGroupBox->setGeometry(okraj, vyskaOkna - vyskaSkupiny - okraj, sirkaOkna - 2 * okraj + 1, vyskaSkupiny);
    QWidget* vnutro = VnutroSkupiny(*GenerovanieGroupBox);

    // Only the group box's caption is bold.
    ZahrnutLabel = sTextom<QLabel>(vnutro, "ZahrnutLabel", QStringLiteral("Zahrnúť do jedálneho lístka:"), 14, 16);
    const QString lenRanajky = QStringLiteral("Iba jedlá z kategórie raňajky.");
    const QString lenPolievky = QStringLiteral("Iba jedlá z kategórie polievky.");
    const QString hlavneJedla =
        QStringLiteral("Jedlá zo všetkých kategórií okrem raňajky, polievky, dezerty, šaláty, múčniky a koláče.");
    RanajkyCheckBox = sTextom<QCheckBox>(vnutro, "RanajkyCheckBox", QStringLiteral("Raňajky"), 22, 40, lenRanajky);
    PolievkyCheckBox =
        sTextom<QCheckBox>(vnutro, "PolievkyCheckBox", QStringLiteral("Polievky na obed"), 22, 64, lenPolievky);
    PolievkyCheckBox->setChecked(true);
    ObedyCheckBox = sTextom<QCheckBox>(vnutro, "ObedyCheckBox", QStringLiteral("Obedy"), 149, 40, hlavneJedla);
    ObedyCheckBox->setChecked(true);
    VecereCheckBox = sTextom<QCheckBox>(vnutro, "VecereCheckBox", QStringLiteral("Večere"), 149, 64, hlavneJedla);
    BezOpakovaniaCheckBox = sTextom<QCheckBox>(
        vnutro, "BezOpakovaniaCheckBox", QStringLiteral("Bez opakovania jedál"), 22, 64 + riadok,
        QStringLiteral("Keď je zaškrtnuté, jedlo sa v jedálnom lístku zopakuje až vtedy, keď sa minú ostatné jedlá "
                       "pre to isté jedlo dňa."));
    // Under the slots, below the choice of no repeats, where the check boxes
    // begin.
    PocetOsobLabel = sTextom<QLabel>(vnutro, "PocetOsobLabel", QStringLiteral("Počet osôb:"), 22, 64 + 2 * riadok + 3);
    PocetOsobSpinBox = ovladac(new QSpinBox(vnutro), "PocetOsobSpinBox",
                               QStringLiteral("Pre koľko osôb sa nakupuje a varí. Pri „podľa receptov“ sa potraviny "
                                              "berú tak, ako sú napísané v jedlách."));
    PocetOsobSpinBox->setRange(0, najviacOsob);
    PocetOsobSpinBox->setSpecialValueText(QStringLiteral("podľa receptov"));
    PocetOsobSpinBox->adjustSize();
    PocetOsobSpinBox->move(PocetOsobLabel->geometry().right() + 1 + medzeraTlacidiel, 64 + 2 * riadok);
    PocetOsobLabel->setBuddy(PocetOsobSpinBox);
    // The plan's two choices of which meals come first, each in a row of its
    // own below the count of people.
    VynechatDniLabel = sTextom<QLabel>(vnutro, "VynechatDniLabel",
                                       QStringLiteral("Vynechať jedlá varené za posledných"), 22, 64 + 3 * riadok + 3);
    VynechatDniSpinBox =
        ovladac(new QSpinBox(vnutro), "VynechatDniSpinBox",
                QStringLiteral("Jedlá uvarené za toľko posledných dní (aj dnes) sa do jedálneho lístka "
                               "nedostanú, pokiaľ sú aj iné."));
    VynechatDniSpinBox->setRange(0, NajviacVynechanychDni);
    VynechatDniSpinBox->setSpecialValueText(QStringLiteral("vypnuté"));
    VynechatDniSpinBox->adjustSize();
    VynechatDniSpinBox->move(VynechatDniLabel->geometry().right() + 1 + medzeraTlacidiel, 64 + 3 * riadok);
    VynechatDniLabel->setBuddy(VynechatDniSpinBox);
    VynechatDniKoniecLabel =
        sTextom<QLabel>(vnutro, "VynechatDniKoniecLabel", QStringLiteral("dní"),
                        VynechatDniSpinBox->geometry().right() + 1 + medzeraTlacidiel, 64 + 3 * riadok + 3);
    NajprvZoDomaCheckBox = sTextom<QCheckBox>(
        vnutro, "NajprvZoDomaCheckBox", QStringLiteral("Najprv jedlá z toho, čo je doma"), 22, 64 + 4 * riadok,
        QStringLiteral("Keď je zaškrtnuté, najprv sa vyberajú jedlá, na ktoré je všetko v zásobách."));
    PocetDniLabel = sTextom<QLabel>(vnutro, "PocetDniLabel", QStringLiteral("Počet dní:"), 246, 16);
    Dni5RadioButton = sTextom<QRadioButton>(vnutro, "Dni5RadioButton", QStringLiteral("5 dní"), 254, 40);
    Dni5RadioButton->setChecked(true);
    Dni7RadioButton = sTextom<QRadioButton>(vnutro, "Dni7RadioButton", QStringLiteral("7 dní"), 254, 64);
    // Tab reaches the pair of radio buttons once; the arrows choose between them.
    Dni7RadioButton->setFocusPolicy(Qt::ClickFocus);

    GenerovatButton = ovladac(new QPushButton(QStringLiteral("Generovať"), vnutro), "GenerovatButton");
    GenerovatButton->setGeometry(408, 25, SirkaAspon(*GenerovatButton, 80), 25);
    UlozitButton = ovladac(new QPushButton(QStringLiteral("Uložiť"), vnutro), "UlozitButton");
    UlozitButton->setGeometry(408, 56, SirkaAspon(*UlozitButton, 80), 25);
    // Ends where "Uložiť" ends, however wide its caption; the row keeps room
    // on its left for one more button.
    NakupnyZoznamButton = ovladac(new QPushButton(QStringLiteral("Nákupný zoznam"), vnutro), "NakupnyZoznamButton");
    const int sirkaNakupu = SirkaAspon(*NakupnyZoznamButton, 80);
    NakupnyZoznamButton->setGeometry(UlozitButton->geometry().right() + 1 - sirkaNakupu, 56 + radTlacidiel, sirkaNakupu,
                                     25);
    // In that room, as far from it as "Uložiť" stands from "Generovať" below.
    TlacitButton = ovladac(new QPushButton(QStringLiteral("Tlačiť"), vnutro), "TlacitButton");
    const int sirkaTlace = SirkaAspon(*TlacitButton, 80);
    TlacitButton->setGeometry(NakupnyZoznamButton->x() - medzeraTlacidiel - sirkaTlace, NakupnyZoznamButton->y(),
                              sirkaTlace, 25);
    // Under the shopping list's row, ending where "Uložiť" ends.
    IneJedloButton = ovladac(new QPushButton(QStringLiteral("&Iné jedlo"), vnutro), "IneJedloButton",
                             QStringLiteral("Vylosuje iné jedlo do riadku, v ktorom je kurzor."));
    const int sirkaIneho = SirkaAspon(*IneJedloButton, 80);
    IneJedloButton->setGeometry(UlozitButton->geometry().right() + 1 - sirkaIneho, 56 + 2 * radTlacidiel, sirkaIneho,
                                25);
    // The last row: the week's first day and the button that keeps the plan.
    PrvyDenLabel = sTextom<QLabel>(vnutro, "PrvyDenLabel", QStringLiteral("Plán týždňa od:"), 22, 64 + 5 * riadok + 3);
    PrvyDenDateEdit = ovladac(new TDatumBox(QDate::currentDate(), vnutro), "PrvyDenDateEdit",
                              QStringLiteral("Prvý deň, na ktorý pripadne prvý deň jedálneho lístka."));
    PrvyDenDateEdit->setDisplayFormat(QStringLiteral("d. M. yyyy"));
    PrvyDenDateEdit->adjustSize();
    PrvyDenDateEdit->move(PrvyDenLabel->geometry().right() + 1 + medzeraTlacidiel, 64 + 5 * riadok);
    PrvyDenLabel->setBuddy(PrvyDenDateEdit);
    PlanTyzdnaButton = ovladac(new QPushButton(QStringLiteral("Použiť ako plán týždňa"), vnutro), "PlanTyzdnaButton",
                               QStringLiteral("Zapamätá si jedálny lístok v databáze ako plán týždňa od zvoleného "
                                              "dňa, namiesto doterajšieho plánu."));
    PlanTyzdnaButton->setGeometry(PrvyDenDateEdit->geometry().right() + 1 + medzeraTlacidiel, 64 + 5 * riadok - 1,
                                  SirkaAspon(*PlanTyzdnaButton, 80), 25);
    ukotveneVpravo_ = {{GenerovatButton, sirkaOkna - 408},
                       {IneJedloButton, sirkaOkna - IneJedloButton->x()},
                       {UlozitButton, sirkaOkna - 408},
                       {NakupnyZoznamButton, sirkaOkna - NakupnyZoznamButton->x()},
                       {TlacitButton, sirkaOkna - TlacitButton->x()}};

    setTabOrder(Memo1, RanajkyCheckBox);
    setTabOrder(RanajkyCheckBox, PolievkyCheckBox);
    setTabOrder(PolievkyCheckBox, ObedyCheckBox);
    setTabOrder(ObedyCheckBox, VecereCheckBox);
    setTabOrder(VecereCheckBox, BezOpakovaniaCheckBox);
    setTabOrder(BezOpakovaniaCheckBox, PocetOsobSpinBox);
    setTabOrder(PocetOsobSpinBox, VynechatDniSpinBox);
    setTabOrder(VynechatDniSpinBox, NajprvZoDomaCheckBox);
    setTabOrder(NajprvZoDomaCheckBox, Dni5RadioButton);
    setTabOrder(Dni5RadioButton, GenerovatButton);
    setTabOrder(GenerovatButton, UlozitButton);
    setTabOrder(UlozitButton, NakupnyZoznamButton);
    setTabOrder(NakupnyZoznamButton, TlacitButton);
    setTabOrder(TlacitButton, IneJedloButton);
    setTabOrder(IneJedloButton, PrvyDenDateEdit);
    setTabOrder(PrvyDenDateEdit, PlanTyzdnaButton);
    // Escape closes it from the plan's text too, which has no use for the key.
    NastavKlavesyOkna(*this);

    connect(GenerovatButton, &QPushButton::clicked, this, &TJedListokForm::GenerovatButtonClick);
    connect(UlozitButton, &QPushButton::clicked, this, &TJedListokForm::UlozitButtonClick);
    connect(NakupnyZoznamButton, &QPushButton::clicked, this, &TJedListokForm::NakupnyZoznamButtonClick);
    connect(TlacitButton, &QPushButton::clicked, this, &TJedListokForm::TlacitButtonClick);
    connect(IneJedloButton, &QPushButton::clicked, this, &TJedListokForm::IneJedloButtonClick);
    connect(PlanTyzdnaButton, &QPushButton::clicked, this, &TJedListokForm::PlanTyzdnaButtonClick);
    // A swap needs a slot line under the cursor: the button follows the
    // cursor and every change of the text.
    IneJedloButton->setEnabled(false);
    const auto obnovIneJedlo = [this] {
        IneJedloButton->setEnabled(JeRiadokChodu(Utf8(Memo1->textCursor().block().text()), 0));
    };
    connect(Memo1, &QPlainTextEdit::cursorPositionChanged, this, obnovIneJedlo);
    connect(Memo1, &QPlainTextEdit::textChanged, this, obnovIneJedlo);
    // A list needs a plan to read, and a print a text to print: the buttons
    // follow every change of the text, typed, generated or cleared.
    NakupnyZoznamButton->setEnabled(false);
    TlacitButton->setEnabled(false);
    PlanTyzdnaButton->setEnabled(false);
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        const bool text = !Memo1->document()->isEmpty();
        NakupnyZoznamButton->setEnabled(text);
        TlacitButton->setEnabled(text);
        PlanTyzdnaButton->setEnabled(text);
    });

    // Small enough to move aside, large enough that no control covers another.
    setMinimumSize(440, 220 + 5 * riadok);
    resize(sirkaOkna, vyskaOkna);
    rozmiestni();
}

void TJedListokForm::Otvor() {
    ZobrazOkno(*this, program_.HlavneOkno());
}

void TJedListokForm::resizeEvent(QResizeEvent* udalost) {
    QWidget::resizeEvent(udalost);
    rozmiestni();
}

void TJedListokForm::rozmiestni() {
    const int w = width();
    const int h = height();
    // Anchored to all four sides.
    Memo1->setGeometry(okraj, okraj, w - 2 * okraj + 1, h - vyskaSkupiny - 3 * okraj);
    // Anchored left, right and bottom.
    GenerovanieGroupBox->setGeometry(okraj, h - vyskaSkupiny - okraj, w - 2 * okraj + 1, vyskaSkupiny);
    // Anchored top and right, inside the group box.
    for (const auto& [ovladac, odPravehoOkraja] : ukotveneVpravo_)
        ovladac->move(w - odPravehoOkraja, ovladac->y());
}

void TJedListokForm::GenerovatButtonClick() {
    const TDatabaza* db = program_.Databaza();
    if (!db)
        return;
    const bool nicZahrnute = !RanajkyCheckBox->isChecked() && !PolievkyCheckBox->isChecked() &&
                             !ObedyCheckBox->isChecked() && !VecereCheckBox->isChecked();
    if (nicZahrnute || (!Dni5RadioButton->isChecked() && !Dni7RadioButton->isChecked())) {
        program_.Dialogy().Sprava(this, nadpis,
                                  QStringLiteral("Nezaškrtli ste nič zo \"Zahrnúť do jedálneho lístka\" alebo ste "
                                                 "nevybrali \"Počet dní\"!"),
                                  TIkonaSpravy::Varovanie, TTlacidlaSpravy::Ok);
        return;
    }
    const int32_t dni = Dni5RadioButton->isChecked() ? 5 : 7;
    const std::string listok =
        GenerujJedalnyListok(*db, RanajkyCheckBox->isChecked(), PolievkyCheckBox->isChecked(),
                             ObedyCheckBox->isChecked(), VecereCheckBox->isChecked(), dni, volby());
    Memo1->setPlainText(ZUtf8(JedalnyListokNaUpravu(listok)));
}

TVolbyListka TJedListokForm::volby() const {
    return {.bezOpakovania = BezOpakovaniaCheckBox->isChecked(),
            .vynechatDni = VynechatDniSpinBox->value(),
            .najprvZoDoma = NajprvZoDomaCheckBox->isChecked()};
}

void TJedListokForm::IneJedloButtonClick() {
    const TDatabaza* db = program_.Databaza();
    if (!db)
        return;
    QTextCursor kurzor = Memo1->textCursor();
    TRovnomernaNahoda nahoda;
    const std::optional<std::string> novy =
        NovyRiadokChodu(*db, Utf8(Memo1->toPlainText()), kurzor.blockNumber(), volby(), nahoda);
    if (!novy)
        return;
    // Only the line's own characters are replaced, as one edit the text's
    // undo takes back; the cursor ends at the end of the new line.
    kurzor.movePosition(QTextCursor::StartOfBlock);
    kurzor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    kurzor.insertText(ZUtf8(*novy));
    Memo1->setTextCursor(kurzor);
}

void TJedListokForm::UlozitButtonClick() {
    UlozTextDoSuboru(program_.Dialogy(), PociatocnyPriecinokDialogov(program_.Databaza()), *this, *Memo1,
                     QStringLiteral("Nastala chyba pri ukladaní jedálneho lístka do súboru!"));
}

void TJedListokForm::NakupnyZoznamButtonClick() {
    if (!program_.Databaza() || Memo1->document()->isEmpty())
        return;
    if (!NakupnyZoznamForm)
        NakupnyZoznamForm = new TNakupnyZoznamForm(program_);
    NakupnyZoznamForm->Zobraz(Utf8(TextPola(*Memo1)), PocetOsobSpinBox->value());
}

void TJedListokForm::TlacitButtonClick() {
    if (!Memo1->document()->isEmpty())
        VytlacText(program_.Dialogy(), program_.Databaza(), *this, windowTitle(), TextPola(*Memo1));
}

void TJedListokForm::PlanTyzdnaButtonClick() {
    TDatabaza* db = program_.Databaza();
    if (!db || Memo1->document()->isEmpty())
        return;
    const QDate d = PrvyDenDateEdit->date();
    std::optional<TPlanTyzdna> plan =
        PlanZListka(*db, Utf8(TextPola(*Memo1)), d.year() * 10000 + d.month() * 100 + d.day());
    if (!plan) {
        program_.Dialogy().Sprava(this, nadpis,
                                  QStringLiteral("V jedálnom lístku nie je žiadny riadok s jedlom, ktorý by sa dal "
                                                 "použiť ako plán týždňa."),
                                  TIkonaSpravy::Varovanie, TTlacidlaSpravy::Ok);
        return;
    }
    db->NastavPlanTyzdna(std::move(plan));
    program_.ObnovPoZmene();
    program_.UkazOznamenie(QStringLiteral("Jedálny lístok je uložený ako plán týždňa."));
}

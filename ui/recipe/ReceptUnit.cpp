/*
 * The recipe window: a meal found in the open database by its composite name, shown with its
 * picture, its portions, its ingredients rescaled to the portions chosen, its method and when it
 * was last cooked, with buttons to print it and to open the kitchen view. The name is kept and the
 * meal is looked up again by jedlo() on each use, so Obnov sees a meal that was changed or removed
 * since. Otvor fills the controls, shows the window, then draws the picture. The kitchen view is
 * made on first use and closed whenever this window hides.
 */
#include "ui/recipe/ReceptUnit.h"

#include "core/cooking_day.h"
#include "core/database.h"
#include "core/recipe_limits.h"
#include "core/recipe_text.h"
#include "storage/paths.h"
#include "ui/main/program_context.h"
#include "ui/platform/appearance.h"
#include "ui/platform/text_conversion.h"
#include "ui/platform/window_frame.h"
#include "ui/platform/window_keys.h"
#include "ui/recipe/KuchynaUnit.h"
#include "ui/recipe/recipe_card.h"
#include "ui/widgets/picture_preview.h"
#include "ui/widgets/text_box.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

// The name and the portions beside the picture, the ingredients under them,
// the method across the window, the buttons at the bottom.
constexpr QRect miestoNazvu(16, 12, 344, 44);
constexpr QRect miestoObrazka(376, 16, 168, 168);
constexpr QRect miestoPorcii(72, 64, 100, 21);
constexpr QRect miestoPotravin(16, 112, 344, 116);
constexpr QRect miestoPostupu(16, 256, 528, 216);
constexpr QRect miestoTlace(16, 484, 99, 25);
constexpr QRect miestoKuchyne(120, 484, 99, 25);
constexpr QRect miestoVarenia(232, 488, 312, 17);
// The recipe reads larger than the windows' 11 pixels.
constexpr int pismoReceptu = 13;

// Names the control and puts it at `kde`, returning the pointer as its own type so the caller can
// go on setting it up.
template <typename T> T* ovladac(T* o, const char* meno, QRect kde) {
    o->setObjectName(QString::fromLatin1(meno));
    o->setGeometry(kde);
    return o;
}

QLabel* tucnyPopis(QWidget* rodic, const char* meno, const QString& text, QPoint kde) {
    auto* l = new QLabel(text, rodic);
    l->setObjectName(QString::fromLatin1(meno));
    l->setFont(Pismo(ZakladnaVelkostPisma, true));
    l->move(kde);
    return l;
}

QPushButton* tlacidlo(QWidget* rodic, const char* meno, const QString& text, QRect kde) {
    auto* b = new QPushButton(text, rodic);
    b->setObjectName(QString::fromLatin1(meno));
    // The layout's width, grown only when the caption does not fit in it.
    b->setGeometry(kde.x(), kde.y(), SirkaAspon(*b, kde.width()), kde.height());
    return b;
}

} // namespace

// A child of the main window, which frees it.
TReceptForm::TReceptForm(TKontextProgramu& program) : QWidget(&program.HlavneOkno()), program_(program) {
    setObjectName(QStringLiteral("ReceptForm"));
    setWindowTitle(QStringLiteral("Recept"));
    setWindowIcon(Ikona(QStringLiteral("recept")));
    NastavPevneOkno(*this, Sirka, Vyska);

    NazovLabel = ovladac(new QLabel(this), "NazovLabel", miestoNazvu);
    NazovLabel->setFont(Pismo(17, true));
    NazovLabel->setWordWrap(true);
    NazovLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    NazovLabel->setTextFormat(Qt::PlainText);
    ObrazokImage = ovladac(new TNahladObrazku(this), "ObrazokImage", miestoObrazka);
    ObrazokImage->ZachovajPomerStran();

    PorcieLabel = tucnyPopis(this, "PorcieLabel", QStringLiteral("Porcie:"), {16, 68});
    PorcieSpinBox = ovladac(new QSpinBox(this), "PorcieSpinBox", miestoPorcii);
    PorcieSpinBox->setSpecialValueText(QStringLiteral("neuvedené"));
    PorcieLabel->setBuddy(PorcieSpinBox);

    PotravinyLabel = tucnyPopis(this, "PotravinyLabel", QStringLiteral("Potraviny:"), {16, 96});
    PotravinyMemo = ovladac(new QPlainTextEdit(this), "PotravinyMemo", miestoPotravin);
    PostupLabel = tucnyPopis(this, "PostupLabel", QStringLiteral("Postup:"), {16, 240});
    PostupMemo = ovladac(new TTextovyBox(this), "PostupMemo", miestoPostupu);
    // Read-only, and Tab moves the focus instead of typing a tab, so the tab order set below is
    // walked through both boxes.
    for (QPlainTextEdit* box : {PotravinyMemo, static_cast<QPlainTextEdit*>(PostupMemo)}) {
        box->setReadOnly(true);
        box->setFont(Pismo(pismoReceptu));
        box->setTabChangesFocus(true);
    }
    PotravinyLabel->setBuddy(PotravinyMemo);
    PostupLabel->setBuddy(PostupMemo);

    TlacitButton = tlacidlo(this, "TlacitButton", QStringLiteral("Tlačiť"), miestoTlace);
    DoKuchyneButton = tlacidlo(this, "DoKuchyneButton", QStringLiteral("Do kuchyne"), miestoKuchyne);
    NaposledyVareneLabel = ovladac(new QLabel(this), "NaposledyVareneLabel", miestoVarenia);
    NaposledyVareneLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTabOrder(PorcieSpinBox, PotravinyMemo);
    setTabOrder(PotravinyMemo, PostupMemo);
    setTabOrder(PostupMemo, TlacitButton);
    setTabOrder(TlacitButton, DoKuchyneButton);
    NastavKlavesyOkna(*this);

    // Each new portion count rebuilds the ingredient list from the meal.
    connect(PorcieSpinBox, &QSpinBox::valueChanged, this, &TReceptForm::vypisPotraviny);
    connect(TlacitButton, &QPushButton::clicked, this, &TReceptForm::TlacitButtonClick);
    connect(DoKuchyneButton, &QPushButton::clicked, this, &TReceptForm::DoKuchyneButtonClick);
}

// Null when no database is open, when no meal was opened yet, or when the database has no meal of
// that name any more.
const TJedlo* TReceptForm::jedlo() const {
    const TDatabaza* db = program_.Databaza();
    return db && !skladany_.empty() ? db->NajdiJedlo(skladany_) : nullptr;
}

// When the meal is not found, nothing is shown; the name is kept all the same.
void TReceptForm::Otvor(std::string_view skladanyNazov) {
    skladany_ = skladanyNazov;
    const TJedlo* j = jedlo();
    if (!j)
        return;
    vypis(*j, true);
    ZobrazOkno(*this, program_.HlavneOkno());
    PorcieSpinBox->setFocus();
    // Drawn once the window is on screen, so that a picture that cannot be
    // decoded is reported over the window it belongs to.
    ObrazokImage->Zobraz(*program_.Databaza(), ZUtf8(std::string(j->Obrazok)), program_.Dialogy());
}

void TReceptForm::Obnov() {
    if (!isVisible())
        return;
    const TJedlo* j = jedlo();
    if (!j) {
        close();
        return;
    }
    // The spin box goes back to the meal's own portions only when that number changed; otherwise
    // the user's choice stays. For example, with a meal of 4 portions shown at 6, an edit
    // elsewhere keeps 6, while the meal now giving 2 puts the box at 2.
    vypis(*j, j->Porcie != porcieJedla_);
    // A kitchen view on screen follows the new text; a hidden one is filled when it is next
    // opened.
    if (KuchynaForm && KuchynaForm->isVisible())
        KuchynaForm->Nastav(NazovLabel->text(), textReceptu());
}

// The full-screen kitchen view is closed together with the recipe it shows.
void TReceptForm::hideEvent(QHideEvent* udalost) {
    if (KuchynaForm)
        KuchynaForm->close();
    QWidget::hideEvent(udalost);
}

void TReceptForm::vypis(const TJedlo& j, bool porcieJedla) {
    NazovLabel->setText(ZUtf8(std::string(j.Nazov)));
    NazovLabel->setToolTip(NazovLabel->text());
    porcieJedla_ = j.Porcie;
    {
        // Filled once below, whatever the spin box does meanwhile.
        const QSignalBlocker ticho(PorcieSpinBox);
        // A meal that gives no portions has nothing to rescale from.
        PorcieSpinBox->setEnabled(j.Porcie > 0);
        // Zero, shown as the special text, is allowed only for a meal without portions. A meal of
        // 3 portions gets 1 to NajviacPorcii; one of 0 gets 0 to NajviacPorcii and is disabled.
        PorcieSpinBox->setRange(j.Porcie > 0 ? 1 : 0, NajviacPorcii);
        // A meal of 0 portions always sets the value, so the disabled box shows the special text
        // rather than an old count.
        if (porcieJedla || j.Porcie == 0)
            PorcieSpinBox->setValue(j.Porcie);
    }
    // Called directly because the blocker kept valueChanged from doing it.
    vypisPotraviny();
    PostupMemo->NastavText(ZUtf8(std::string(j.Postup)));
    NaposledyVareneLabel->setText(ZUtf8(TextNaposledyVarene(j.NaposledyVarene)));
}

void TReceptForm::vypisPotraviny() {
    const TJedlo* j = jedlo();
    if (!j)
        return;
    QStringList riadky;
    for (const TRiadokPotraviny& r : PotravinyReceptu(*program_.Databaza(), *j, PorcieSpinBox->value()))
        riadky.append(ZUtf8(TextRiadku(r)));
    PotravinyMemo->setPlainText(riadky.join(QLatin1Char('\n')));
}

QString TReceptForm::textReceptu() const {
    const TJedlo* j = jedlo();
    if (!j)
        return {};
    const int porcie = PorcieSpinBox->value();
    return ZUtf8(TextReceptu(*j, porcie, PotravinyReceptu(*program_.Databaza(), *j, porcie)));
}

void TReceptForm::TlacitButtonClick() {
    const TJedlo* j = jedlo();
    if (!j)
        return;
    const TDatabaza& db = *program_.Databaza();
    // A meal without a picture passes an empty path, not one built from an empty name.
    const QString obrazok = j->Obrazok.empty() ? QString() : ZUtf8(CestaKObrazku(db, std::string(j->Obrazok)));
    VytlacRecept(program_.Dialogy(), &db, *this, NazovLabel->text(), obrazok, textReceptu());
}

void TReceptForm::DoKuchyneButtonClick() {
    if (!jedlo())
        return;
    // Made once as a child of this window and reused, keeping its type size between views.
    if (!KuchynaForm)
        KuchynaForm = new TKuchynaForm(this);
    KuchynaForm->Zobraz(NazovLabel->text(), textReceptu());
}

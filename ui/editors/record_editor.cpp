#include "ui/editors/record_editor.h"

#include "core/database.h"
#include "core/folding.h"
#include "core/typed_text.h"
#include "ui/editors/picture_choice.h"
#include "ui/main/program_context.h"
#include "ui/platform/appearance.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/text_conversion.h"
#include "ui/platform/window_frame.h"
#include "ui/platform/window_keys.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/picture_preview.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace {

// A button at a fixed place; it grows to the right only when its text needs it.
QPushButton* tlacidlo(QWidget* rodic, const char* meno, const QString& text, QRect kde) {
    auto* b = new QPushButton(text, rodic);
    b->setObjectName(QString::fromLatin1(meno));
    b->setGeometry(kde.x(), kde.y(), SirkaAspon(*b, kde.width()), kde.height());
    return b;
}

} // namespace

TEditorZaznamu::TEditorZaznamu(TKontextProgramu& program, TPopisEditora popis)
    : QWidget(&program.HlavneOkno()), program_(program), popis_(std::move(popis)) {
    setObjectName(QString::fromLatin1(popis_.Meno));
    setWindowTitle(popis_.NadpisPridania);
    setWindowIcon(Ikona(QStringLiteral("editor")));
    NastavPevneOkno(*this, popis_.PlnaSirka, popis_.Vyska);
}

void TEditorZaznamu::VytvorNazov(QPoint popisok, QRect pole) {
    NazovLabel = TucnyPopis("NazovLabel", QStringLiteral("Názov:"), popisok);
    NazovEdit = Ovladac(new QLineEdit(this), "NazovEdit", pole);
    NazovLabel->setBuddy(NazovEdit);
}

void TEditorZaznamu::VytvorKategoriu(QPoint popisok, QRect pole) {
    KategoriaLabel = TucnyPopis("KategoriaLabel", QStringLiteral("Kategória:"), popisok);
    KategoriaComboBox = Ovladac(new TKategorieBox(this), "KategoriaComboBox", pole);
    KategoriaComboBox->setEditable(true);
    KategoriaLabel->setBuddy(KategoriaComboBox);
}

void TEditorZaznamu::VytvorObrazok(QPoint popisok, QRect pole) {
    ObrazokLabel = TucnyPopis("ObrazokLabel", QStringLiteral("Cesta k obrázku:"), popisok);
    ObrazokEdit = Ovladac(new QLineEdit(this), "ObrazokEdit", pole);
    ObrazokLabel->setBuddy(ObrazokEdit);
}

void TEditorZaznamu::VytvorTlacidlaANahlad(QRect ok, QRect nahlad, QRect zobrazit, QPoint vyber) {
    OkButton = tlacidlo(this, "OkButton", QStringLiteral("Ok"), ok);
    ObrazokImage = Ovladac(new TNahladObrazku(this), "ObrazokImage", nahlad);
    ZobrazitObrazokButton = tlacidlo(this, "ZobrazitObrazokButton", QStringLiteral("Zobraziť obrázok"), zobrazit);
    VybratObrazokButton = new QPushButton(QStringLiteral("…"), this);
    VybratObrazokButton->setObjectName(QStringLiteral("VybratObrazokButton"));
    VybratObrazokButton->setToolTip(QStringLiteral("Vybrať súbor s obrázkom"));
    // As high as the picture field.
    VybratObrazokButton->setGeometry(vyber.x(), vyber.y(), 22, 21);
    // Enter in a multi-line field is a new line; everywhere else it is "Ok".
    NastavKlavesyOkna(*this, OkButton);

    connect(OkButton, &QPushButton::clicked, this, &TEditorZaznamu::OkButtonClick);
    connect(ZobrazitObrazokButton, &QPushButton::clicked, this, &TEditorZaznamu::ZobrazitObrazokButtonClick);
    connect(VybratObrazokButton, &QPushButton::clicked, this, &TEditorZaznamu::VybratObrazokButtonClick);
}

void TEditorZaznamu::NastavPoradie(std::initializer_list<QWidget*> poradie) {
    for (auto it = poradie.begin(); it + 1 < poradie.end(); ++it)
        setTabOrder(*it, *(it + 1));
    setTabOrder(ObrazokEdit, VybratObrazokButton);
}

QLabel* TEditorZaznamu::TucnyPopis(const char* meno, const QString& text, QPoint kde) {
    auto* label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(meno));
    label->setFont(Pismo(ZakladnaVelkostPisma, true));
    // Not measured here: a child never resized takes the size of its text
    // when its window is first shown, and an editor is hidden at start.
    label->move(kde);
    return label;
}

void TEditorZaznamu::ChybaVstupu(const QString& text) {
    program_.Dialogy().Sprava(this, QStringLiteral("Chyba"), text, TIkonaSpravy::Varovanie, TTlacidlaSpravy::Ok);
}

void TEditorZaznamu::nastavSirku(bool sObrazkom) {
    ZmenSirkuPevnehoOkna(*this, sObrazkom ? popis_.PlnaSirka : popis_.UzkaSirka);
    ZmenaSirky(sObrazkom);
}

void TEditorZaznamu::Otvor(int32_t index) {
    const TDatabaza* db = program_.Databaza();
    if (!db || (index != -1 && !MaZaznam(*db, index)))
        return;
    index_ = index;
    FormShow();
    ZobrazOkno(*this, program_.HlavneOkno());
    // The record's picture is drawn once the editor is on screen, so that a
    // picture that cannot be decoded is reported over the editor it belongs
    // to rather than before it.
    if (index_ != -1 && !ObrazokEdit->text().isEmpty())
        ZobrazitObrazokButtonClick();
}

void TEditorZaznamu::FormShow() {
    const TDatabaza& db = *program_.Databaza();
    ObrazokImage->Vycisti();
    NazovEdit->setFocus();
    VypisVolby(db);

    if (index_ == -1) {
        upravovany_.clear();
        ulozenyNazov_.clear();
        nastavSirku(true);
        ZobrazitObrazokButton->setEnabled(true);
        setWindowTitle(popis_.NadpisPridania);
        NazovEdit->clear();
        VycistiPolia();
        ObrazokEdit->clear();
        return;
    }

    setWindowTitle(popis_.NadpisUpravy);
    const TSpolocnePolia polia = VyplnPolia(db, index_);
    upravovany_ = polia.SkladanyNazov;
    ulozenyNazov_ = polia.Nazov;
    NazovEdit->setText(ZUtf8(ulozenyNazov_));
    KategoriaComboBox->VyberText(std::string(polia.Kategoria));
    ObrazokEdit->setText(ZUtf8(std::string(polia.Obrazok)));
    const bool sObrazkom = !ObrazokEdit->text().isEmpty();
    nastavSirku(sObrazkom);
    ZobrazitObrazokButton->setEnabled(sObrazkom);
}

void TEditorZaznamu::ZobrazitObrazokButtonClick() {
    if (const TDatabaza* db = program_.Databaza())
        ObrazokImage->Zobraz(*db, ObrazokEdit->text(), program_.Dialogy());
}

void TEditorZaznamu::VybratObrazokButtonClick() {
    if (!VyberObrazokDoPola(*this, program_.Databaza(), program_.Dialogy(), *ObrazokEdit))
        return;
    // The picture just chosen is shown at once, also in an editor that opened
    // without its picture column.
    nastavSirku(true);
    ZobrazitObrazokButton->setEnabled(true);
    ZobrazitObrazokButtonClick();
}

void TEditorZaznamu::OkButtonClick() {
    TDatabaza* db = program_.Databaza();
    if (!db)
        return;
    // What was typed reaches the data composed and without direction
    // controls, whatever the keyboard or a paste gave. A name left as it was
    // stored, and a category picked from the list, stay byte for byte: the
    // meals that name a food know it by those bytes. The picture path names
    // a file as it is.
    const std::string nazov = Utf8(NazovEdit->text());
    const int kategoria = KategoriaComboBox->currentIndex();
    const bool vybrataKategoria =
        kategoria >= 0 && KategoriaComboBox->currentText() == KategoriaComboBox->itemText(kategoria);
    const TZadanePolia zadane{Pridava() || nazov != ulozenyNazov_ ? PripravNapisanyText(nazov) : nazov,
                              vybrataKategoria ? KategoriaComboBox->VybranyText()
                                               : PripravNapisanyText(KategoriaComboBox->VybranyText()),
                              Utf8(ObrazokEdit->text())};
    // The category chosen in the main window before the save, which the
    // refill keeps while it is there.
    const std::string zvolenaKategoria = program_.VybranaKategoria(popis_.Druh);
    if (!Uloz(*db, zadane))
        return;
    program_.ObnovPoUlozeni(popis_.Druh, zvolenaKategoria);
    program_.UkazZaznam(popis_.Druh, BezDiakritiky(zadane.Nazov));
    hide();
}

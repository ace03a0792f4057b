#include "ui/editors/JedloUnit.h"

#include "core/database.h"
#include "core/folding.h"
#include "core/input_rules.h"
#include "core/list_views.h"
#include "ui/editors/editor_parts.h"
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
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

template <typename T> T* ovladac(T* o, const char* meno, int x, int y, int sirka, int vyska) {
    o->setObjectName(QString::fromLatin1(meno));
    o->setGeometry(x, y, sirka, vyska);
    return o;
}

const QString chybnyVstup = QStringLiteral("Dĺžka každého vstupu musí byť minimálne 3 znaky (okrem potravín - tam musí "
                                           "byť dĺžka min. 7 znakov)! Políčka kategória a obrázok nie sú povinné.");
const QString pridanieOdmietnute =
    QStringLiteral("Jedlo s takýmto názvom sa buď už v databáze nachádza, alebo ste potraviny potrebné na prípravu "
                   "tohto jedla nezapísali správne!");
const QString upravaOdmietnuta =
    QStringLiteral("Pokúšate sa uložiť jedlo, na ktorého prípravu netreba žiadne suroviny alebo ste potraviny "
                   "potrebné na prípravu tohto jedla nezapísali správne!");
const QString jedloZmizlo = QStringLiteral("Upravované jedlo už v databáze nie je.");
const QString nazovObsadeny = QStringLiteral("Jedlo s takýmto názvom sa už v databáze nachádza!");

} // namespace

TJedloForm::TJedloForm(TKontextProgramu& program) : QWidget(&program.HlavneOkno()), program_(program) {
    setObjectName(QStringLiteral("JedloForm"));
    setWindowTitle(QStringLiteral("Pridať jedlo"));
    setWindowIcon(Ikona(QStringLiteral("editor")));
    NastavPevneOkno(*this, PlnaSirka, 251);

    NazovLabel = TucnyPopis(this, "NazovLabel", QStringLiteral("Názov:"), 16, 23);
    NazovEdit = ovladac(new QLineEdit(this), "NazovEdit", 120, 16, 150, 21);
    KategoriaLabel = TucnyPopis(this, "KategoriaLabel", QStringLiteral("Kategória:"), 16, 48);
    KategoriaComboBox = ovladac(new TKategorieBox(this), "KategoriaComboBox", 120, 41, 150, 21);
    KategoriaComboBox->setEditable(true);
    ObrazokLabel = TucnyPopis(this, "ObrazokLabel", QStringLiteral("Cesta k obrázku:"), 16, 72);
    ObrazokEdit = ovladac(new QLineEdit(this), "ObrazokEdit", 120, 65, 150, 21);
    PotravinyLabel = TucnyPopis(this, "PotravinyLabel", QStringLiteral("Potrebné potraviny:"), 16, 96);
    // A pasted line of any length must not hold the window.
    PotravinyMemo = ovladac(new TTextovyBox(this), "PotravinyMemo", 16, 112, 254, 90);
    // Tab leaves the text for the next control, as in every other field.
    PotravinyMemo->setTabChangesFocus(true);
    OkButton = Tlacidlo(this, "OkButton", QStringLiteral("Ok"), 16, 216, 99, 25);
    ObrazokImage = ovladac(new TNahladObrazku(this), "ObrazokImage", 280, 16, 186, 186);
    ZobrazitObrazokButton =
        Tlacidlo(this, "ZobrazitObrazokButton", QStringLiteral("Zobraziť obrázok"), 368, 216, 99, 25);
    // Beside the picture field, where the column of labels and fields leaves
    // room for it.
    VybratObrazokButton = TlacidloVyberuObrazka(this, 248, 88);

    setTabOrder(NazovEdit, KategoriaComboBox);
    setTabOrder(KategoriaComboBox, ObrazokEdit);
    setTabOrder(ObrazokEdit, PotravinyMemo);
    setTabOrder(PotravinyMemo, OkButton);
    setTabOrder(OkButton, ZobrazitObrazokButton);
    NazovLabel->setBuddy(NazovEdit);
    KategoriaLabel->setBuddy(KategoriaComboBox);
    ObrazokLabel->setBuddy(ObrazokEdit);
    PotravinyLabel->setBuddy(PotravinyMemo);
    // Enter in the ingredients is a new line; everywhere else it is "Ok".
    NastavKlavesyOkna(*this, OkButton);
    // The picture button comes right after its field.
    setTabOrder(ObrazokEdit, VybratObrazokButton);

    connect(OkButton, &QPushButton::clicked, this, &TJedloForm::OkButtonClick);
    connect(ZobrazitObrazokButton, &QPushButton::clicked, this, &TJedloForm::ZobrazitObrazokButtonClick);
    connect(VybratObrazokButton, &QPushButton::clicked, this, &TJedloForm::VybratObrazokButtonClick);
}

void TJedloForm::Otvor(int32_t index) {
    const TDatabaza* db = program_.Databaza();
    if (!db || (index != -1 && !db->ZobrazeneJedlo(index)))
        return;
    IndexJedla = index;
    FormShow();
    ZobrazOkno(*this, program_.HlavneOkno());
    // The record's picture is drawn once the editor is on screen, so that a
    // picture that cannot be decoded is reported over the editor it belongs
    // to rather than before it.
    if (IndexJedla != -1 && !ObrazokEdit->text().isEmpty())
        ZobrazitObrazokButtonClick();
}

void TJedloForm::FormShow() {
    const TDatabaza& db = *program_.Databaza();
    ObrazokImage->Vycisti();
    NazovEdit->setFocus();
    VypisKategorieJedal(db, *KategoriaComboBox, false);

    if (IndexJedla == -1) {
        upravovane_.clear();
        NastavSirkuEditora(*this, PlnaSirka);
        ZobrazitObrazokButton->setEnabled(true);
        setWindowTitle(QStringLiteral("Pridať jedlo"));
        NazovEdit->clear();
        PotravinyMemo->clear();
        ObrazokEdit->clear();
        return;
    }

    setWindowTitle(QStringLiteral("Upraviť jedlo"));
    const TJedlo& j = *db.ZobrazeneJedlo(IndexJedla);
    upravovane_ = j.SkladanyNazov();
    NazovEdit->setText(ZUtf8(j.Nazov));
    KategoriaComboBox->VyberText(j.Kategoria);
    PotravinyMemo->NastavText(ZUtf8(j.PotravinyAkoText()));
    ObrazokEdit->setText(ZUtf8(j.Obrazok));
    const bool sObrazkom = !ObrazokEdit->text().isEmpty();
    NastavSirkuEditora(*this, sObrazkom ? PlnaSirka : UzkaSirka);
    ZobrazitObrazokButton->setEnabled(sObrazkom);
}

void TJedloForm::ZobrazitObrazokButtonClick() {
    if (const TDatabaza* db = program_.Databaza())
        ObrazokImage->Zobraz(*db, ObrazokEdit->text(), program_.Dialogy());
}

void TJedloForm::VybratObrazokButtonClick() {
    if (!VyberObrazokDoPola(*this, program_.Databaza(), program_.Dialogy(), *ObrazokEdit))
        return;
    // The picture just chosen is shown at once, also in an editor that opened
    // without its picture column.
    NastavSirkuEditora(*this, PlnaSirka);
    ZobrazitObrazokButton->setEnabled(true);
    ZobrazitObrazokButtonClick();
}

void TJedloForm::OkButtonClick() {
    TDatabaza* db = program_.Databaza();
    if (!db)
        return;
    const std::string nazov = Utf8(NazovEdit->text());
    const std::string kategoria = KategoriaComboBox->VybranyText();
    const std::string obrazok = Utf8(ObrazokEdit->text());
    // Line breaks are single LF characters here, and count as one each.
    const std::string potraviny = Utf8(PotravinyMemo->toPlainText());
    if (!SuUdajeJedlaSpravne(nazov, kategoria, obrazok, potraviny)) {
        ChybaVstupu(program_.Dialogy(), this, chybnyVstup);
        return;
    }
    const std::string zvolenaKategoria = program_.VybranaKategoria(TDruhZaznamu::Jedla);
    const bool pridat = IndexJedla == -1;

    // The list may have been refiltered, reordered or cut since the editor
    // opened: the meal is found by its name, not by its old position.
    TJedlo* upravovane = nullptr;
    if (!pridat) {
        upravovane = db->NajdiJedlo(upravovane_);
        if (!upravovane) {
            ChybaVstupu(program_.Dialogy(), this, jedloZmizlo);
            return;
        }
    }
    // The name before the ingredients: no question about them for a meal
    // that cannot be saved under its name anyway.
    const TJedlo* rovnakyNazov = db->NajdiJedlo(BezDiakritiky(nazov));
    if (rovnakyNazov && rovnakyNazov != upravovane) {
        ChybaVstupu(program_.Dialogy(), this, pridat ? pridanieOdmietnute : nazovObsadeny);
        return;
    }
    const std::optional<std::string> text = PripravenePotraviny(potraviny, upravovane);
    if (!text)
        return;

    if (pridat) {
        if (!db->PridajJedlo(nazov, kategoria, *text, obrazok, true)) {
            ChybaVstupu(program_.Dialogy(), this, pridanieOdmietnute);
            return;
        }
    } else if (!db->UpravJedlo(*upravovane, nazov, kategoria, *text, obrazok)) {
        ChybaVstupu(program_.Dialogy(), this, upravaOdmietnuta);
        return;
    }
    program_.ObnovPoUlozeni(TDruhZaznamu::Jedla, zvolenaKategoria);
    program_.UkazZaznam(TDruhZaznamu::Jedla, BezDiakritiky(nazov));
    hide();
}

std::optional<std::string> TJedloForm::PripravenePotraviny(const std::string& napisane, const TJedlo* upravovane) {
    // Ingredients left as the editor showed them are the meal's own, already
    // read: they stay, whatever the pieces of their text look like.
    if (upravovane && napisane == upravovane->PotravinyAkoText())
        return napisane;
    const TNapisanePotraviny potraviny = PrecitajNapisanePotraviny(napisane);
    if (potraviny.Precitane.empty()) {
        ChybaVstupu(program_.Dialogy(), this, upravovane ? upravaOdmietnuta : pridanieOdmietnute);
        return std::nullopt;
    }
    if (!potraviny.Neprecitane.empty()) {
        const QString nadpis = upravovane ? QStringLiteral("Upraviť jedlo") : QStringLiteral("Pridať jedlo");
        if (program_.Dialogy().Sprava(this, nadpis, ZUtf8(OtazkaNaNeprecitanePotraviny(potraviny)),
                                      TIkonaSpravy::Varovanie, TTlacidlaSpravy::AnoNie) != TOdpovedSpravy::Ano)
            return std::nullopt;
    }
    return potraviny.Precitane;
}

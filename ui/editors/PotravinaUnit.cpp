#include "ui/editors/PotravinaUnit.h"

#include "core/database.h"
#include "core/folding.h"
#include "core/ingredients.h"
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

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <optional>
#include <string>

namespace {

template <typename T> T* ovladac(T* o, const char* meno, int x, int y, int sirka, int vyska) {
    o->setObjectName(QString::fromLatin1(meno));
    o->setGeometry(x, y, sirka, vyska);
    return o;
}

const QString chybnyVstup = QStringLiteral(
    "Dĺžka každého vstupu musí byť minimálne 3 znaky (okrem množstva), množstvo musí byť číslo a musí byť vybratá "
    "jednotka množstva! Políčka kategória a obrázok nie sú povinné.");
const QString nazovObsadeny = QStringLiteral("Potravina s takýmto názvom sa už v databáze nachádza!");
const QString potravinaZmizla = QStringLiteral("Upravovaná potravina už v databáze nie je.");

} // namespace

TPotravinaForm::TPotravinaForm(TKontextProgramu& program) : QWidget(&program.HlavneOkno()), program_(program) {
    setObjectName(QStringLiteral("PotravinaForm"));
    setWindowTitle(QStringLiteral("Pridať potravinu"));
    setWindowIcon(Ikona(QStringLiteral("editor")));
    NastavPevneOkno(*this, PlnaSirka, 251);

    NazovLabel = TucnyPopis(this, "NazovLabel", QStringLiteral("Názov:"), 16, 16);
    NazovEdit = ovladac(new QLineEdit(this), "NazovEdit", 16, 33, 160, 21);
    KategoriaLabel = TucnyPopis(this, "KategoriaLabel", QStringLiteral("Kategória:"), 16, 64);
    KategoriaComboBox = ovladac(new TKategorieBox(this), "KategoriaComboBox", 16, 80, 160, 21);
    KategoriaComboBox->setEditable(true);
    MnozstvoLabel = TucnyPopis(this, "MnozstvoLabel", QStringLiteral("Množstvo:"), 16, 113);
    MnozstvoEdit = ovladac(new QLineEdit(this), "MnozstvoEdit", 16, 129, 104, 21);
    JednotkaMnComboBox = ovladac(new QComboBox(this), "JednotkaMnComboBox", 128, 129, 48, 21);
    ObrazokLabel = TucnyPopis(this, "ObrazokLabel", QStringLiteral("Cesta k obrázku:"), 16, 161);
    ObrazokEdit = ovladac(new QLineEdit(this), "ObrazokEdit", 16, 177, 160, 21);
    OkButton = Tlacidlo(this, "OkButton", QStringLiteral("Ok"), 16, 216, 90, 25);
    ObrazokImage = ovladac(new TNahladObrazku(this), "ObrazokImage", 192, 16, 186, 188);
    ZobrazitObrazokButton =
        Tlacidlo(this, "ZobrazitObrazokButton", QStringLiteral("Zobraziť obrázok"), 288, 216, 90, 25);
    // Beside the picture field, where the column of labels and fields leaves
    // room for it.
    VybratObrazokButton = TlacidloVyberuObrazka(this, 154, 155);

    setTabOrder(NazovEdit, KategoriaComboBox);
    setTabOrder(KategoriaComboBox, MnozstvoEdit);
    setTabOrder(MnozstvoEdit, JednotkaMnComboBox);
    setTabOrder(JednotkaMnComboBox, ObrazokEdit);
    setTabOrder(ObrazokEdit, OkButton);
    setTabOrder(OkButton, ZobrazitObrazokButton);
    NazovLabel->setBuddy(NazovEdit);
    KategoriaLabel->setBuddy(KategoriaComboBox);
    MnozstvoLabel->setBuddy(MnozstvoEdit);
    ObrazokLabel->setBuddy(ObrazokEdit);
    NastavKlavesyOkna(*this, OkButton);
    // The picture button comes right after its field.
    setTabOrder(ObrazokEdit, VybratObrazokButton);

    connect(OkButton, &QPushButton::clicked, this, &TPotravinaForm::OkButtonClick);
    connect(ZobrazitObrazokButton, &QPushButton::clicked, this, &TPotravinaForm::ZobrazitObrazokButtonClick);
    connect(VybratObrazokButton, &QPushButton::clicked, this, &TPotravinaForm::VybratObrazokButtonClick);
}

void TPotravinaForm::Otvor(int32_t index) {
    const TDatabaza* db = program_.Databaza();
    if (!db || (index != -1 && !db->ZobrazenaPotravina(index)))
        return;
    IndexPotraviny = index;
    FormShow();
    ZobrazOkno(*this, program_.HlavneOkno());
    // The record's picture is drawn once the editor is on screen, so that a
    // picture that cannot be decoded is reported over the editor it belongs
    // to rather than before it.
    if (IndexPotraviny != -1 && !ObrazokEdit->text().isEmpty())
        ZobrazitObrazokButtonClick();
}

void TPotravinaForm::FormShow() {
    const TDatabaza& db = *program_.Databaza();
    ObrazokImage->Vycisti();
    NazovEdit->setFocus();
    JednotkaMnComboBox->clear();
    for (std::string_view jednotka : JednotkyMnozstva)
        JednotkaMnComboBox->addItem(ZUtf8(std::string(jednotka)));
    VypisKategoriePotravin(db, *KategoriaComboBox, false);

    if (IndexPotraviny == -1) {
        upravovana_.clear();
        NastavSirkuEditora(*this, PlnaSirka);
        ZobrazitObrazokButton->setEnabled(true);
        setWindowTitle(QStringLiteral("Pridať potravinu"));
        NazovEdit->clear();
        MnozstvoEdit->clear();
        JednotkaMnComboBox->setCurrentIndex(-1);
        ObrazokEdit->clear();
        return;
    }

    setWindowTitle(QStringLiteral("Upraviť potravinu"));
    const TPotravina& p = *db.ZobrazenaPotravina(IndexPotraviny);
    upravovana_ = p.SkladanyNazov();
    NazovEdit->setText(ZUtf8(p.Nazov));
    KategoriaComboBox->VyberText(p.Kategoria);
    MnozstvoEdit->setText(QString::number(p.Mnozstvo));
    // A unit none of the seven (from a file written elsewhere) shows as pieces.
    int jednotka = static_cast<int>(JednotkyMnozstva.size()) - 1;
    for (size_t i = 0; i < JednotkyMnozstva.size(); ++i) {
        if (JednotkyMnozstva[i] == p.JednotkaMn) {
            jednotka = static_cast<int>(i);
            break;
        }
    }
    JednotkaMnComboBox->setCurrentIndex(jednotka);
    ObrazokEdit->setText(ZUtf8(p.Obrazok));
    const bool sObrazkom = !ObrazokEdit->text().isEmpty();
    NastavSirkuEditora(*this, sObrazkom ? PlnaSirka : UzkaSirka);
    ZobrazitObrazokButton->setEnabled(sObrazkom);
}

void TPotravinaForm::ZobrazitObrazokButtonClick() {
    if (const TDatabaza* db = program_.Databaza())
        ObrazokImage->Zobraz(*db, ObrazokEdit->text(), program_.Dialogy());
}

void TPotravinaForm::VybratObrazokButtonClick() {
    if (!VyberObrazokDoPola(*this, program_.Databaza(), program_.Dialogy(), *ObrazokEdit))
        return;
    // The picture just chosen is shown at once, also in an editor that opened
    // without its picture column.
    NastavSirkuEditora(*this, PlnaSirka);
    ZobrazitObrazokButton->setEnabled(true);
    ZobrazitObrazokButtonClick();
}

void TPotravinaForm::OkButtonClick() {
    TDatabaza* db = program_.Databaza();
    if (!db)
        return;
    const std::string nazov = Utf8(NazovEdit->text());
    const std::string kategoria = KategoriaComboBox->VybranyText();
    std::string mnozstvo = Utf8(MnozstvoEdit->text());
    const std::string obrazok = Utf8(ObrazokEdit->text());
    int jednotka = JednotkaMnComboBox->currentIndex();
    // A decimal quantity is taken in the largest unit of its family in which
    // it is whole (0,5 l as 5 dl); the fields show it so only once the input
    // passes, so a refused input stays as typed.
    const std::optional<TCeleMnozstvo> cele =
        jednotka >= 0 && !NacitajMnozstvo(mnozstvo)
            ? PrevedDesatinneMnozstvo(mnozstvo, JednotkyMnozstva[static_cast<size_t>(jednotka)])
            : std::nullopt;
    if (cele) {
        mnozstvo = std::to_string(cele->Mnozstvo);
        jednotka = static_cast<int>(std::find(JednotkyMnozstva.begin(), JednotkyMnozstva.end(), cele->Jednotka) -
                                    JednotkyMnozstva.begin());
    }
    if (!SuUdajePotravinySpravne(nazov, kategoria, mnozstvo, jednotka >= 0, obrazok)) {
        ChybaVstupu(program_.Dialogy(), this, chybnyVstup);
        return;
    }
    if (cele) {
        MnozstvoEdit->setText(ZUtf8(mnozstvo));
        JednotkaMnComboBox->setCurrentIndex(jednotka);
    }
    const int32_t hodnota = *NacitajMnozstvo(mnozstvo);
    const std::string jednotkaMn(JednotkyMnozstva[static_cast<size_t>(jednotka)]);
    const std::string zvolenaKategoria = program_.VybranaKategoria(TDruhZaznamu::Potraviny);

    if (IndexPotraviny == -1) {
        if (!db->PridajPotravinu(nazov, kategoria, hodnota, jednotkaMn, obrazok)) {
            ChybaVstupu(program_.Dialogy(), this, nazovObsadeny);
            return;
        }
    } else {
        // The list may have been refiltered, reordered or cut since the editor
        // opened: the food is found by its name, not by its old position.
        TPotravina* p = db->NajdiPotravinu(upravovana_);
        if (!p) {
            ChybaVstupu(program_.Dialogy(), this, potravinaZmizla);
            return;
        }
        if (!db->UpravPotravinu(*p, nazov, kategoria, hodnota, jednotkaMn, obrazok)) {
            ChybaVstupu(program_.Dialogy(), this, nazovObsadeny);
            return;
        }
    }
    program_.ObnovPoUlozeni(TDruhZaznamu::Potraviny, zvolenaKategoria);
    program_.UkazZaznam(TDruhZaznamu::Potraviny, BezDiakritiky(nazov));
    hide();
}

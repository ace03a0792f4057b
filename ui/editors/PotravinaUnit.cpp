#include "ui/editors/PotravinaUnit.h"

#include "core/database.h"
#include "core/ingredients.h"
#include "core/input_rules.h"
#include "core/list_views.h"
#include "ui/platform/text_conversion.h"
#include "ui/widgets/combo_box.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <optional>
#include <string>

namespace {

const QString chybnyVstup = QStringLiteral(
    "Dĺžka každého vstupu musí byť minimálne 3 znaky (okrem množstva), množstvo musí byť číslo a musí byť vybratá "
    "jednotka množstva! Políčka kategória a obrázok nie sú povinné.");
const QString nazovObsadeny = QStringLiteral("Potravina s takýmto názvom sa už v databáze nachádza!");
const QString potravinaZmizla = QStringLiteral("Upravovaná potravina už v databáze nie je.");

} // namespace

TPotravinaForm::TPotravinaForm(TKontextProgramu& program)
    : TEditorZaznamu(program, {TDruhZaznamu::Potraviny, "PotravinaForm", QStringLiteral("Pridať potravinu"),
                               QStringLiteral("Upraviť potravinu"), PlnaSirka, UzkaSirka, Vyska}) {
    VytvorNazov({16, 16}, {16, 33, 160, 21});
    VytvorKategoriu({16, 64}, {16, 80, 160, 21});
    MnozstvoLabel = TucnyPopis("MnozstvoLabel", QStringLiteral("Množstvo:"), {16, 113});
    MnozstvoEdit = Ovladac(new QLineEdit(this), "MnozstvoEdit", {16, 129, 104, 21});
    JednotkaMnComboBox = Ovladac(new QComboBox(this), "JednotkaMnComboBox", {128, 129, 48, 21});
    MnozstvoLabel->setBuddy(MnozstvoEdit);
    // No label of its own: the one before it names the quantity.
    JednotkaMnComboBox->setAccessibleName(QStringLiteral("Jednotka"));
    VytvorObrazok({16, 161}, {16, 177, 160, 21});
    // The picture button beside the picture field, where the column of labels
    // and fields leaves room for it.
    VytvorTlacidlaANahlad({16, 216, 90, 25}, {192, 16, 186, 188}, {288, 216, 90, 25}, {154, 155});
    NastavPoradie(
        {NazovEdit, KategoriaComboBox, MnozstvoEdit, JednotkaMnComboBox, ObrazokEdit, OkButton, ZobrazitObrazokButton});
}

bool TPotravinaForm::MaZaznam(const TDatabaza& db, int32_t index) const {
    return db.ZobrazenaPotravina(index) != nullptr;
}

void TPotravinaForm::VypisVolby(const TDatabaza& db) {
    JednotkaMnComboBox->clear();
    for (std::string_view jednotka : JednotkyMnozstva)
        JednotkaMnComboBox->addItem(ZUtf8(std::string(jednotka)));
    VypisKategoriePotravin(db, *KategoriaComboBox, false);
}

void TPotravinaForm::VycistiPolia() {
    MnozstvoEdit->clear();
    JednotkaMnComboBox->setCurrentIndex(-1);
}

TEditorZaznamu::TSpolocnePolia TPotravinaForm::VyplnPolia(const TDatabaza& db, int32_t index) {
    const TPotravina& p = *db.ZobrazenaPotravina(index);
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
    return {p.SkladanyNazov(), p.Nazov, p.Kategoria, p.Obrazok};
}

bool TPotravinaForm::Uloz(TDatabaza& db, const TZadanePolia& zadane) {
    std::string mnozstvo = Utf8(MnozstvoEdit->text());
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
    if (!SuUdajePotravinySpravne(zadane.Nazov, zadane.Kategoria, mnozstvo, jednotka >= 0, zadane.Obrazok)) {
        ChybaVstupu(chybnyVstup);
        return false;
    }
    if (cele) {
        MnozstvoEdit->setText(ZUtf8(mnozstvo));
        JednotkaMnComboBox->setCurrentIndex(jednotka);
    }
    const int32_t hodnota = *NacitajMnozstvo(mnozstvo);
    const std::string jednotkaMn(JednotkyMnozstva[static_cast<size_t>(jednotka)]);

    if (Pridava()) {
        if (!db.PridajPotravinu(zadane.Nazov, zadane.Kategoria, hodnota, jednotkaMn, zadane.Obrazok)) {
            ChybaVstupu(nazovObsadeny);
            return false;
        }
        return true;
    }
    // The list may have been refiltered, reordered or cut since the editor
    // opened: the food is found by its name, not by its old position.
    TPotravina* p = db.NajdiPotravinu(Upravovany());
    if (!p) {
        ChybaVstupu(potravinaZmizla);
        return false;
    }
    if (!db.UpravPotravinu(*p, zadane.Nazov, zadane.Kategoria, hodnota, jednotkaMn, zadane.Obrazok)) {
        ChybaVstupu(nazovObsadeny);
        return false;
    }
    return true;
}

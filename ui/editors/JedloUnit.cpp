#include "ui/editors/JedloUnit.h"

#include "core/database.h"
#include "core/folding.h"
#include "core/history_texts.h"
#include "core/ingredients.h"
#include "core/input_rules.h"
#include "core/list_views.h"
#include "core/recipe_limits.h"
#include "core/typed_text.h"
#include "ui/main/program_context.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/text_conversion.h"
#include "ui/widgets/combo_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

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
const QString dlhyPostup = QStringLiteral("Postup môže mať najviac 1 MB textu!");

// The method's box under the portions, to the window's bottom margin.
constexpr QRect miestoPostupu(16, 298, 254, 140);
constexpr int sirkaPostupuSObrazkom = 451;

} // namespace

TJedloForm::TJedloForm(TKontextProgramu& program)
    : TEditorZaznamu(program, {TDruhZaznamu::Jedla, "JedloForm", QStringLiteral("Pridať jedlo"),
                               QStringLiteral("Upraviť jedlo"), PlnaSirka, UzkaSirka, Vyska}) {
    VytvorNazov({16, 23}, {120, 16, 150, 21});
    VytvorKategoriu({16, 48}, {120, 41, 150, 21});
    VytvorObrazok({16, 72}, {120, 65, 150, 21});
    PotravinyLabel = TucnyPopis("PotravinyLabel", QStringLiteral("Potrebné potraviny:"), {16, 96});
    // A pasted line of any length must not hold the window.
    PotravinyMemo = Ovladac(new TTextovyBox(this), "PotravinyMemo", {16, 112, 254, 90});
    // Tab leaves the text for the next control, as in every other field.
    PotravinyMemo->setTabChangesFocus(true);
    PotravinyLabel->setBuddy(PotravinyMemo);
    // The picture button beside the picture field, where the column of labels
    // and fields leaves room for it.
    VytvorTlacidlaANahlad({16, 216, 99, 25}, {280, 16, 186, 186}, {368, 216, 99, 25}, {248, 88});
    // The recipe below everything else, in the column of labels and fields.
    PorcieLabel = TucnyPopis("PorcieLabel", QStringLiteral("Porcie:"), {16, 258});
    PorcieSpinBox = Ovladac(new QSpinBox(this), "PorcieSpinBox", {120, 251, 150, 21});
    PorcieSpinBox->setRange(0, NajviacPorcii);
    PorcieSpinBox->setSpecialValueText(QStringLiteral("neuvedené"));
    PorcieLabel->setBuddy(PorcieSpinBox);
    PostupLabel = TucnyPopis("PostupLabel", QStringLiteral("Postup:"), {16, 282});
    PostupMemo = Ovladac(new TTextovyBox(this), "PostupMemo", miestoPostupu);
    PostupMemo->setTabChangesFocus(true);
    PostupLabel->setBuddy(PostupMemo);
    NastavPoradie({NazovEdit, KategoriaComboBox, ObrazokEdit, PotravinyMemo, PorcieSpinBox, PostupMemo, OkButton,
                   ZobrazitObrazokButton});
}

void TJedloForm::OtvorPredvyplnene(const TPredvyplnene& jedlo) {
    Otvor(-1);
    if (!isVisible())
        return;
    NazovEdit->setText(jedlo.Nazov);
    if (!KategoriaComboBox->VyberText(Utf8(jedlo.Kategoria))) {
        KategoriaComboBox->setCurrentIndex(-1);
        KategoriaComboBox->setEditText(jedlo.Kategoria);
    }
    PotravinyMemo->NastavText(jedlo.Potraviny);
    PorcieSpinBox->setValue(jedlo.Porcie);
    PostupMemo->NastavText(jedlo.Postup);
}

void TJedloForm::ZmenaSirky(bool sObrazkom) {
    PostupMemo->resize(sObrazkom ? sirkaPostupuSObrazkom : miestoPostupu.width(), miestoPostupu.height());
}

bool TJedloForm::MaZaznam(const TDatabaza& db, int32_t index) const {
    return db.ZobrazeneJedlo(index) != nullptr;
}

void TJedloForm::VypisVolby(const TDatabaza& db) {
    VypisKategorieJedal(db, *KategoriaComboBox, false);
}

void TJedloForm::VycistiPolia() {
    PotravinyMemo->clear();
    PorcieSpinBox->setValue(0);
    PostupMemo->clear();
}

TEditorZaznamu::TSpolocnePolia TJedloForm::VyplnPolia(const TDatabaza& db, int32_t index) {
    const TJedlo& j = *db.ZobrazeneJedlo(index);
    PotravinyMemo->NastavText(ZUtf8(j.PotravinyAkoText()));
    PorcieSpinBox->setValue(j.Porcie);
    PostupMemo->NastavText(ZUtf8(std::string(j.Postup)));
    return {j.SkladanyNazov(), j.Nazov, j.Kategoria, j.Obrazok};
}

bool TJedloForm::Uloz(TDatabaza& db, const TZadanePolia& zadane) {
    // Line breaks are single LF characters here, and count as one each.
    const std::string potraviny = Utf8(PotravinyMemo->toPlainText());
    if (!SuUdajeJedlaSpravne(zadane.Nazov, zadane.Kategoria, zadane.Obrazok, potraviny)) {
        ChybaVstupu(chybnyVstup);
        return false;
    }
    // A method of nothing but blanks and line breaks is no method.
    std::string postup = Utf8(PostupMemo->toPlainText());
    if (OrezBiele(postup).empty())
        postup.clear();
    if (!JeReceptPlatny(PorcieSpinBox->value(), postup)) {
        ChybaVstupu(dlhyPostup);
        return false;
    }
    const bool pridat = Pridava();

    // The list may have been refiltered, reordered or cut since the editor
    // opened: the meal is found by its name, not by its old position.
    TJedlo* upravovane = nullptr;
    if (!pridat) {
        upravovane = db.NajdiJedlo(Upravovany());
        if (!upravovane) {
            ChybaVstupu(jedloZmizlo);
            return false;
        }
    }
    // The name before the ingredients: no question about them for a meal
    // that cannot be saved under its name anyway.
    const TJedlo* rovnakyNazov = db.NajdiJedlo(BezDiakritiky(zadane.Nazov));
    if (rovnakyNazov && rovnakyNazov != upravovane) {
        ChybaVstupu(pridat ? pridanieOdmietnute : nazovObsadeny);
        return false;
    }
    const std::optional<std::string> text = PripravenePotraviny(potraviny, upravovane);
    if (!text)
        return false;

    // The meal and its recipe are one step of the history, closed before a
    // message can let the user change anything else.
    QString odmietnutie;
    {
        TDatabaza::TSkupinaZmien skupina(db,
                                         pridat ? PopisPridaniaJedla(zadane.Nazov) : PopisUpravyJedla(zadane.Nazov));
        odmietnutie = ulozJedlo(db, zadane, *text, upravovane);
        // A rename puts a new record in the old one's place.
        if (odmietnutie.isEmpty())
            if (TJedlo* ulozene = db.NajdiJedlo(BezDiakritiky(zadane.Nazov)))
                db.UpravRecept(*ulozene, PorcieSpinBox->value(), postup);
    }
    if (!odmietnutie.isEmpty()) {
        ChybaVstupu(odmietnutie);
        return false;
    }
    return true;
}

QString TJedloForm::ulozJedlo(TDatabaza& db, const TZadanePolia& zadane, const std::string& potraviny,
                              TJedlo* upravovane) {
    if (!upravovane)
        return db.PridajJedlo(zadane.Nazov, zadane.Kategoria, potraviny, zadane.Obrazok, true) ? QString()
                                                                                               : pridanieOdmietnute;
    return db.UpravJedlo(*upravovane, zadane.Nazov, zadane.Kategoria, potraviny, zadane.Obrazok) ? QString()
                                                                                                 : upravaOdmietnuta;
}

std::optional<std::string> TJedloForm::PripravenePotraviny(const std::string& napisane, const TJedlo* upravovane) {
    // Ingredients left as the editor showed them are the meal's own, already
    // read: they stay, whatever the pieces of their text look like.
    if (upravovane && napisane == upravovane->PotravinyAkoText())
        return napisane;
    const TNapisanePotraviny potraviny = PrecitajNapisanePotraviny(PripravNapisanyText(napisane));
    if (potraviny.Precitane.empty()) {
        ChybaVstupu(upravovane ? upravaOdmietnuta : pridanieOdmietnute);
        return std::nullopt;
    }
    if (!potraviny.Neprecitane.empty()) {
        const QString nadpis = upravovane ? QStringLiteral("Upraviť jedlo") : QStringLiteral("Pridať jedlo");
        if (Program().Dialogy().Sprava(this, nadpis, ZUtf8(OtazkaNaNeprecitanePotraviny(potraviny)),
                                       TIkonaSpravy::Varovanie, TTlacidlaSpravy::AnoNie) != TOdpovedSpravy::Ano)
            return std::nullopt;
    }
    return potraviny.Precitane;
}

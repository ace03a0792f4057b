// The main window's commands that open the other windows: the editors, the
// search, the meal plan, the recipe, the settings and the about window.

#include "core/database.h"
#include "ui/editors/JedloUnit.h"
#include "ui/editors/PotravinaUnit.h"
#include "ui/main/MainUnit.h"
#include "ui/main/main_sides.h"
#include "ui/plan/JedListokUnit.h"
#include "ui/plan/PlanTyzdnaUnit.h"
#include "ui/plan/PoradieOddeleniUnit.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/window_frame.h"
#include "ui/recipe/ReceptUnit.h"
#include "ui/search/HladatUnit.h"
#include "ui/settings/NastaveniaUnit.h"
#include "ui/settings/OprogrameUnit.h"
#include "ui/widgets/list_box.h"

#include <QSpinBox>

void TMainForm::OtvorEditor(TDruhZaznamu druh, bool uprava) {
    if (!Databaza_)
        return;
    TEditorZaznamu* editor = druh == TDruhZaznamu::Jedla ? static_cast<TEditorZaznamu*>(JedloForm) : PotravinaForm;
    // An editor already open keeps what the user typed; it only comes to the
    // front, so that the command does not seem to do nothing.
    if (editor->isVisible()) {
        if (editor->isMinimized())
            editor->showNormal();
        editor->raise();
        editor->activateWindow();
        return;
    }
    int32_t index = -1;
    if (uprava) {
        const TZoznamBox* zoznam = strana(druh).zoznam;
        if (zoznam->PocetVybranych() != 1)
            return;
        index = zoznam->VybranePozicie().front();
    }
    editor->Otvor(index);
}

void TMainForm::PridatJedloButtonClick() {
    OtvorEditor(TDruhZaznamu::Jedla, false);
}

void TMainForm::UpravitJedloButtonClick() {
    OtvorEditor(TDruhZaznamu::Jedla, true);
}

void TMainForm::ZaznamyJedlaReceptItemClick() {
    if (!odomknute_ || !Databaza_ || JedlaListBox->PocetVybranych() != 1)
        return;
    if (!ReceptForm)
        ReceptForm = new TReceptForm(*this);
    ReceptForm->Otvor(SkladanyNazovNaPozicii(TDruhZaznamu::Jedla, JedlaListBox->VybranePozicie().front()));
}

void TMainForm::PridatPotravinuButtonClick() {
    OtvorEditor(TDruhZaznamu::Potraviny, false);
}

void TMainForm::UpravitPotravinuButtonClick() {
    OtvorEditor(TDruhZaznamu::Potraviny, true);
}

void TMainForm::OtvorHladanie(TDruhZaznamu druh) {
    if (!Databaza_)
        return;
    const uint8_t typ = druh == TDruhZaznamu::Jedla ? 0 : 1;
    // One search at a time: an open search window of the other kind, even one
    // covered by the main window or minimised, stays as it is. One of the
    // same kind comes to the front with its text.
    if (HladatForm->isVisible() && HladatForm->TypHladania != typ) {
        dialogy_.Sprava(this, QStringLiteral("Zelvora"), QStringLiteral("Naraz je povolené iba jedno hľadanie."),
                        TIkonaSpravy::Informacia, TTlacidlaSpravy::Ok);
        return;
    }
    HladatForm->Otvor(typ);
}

int32_t TMainForm::PrvaVybranaPozicia(TDruhZaznamu druh) const {
    const std::vector<int32_t> vybrane = strana(druh).zoznam->VybranePozicie();
    return vybrane.empty() ? -1 : vybrane.front();
}

void TMainForm::VyberLen(TDruhZaznamu druh, int32_t pozicia) {
    strana(druh).zoznam->VyberLen(pozicia);
}

void TMainForm::AkcieHladatJedloItemClick() {
    OtvorHladanie(TDruhZaznamu::Jedla);
}

void TMainForm::AkcieHladatPotravinuItemClick() {
    OtvorHladanie(TDruhZaznamu::Potraviny);
}

void TMainForm::AkcieJedListokItemClick() {
    if (Databaza_)
        JedListokForm->Otvor();
}

void TMainForm::AkciePlanTyzdnaItemClick() {
    if (!odomknute_ || !Databaza_)
        return;
    if (!Databaza_->PlanTyzdna()) {
        dialogy_.Sprava(this, QStringLiteral("Zelvora"),
                        QStringLiteral("Databáza zatiaľ nemá plán týždňa.\nVytvorte jedálny lístok a stlačte "
                                       "„Použiť ako plán týždňa“."),
                        TIkonaSpravy::Informacia, TTlacidlaSpravy::Ok);
        return;
    }
    if (!PlanTyzdnaForm)
        PlanTyzdnaForm = new TPlanTyzdnaForm(*this);
    PlanTyzdnaForm->Zobraz();
}

int TMainForm::PocetOsob() const {
    return JedListokForm ? JedListokForm->PocetOsobSpinBox->value() : 0;
}

void TMainForm::NastaveniaProgramuItemClick() {
    NastaveniaForm->Otvor();
}

void TMainForm::UkazPoradieOddeleni() {
    if (!odomknute_ || !Databaza_)
        return;
    if (!PoradieOddeleniForm)
        PoradieOddeleniForm = new TPoradieOddeleniForm(*this);
    PoradieOddeleniForm->Zobraz();
}

void TMainForm::OprogrameItemClick() {
    OprogrameForm->Otvor();
}

// The two record lists of the main window: deleting, choosing a category,
// the A-Z and Z-A order and the cross filters ">" and "<".

#include "core/list_filters.h"
#include "core/list_place.h"
#include "core/list_views.h"
#include "core/notice_texts.h"
#include "ui/main/MainUnit.h"
#include "ui/main/main_sides.h"
#include "ui/platform/text_conversion.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/list_box.h"

#include <QPushButton>

TMainForm::TStrana TMainForm::TStrana::Jedal(TMainForm& okno) {
    return {
        TDruhZaznamu::Jedla,         TDruhZaznamu::Potraviny,   okno.JedlaListBox,          okno.KategorieJedalComboBox,
        okno.ZAJedlaToggleBox,       okno.ZobrazJedlaToggleBox, &TDatabaza::JedlaVzostupne, &VypisJedla,
        &FiltrujJedlaPodlaPotraviny, &VypisKategorieJedal,      &TDatabaza::OdstranJedla,   &TDatabaza::PocetJedal};
}

TMainForm::TStrana TMainForm::TStrana::Potravin(TMainForm& okno) {
    return {TDruhZaznamu::Potraviny,        TDruhZaznamu::Jedla,
            okno.PotravinyListBox,          okno.KategoriePotravinComboBox,
            okno.ZAPotravinyToggleBox,      okno.ZobrazPotravinyToggleBox,
            &TDatabaza::PotravinyVzostupne, &VypisPotraviny,
            &FiltrujPotravinyPodlaJedla,    &VypisKategoriePotravin,
            &TDatabaza::OdstranPotraviny,   &TDatabaza::PocetPotravin};
}

const TMainForm::TStrana& TMainForm::strana(TDruhZaznamu druh) const {
    return druh == TDruhZaznamu::Jedla ? *stranaJedal_ : *stranaPotravin_;
}

void TMainForm::Vypis(TDruhZaznamu druh) {
    if (!Databaza_)
        return;
    const TStrana& s = strana(druh);
    TPlnenieZoznamu plnenie(*s.zoznam);
    s.vypis(*Databaza_, plnenie);
}

void TMainForm::VypisKategorie(TDruhZaznamu druh) {
    const TStrana& s = strana(druh);
    s.vypisKategorie(*Databaza_, *s.kategorie, true);
}

void TMainForm::FiltrujPodlaKategorie(TDruhZaznamu druh) {
    const TStrana& s = strana(druh);
    // A box without items has no category to filter by.
    if (s.kategorie->count() > 0)
        s.filtruj(*Databaza_, s.kategorie->VybranyText(), {});
}

std::string TMainForm::VybranaKategoria(TDruhZaznamu druh) const {
    const TStrana& s = strana(druh);
    return s.kategorie->count() > 0 ? s.kategorie->VybranyText() : std::string();
}

std::vector<std::string> TMainForm::NazvyVybranych(TDruhZaznamu druh) const {
    // The list shows the visible records in list order, so its selection
    // leads to them by position, whatever their names hold.
    const std::vector<bool> vyber = strana(druh).zoznam->VyberPoloziek();
    return druh == TDruhZaznamu::Jedla ? NazvyVybranychJedal(*Databaza_, vyber)
                                       : NazvyVybranychPotravin(*Databaza_, vyber);
}

void TMainForm::ObnovPodlaVyberu(TDruhZaznamu druh) {
    const TStrana& s = strana(druh);
    const std::vector<std::string> nazvy = NazvyVybranych(s.iny);
    if (s.kategorie->count() > 0)
        s.filtruj(*Databaza_, s.kategorie->VybranyText(), nazvy);
    Vypis(druh);
}

void TMainForm::ObnovPotraviny() {
    if (Databaza_)
        ObnovPodlaVyberu(TDruhZaznamu::Potraviny);
}

void TMainForm::ObnovJedla() {
    if (Databaza_)
        ObnovPodlaVyberu(TDruhZaznamu::Jedla);
}

void TMainForm::Odstran(TDruhZaznamu druh) {
    if (!Databaza_)
        return;
    const TStrana& s = strana(druh);
    if (s.zoznam->PocetVybranych() == 0)
        return;
    const std::string zvolena = VybranaKategoria(druh);
    // The place to keep is that of the topmost deleted record.
    const std::string prvyOdstraneny = SkladanyNazovNaPozicii(druh, s.zoznam->VybranePozicie().front());
    // The notice names a single record, so that a second Delete, which takes
    // the record selected after the first, does not go unseen.
    const int64_t pocet = s.zoznam->PocetVybranych();
    const std::string oznam = druh == TDruhZaznamu::Jedla
                                  ? OznamOdstraneniaJedal(pocet, Databaza_->NajdiJedlo(prvyOdstraneny)->Nazov)
                                  : OznamOdstraneniaPotravin(pocet, Databaza_->NajdiPotravinu(prvyOdstraneny)->Nazov);
    (Databaza_.get()->*s.odstran)(s.zoznam->VyberPoloziek());
    VypisKategorie(druh);
    // "všetko", selected by the fill, stays when the category is gone.
    s.kategorie->VyberText(zvolena);
    // Both lists drop back to their category filter alone.
    FiltrujPodlaKategorie(druh);
    FiltrujPodlaKategorie(s.iny);
    Vypis(druh);
    Vypis(s.iny);
    if ((Databaza_.get()->*s.pocet)() == 0)
        s.kategorie->Vycisti();
    UkazMiestoZaznamu(druh, prvyOdstraneny);
    ObnovStavovyRiadok();
    UkazOznamenie(ZUtf8(oznam));
}

std::string TMainForm::SkladanyNazovNaPozicii(TDruhZaznamu druh, int32_t pozicia) const {
    if (druh == TDruhZaznamu::Jedla) {
        const TJedlo* j = Databaza_->ZobrazeneJedlo(pozicia);
        return j ? std::string(j->SkladanyNazov()) : std::string();
    }
    const TPotravina* p = Databaza_->ZobrazenaPotravina(pozicia);
    return p ? std::string(p->SkladanyNazov()) : std::string();
}

void TMainForm::UkazZaznam(TDruhZaznamu druh, std::string_view skladanyNazov) {
    if (!Databaza_)
        return;
    const int32_t pozicia = druh == TDruhZaznamu::Jedla ? PoziciaJedla(*Databaza_, skladanyNazov)
                                                        : PoziciaPotraviny(*Databaza_, skladanyNazov);
    if (pozicia >= 0)
        strana(druh).zoznam->VyberLen(pozicia);
}

void TMainForm::UkazMiestoZaznamu(TDruhZaznamu druh, std::string_view skladanyNazov) {
    if (!Databaza_)
        return;
    const int32_t pozicia = druh == TDruhZaznamu::Jedla ? PoziciaZaJedlom(*Databaza_, skladanyNazov)
                                                        : PoziciaZaPotravinou(*Databaza_, skladanyNazov);
    if (pozicia >= 0)
        strana(druh).zoznam->VyberLen(pozicia);
}

void TMainForm::OdstranitPotravinuButtonClick() {
    Odstran(TDruhZaznamu::Potraviny);
}

void TMainForm::OdstranitJedloButtonClick() {
    Odstran(TDruhZaznamu::Jedla);
}

void TMainForm::KlavesVZozname(TDruhZaznamu druh, int kluc) {
    if (kluc == Qt::Key_Delete)
        Odstran(druh);
}

void TMainForm::KlikVZozname(TDruhZaznamu druh) {
    if (!Databaza_)
        return;
    const TStrana& s = strana(druh);
    // The other list follows this list's selection while its cross toggle is
    // pressed.
    if (strana(s.iny).krizovy->isChecked() && s.zoznam->PocetVybranych() > 0)
        ObnovPodlaVyberu(s.iny);
}

void TMainForm::ZmenaKategorie(TDruhZaznamu druh) {
    if (!Databaza_)
        return;
    const TStrana& s = strana(druh);
    if (s.krizovy->isChecked() && strana(s.iny).zoznam->PocetVybranych() > 0) {
        ObnovPodlaVyberu(druh);
        return;
    }
    s.filtruj(*Databaza_, s.kategorie->VybranyText(), {});
    Vypis(druh);
}

void TMainForm::ZmenaPoradia(TDruhZaznamu druh) {
    if (!Databaza_)
        return;
    const TStrana& s = strana(druh);
    Databaza_.get()->*s.vzostupne = !s.za->isChecked();
    Vypis(druh);
    // The other list was restricted by this list's selection, which the
    // refill has just cleared.
    if (strana(s.iny).krizovy->isChecked()) {
        FiltrujPodlaKategorie(s.iny);
        Vypis(s.iny);
    }
}

void TMainForm::ZmenaKrizovehoFiltra(TDruhZaznamu druh) {
    if (!Databaza_)
        return;
    const TStrana& s = strana(druh);
    QPushButton* druhy = strana(s.iny).krizovy;
    // The two cross toggles never stay pressed together; releasing the other
    // one runs its own handler, which returns its list to the category filter.
    if (s.krizovy->isChecked() && druhy->isChecked())
        druhy->setChecked(false);
    if (s.krizovy->isChecked()) {
        if (strana(s.iny).zoznam->PocetVybranych() > 0)
            ObnovPodlaVyberu(druh);
        return;
    }
    FiltrujPodlaKategorie(druh);
    Vypis(druh);
}

void TMainForm::ObnovPoUlozeni(TDruhZaznamu druh, const std::string& kategoria) {
    if (!Databaza_)
        return;
    const TStrana& s = strana(druh);
    VypisKategorie(druh);
    if (s.kategorie->count() > 0 && !s.kategorie->VyberText(kategoria))
        s.kategorie->NastavVybranyIndex(s.kategorie->count() - 1);
    // A meal may have brought the first foods of a new database; a food never
    // changes the meal categories.
    if (druh == TDruhZaznamu::Jedla && KategoriePotravinComboBox->count() == 0)
        VypisKategorie(TDruhZaznamu::Potraviny);
    FiltrujPodlaKategorie(TDruhZaznamu::Jedla);
    FiltrujPodlaKategorie(TDruhZaznamu::Potraviny);
    Vypis(druh);
    Vypis(s.iny);
    ObnovStavovyRiadok();
}

void TMainForm::uvolniPrepinace() {
    // A database that comes into the window starts in A-Z order without cross
    // filters, so no toggle may show another state.
    for (QPushButton* p : {ZAJedlaToggleBox, ZAPotravinyToggleBox, ZobrazPotravinyToggleBox, ZobrazJedlaToggleBox}) {
        const QSignalBlocker ticho(p);
        p->setChecked(false);
    }
    if (Databaza_) {
        Databaza_->JedlaVzostupne = true;
        Databaza_->PotravinyVzostupne = true;
    }
}

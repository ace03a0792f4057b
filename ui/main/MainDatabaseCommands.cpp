// The database menu: new, open, save, save as, close and exit, with the
// questions about unsaved changes.

#include "core/database.h"
#include "core/list_views.h"
#include "core/notice_texts.h"
#include "core/text_length.h"
#include "storage/database_file.h"
#include "storage/database_size.h"
#include "storage/file_identity.h"
#include "storage/file_names.h"
#include "storage/merge_base.h"
#include "storage/own_file_save.h"
#include "storage/paths.h"
#include "storage/unread_records.h"
#include "ui/main/MainUnit.h"
#include "ui/main/database_lock.h"
#include "ui/main/extra_data_message.h"
#include "ui/main/recent_databases_menu.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/program_paths.h"
#include "ui/platform/text_conversion.h"
#include "ui/settings/NastaveniaUnit.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/list_box.h"
#include "ui/widgets/status_bar.h"

#include <QCheckBox>
#include <QFileInfo>

namespace {

const QString nadpis = QStringLiteral("Zelvora");
const QString filterDatabazy = QStringLiteral("Databáza Zelvora (*.dat)");

// Who holds the lock, as one sentence; a part the lock file does not tell is
// left out rather than guessed.
QString ktoDrziDatabazu(const TZamokDatabazy::TDrzitel& drzitel) {
    QString veta = QStringLiteral("Túto databázu má práve otvorenú iný program Zelvora");
    if (!drzitel.pocitac.isEmpty())
        veta += QStringLiteral(" na počítači „%1“").arg(drzitel.pocitac);
    if (drzitel.odKedy.isValid())
        veta += QStringLiteral(" od ") + drzitel.odKedy.toString(QStringLiteral("d. M. yyyy H:mm"));
    return veta + QLatin1Char('.');
}

// The file on disk is untouched and the database keeps its changes; the
// user learns where and why.
void ohlasChybuUkladania(TDialogy& dialogy, QWidget* okno, const std::string& subor, const std::string& dovod) {
    dialogy.Sprava(okno, nadpis,
                   QStringLiteral("Nastala chyba pri ukladaní databázy do súboru!\n\nSúbor: %1\nDôvod: %2")
                       .arg(ZUtf8(subor), ZUtf8(dovod)),
                   TIkonaSpravy::Chyba, TTlacidlaSpravy::Ok);
}

} // namespace

QString TMainForm::priecinokDialogov() const {
    return PociatocnyPriecinokDialogov(Databaza_.get());
}

// Áno saves, Nie lets the changes go; Zrušiť (Escape, the box's close
// button) stops the command that asked with nothing saved and nothing lost.
bool TMainForm::otazkaOUlozeni(const QString& otazka) {
    switch (dialogy_.Sprava(this, nadpis, otazka, TIkonaSpravy::Informacia, TTlacidlaSpravy::AnoNieZrusit)) {
    case TOdpovedSpravy::Ano:
        return DatabazaUlozitItemClick();
    case TOdpovedSpravy::Nie:
        return true;
    case TOdpovedSpravy::Ok:
    case TOdpovedSpravy::Zrusit:
        break;
    }
    return false;
}

bool TMainForm::otazkaPredZatvorenim() {
    if (!Databaza_ || Databaza_->Ulozena)
        return true;
    return otazkaOUlozeni(QStringLiteral("Databáza bola zmenená, chcete ju pred zatvorením uložiť?"));
}

bool TMainForm::FormCloseOtazka() {
    if (!Databaza_ || Databaza_->Ulozena)
        return true;
    // The automatic save needs a file to save to; a database that never had
    // one would get a save dialog out of the blue, with no way to say No.
    if (NastaveniaForm && NastaveniaForm->AutoUkladanieCheckBox->isChecked() && !Databaza_->NazovSuboru.empty())
        return DatabazaUlozitItemClick();
    return otazkaOUlozeni(QStringLiteral("Databáza bola zmenená, chcete ju uložiť?"));
}

bool TMainForm::ulozDo(const std::string& cesta) {
    std::string dovod;
    if (!UlozDoSuboru(*Databaza_, cesta, &dovod)) {
        ohlasChybuUkladania(dialogy_, this, cesta, dovod);
        return false;
    }
    poUlozeni(cesta);
    return true;
}

void TMainForm::poUlozeni(const std::string& cesta) {
    StatusBar->NastavText(0, QLatin1Char(' ') + ZUtf8(Databaza_->NazovSuboru));
    sledujSubor();
    zamkniSubor(cesta);
    zapamatajZaklad();
    naposledy_->Pridaj(cesta);
}

// Someone else may have saved the file since this program last read or wrote
// it; writing over it would silently throw their work away. The save itself
// looks (storage/own_file_save.h); here the user decides what it found.
bool TMainForm::ulozDoVlastnehoSuboru(const std::string& cesta) {
    std::optional<TOdtlacokSuboru> ocakavany = Databaza_->OdtlacokSuboru;
    // The base of a merge: the file as last read or written, then theirs
    // once merged.
    std::unique_ptr<TDatabaza> zaklad;
    bool zakladPrecitany = false;
    QString oznamenie;
    for (;;) {
        const TUlozenieDoVlastnehoSuboru ulozenie = UlozDoVlastnehoSuboru(
            *Databaza_, cesta, ocakavany, SystemovySuborovySystem(), TZamokUkladania::NajdlhsieCakanie, verzie_.get());
        if (!ulozenie.KopiaPovodneho.empty())
            dialogy_.Sprava(this, nadpis,
                            QStringLiteral("Pred uložením program odložil kópiu pôvodného súboru, ktorého niektoré "
                                           "záznamy sa nedali načítať:\n\nKópia: %1")
                                .arg(ZUtf8(ulozenie.KopiaPovodneho)),
                            TIkonaSpravy::Informacia, TTlacidlaSpravy::Ok);
        switch (ulozenie.Vysledok) {
        case TUlozenieDoVlastnehoSuboru::TVysledok::Ulozena:
            poUlozeni(cesta);
            // Once a run: a folder that refuses versions refuses them at
            // every save, and the save itself went well.
            // One line shows one notice at a time: what a merge took comes
            // first, a version not kept follows it on the same line.
            if (!ulozenie.ChybaVerzie.empty() && !chybaVerzieOhlasena_) {
                chybaVerzieOhlasena_ = true;
                const QString verzia = ZUtf8(OznamVerziaNeodlozena(ulozenie.ChybaVerzie));
                oznamenie = oznamenie.isEmpty() ? verzia : oznamenie + QLatin1Char(' ') + verzia;
            }
            if (!oznamenie.isEmpty())
                UkazOznamenie(oznamenie);
            return true;
        case TUlozenieDoVlastnehoSuboru::TVysledok::Chyba:
            ohlasChybuUkladania(dialogy_, this, ulozenie.Subor, ulozenie.Dovod);
            return false;
        case TUlozenieDoVlastnehoSuboru::TVysledok::Zmeneny:
            break;
        }
        const QString text = QStringLiteral("Súbor s databázou medzitým zmenil iný program alebo iný počítač.\n\n"
                                            "Súbor: %1\n\nAk ho prepíšete, zmeny v ňom sa stratia.")
                                 .arg(ZUtf8(cesta));
        const QStringList tlacidla = {QStringLiteral("&Zlúčiť"), QStringLiteral("&Prepísať"),
                                      QStringLiteral("Uložiť &ako…"), QStringLiteral("&Zrušiť")};
        switch (
            dialogy_.Volba(this, QStringLiteral("Súbor sa zmenil"), text, TIkonaSpravy::Varovanie, tlacidla, 0, 3)) {
        case 0:
            if (!zakladPrecitany && zaklad_)
                zaklad = zaklad_->Precitaj(cesta);
            zakladPrecitany = true;
            if (!zlucSoSuborom(cesta, zaklad, ocakavany, oznamenie))
                return false;
            break;
        case 1:
            // Written over what the user was told of, and nothing newer.
            ocakavany = ulozenie.Videny;
            break;
        case 2:
            return DatabazaUlozitAkoItemClick();
        default:
            return false;
        }
    }
}

// Taken once the database has a file, and tried again at each save while
// another copy held it or the folder refused it.
void TMainForm::zamkniSubor(const std::string& cesta) {
    const QString qCesta = ZUtf8(cesta);
    if (!zamok_ || !zamok_->PatriK(qCesta))
        zamok_ = std::make_unique<TZamokDatabazy>(qCesta);
    zamok_->Zamkni();
}

bool TMainForm::otazkaPouzivanaDatabaza(const TZamokDatabazy& zamok) {
    const QString text =
        ktoDrziDatabazu(zamok.Drzitel()) +
        QStringLiteral("\n\nAk ju otvoríte aj tu, neskoršie uloženie môže prepísať zmeny toho druhého.");
    const QStringList tlacidla = {QStringLiteral("&Otvoriť aj tak"), QStringLiteral("&Zrušiť")};
    return dialogy_.Volba(this, QStringLiteral("Databáza sa používa"), text, TIkonaSpravy::Varovanie, tlacidla, 1, 1) ==
           0;
}

bool TMainForm::DatabazaUlozitItemClick() {
    if (!Databaza_ || Databaza_->Ulozena)
        return true;
    // A database that has never had a file gets one through the save-as
    // dialog, also when the program itself asks for the save: a user who
    // answered Yes must not lose the database silently.
    if (Databaza_->NazovSuboru.empty())
        return DatabazaUlozitAkoItemClick();
    return ulozDoVlastnehoSuboru(CestaSuboru(*Databaza_));
}

bool TMainForm::DatabazaUlozitAkoItemClick() {
    if (!Databaza_)
        return false;
    const std::optional<QString> volba =
        dialogy_.VyberSubor(this, TDruhSuborovehoDialogu::Ulozit, priecinokDialogov(), filterDatabazy);
    if (!volba)
        return false;
    const std::string cesta = DoplnPriponu(Utf8(*volba), ".dat");
    if (QFileInfo::exists(ZUtf8(cesta)) &&
        dialogy_.Sprava(this, nadpis, QStringLiteral("Prajete si nahradiť existujúci súbor?"), TIkonaSpravy::Informacia,
                        TTlacidlaSpravy::AnoNie) != TOdpovedSpravy::Ano)
        return false;
    // Replacing a file of its own name is still a save over what someone
    // else may have written there.
    if (!Databaza_->NazovSuboru.empty() && JeTenIstySubor(cesta, CestaSuboru(*Databaza_)))
        return ulozDoVlastnehoSuboru(cesta);
    return ulozDo(cesta);
}

void TMainForm::DatabazaNovaItemClick() {
    if (!otazkaPredZatvorenim())
        return;
    const std::optional<QString> nazov = dialogy_.ZadajText(
        this, QStringLiteral("Názov databázy"), QStringLiteral("Zadajte prosím názov pre novú databázu:"), QString());
    // Cancel ends the command without a word: nobody typed a short name.
    if (!nazov)
        return;
    if (PocetZnakov(Utf8(*nazov)) < 3) {
        dialogy_.Sprava(this, nadpis, QStringLiteral("Názov databázy musí mať minimálne 3 znaky!"),
                        TIkonaSpravy::Varovanie, TTlacidlaSpravy::Ok);
        return;
    }
    Databaza_.reset();
    zamok_.reset();
    zaklad_.reset();
    JedlaListBox->VymazPolozky();
    PotravinyListBox->VymazPolozky();
    KategorieJedalComboBox->Vycisti();
    KategoriePotravinComboBox->Vycisti();
    Databaza_ = std::make_unique<TDatabaza>(NastaveniaForm->VypisxCheckBox->isChecked(),
                                            NastaveniaForm->VypisMnozstvoCheckBox->isChecked(),
                                            NastaveniaForm->AutoPotravinyCheckBox->isChecked(), Utf8(*nazov));
    uvolniPrepinace();
    SkryOkna();
    SpristupniInterface(QStringLiteral("neuložené"), *nazov,
                        QStringLiteral("veľkosť: ") + ZUtf8(VelkostDatabazy(*Databaza_)),
                        QStringLiteral("jedlá: 0, potraviny: 0"));
}

void TMainForm::DatabazaOtvoritItemClick() {
    if (!otazkaPredZatvorenim())
        return;
    const std::optional<QString> volba =
        dialogy_.VyberSubor(this, TDruhSuborovehoDialogu::Otvorit, priecinokDialogov(), filterDatabazy);
    if (!volba)
        return;
    otvorSuborPoDialogu(DoplnPriponu(Utf8(*volba), ".dat"));
}

void TMainForm::OtvorSubor(const QString& cesta) {
    if (!otazkaPredZatvorenim())
        return;
    otvorSuborPoDialogu(DoplnPriponu(Utf8(cesta), ".dat"));
}

void TMainForm::otvorSuborPoDialogu(const std::string& cesta) {
    const QString qCesta = ZUtf8(cesta);
    if (!QFileInfo::exists(qCesta)) {
        dialogy_.Sprava(this, nadpis, QStringLiteral("Pokúšate sa otvoriť neexistujúci súbor!"), TIkonaSpravy::Chyba,
                        TTlacidlaSpravy::Ok);
        return;
    }
    // The database open now keeps its lock until the new one is read; a
    // file it already holds the lock of needs no second one.
    std::unique_ptr<TZamokDatabazy> novyZamok;
    if (!zamok_ || !zamok_->JeZamknuty() || !zamok_->PatriK(qCesta)) {
        novyZamok = std::make_unique<TZamokDatabazy>(qCesta);
        if (novyZamok->Zamkni() == TZamokDatabazy::TVysledok::DrziInyProgram && !otazkaPouzivanaDatabaza(*novyZamok))
            return;
    }
    const bool novyObjekt = !Databaza_;
    if (novyObjekt)
        Databaza_ = std::make_unique<TDatabaza>(NastaveniaForm->VypisxCheckBox->isChecked(),
                                                NastaveniaForm->VypisMnozstvoCheckBox->isChecked(),
                                                NastaveniaForm->AutoPotravinyCheckBox->isChecked(), "názov");
    bool precitana = false;
    TNenacitaneZaznamy nenacitane;
    try {
        precitana = NacitajZoSuboru(*Databaza_, cesta, &nenacitane);
    } catch (const TChybaOtvoreniaSuboru& chyba) {
        // Nothing was read and nothing changed: an open database stays open
        // as it was, and an object made for this file goes again.
        if (novyObjekt)
            Databaza_.reset();
        // Laid out like the message of a failed save: what, then where and why.
        dialogy_.Sprava(this, nadpis,
                        QStringLiteral("Súbor s databázou sa nepodarilo otvoriť na čítanie!\n\nSúbor: %1\nDôvod: %2")
                            .arg(qCesta, ZUtf8(chyba.Dovod())),
                        TIkonaSpravy::Chyba, TTlacidlaSpravy::Ok);
        return;
    }
    if (!precitana) {
        ZablokujInterface();
        Databaza_.reset();
        zamok_.reset();
        dialogy_.Sprava(this, nadpis,
                        QStringLiteral("Nastala chyba pri čítaní databázy zo súboru: otvorený súbor buď nemá správny "
                                       "formát alebo nie je platný súbor databázy Zelvora!"),
                        TIkonaSpravy::Chyba, TTlacidlaSpravy::Ok);
        return;
    }
    if (novyZamok)
        zamok_ = std::move(novyZamok);
    zapamatajZaklad();
    naposledy_->Pridaj(cesta);
    ukazPrecitanu();
    // Told over the database as it opened, before anything can be saved.
    if (nenacitane.Pocet > 0)
        dialogy_.Sprava(this, QStringLiteral("Otvoriť databázu"), ZUtf8(SpravaONenacitanychZaznamoch(nenacitane)),
                        TIkonaSpravy::Varovanie, TTlacidlaSpravy::Ok);
    OznamPoskodeneDoplnky(dialogy_, this, *Databaza_);
    konfliktyOdlozene_ = false;
    skontrolujKonfliktneKopie();
}

void TMainForm::ukazPrecitanu() {
    uvolniPrepinace();
    SpristupniInterface(
        ZUtf8(Databaza_->NazovSuboru) + (Databaza_->Ulozena ? QString() : QStringLiteral("*")), ZUtf8(Databaza_->Nazov),
        QStringLiteral("veľkosť: ") + ZUtf8(VelkostDatabazy(*Databaza_)),
        QStringLiteral("jedlá: %1, potraviny: %2").arg(Databaza_->PocetJedal()).arg(Databaza_->PocetPotravin()));
    SkryOkna();
    Vypis(TDruhZaznamu::Jedla);
    Vypis(TDruhZaznamu::Potraviny);
    VypisKategorie(TDruhZaznamu::Jedla);
    VypisKategorie(TDruhZaznamu::Potraviny);
    ObnovSpatZnova();
    sledujSubor();
}

void TMainForm::DatabazaZatvoritItemClick() {
    if (!Databaza_)
        return;
    if (!otazkaPredZatvorenim())
        return;
    ZablokujInterface();
    Databaza_.reset();
    zamok_.reset();
    zaklad_.reset();
}

void TMainForm::DatabazaKoniecItemClick() {
    close();
}

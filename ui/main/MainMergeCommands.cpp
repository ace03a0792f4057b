// Merging the open database with another state of its file: what another
// computer saved over it meanwhile, and a copy a sync program set aside.

#include "core/database.h"
#include "exchange/database_compare.h"
#include "exchange/database_import.h"
#include "exchange/database_merge.h"
#include "exchange/exchange_texts.h"
#include "storage/database_file.h"
#include "storage/merge_base.h"
#include "storage/paths.h"
#include "ui/exchange/PorovnanieUnit.h"
#include "ui/main/MainUnit.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/text_conversion.h"

#include <QFileInfo>

// Any base kept for an earlier file is dropped first, so a database without a file name or file
// stamp leaves none; only then is a new base taken from the file's path and stamp.
void TMainForm::zapamatajZaklad() {
    zaklad_.reset();
    if (Databaza_ && Databaza_->OdtlacokSuboru && !Databaza_->NazovSuboru.empty())
        zaklad_ = TZakladZlucenia::Zapamataj(CestaSuboru(*Databaza_), *Databaza_->OdtlacokSuboru);
}

// Reads the file at cesta into a new database, plans a merge of it with the open one against
// zaklad, and lets the user settle any conflicts before Zluc applies the plan. It returns false,
// with the open database untouched, when the file cannot be read or the comparison window is
// cancelled. On success it fills oznamenie, sets ocakavany to the read file's stamp and makes the
// read database the new zaklad. Databaza_ must be set, as it is used without a check.
bool TMainForm::zlucSoSuborom(const std::string& cesta, std::unique_ptr<TDatabaza>& zaklad,
                              std::optional<TOdtlacokSuboru>& ocakavany, QString& oznamenie) {
    auto ich = std::make_unique<TDatabaza>(false, false, false, std::string());
    bool precitana = false;
    // This reason stands when NacitajZoSuboru returns false without throwing; a
    // TChybaOtvoreniaSuboru puts its own reason in its place.
    QString dovod = QStringLiteral("súbor nie je platný súbor databázy Zelvora, alebo je poškodený");
    try {
        precitana = NacitajZoSuboru(*ich, cesta);
    } catch (const TChybaOtvoreniaSuboru& chyba) {
        dovod = ZUtf8(chyba.Dovod());
    }
    if (!precitana) {
        dialogy_.Sprava(this, QStringLiteral("Zelvora"),
                        QStringLiteral("Zmeny z iného počítača sa nepodarilo načítať, databáza nebola uložená.\n\n"
                                       "Súbor: %1\nDôvod: %2")
                            .arg(ZUtf8(cesta), dovod),
                        TIkonaSpravy::Chyba, TTlacidlaSpravy::Ok);
        return false;
    }
    const TPlanZlucenia plan = NaplanujZlucenie(zaklad.get(), *Databaza_, *ich);
    std::vector<bool> ichPotraviny, ichJedla;
    // Without conflicts both choice vectors stay empty and reach Zluc as they are.
    if (plan.MaKonflikty()) {
        TPorovnanieForm okno(this, TPorovnanieForm::TDruh::IneZmeny, plan.KonfliktyPotravin, plan.KonfliktyJedal);
        if (okno.exec() != QDialog::Accepted)
            return false;
        ichPotraviny = okno.VziatPotraviny();
        ichJedla = okno.VziatJedla();
    }
    const TPrevzatie prevzatie =
        Zluc(*Databaza_, zaklad.get(), *ich, plan, ichPotraviny, ichJedla, PopisZluceniaSInymPocitacom);
    ObnovPoZmene();
    oznamenie = ZUtf8(SpravaOZluceni(false, prevzatie.Potraviny, prevzatie.Jedla));
    // The stamp is read here, before the move below leaves ich empty.
    ocakavany = ich->OdtlacokSuboru;
    // The open database holds theirs now: a writer after them is merged
    // against what they saved.
    zaklad = std::move(ich);
    return true;
}

// The copy is read, compared with the open database, and only the differences the user ticks are
// taken over. It returns false on a read error or a cancelled window, and true when nothing
// differs or the differences were taken.
bool TMainForm::porovnajAZlucSKopiou(const std::string& cestaKopie) {
    if (!Databaza_)
        return false;
    std::string chyba;
    std::unique_ptr<TDatabaza> kopia = PrecitajInuDatabazu(cestaKopie, chyba);
    if (!kopia) {
        chybaImportu(ZUtf8(chyba));
        return false;
    }
    // A sync program sets aside the database's file alone: the copy's
    // pictures are those of the database's folder.
    if (!QFileInfo(ZUtf8(kopia->KorenovyAdresarObrazkov)).isDir())
        kopia->KorenovyAdresarObrazkov = Databaza_->KorenovyAdresarObrazkov;
    const TPorovnanieDatabaz porovnanie = PorovnajDatabazy(*Databaza_, *kopia);
    if (porovnanie.Prazdne()) {
        UkazOznamenie(QStringLiteral("Kópia sa od databázy nelíši."));
        return true;
    }
    TPorovnanieForm okno(this, TPorovnanieForm::TDruh::Kopia, porovnanie.Potraviny, porovnanie.Jedla);
    if (okno.exec() != QDialog::Accepted)
        return false;
    // The braces end the change group before the window is refreshed and the notice is shown.
    TPrevzatie prevzatie;
    {
        TDatabaza::TSkupinaZmien skupina(*Databaza_, std::string(PopisZluceniaSKopiou));
        prevzatie = PrevezmiRozdiely(*Databaza_, *kopia, Vybrane(porovnanie.Potraviny, okno.VziatPotraviny()),
                                     Vybrane(porovnanie.Jedla, okno.VziatJedla()));
    }
    ObnovPoZmene();
    UkazOznamenie(ZUtf8(SpravaOZluceni(true, prevzatie.Potraviny, prevzatie.Jedla)));
    return true;
}

#include "exchange/database_import.h"

#include "core/database.h"
#include "core/folding.h"
#include "exchange/exchange_texts.h"
#include "exchange/import_file.h"
#include "storage/database_reader.h"
#include "storage/paths.h"
#include "storage/picture_folder.h"

#include <sys/stat.h>

namespace {

// The picture of an imported record in our picture folder; empty when it
// has none or it could not be copied.
std::string skopirujObrazok(const TDatabaza& nasa, const TDatabaza& ina, std::string_view obrazok,
                            TImportZDatabazy& import) {
    if (obrazok.empty())
        return {};
    const std::string zdroj = CestaKObrazku(ina, std::string(obrazok));
    struct stat udaje {};
    if (ina.KorenovyAdresarObrazkov.empty() || nasa.KorenovyAdresarObrazkov.empty() ||
        ::stat(zdroj.c_str(), &udaje) != 0 || !S_ISREG(udaje.st_mode)) {
        ++import.VynechaneObrazky;
        return {};
    }
    const TKopiaObrazka kopia = SkopirujDoPriecinkaObrazkov(nasa.KorenovyAdresarObrazkov, zdroj);
    if (kopia.Chyba != 0) {
        ++import.VynechaneObrazky;
        return {};
    }
    return kopia.Nazov;
}

void importujPotravinu(TDatabaza& nasa, const TDatabaza& ina, const TPotravina& p, const TVyberImportu& vyber,
                       TImportZDatabazy& import) {
    TPotravina* nasa_ = nasa.NajdiPotravinu(p.SkladanyNazov());
    if (nasa_ && !vyber.Nahradit) {
        ++import.Ponechane;
        return;
    }
    const std::string obrazok = skopirujObrazok(nasa, ina, p.Obrazok, import);
    int32_t mnozstvo = 0;
    std::string jednotka(p.JednotkaMn);
    if (vyber.SMnozstvami) {
        mnozstvo = p.Mnozstvo;
    } else if (nasa_) {
        // The stock is ours: a replaced food keeps what we have of it.
        mnozstvo = nasa_->Mnozstvo;
        jednotka = nasa_->JednotkaMn;
    }
    if (nasa_) {
        nasa.UpravPotravinu(*nasa_, std::string(p.Nazov), std::string(p.Kategoria), mnozstvo, jednotka, obrazok);
        ++import.NahradenePotraviny;
    } else if (nasa.PridajPotravinu(std::string(p.Nazov), std::string(p.Kategoria), mnozstvo, jednotka, obrazok)) {
        ++import.PridanePotraviny;
    }
}

// True when the meal came in, added or replacing ours.
bool importujJedlo(TDatabaza& nasa, const TDatabaza& ina, const TJedlo& j, const TVyberImportu& vyber,
                   TImportZDatabazy& import) {
    TJedlo* nase = nasa.NajdiJedlo(j.SkladanyNazov());
    if (nase && !vyber.Nahradit) {
        ++import.Ponechane;
        return false;
    }
    const std::string obrazok = skopirujObrazok(nasa, ina, j.Obrazok, import);
    const std::string potraviny = j.PotravinyAkoText();
    bool ulozene;
    if (nase) {
        ulozene = nasa.UpravJedlo(*nase, std::string(j.Nazov), std::string(j.Kategoria), potraviny, obrazok);
        import.NahradeneJedla += ulozene;
    } else {
        ulozene = nasa.PridajJedlo(std::string(j.Nazov), std::string(j.Kategoria), potraviny, obrazok, false);
        import.PridaneJedla += ulozene;
    }
    if (!ulozene)
        return false;
    if (TJedlo* nove = nasa.NajdiJedlo(j.SkladanyNazov()))
        nasa.UpravRecept(*nove, j.Porcie, j.Postup);
    return true;
}

void pridajPotrebne(TDatabaza& nasa, const TDatabaza& ina, const TJedlo& j, TImportZDatabazy& import) {
    std::string skladany;
    for (const TPotravina* i = j.Potraviny; i; i = i->Dalsi) {
        const std::string_view kluc = SkladanyNazovPolozky(*i, skladany);
        if (nasa.NajdiPotravinu(kluc))
            continue;
        const TPotravina* jeho = ina.NajdiPotravinu(kluc);
        const std::string kategoria = jeho ? std::string(jeho->Kategoria) : std::string();
        const std::string jednotka = jeho ? std::string(jeho->JednotkaMn) : std::string(i->JednotkaMn);
        if (nasa.PridajPotravinu(std::string(i->Nazov), kategoria, 0, jednotka, std::string()))
            ++import.PridanePotraviny;
    }
}

} // namespace

TImportZDatabazy ImportujZDatabazy(TDatabaza& nasa, const TDatabaza& ina, const TVyberImportu& vyber) {
    TImportZDatabazy import;
    // The option decides here which ingredients become foods, not the
    // database's own setting for meals added in the editor.
    const bool autoPotraviny = nasa.AutoPotraviny;
    nasa.AutoPotraviny = false;
    {
        TDatabaza::TSkupinaZmien skupina(nasa, PopisImportuZDatabazy(ina.Nazov));
        for (const TPotravina* p : vyber.Potraviny)
            importujPotravinu(nasa, ina, *p, vyber, import);
        for (const TJedlo* j : vyber.Jedla)
            if (importujJedlo(nasa, ina, *j, vyber, import) && vyber.PridatPotrebne)
                pridajPotrebne(nasa, ina, *j, import);
    }
    nasa.AutoPotraviny = autoPotraviny;
    return import;
}

std::unique_ptr<TDatabaza> PrecitajInuDatabazu(const std::string& cesta, std::string& chyba) {
    TSuborNaImport subor = PrecitajSuborNaImport(cesta);
    if (!subor.Chyba.empty()) {
        chyba = subor.Chyba;
        return nullptr;
    }
    auto ina = std::make_unique<TDatabaza>(false, false, false, std::string());
    if (!NacitajZBajtov(*ina, std::move(subor.Obsah))) {
        chyba = "Súbor nie je platný súbor databázy Zelvora, alebo je poškodený.";
        return nullptr;
    }
    NastavSubor(*ina, cesta);
    return ina;
}

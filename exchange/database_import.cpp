/*
 * Takes chosen foods and meals of another database into ours, and reads such a database from a
 * file. ImportujZDatabazy switches our AutoPotraviny off, opens one TSkupinaZmien for the whole
 * import, hands each chosen food to importujPotravinu and each chosen meal to importujJedlo and,
 * when asked, to pridajPotrebne, then restores the setting. All counts gather in one
 * TImportZDatabazy, and records of both databases are matched by SkladanyNazov.
 */
#include "exchange/database_import.h"

#include "core/database.h"
#include "core/folding.h"
#include "exchange/exchange_texts.h"
#include "exchange/import_file.h"
#include "exchange/record_transfer.h"
#include "storage/database_reader.h"
#include "storage/paths.h"

namespace {

void importujPotravinu(TDatabaza& nasa, const TDatabaza& ina, const TPotravina& p, const TVyberImportu& vyber,
                       TImportZDatabazy& import) {
    // A food of ours under the same SkladanyNazov is either kept and counted in Ponechane
    // (Nahradit off) or rewritten below with the other's fields.
    TPotravina* nasa_ = nasa.NajdiPotravinu(p.SkladanyNazov());
    if (nasa_ && !vyber.Nahradit) {
        ++import.Ponechane;
        return;
    }
    const std::string obrazok = PrevezmiObrazok(nasa, ina, p.Obrazok, import.VynechaneObrazky);
    // Example: the other has 2 l of a food. With SMnozstvami it comes as 2 l; without it, a new
    // food comes as 0 l, and one replacing our 5 ks keeps 5 ks.
    int32_t mnozstvo = 0;
    std::string jednotka(p.JednotkaMn);
    if (vyber.SMnozstvami) {
        mnozstvo = p.Mnozstvo;
    } else if (nasa_) {
        // The stock is ours: a replaced food keeps what we have of it.
        mnozstvo = nasa_->Mnozstvo;
        jednotka = nasa_->JednotkaMn;
    }
    // UpravPotravinu rewrites ours with the other's name as written and its category; an add that
    // PridajPotravinu refuses is not counted.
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
    // Looked up before PrevezmiJedlo stores anything, so the count below can tell an added meal
    // from a replaced one.
    TJedlo* nase = nasa.NajdiJedlo(j.SkladanyNazov());
    if (nase && !vyber.Nahradit) {
        ++import.Ponechane;
        return false;
    }
    std::size_t vynechane = 0;
    const bool ulozene = PrevezmiJedlo(nasa, ina, j, vynechane);
    import.VynechaneObrazky += vynechane;
    if (!ulozene)
        return false;
    ++(nase ? import.NahradeneJedla : import.PridaneJedla);
    return true;
}

// Runs over the ingredients of the other database's meal. An ingredient we already have, even one
// added earlier in this loop or by the food imports, is passed over; a new one gets quantity 0 and
// no picture.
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
    // Restored only once the change group's scope has closed.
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
    // Sets the file from the path, and with it the picture folder that pictures are copied from.
    NastavSubor(*ina, cesta);
    return ina;
}

#include "records.h"

#include "folding.h"
#include "ingredients.h"

TKategoria::TKategoria(std::string nazov) : Nazov(std::move(nazov)), skladany_(BezDiakritiky(Nazov)) {}

TPotravina::TPotravina(std::string nazov, std::string kategoria, int32_t mnozstvo, std::string jednotka,
                       std::string obrazok)
    : Nazov(std::move(nazov)), Kategoria(std::move(kategoria)), Mnozstvo(mnozstvo), JednotkaMn(std::move(jednotka)),
      Obrazok(std::move(obrazok)), skladany_(BezDiakritiky(Nazov)) {}

TJedlo::TJedlo(std::string nazov, std::string kategoria, const std::string& potravinyText, std::string obrazok)
    : Nazov(std::move(nazov)), Kategoria(std::move(kategoria)), Potraviny(NacitajZoznamPotravin(potravinyText)),
      Obrazok(std::move(obrazok)), skladany_(BezDiakritiky(Nazov)) {}

TJedlo::~TJedlo() {
    UvolniPotraviny();
}

TPotravina* TJedlo::NacitajPotravinyJedla(const std::string& potravinyText) const {
    return NacitajZoznamPotravin(potravinyText);
}

std::string TJedlo::PotravinyAkoText() const {
    return ZoznamPotravinAkoText(Potraviny);
}

size_t TJedlo::DlzkaPotravinyAkoText() const {
    return DlzkaZoznamuPotravinAkoText(Potraviny);
}

void TJedlo::UvolniPotraviny() {
    UvolniZoznamPotravin(Potraviny);
    Potraviny = nullptr;
}

bool TJedlo::ObsahujePotravinu(const std::string& nazov) const {
    const std::string hladany = BezDiakritiky(nazov);
    for (const TPotravina* p = Potraviny; p; p = p->Dalsi)
        if (p->SkladanyNazov() == hladany)
            return true;
    return false;
}

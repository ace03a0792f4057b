#include "category_list.h"

#include "folding.h"

std::string ZoznamKategorii::Pridaj(const std::string& nazov) {
    auto* novy = new TKategoria(nazov);
    auto [it, vlozeny] = index_.try_emplace(std::string_view(novy->SkladanyNazov()), novy);
    if (!vlozeny) {
        delete novy;
        return it->second->Nazov;
    }
    if (it == index_.begin()) {
        novy->Dalsi = prva_;
        prva_ = novy;
    } else {
        TKategoria* predosly = std::prev(it)->second;
        novy->Dalsi = predosly->Dalsi;
        predosly->Dalsi = novy;
    }
    return {};
}

TKategoria* ZoznamKategorii::NajdiPresne(const std::string& nazov) const {
    if (nazov.empty())
        return nullptr;
    auto it = index_.find(BezDiakritiky(nazov));
    return it != index_.end() && it->second->Nazov == nazov ? it->second : nullptr;
}

void ZoznamKategorii::ZapocitajPouzitie(const std::string& nazov, int zmena) {
    if (TKategoria* k = NajdiPresne(nazov))
        k->pouzitia_ += zmena;
}

void ZoznamKategorii::OdstranNepouzitu(const std::string& nazov) {
    TKategoria* k = NajdiPresne(nazov);
    if (!k || k->pouzitia_ > 0)
        return;
    auto it = index_.find(std::string_view(k->SkladanyNazov()));
    if (it == index_.begin())
        prva_ = k->Dalsi;
    else
        std::prev(it)->second->Dalsi = k->Dalsi;
    index_.erase(it);
    delete k;
}

void ZoznamKategorii::Vycisti() {
    index_.clear();
    while (prva_) {
        TKategoria* dalsi = prva_->Dalsi;
        delete prva_;
        prva_ = dalsi;
    }
}

#include "category_list.h"

#include "folding.h"

std::pair<TKategoria*, bool> ZoznamKategorii::vloz(const std::string& nazov) {
    auto* novy = new TKategoria(nazov);
    auto [it, vlozeny] = index_.try_emplace(std::string_view(novy->SkladanyNazov()), novy);
    if (!vlozeny) {
        delete novy;
        return {it->second, false};
    }
    if (it == index_.begin()) {
        novy->Dalsi = prva_;
        prva_ = novy;
    } else {
        TKategoria* predosly = std::prev(it)->second;
        novy->Dalsi = predosly->Dalsi;
        predosly->Dalsi = novy;
    }
    return {novy, true};
}

std::string ZoznamKategorii::Pridaj(const std::string& nazov) {
    const auto [uzol, novy] = vloz(nazov);
    return novy ? std::string() : uzol->Nazov;
}

TKategoria* ZoznamKategorii::NajdiPresne(const std::string& nazov) const {
    if (nazov.empty())
        return nullptr;
    auto it = index_.find(BezDiakritiky(nazov));
    return it != index_.end() && it->second->Nazov == nazov ? it->second : nullptr;
}

void ZoznamKategorii::Uvolni(const std::string& nazov) {
    TKategoria* k = NajdiPresne(nazov);
    if (k && --k->pouzitia_ <= 0)
        odstran(k);
}

void ZoznamKategorii::OdstranNepouzitu(const std::string& nazov) {
    TKategoria* k = NajdiPresne(nazov);
    if (k && k->pouzitia_ <= 0)
        odstran(k);
}

void ZoznamKategorii::odstran(TKategoria* k) {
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

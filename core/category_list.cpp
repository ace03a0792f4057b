#include "category_list.h"

#include "folding.h"

std::pair<TKategoria*, bool> ZoznamKategorii::vloz(const std::string& nazov) {
    // Nearly every record names a category that is already there: find it
    // by the folded name before making a node.
    thread_local std::string skladany;
    SkladajDo(nazov, skladany);
    if (auto it = index_.find(std::string_view(skladany)); it != index_.end())
        return {it->second, false};
    auto* novy = new TKategoria(nazov);
    auto [it, vlozeny] = index_.try_emplace(std::string_view(novy->SkladanyNazov()), novy);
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
    thread_local std::string skladany;
    SkladajDo(nazov, skladany);
    auto it = index_.find(std::string_view(skladany));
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

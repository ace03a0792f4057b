/*
 * Keeps each category list's three structures in step: the singly linked chain, the map `index_`
 * by folded name, and the hash `podlaNazvu_` by exact name. `vloz` looks a name up exactly, then
 * folded, and only then makes a node, linking it after its predecessor in `index_`. `odstran`
 * unlinks a node through the same predecessor. Nodes are deleted one at a time by `odstran`, or
 * all at once by `Vycisti`.
 */
#include "category_list.h"

#include "folding.h"

#include <memory>

// Returns the node and whether it was made now. An exact hit skips folding, which is the common
// case while a file is read.
std::pair<TKategoria*, bool> ZoznamKategorii::vloz(std::string_view nazov) {
    if (TKategoria* k = NajdiPresne(nazov))
        return {k, false};
    // A name in another form of an existing node's is found by the folded
    // name before a node is made.
    thread_local std::string skladany;
    SkladajDo(nazov, skladany);
    if (auto it = index_.find(std::string_view(skladany)); it != index_.end())
        return {it->second, false};
    auto uzol = std::make_unique<TKategoria>(std::string(nazov));
    TKategoria* novy = uzol.get();
    // The key is a view of the new node's own folded name, so the entry must go before the node
    // does.
    auto [it, vlozeny] = index_.try_emplace(std::string_view(novy->SkladanyNazov()), novy);
    try {
        podlaNazvu_.emplace(std::string_view(novy->Nazov), novy);
    } catch (...) {
        index_.erase(it);
        throw;
    }
    // The list owns the node only from here, once both indexes hold it.
    uzol.release();
    // A node with no predecessor in folded order becomes the head; any other node follows its
    // predecessor in the chain.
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

std::string ZoznamKategorii::Pridaj(std::string_view nazov) {
    const auto [uzol, novy] = vloz(nazov);
    return novy ? std::string() : uzol->Nazov;
}

TKategoria* ZoznamKategorii::NajdiPresne(std::string_view nazov) const {
    if (nazov.empty())
        return nullptr;
    const auto it = podlaNazvu_.find(nazov);
    return it != podlaNazvu_.end() ? it->second : nullptr;
}

void ZoznamKategorii::Uvolni(std::string_view nazov) {
    TKategoria* k = NajdiPresne(nazov);
    // The count drops with each record that gives the name up; the node goes at 0.
    if (k && --k->pouzitia_ <= 0)
        odstran(k);
}

void ZoznamKategorii::OdstranNepouzitu(std::string_view nazov) {
    TKategoria* k = NajdiPresne(nazov);
    if (k && k->pouzitia_ <= 0)
        odstran(k);
}

void ZoznamKategorii::odstran(TKategoria* k) {
    auto it = index_.find(std::string_view(k->SkladanyNazov()));
    // The predecessor is read from the map before the node's entry is erased.
    if (it == index_.begin())
        prva_ = k->Dalsi;
    else
        std::prev(it)->second->Dalsi = k->Dalsi;
    index_.erase(it);
    podlaNazvu_.erase(std::string_view(k->Nazov));
    delete k;
}

void ZoznamKategorii::Vycisti() {
    // The indexes are emptied first because their keys are views into the nodes deleted below.
    index_.clear();
    podlaNazvu_.clear();
    while (prva_) {
        TKategoria* dalsi = prva_->Dalsi;
        delete prva_;
        prva_ = dalsi;
    }
}

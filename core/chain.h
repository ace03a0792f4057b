#pragma once

#include "name_index.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>

// A doubly linked chain of records sorted by folded name, with indexes from
// folded name to record. The index keys are views of the records' own folded
// names, which never change and never move while the record lives.
template <typename T> class Retazec {
public:
    Retazec() = default;
    Retazec(const Retazec&) = delete;
    Retazec& operator=(const Retazec&) = delete;
    ~Retazec() { Vycisti(); }

    T* Prvy() const { return prvy_; }
    T* Posledny() const { return posledny_; }
    int32_t Pocet() const { return pocet_; }

    T* Najdi(std::string_view skladany) const { return mena_.Najdi(skladany); }

    // Links the record in before the first record whose folded name is not
    // smaller. Takes ownership on success; on a duplicate the caller keeps it.
    bool Vloz(T* zaznam) {
        const std::string_view kluc = zaznam->SkladanyNazov();
        if (mena_.Najdi(kluc))
            return false;
        mena_.Vloz(zaznam);
        typename Index::iterator it;
        try {
            // A file holds its records in chain order, so while one is read
            // each record goes after the last: placed there at once, without
            // a search from the root.
            if (!index_.empty() && std::prev(index_.end())->first < kluc)
                it = index_.emplace_hint(index_.end(), kluc, zaznam);
            else
                it = index_.emplace(kluc, zaznam).first;
        } catch (...) {
            mena_.Odstran(zaznam);
            throw;
        }
        auto nasledujuci = std::next(it);
        if (nasledujuci == index_.end()) {
            zaznam->Predosly = posledny_;
            if (posledny_)
                posledny_->Dalsi = zaznam;
            else
                prvy_ = zaznam;
            posledny_ = zaznam;
        } else {
            T* za = nasledujuci->second;
            zaznam->Dalsi = za;
            zaznam->Predosly = za->Predosly;
            if (za->Predosly)
                za->Predosly->Dalsi = zaznam;
            else
                prvy_ = zaznam;
            za->Predosly = zaznam;
        }
        ++pocet_;
        return true;
    }

    // Unlinks the record and hands it back to the caller to free.
    T* Vyber(T* zaznam) {
        index_.erase(std::string_view(zaznam->SkladanyNazov()));
        mena_.Odstran(zaznam);
        if (zaznam->Predosly)
            zaznam->Predosly->Dalsi = zaznam->Dalsi;
        else
            prvy_ = zaznam->Dalsi;
        if (zaznam->Dalsi)
            zaznam->Dalsi->Predosly = zaznam->Predosly;
        else
            posledny_ = zaznam->Predosly;
        zaznam->Predosly = zaznam->Dalsi = nullptr;
        --pocet_;
        return zaznam;
    }

    // The n-th visible record in list order, counted from 0.
    T* Zobrazeny(int32_t n, bool vzostupne) const {
        if (n < 0)
            return nullptr;
        for (T* z = vzostupne ? prvy_ : posledny_; z; z = vzostupne ? z->Dalsi : z->Predosly) {
            if (!z->Zobrazit)
                continue;
            if (n == 0)
                return z;
            --n;
        }
        return nullptr;
    }

    // Frees every record in a loop: no recursion, whatever the length.
    void Vycisti() {
        index_.clear();
        mena_.Vycisti();
        while (prvy_) {
            T* dalsi = prvy_->Dalsi;
            delete prvy_;
            prvy_ = dalsi;
        }
        posledny_ = nullptr;
        pocet_ = 0;
    }

private:
    T* prvy_ = nullptr;
    T* posledny_ = nullptr;
    int32_t pocet_ = 0;
    // The tree keeps the order for linking a record in; lookups by name go to
    // the hash table.
    using Index = std::map<std::string_view, T*, std::less<>>;
    Index index_;
    TIndexMien<T> mena_;
};

// The next record in list order.
template <typename T> T* DalsiVPoradi(const T* z, bool vzostupne) {
    return vzostupne ? z->Dalsi : z->Predosly;
}

#pragma once

#include "name_index.h"

#include <cstdint>
#include <functional>
#include <map>
#include <span>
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
    // Room in the index for this many more records.
    void Rezervuj(int32_t dalsich) { mena_.Rezervuj(static_cast<size_t>(pocet_) + static_cast<size_t>(dalsich)); }
    void NajdiViacero(std::span<const std::string_view> skladane, std::span<T*> zaznamy) const {
        mena_.NajdiViacero(skladane, zaznamy);
    }

    // Links the record in before the first record whose folded name is not
    // smaller. Takes ownership on success; on a duplicate the caller keeps it.
    bool Vloz(T* zaznam) {
        const std::string_view kluc = zaznam->SkladanyNazov();
        if (!mena_.Vloz(zaznam))
            return false;
        // The record to link the new one before; none when it goes last.
        T* za = nullptr;
        try {
            if (posledny_ && !(posledny_->SkladanyNazov() < kluc)) {
                pripravPoradie();
                const auto it = index_.emplace(kluc, zaznam).first;
                za = std::next(it)->second;
            } else if (poradie_) {
                index_.emplace_hint(index_.end(), kluc, zaznam);
            }
        } catch (...) {
            mena_.Odstran(zaznam);
            throw;
        }
        if (!za) {
            zaznam->Predosly = posledny_;
            if (posledny_)
                posledny_->Dalsi = zaznam;
            else
                prvy_ = zaznam;
            posledny_ = zaznam;
        } else {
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
        if (poradie_)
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

    // Frees every record in a loop: no recursion, whatever the length.
    void Vycisti() {
        index_.clear();
        poradie_ = false;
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
    // The order tree, built from the chain the first time a record goes
    // anywhere but last, and kept from then on.
    void pripravPoradie() {
        if (poradie_)
            return;
        Index index;
        for (T* z = prvy_; z; z = z->Dalsi)
            index.emplace_hint(index.end(), z->SkladanyNazov(), z);
        index_.swap(index);
        poradie_ = true;
    }

    T* prvy_ = nullptr;
    T* posledny_ = nullptr;
    int32_t pocet_ = 0;
    // The tree finds where a record goes in the middle of the chain; lookups
    // by name go to the hash table. A file holds its records in chain order
    // and each is linked in last, which needs no tree: a database read from a
    // file and added to at its end never builds one.
    using Index = std::map<std::string_view, T*, std::less<>>;
    Index index_;
    bool poradie_ = false;
    TIndexMien<T> mena_;
};

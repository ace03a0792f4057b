#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

// The visible records of a chain in list order: A-Z from the first record,
// Z-A from the last. The list boxes show exactly these, one item each, so the
// n-th record of the walk is the record behind the list's n-th item.
//
// The record the walk stands on may leave the chain before the walk moves
// on, as the next one is read when the walk reaches a record; no other change
// of the chain may happen during the walk. The direction is a pointer to the
// link to follow, so the walk takes no branch on it.
template <typename T> class TZobrazeneZaznamy {
public:
    class iterator {
    public:
        using value_type = T*;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        iterator(T* z, T* T::*krok) : krok_(krok) { stoj(z); }

        T* operator*() const { return z_; }
        iterator& operator++() {
            stoj(dalsi_);
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const iterator& it, std::default_sentinel_t) { return !it.z_; }

    private:
        // Stops at the first visible record from `z` on.
        void stoj(T* z) {
            while (z && !z->Zobrazit)
                z = z->*krok_;
            z_ = z;
            dalsi_ = z ? z->*krok_ : nullptr;
        }

        T* z_ = nullptr;
        T* dalsi_ = nullptr;
        T* T::*krok_ = nullptr;
    };

    TZobrazeneZaznamy(T* prvy, T* posledny, bool vzostupne)
        : zaciatok_(vzostupne ? prvy : posledny), krok_(vzostupne ? &T::Dalsi : &T::Predosly) {}

    iterator begin() const { return {zaciatok_, krok_}; }
    std::default_sentinel_t end() const { return {}; }

private:
    T* zaciatok_;
    T* T::*krok_;
};

// Hands the visible records whose flag is set to `urob`, in list order: flag
// i stands for the i-th visible record, as a list box's selection does for
// its items. Each is handed while the walk stands on it, so `urob` may take
// it out of the chain.
template <typename T, typename Urob>
void PreVybrane(TZobrazeneZaznamy<T> zobrazene, const std::vector<bool>& vyber, Urob urob) {
    std::size_t i = 0;
    for (T* z : zobrazene) {
        if (i == vyber.size())
            break;
        if (vyber[i++])
            urob(z);
    }
}

// The visible records whose flag is set, in list order.
template <typename T> std::vector<T*> VybraneZaznamy(TZobrazeneZaznamy<T> zobrazene, const std::vector<bool>& vyber) {
    std::vector<T*> vybrane;
    PreVybrane(zobrazene, vyber, [&vybrane](T* z) { vybrane.push_back(z); });
    return vybrane;
}

#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

// The visible records of a chain in list order: A-Z from the first record,
// Z-A from the last. The list boxes show exactly these, one item each, so the
// n-th record of the walk is the record behind the list's n-th item.
//
// The chain must not change during the walk. The direction is a pointer to
// the link to follow, so the walk takes no branch on it.
template <typename T> class TZobrazeneZaznamy {
public:
    class iterator {
    public:
        using value_type = T*;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        iterator(T* z, T* T::*krok) : krok_(krok) { z_ = prvyZobrazeny(z); }

        T* operator*() const { return z_; }
        iterator& operator++() {
            z_ = prvyZobrazeny(z_->*krok_);
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const iterator& it, std::default_sentinel_t) { return !it.z_; }

    private:
        T* prvyZobrazeny(T* z) const {
            while (z && !z->Zobrazit)
                z = z->*krok_;
            return z;
        }

        T* z_ = nullptr;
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

// The visible records whose flag is set, in list order: flag i stands for the
// i-th visible record, as a list box's selection does for its items.
template <typename T> std::vector<T*> VybraneZaznamy(TZobrazeneZaznamy<T> zobrazene, const std::vector<bool>& vyber) {
    std::vector<T*> vybrane;
    std::size_t i = 0;
    for (T* z : zobrazene) {
        if (i == vyber.size())
            break;
        if (vyber[i++])
            vybrane.push_back(z);
    }
    return vybrane;
}

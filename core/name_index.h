#pragma once

#include "huge_pages.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

// Records by folded name, in an open-addressing hash table: a lookup costs one
// probe or two where a search tree walks some seventeen nodes at 100,000
// records, and every fill of the meal list looks up each ingredient of every
// meal. The table holds pointers only; the keys are the records' own folded
// names (T::SkladanyNazov()), which never change while a record is indexed.
template <typename T> class TIndexMien {
public:
    T* Najdi(std::string_view skladany) const { return najdi(skladany, hash(skladany)); }

    // Looks up several folded names, each as Najdi does. One lookup waits on
    // memory three times in a row (its slot, the record there, the record's
    // folded name); here each wait is started for a group of names before any
    // of them is taken, so the waits of the group overlap instead of adding
    // up. Every fill of the meal list looks up each meal's ingredients.
    void NajdiViacero(std::span<const std::string_view> skladane, std::span<T*> zaznamy) const {
        constexpr size_t Skupina = 16;
        if (sloty_.empty()) {
            std::fill(zaznamy.begin(), zaznamy.end(), nullptr);
            return;
        }
        // The hashes of this group and the next; the next group's slots are
        // fetched while this group's records arrive.
        uint64_t hashe[2][Skupina];
        auto zacniSkupinu = [&](size_t zaciatok, uint64_t* h) {
            const size_t n = std::min(Skupina, skladane.size() - zaciatok);
            for (size_t i = 0; i < n; ++i) {
                h[i] = hash(skladane[zaciatok + i]);
                __builtin_prefetch(&sloty_[h[i] & maska_]);
            }
        };
        if (!skladane.empty())
            zacniSkupinu(0, hashe[0]);
        for (size_t zaciatok = 0, k = 0; zaciatok < skladane.size(); zaciatok += Skupina, k ^= 1) {
            const size_t n = std::min(Skupina, skladane.size() - zaciatok);
            const std::string_view* mena = skladane.data() + zaciatok;
            const uint64_t* h = hashe[k];
            // The record in a name's first slot is most likely the one sought.
            const T* kandidati[Skupina];
            for (size_t i = 0; i < n; ++i) {
                const TSlot& s = sloty_[h[i] & maska_];
                kandidati[i] = s.zaznam && s.hash == h[i] ? s.zaznam : nullptr;
                if (kandidati[i])
                    nacitajZaznam(kandidati[i]);
            }
            if (zaciatok + Skupina < skladane.size())
                zacniSkupinu(zaciatok + Skupina, hashe[k ^ 1]);
            for (size_t i = 0; i < n; ++i)
                if (kandidati[i])
                    __builtin_prefetch(kandidati[i]->SkladanyNazov().data());
            for (size_t i = 0; i < n; ++i)
                zaznamy[zaciatok + i] = najdi(mena[i], h[i]);
        }
    }

    // Adds the record unless one of the same folded name is there: false
    // then, and nothing changes. The name is hashed and probed once for both.
    bool Vloz(T* zaznam) {
        if ((pocet_ + 1) * 2 > sloty_.size())
            zvacsi();
        const std::string_view kluc = zaznam->SkladanyNazov();
        const uint64_t h = hash(kluc);
        size_t i = h & maska_;
        for (; sloty_[i].zaznam; i = (i + 1) & maska_)
            if (sloty_[i].hash == h && sloty_[i].zaznam->SkladanyNazov() == kluc)
                return false;
        sloty_[i] = {h, zaznam};
        ++pocet_;
        return true;
    }

    void Odstran(const T* zaznam) {
        if (sloty_.empty())
            return;
        size_t i = hash(zaznam->SkladanyNazov()) & maska_;
        while (sloty_[i].zaznam && sloty_[i].zaznam != zaznam)
            i = (i + 1) & maska_;
        if (!sloty_[i].zaznam)
            return;
        // Moves back the entries of the run after the hole that may not stay
        // behind it, so no lookup stops early at the hole.
        for (size_t j = (i + 1) & maska_; sloty_[j].zaznam; j = (j + 1) & maska_) {
            const size_t domov = sloty_[j].hash & maska_;
            if (((j - domov) & maska_) >= ((j - i) & maska_)) {
                sloty_[i] = sloty_[j];
                i = j;
            }
        }
        sloty_[i] = {};
        --pocet_;
    }

    // Room for this many records in all without growing on the way.
    void Rezervuj(size_t pocet) {
        size_t velkost = sloty_.empty() ? 16 : sloty_.size();
        while (pocet * 2 > velkost)
            velkost *= 2;
        if (velkost > sloty_.size())
            prestav(velkost);
    }

    void Vycisti() {
        sloty_.clear();
        sloty_.shrink_to_fit();
        maska_ = 0;
        pocet_ = 0;
    }

private:
    T* najdi(std::string_view skladany, uint64_t h) const {
        if (sloty_.empty())
            return nullptr;
        for (size_t i = h & maska_;; i = (i + 1) & maska_) {
            const TSlot& s = sloty_[i];
            if (!s.zaznam)
                return nullptr;
            if (s.hash == h && s.zaznam->SkladanyNazov() == skladany)
                return s.zaznam;
        }
    }

    // Starts fetching every cache line of a record.
    static void nacitajZaznam(const T* zaznam) {
        const char* z = reinterpret_cast<const char*>(zaznam);
        for (size_t k = 0; k < sizeof(T); k += 64)
            __builtin_prefetch(z + k);
        __builtin_prefetch(z + sizeof(T) - 1);
    }

    struct TSlot {
        uint64_t hash = 0;
        T* zaznam = nullptr;
    };
    // A table for 100,000 records is 4 MB, written all at once when it grows.
    using TSloty = std::vector<TSlot, TAlokatorVelkychStranok<TSlot>>;

    static uint64_t hash(std::string_view s) { return std::hash<std::string_view>{}(s); }

    void vlozDo(TSloty& sloty, TSlot slot) const {
        const size_t maska = sloty.size() - 1;
        size_t i = slot.hash & maska;
        while (sloty[i].zaznam)
            i = (i + 1) & maska;
        sloty[i] = slot;
    }

    void zvacsi() { prestav(sloty_.empty() ? 16 : sloty_.size() * 2); }

    void prestav(size_t velkost) {
        TSloty nove(velkost);
        for (const TSlot& s : sloty_)
            if (s.zaznam)
                vlozDo(nove, s);
        sloty_.swap(nove);
        maska_ = sloty_.size() - 1;
    }

    TSloty sloty_;
    size_t maska_ = 0;
    size_t pocet_ = 0;
};

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

// Records by folded name, in an open-addressing hash table: a lookup costs one
// probe or two where a search tree walks some seventeen nodes at 100,000
// records, and every fill of the meal list looks up each ingredient of every
// meal. The table holds pointers only; the keys are the records' own folded
// names (T::SkladanyNazov()), which never change while a record is indexed.
template <typename T> class TIndexMien {
public:
    T* Najdi(std::string_view skladany) const {
        if (sloty_.empty())
            return nullptr;
        const uint64_t h = hash(skladany);
        for (size_t i = h & maska_;; i = (i + 1) & maska_) {
            const TSlot& s = sloty_[i];
            if (!s.zaznam)
                return nullptr;
            if (s.hash == h && s.zaznam->SkladanyNazov() == skladany)
                return s.zaznam;
        }
    }

    // The record's folded name must not be in the index yet.
    void Vloz(T* zaznam) {
        if ((pocet_ + 1) * 2 > sloty_.size())
            zvacsi();
        vlozDo(sloty_, {hash(zaznam->SkladanyNazov()), zaznam});
        ++pocet_;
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

    void Vycisti() {
        sloty_.clear();
        sloty_.shrink_to_fit();
        maska_ = 0;
        pocet_ = 0;
    }

private:
    struct TSlot {
        uint64_t hash = 0;
        T* zaznam = nullptr;
    };

    static uint64_t hash(std::string_view s) { return std::hash<std::string_view>{}(s); }

    void vlozDo(std::vector<TSlot>& sloty, TSlot slot) const {
        const size_t maska = sloty.size() - 1;
        size_t i = slot.hash & maska;
        while (sloty[i].zaznam)
            i = (i + 1) & maska;
        sloty[i] = slot;
    }

    void zvacsi() {
        std::vector<TSlot> nove(sloty_.empty() ? 16 : sloty_.size() * 2);
        for (const TSlot& s : sloty_)
            if (s.zaznam)
                vlozDo(nove, s);
        sloty_.swap(nove);
        maska_ = sloty_.size() - 1;
    }

    std::vector<TSlot> sloty_;
    size_t maska_ = 0;
    size_t pocet_ = 0;
};

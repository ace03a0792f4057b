#pragma once

#include <cstddef>

// Memory for the records of one class: slots cut from large blocks one after
// another, so records made one after another lie one after another. A file is
// read in chain order, so a walk along a chain then reads memory in order
// instead of jumping across the whole heap, where the records of the other
// kinds and all their texts lie in between; at 100,000 records that is most of
// the cost of a search or a meal plan.
//
// A freed slot is reused by a later record of its block; a block whose every
// slot is free goes back to the system, so a closed database leaves nothing
// behind and the next one starts in order again.
//
// Once a class holds a huge page's worth of blocks (a large database being
// read), further blocks are cut eight at a time from huge pages
// (huge_pages.h), whose bytes cost far less to touch the first time; a small
// database never holds more memory than its records need.
//
// Records still own and free each other plainly: the classes route their own
// new and delete here. One thread only, as every record lives on the
// user-interface thread. No destructor, so records freed during the
// program's exit still find it.
class TBlokyZaznamov {
public:
    // Slots for objects of this size and alignment; the alignment is at
    // most that of std::max_align_t.
    constexpr TBlokyZaznamov(std::size_t velkost, std::size_t zarovnanie)
        : velkostSlotu_(zaokruhli(velkost < sizeof(void*) ? sizeof(void*) : velkost,
                                  zarovnanie < alignof(void*) ? alignof(void*) : zarovnanie)) {}
    TBlokyZaznamov(const TBlokyZaznamov&) = delete;
    TBlokyZaznamov& operator=(const TBlokyZaznamov&) = delete;

    void* Vezmi();
    // A slot from Vezmi of this object, or nullptr.
    void Vrat(void* slot) noexcept;

    std::size_t PocetPouzitych() const { return pouzite_; }
    std::size_t PocetBlokov() const { return bloky_; }

    // Blocks lie at multiples of their size, so a slot finds its block.
    static constexpr std::size_t VelkostBloku = std::size_t{256} << 10;

private:
    static constexpr std::size_t zaokruhli(std::size_t n, std::size_t k) { return (n + k - 1) / k * k; }

    // The header at the start of a block, before its slots.
    struct TBlok {
        // Neighbours in the list of blocks that have a free slot.
        TBlok* predosly;
        TBlok* dalsi;
        // Freed slots, each holding the next one.
        void* vratene;
        // Slots never handed out start here and run to the block's end.
        std::byte* nepouzite;
        std::size_t pouzite;
        // Cut from a huge page rather than taken from the heap.
        bool zVelkejStranky;
    };

    bool maVolnySlot(const TBlok& blok) const;
    void zaradMedziVolne(TBlok& blok) noexcept;
    void vyradZVolnych(TBlok& blok) noexcept;
    void pridajBlok();
    void* blokZVelkejStranky();
    void vratNahradne() noexcept;

    std::size_t velkostSlotu_;
    // Blocks that have a free slot, the one to take from first.
    TBlok* sVolnymi_ = nullptr;
    std::size_t bloky_ = 0;
    std::size_t pouzite_ = 0;
    // Blocks cut from huge pages and not yet used, each holding the next.
    void* nahradne_ = nullptr;
};

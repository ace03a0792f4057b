/*
 * Hands out fixed-size slots from blocks aligned to their own size, so Vrat finds a slot's header
 * by masking its address. Blocks with room sit on a doubly linked list headed by sVolnymi_. Vezmi
 * takes from the head, preferring freed slots over never-used ones, and drops a block once it
 * fills. Vrat puts a full block back on the list and frees an empty one. The first huge page's
 * worth of blocks comes from aligned operator new, later ones from huge pages split into a chain
 * of spares.
 */
#include "record_blocks.h"

#include "huge_pages.h"

#include <cstddef>
#include <cstdint>
#include <new>

namespace {

constexpr std::align_val_t ZarovnanieBloku{TBlokyZaznamov::VelkostBloku};
constexpr std::size_t BlokovNaStranku = VelkaStranka / TBlokyZaznamov::VelkostBloku;
// The page splits into whole blocks, so no bytes of it are left over.
static_assert(BlokovNaStranku * TBlokyZaznamov::VelkostBloku == VelkaStranka);

} // namespace

bool TBlokyZaznamov::maVolnySlot(const TBlok& blok) const {
    const auto* koniec = reinterpret_cast<const std::byte*>(&blok) + VelkostBloku;
    // A block has room when it holds a freed slot or when its never-used tail still fits a whole
    // slot.
    return blok.vratene || static_cast<std::size_t>(koniec - blok.nepouzite) >= velkostSlotu_;
}

void TBlokyZaznamov::zaradMedziVolne(TBlok& blok) noexcept {
    blok.predosly = nullptr;
    blok.dalsi = sVolnymi_;
    if (sVolnymi_)
        sVolnymi_->predosly = &blok;
    sVolnymi_ = &blok;
}

void TBlokyZaznamov::vyradZVolnych(TBlok& blok) noexcept {
    if (blok.predosly)
        blok.predosly->dalsi = blok.dalsi;
    else
        sVolnymi_ = blok.dalsi;
    if (blok.dalsi)
        blok.dalsi->predosly = blok.predosly;
    blok.predosly = blok.dalsi = nullptr;
}

void* TBlokyZaznamov::blokZVelkejStranky() {
    if (!nahradne_) {
        auto* stranka = static_cast<std::byte*>(VezmiVelkuPamat(VelkaStranka));
        // The page is walked backwards, so the chain hands its blocks out in address order, lowest
        // first.
        for (std::size_t i = BlokovNaStranku; i-- > 0;) {
            void* blok = stranka + i * VelkostBloku;
            *static_cast<void**>(blok) = nahradne_;
            nahradne_ = blok;
        }
    }
    void* blok = nahradne_;
    nahradne_ = *static_cast<void**>(blok);
    return blok;
}

void TBlokyZaznamov::vratNahradne() noexcept {
    while (nahradne_) {
        void* blok = nahradne_;
        nahradne_ = *static_cast<void**>(blok);
        VratVelkuPamat(blok, VelkostBloku);
    }
}

void TBlokyZaznamov::pridajBlok() {
    const bool zVelkej = bloky_ >= BlokovNaStranku;
    auto* blok = static_cast<TBlok*>(zVelkej ? blokZVelkejStranky() : ::operator new(VelkostBloku, ZarovnanieBloku));
    ++bloky_;
    // The slots follow the header, keeping any alignment.
    constexpr std::size_t zaciatok = zaokruhli(sizeof(TBlok), alignof(std::max_align_t));
    *blok = {nullptr, nullptr, nullptr, reinterpret_cast<std::byte*>(blok) + zaciatok, 0, zVelkej};
    zaradMedziVolne(*blok);
}

void* TBlokyZaznamov::Vezmi() {
    if (!sVolnymi_)
        pridajBlok();
    TBlok& blok = *sVolnymi_;
    void* slot;
    if (blok.vratene) {
        slot = blok.vratene;
        blok.vratene = *static_cast<void**>(slot);
    } else {
        slot = blok.nepouzite;
        blok.nepouzite += velkostSlotu_;
    }
    ++blok.pouzite;
    ++pouzite_;
    if (!maVolnySlot(blok))
        vyradZVolnych(blok);
    return slot;
}

void TBlokyZaznamov::Vrat(void* slot) noexcept {
    if (!slot)
        return;
    auto& blok = *reinterpret_cast<TBlok*>(reinterpret_cast<std::uintptr_t>(slot) & ~(VelkostBloku - 1));
    // Fullness must be read before the slot is pushed, since maVolnySlot is true afterwards.
    const bool bolPlny = !maVolnySlot(blok);
    *static_cast<void**>(slot) = blok.vratene;
    blok.vratene = slot;
    --pouzite_;
    if (--blok.pouzite == 0) {
        // A block that still had room is on the list and must leave it before its memory goes; a
        // full block was already off the list.
        if (!bolPlny)
            vyradZVolnych(blok);
        if (blok.zVelkejStranky)
            VratVelkuPamat(&blok, VelkostBloku);
        else
            ::operator delete(&blok, ZarovnanieBloku);
        --bloky_;
        // The last record gone: the spare blocks of a huge page go too.
        if (pouzite_ == 0)
            vratNahradne();
    } else if (bolPlny) {
        zaradMedziVolne(blok);
    }
}

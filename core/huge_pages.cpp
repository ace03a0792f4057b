#include "huge_pages.h"

#include <cstdint>
#include <sys/mman.h>

void PoradVelkeStranky(void* zaciatok, std::size_t velkost) noexcept {
#ifdef MADV_HUGEPAGE
    const auto z = reinterpret_cast<std::uintptr_t>(zaciatok);
    const std::uintptr_t od = (z + VelkaStranka - 1) & ~(VelkaStranka - 1);
    const std::uintptr_t po = (z + velkost) & ~(VelkaStranka - 1);
    // Only advice: a system that refuses it still gives ordinary pages.
    if (po > od)
        ::madvise(reinterpret_cast<void*>(od), po - od, MADV_HUGEPAGE);
#else
    (void)zaciatok;
    (void)velkost;
#endif
}

void* VezmiVelkuPamat(std::size_t velkost) {
    // One huge page more than asked, so that a multiple of it lies inside;
    // what lies before and after is given back at once.
    const std::size_t spolu = velkost + VelkaStranka;
    void* p = ::mmap(nullptr, spolu, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    const auto z = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t od = (z + VelkaStranka - 1) & ~(VelkaStranka - 1);
    if (od > z)
        ::munmap(p, od - z);
    if (const std::uintptr_t koniec = z + spolu; koniec > od + velkost)
        ::munmap(reinterpret_cast<void*>(od + velkost), koniec - od - velkost);
    PoradVelkeStranky(reinterpret_cast<void*>(od), velkost);
    return reinterpret_cast<void*>(od);
}

void VratVelkuPamat(void* pamat, std::size_t velkost) noexcept {
    if (pamat)
        ::munmap(pamat, velkost);
}

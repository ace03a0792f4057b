#pragma once

#include <cstddef>
#include <memory>
#include <new>

// Memory filled all at once and in bulk: reading a large database writes tens
// of megabytes within a fraction of a second. Every fresh 4 KiB page costs a
// fault, and on a virtual machine a trip to the host as well (some 15 µs
// measured on the machine this was tuned on, more than the page's bytes take
// to write); backed by 2 MiB pages, the same bytes cost some fifty times
// less. Where the system has no such pages to give, the advice does nothing
// and the memory behaves as any other.

// The size of one huge page; smaller pieces are not worth advising.
inline constexpr std::size_t VelkaStranka = std::size_t{2} << 20;

// Advises the whole huge pages inside [zaciatok, zaciatok + velkost), which
// nothing has been written to yet.
void PoradVelkeStranky(void* zaciatok, std::size_t velkost) noexcept;

// Memory of `velkost` bytes (a multiple of VelkaStranka), placed at a
// multiple of VelkaStranka and advised; throws std::bad_alloc. Its pages are
// untouched until written. VratVelkuPamat may also give back any part of
// it that starts and ends at multiples of 4 KiB.
void* VezmiVelkuPamat(std::size_t velkost);
void VratVelkuPamat(void* pamat, std::size_t velkost) noexcept;

// An allocator for containers that may grow large: from VelkaStranka bytes
// on, their memory is VezmiVelkuPamat's, rounded up to whole huge pages.
template <typename T> struct TAlokatorVelkychStranok {
    using value_type = T;
    TAlokatorVelkychStranok() = default;
    template <typename U> TAlokatorVelkychStranok(const TAlokatorVelkychStranok<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T))
            throw std::bad_array_new_length();
        const std::size_t bajty = n * sizeof(T);
        if (bajty < VelkaStranka)
            return static_cast<T*>(::operator new(bajty));
        return static_cast<T*>(VezmiVelkuPamat(zaokruhli(bajty)));
    }
    void deallocate(T* p, std::size_t n) noexcept {
        const std::size_t bajty = n * sizeof(T);
        if (bajty < VelkaStranka)
            ::operator delete(p);
        else
            VratVelkuPamat(p, zaokruhli(bajty));
    }
    template <typename U> bool operator==(const TAlokatorVelkychStranok<U>&) const noexcept { return true; }

private:
    static std::size_t zaokruhli(std::size_t bajty) { return (bajty + VelkaStranka - 1) / VelkaStranka * VelkaStranka; }
};

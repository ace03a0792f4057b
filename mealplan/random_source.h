#pragma once

#include <cstdint>
#include <random>

// Where the meal-plan generator gets its draws, so that tests can script them.
class TNahoda {
public:
    virtual ~TNahoda() = default;

    // A number r with 0 <= r < n; n is at least 1.
    virtual int32_t Cislo(int32_t n) = 0;
};

// Uniform draws from a 64-bit Mersenne twister.
class TRovnomernaNahoda final : public TNahoda {
public:
    // Seeded from the clock.
    TRovnomernaNahoda();
    explicit TRovnomernaNahoda(uint64_t semienko);

    int32_t Cislo(int32_t n) override;

private:
    std::mt19937_64 generator_;
};

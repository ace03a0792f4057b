#pragma once

#include "mealplan/random_source.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <vector>

namespace test {

// Hands out a fixed sequence of draws and records how many candidates each
// draw was asked to choose from.
class SkriptovanaNahoda : public TNahoda {
public:
    explicit SkriptovanaNahoda(std::deque<int32_t> tahy) : tahy_(std::move(tahy)) {}

    std::vector<int32_t> rozsahy;

    int32_t Cislo(int32_t n) override {
        rozsahy.push_back(n);
        if (tahy_.empty()) {
            ADD_FAILURE() << "more draws than scripted";
            return 0;
        }
        const int32_t r = tahy_.front();
        tahy_.pop_front();
        EXPECT_TRUE(r >= 0 && r < n) << r << " of " << n;
        return r;
    }

    bool Minula() const { return tahy_.empty(); }

private:
    std::deque<int32_t> tahy_;
};

} // namespace test

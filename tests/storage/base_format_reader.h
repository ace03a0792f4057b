#pragma once

// A reader of the database file exactly as its first format describes it:
// the header, the foods and the meals, each record passed to the add
// operations, and nothing read after the last meal. What a program that
// knows nothing of the extra block makes of a file.

#include "core/database.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace test {

class ZakladnyCitac {
public:
    explicit ZakladnyCitac(std::string_view bajty) : bajty_(bajty) {}

    bool Citaj(TDatabaza& db) {
        int32_t format = 0, potravin = 0, jedal = 0;
        std::string nazov;
        if (!bajty("ZV") || !cislo(format) || format != 32 || !text(nazov) || !cislo(potravin))
            return false;
        db.Nazov = nazov;
        for (int32_t i = 0; i < potravin; ++i) {
            std::string n, k, j, o;
            int32_t m = 0;
            if (!text(n) || !text(k) || !cislo(m) || !text(j) || !text(o))
                return false;
            db.PridajPotravinu(n, k, m, j, o);
        }
        if (!cislo(jedal))
            return false;
        for (int32_t i = 0; i < jedal; ++i) {
            std::string n, k, p, o;
            if (!text(n) || !text(k) || !text(p) || !text(o))
                return false;
            db.PridajJedlo(n, k, p, o, false);
        }
        return true;
    }

private:
    bool bajty(std::string_view b) {
        if (bajty_.substr(pozicia_, b.size()) != b)
            return false;
        pozicia_ += b.size();
        return true;
    }
    bool cislo(int32_t& v) {
        if (bajty_.size() - pozicia_ < 4)
            return false;
        uint32_t u = 0;
        for (std::size_t i = 0; i < 4; ++i)
            u |= uint32_t(uint8_t(bajty_[pozicia_ + i])) << (8 * i);
        pozicia_ += 4;
        v = int32_t(u);
        return true;
    }
    bool text(std::string& t) {
        int32_t n = 0;
        if (!cislo(n) || n < 0 || std::size_t(n) > bajty_.size() - pozicia_)
            return false;
        t = bajty_.substr(pozicia_, std::size_t(n));
        pozicia_ += std::size_t(n);
        return true;
    }

    std::string_view bajty_;
    std::size_t pozicia_ = 0;
};

} // namespace test

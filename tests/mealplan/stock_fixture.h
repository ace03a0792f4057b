#pragma once

// The rows that stock and meal tables of the shopping-list and buying tests
// are written in.

#include <cstdint>
#include <string>

struct Zasoba {
    std::string nazov;
    int32_t mnozstvo;
    std::string jednotka;
};

struct Jedlo {
    std::string nazov;
    std::string potraviny;
};

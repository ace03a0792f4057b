#include "text_arena.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

char* TPamatTextov::Miesto(std::size_t najviac) {
    if (najviac >= TText::Vlastny)
        throw std::length_error("a record's text is longer than 2 GiB");
    const std::size_t treba = sizeof(uint32_t) + najviac;
    if (treba > zostava_) {
        const std::size_t velkost = treba > VelkostBloku ? treba : VelkostBloku;
        bloky_.push_back(std::make_unique_for_overwrite<char[]>(velkost));
        volne_ = bloky_.back().get();
        zostava_ = velkost;
    }
    return volne_;
}

TText TPamatTextov::Uzavri(char* miesto, std::size_t dlzka) {
    const auto n = static_cast<uint32_t>(dlzka);
    std::memcpy(miesto, &n, sizeof n);
    const std::size_t zabrate = sizeof n + dlzka;
    volne_ = miesto + zabrate;
    zostava_ -= zabrate;
    return TText::Pozicany(miesto);
}

void TPamatTextov::Vycisti() {
    bloky_.clear();
    volne_ = nullptr;
    zostava_ = 0;
}

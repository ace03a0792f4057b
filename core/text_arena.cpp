/*
 * Hands out room for counted texts from a list of blocks, each text placed right after the last.
 * Miesto makes sure the current block holds a count and the text. The caller then writes the
 * bytes, and Uzavri writes the count and moves the free pointer past both. Uloz does all three
 * steps for a ready text. Every block stays in bloky_ until Vycisti returns them all.
 */
#include "text_arena.h"

#include "huge_pages.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

char* TPamatTextov::Miesto(std::size_t najviac) {
    if (najviac >= TText::Vlastny)
        throw std::length_error("a record's text is longer than 2 GiB");
    const std::size_t treba = sizeof(uint32_t) + najviac;
    // Whatever is left of a block too small for the text is abandoned, not freed.
    if (treba > zostava_) {
        // Room for the entry first, so that a block once taken is never
        // lost to a failing push_back.
        if (bloky_.size() == bloky_.capacity())
            bloky_.reserve(2 * bloky_.size() + 4);
        TBlok blok{};
        if (spolu_ >= VelkaStranka) {
            // Rounded up to whole huge pages, so even a 5-byte text gets a full page.
            blok.velkost = (treba + VelkaStranka - 1) / VelkaStranka * VelkaStranka;
            blok.bajty = static_cast<char*>(VezmiVelkuPamat(blok.velkost));
            blok.zVelkejStranky = true;
        } else {
            blok.velkost = treba > VelkostBloku ? treba : VelkostBloku;
            blok.bajty = new char[blok.velkost];
        }
        bloky_.push_back(blok);
        spolu_ += blok.velkost;
        volne_ = blok.bajty;
        zostava_ = blok.velkost;
    }
    return volne_;
}

TText TPamatTextov::Uzavri(char* miesto, std::size_t dlzka) {
    const auto n = static_cast<uint32_t>(dlzka);
    // Copied with memcpy, as the count's place need not be aligned.
    std::memcpy(miesto, &n, sizeof n);
    const std::size_t zabrate = sizeof n + dlzka;
    volne_ = miesto + zabrate;
    zostava_ -= zabrate;
    return TText::Pozicany(miesto);
}

TText TPamatTextov::Uloz(std::string_view text) {
    if (text.empty())
        return TText();
    char* miesto = Miesto(text.size());
    std::memcpy(miesto + sizeof(uint32_t), text.data(), text.size());
    return Uzavri(miesto, text.size());
}

void TPamatTextov::Vycisti() {
    for (const TBlok& blok : bloky_)
        if (blok.zVelkejStranky)
            VratVelkuPamat(blok.bajty, blok.velkost);
        else
            delete[] blok.bajty;
    bloky_.clear();
    spolu_ = 0;
    volne_ = nullptr;
    zostava_ = 0;
}

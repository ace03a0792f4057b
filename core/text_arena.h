#pragma once

#include "record_text.h"

#include <cstddef>
#include <string_view>
#include <vector>

// Room for texts that live as long as a database's records: each text is
// placed after the last in large blocks, behind its byte count, and lent to
// the records (TText::Pozicany). Nothing is freed before the whole room is.
// The blocks after the first megabytes are huge pages (huge_pages.h), as only
// reading a large database fills that much.
class TPamatTextov {
public:
    TPamatTextov() = default;
    ~TPamatTextov() { Vycisti(); }
    TPamatTextov(const TPamatTextov&) = delete;
    TPamatTextov& operator=(const TPamatTextov&) = delete;

    // Room for a text of at most `najviac` bytes behind its count; the
    // caller writes the bytes and then gives their number to Uzavri.
    char* Miesto(std::size_t najviac);
    // The text written to the last room, `dlzka` bytes, lent.
    TText Uzavri(char* miesto, std::size_t dlzka);
    // A copy of `text` placed here, lent; an empty text takes no room.
    TText Uloz(std::string_view text);

    void Vycisti();

private:
    static constexpr std::size_t VelkostBloku = std::size_t{256} << 10;
    struct TBlok {
        char* bajty;
        std::size_t velkost;
        bool zVelkejStranky;
    };
    std::vector<TBlok> bloky_;
    std::size_t spolu_ = 0;
    char* volne_ = nullptr;
    std::size_t zostava_ = 0;
};

#pragma once

#include <cstddef>
#include <string>
#include <vector>

// What an import did, or would do: how many records it added, how many of
// ours it replaced and how many of ours it kept instead of the imported
// ones, and the rows it could not read.
struct TChybaRiadku {
    // Counted from 1, the header included, as a spreadsheet numbers its rows.
    std::size_t Riadok = 0;
    // Slovak, a whole sentence: "Riadok 7: množstvo „2,5 ks“ nie je celé
    // číslo."
    std::string Text;
};

struct TImport {
    std::size_t PridanePotraviny = 0;
    std::size_t PridaneJedla = 0;
    std::size_t NahradenePotraviny = 0;
    std::size_t NahradeneJedla = 0;
    std::size_t Ponechane = 0;
    std::vector<TChybaRiadku> Chyby;
    // Why nothing was imported at all (a header that is not known, a file
    // that is no table); empty when the import went ahead.
    std::string Chyba;

    std::size_t Potraviny() const { return PridanePotraviny + NahradenePotraviny; }
    std::size_t Jedla() const { return PridaneJedla + NahradeneJedla; }
};

// "Importované: N jedál, M potravín; ponechané: K."
std::string SpravaOImporte(const TImport& import);

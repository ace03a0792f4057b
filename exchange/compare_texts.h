#pragma once

#include <string>

class TJedlo;
class TPotravina;

// One side of a record in the comparison window, on one line: what the
// record says besides its name, or that this side has none.

inline constexpr const char* TextZaznamChyba = "(nie je)";

// "3 kg · Pečivo · obrázok muka.jpg"; the category and the picture only
// when given.
std::string TextPotravinyNaPorovnanie(const TPotravina* p);
// "Sladké · Múka 20 dag, Mlieko 5 dl · 4 porcie · postup: Zmiešať. Upiecť. ·
// obrázok pal.jpg"; the method's lines joined by spaces.
std::string TextJedlaNaPorovnanie(const TJedlo* j);

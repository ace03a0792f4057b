#pragma once

#include <string>
#include <vector>

class TDatabaza;
class TJedlo;

// A meal as a cook reads it: the recipe window, its printed card and the
// kitchen view show these texts.

struct TRiadokPotraviny {
    // "Mäso 75 dag": the name, the quantity and the unit.
    std::string Text;
    // The home has too little of the food for these portions.
    bool Chyba = false;
};

// The ingredients for `porcie` portions (portions.h), one line each in the
// order they were written; as written when the meal gives no portions. A
// line is marked when the stock does not cover what the whole list needs of
// its food (stock_check.h): two lines of one food need both quantities.
std::vector<TRiadokPotraviny> PotravinyReceptu(const TDatabaza& databaza, const TJedlo& jedlo, int porcie);

// A line as the lists show it: " !!!" after it when it is marked.
std::string TextRiadku(const TRiadokPotraviny& riadok);

// The recipe below its name: "Porcie: 4" when the meal gives portions, the
// ingredients under "Potraviny:", one a line, and the method under
// "Postup:" when there is one; a blank line between the parts.
std::string TextReceptu(const TJedlo& jedlo, int porcie, const std::vector<TRiadokPotraviny>& potraviny);

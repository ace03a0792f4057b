#include "storage/paths.h"

#include "core/database.h"

#include <algorithm>

namespace {

bool jePokracovanieZnaku(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The path without its last `pocet` characters; a character is one UTF-8
// sequence, so a name ending in a letter like "č" is never cut in half.
std::string bezPoslednychZnakov(const std::string& cesta, int pocet) {
    std::size_t koniec = cesta.size();
    for (int i = 0; i < pocet && koniec > 0; ++i) {
        --koniec;
        while (koniec > 0 && jePokracovanieZnaku(cesta[koniec]))
            --koniec;
    }
    return cesta.substr(0, koniec);
}

} // namespace

void NastavSubor(TDatabaza& db, const std::string& cesta) {
    const auto posledny = cesta.find_last_of("/\\");
    if (posledny == std::string::npos) {
        db.NazovSuboru = cesta;
        db.CestaKSuboru.clear();
        db.KorenovyAdresarObrazkov = bezPoslednychZnakov(cesta, 4) + "_obr/";
        return;
    }
    const char oddelovac = cesta[posledny];
    db.NazovSuboru = cesta.substr(posledny + 1);
    db.CestaKSuboru = cesta.substr(0, posledny + 1);
    db.KorenovyAdresarObrazkov = bezPoslednychZnakov(cesta, 4) + "_obr" + oddelovac;
}

std::string CestaSuboru(const TDatabaza& db) {
    return db.NazovSuboru.empty() ? std::string() : db.CestaKSuboru + db.NazovSuboru;
}

std::string CestaKObrazku(const TDatabaza& db, const std::string& obrazok) {
    std::string relativna = obrazok;
    std::replace(relativna.begin(), relativna.end(), '\\', '/');
    return db.KorenovyAdresarObrazkov + relativna;
}
